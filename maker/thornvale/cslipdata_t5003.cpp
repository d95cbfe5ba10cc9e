#include "cslipdata_t5003.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(CSLIPDATA_T5003_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

CSlipData_T5003::CSlipData_T5003() : TaxData_SlipBase(formFields(), 10)
{
}
