/*
 * Builds the T5013 slip's field table by extending the common slip fields, constructs the slip
 * with slip type 13, and registers the captions the pages show for its fields. The table is a
 * function-local static, so it is built once on first use and shared by every T5013. The caption
 * registration is handed formFields itself rather than the table.
 */
#include "taxdata_slip_t5013.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// A function-local static is initialised once, on the first call, and that initialisation is
// thread-safe; passing commonFields as the base matches the enum, which starts after
// F_CommonCount.
const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T5013_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

// 13 is the slip type passed through TaxData_SlipBase to CTaxData_Form. The default shareField of
// -1 is kept, so box 5's percentage does not take part in the base's sharing methods and isShared
// is always false here.
TaxData_Slip_T5013::TaxData_Slip_T5013() : TaxData_SlipBase(formFields(), 13)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T5013 = TaxData_Slip_T5013;

// T5013 – Statement of Partnership Income
const Caption<T5013::Field, T5013::CommonField> kT5013[] = {
    {T5013::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T5013::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T5013::F_Box5, "Partner's share of the partnership (%)", 0, nullptr, 0},
    {T5013::F_PartnershipId, "Partnership's account number", 0, nullptr, 0},
    {T5013::F_TaxShelterId, "Tax shelter identification number", 0, nullptr, 0},
    {T5013::F_AmountA, "Box 101", 0, nullptr, 0},
    {T5013::F_AmountB, "Box 104", 0, nullptr, 0},
    {T5013::F_AmountC, "Box 105", 0, nullptr, 0},
    {T5013::F_AmountD, "Box 106", 0, nullptr, 0},
    {T5013::F_AmountE, "Box 107", 0, nullptr, 0},
    {T5013::F_AmountF, "Box 108", 0, nullptr, 0},
    {T5013::F_AmountG, "Box 110", 0, nullptr, 0},
    {T5013::F_AmountH, "Box 111", 0, nullptr, 0},
    {T5013::F_AmountI, "Box 113", 0, nullptr, 0},
    {T5013::F_AmountJ, "Box 114", 0, nullptr, 0},
    {T5013::F_AmountK, "Business income (loss)", 0, nullptr, 0},
    {T5013::F_AmountL, "Professional income (loss)", 0, nullptr, 0},
    {T5013::F_AmountM, "Commission income (loss)", 0, nullptr, 0},
    {T5013::F_AmountN, "Farming income (loss)", 0, nullptr, 0},
    {T5013::F_AmountO, "Fishing income (loss)", 0, nullptr, 0},
    {T5013::F_AmountP, "Box 121", 0, nullptr, 0},
    {T5013::F_AmountQ, "Box 124", 0, nullptr, 0},
    {T5013::F_AmountR, "Box 125", 0, nullptr, 0},
    {T5013::F_AmountS, "Box 126", 0, nullptr, 0},
    {T5013::F_AmountT, "Interest from Canadian sources", 0, nullptr, 0},
    {T5013::F_AmountU, "Box 129", 0, nullptr, 0},
    {T5013::F_AmountV, "Box 130", 0, nullptr, 0},
    {T5013::F_AmountW, "Box 132", 0, nullptr, 0},
    {T5013::F_AmountX, "Box 133", 0, nullptr, 0},
    {T5013::F_AmountY, "Box 134", 0, nullptr, 0},
    {T5013::F_Switch1, "Option 1", 0, nullptr, 0},
};

// The rows list PartnershipId and TaxShelterId right after Box5, although the enum places them
// last, so caption order is set by kT5013 and not by the field order.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T5013, formFields, captionRows(kT5013)},
});
} // namespace
