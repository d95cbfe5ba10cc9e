#include "taxdata_slip_t4ap.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4AP_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T4AP::TaxData_Slip_T4AP() : TaxData_SlipBase(formFields(), 3)
{
}
