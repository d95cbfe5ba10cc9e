#include "cslipdata_t4aoas.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(CSLIPDATA_T4AOAS_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

CSlipData_T4AOAS::CSlipData_T4AOAS() : TaxData_SlipBase(formFields(), 6)
{
}
