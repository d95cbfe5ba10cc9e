#include "taxdata_slip_t4rif.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4RIF_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF() : TaxData_SlipBase(formFields(), 7)
{
}
