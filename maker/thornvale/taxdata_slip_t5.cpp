#include "taxdata_slip_t5.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T5_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

TaxData_Slip_T5::TaxData_Slip_T5() : TaxData_SlipBase(formFields(), 8)
{
}

void TaxData_Slip_T5::calculateData()
{
    static const std::vector<SharedBox> boxes = sharedBoxes(fieldTable());
    applySharePercent(F_SharePercent, boxes);
}
