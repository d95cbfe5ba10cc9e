#include "taxdata_slip_t4a.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4A_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4A::TaxData_Slip_T4A() : TaxData_SlipBase(formFields(), 2)
{
}
