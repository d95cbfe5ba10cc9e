#include "taxdata_slip_rc62.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_RC62_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_RC62::TaxData_Slip_RC62() : TaxData_SlipBase(formFields(), 17)
{
}
