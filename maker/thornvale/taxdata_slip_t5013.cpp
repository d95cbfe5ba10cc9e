#include "taxdata_slip_t5013.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T5013_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T5013::TaxData_Slip_T5013() : TaxData_SlipBase(formFields(), 13)
{
}
