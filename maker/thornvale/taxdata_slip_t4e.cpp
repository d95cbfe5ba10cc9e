#include "taxdata_slip_t4e.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4E_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4E::TaxData_Slip_T4E() : TaxData_SlipBase(formFields(), 5)
{
}
