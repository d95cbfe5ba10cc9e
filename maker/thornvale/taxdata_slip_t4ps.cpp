#include "taxdata_slip_t4ps.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4PS_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4PS::TaxData_Slip_T4PS() : TaxData_SlipBase(formFields(), 14)
{
}
