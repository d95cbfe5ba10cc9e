#include "taxdata_slip_t4fhsa.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4FHSA_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA() : TaxData_SlipBase(formFields(), 26)
{
}
