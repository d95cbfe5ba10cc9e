#include "taxdata_slip_t1204.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T1204_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T1204::TaxData_Slip_T1204() : TaxData_SlipBase(formFields(), 23)
{
}
