#include "taxdata_slip_rc210.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_RC210_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_RC210::TaxData_Slip_RC210() : TaxData_SlipBase(formFields(), 18)
{
}
