#include "taxdata_slip_nr4.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_NR4_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_NR4::TaxData_Slip_NR4() : TaxData_SlipBase(formFields(), 24)
{
}
