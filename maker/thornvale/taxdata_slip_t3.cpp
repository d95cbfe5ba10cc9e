#include "taxdata_slip_t3.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T3_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T3::TaxData_Slip_T3() : TaxData_SlipBase(formFields(), 9)
{
}

void TaxData_Slip_T3::calculateData()
{
    static const std::vector<SharedBox> boxes = sharedBoxes(fieldTable());
    applySharePercent(F_SharePercent, boxes);
}
