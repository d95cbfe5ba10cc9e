#include "taxdata_slip_t4arca.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4ARCA_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : TaxData_SlipBase(formFields(), 15)
{
}
