#include "taxdata_slip_t2202.h"

namespace {

const FieldTable &formFields()
{
    // the months of a session are whole numbers, not amounts
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T2202_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T2202::TaxData_Slip_T2202() : TaxData_SlipBase(formFields(), 25)
{
}
