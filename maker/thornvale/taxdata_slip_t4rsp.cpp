#include "taxdata_slip_t4rsp.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4RSP_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : TaxData_SlipBase(formFields(), 4)
{
}
