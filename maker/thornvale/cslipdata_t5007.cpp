#include "cslipdata_t5007.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(CSLIPDATA_T5007_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

CSlipData_T5007::CSlipData_T5007() : TaxData_SlipBase(formFields(), 11)
{
}
