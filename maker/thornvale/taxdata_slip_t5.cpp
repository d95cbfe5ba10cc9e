/*
 * Builds the T5 field table, computes each claimant's share of the shared boxes, and registers the
 * captions the pages show. The constructor and the registration share the one table from
 * formFields. calculateData takes the share-percent field and a list of shared boxes, derived once
 * from that table, and passes both to applySharePercent. The caption array ends with rows flagged
 * Internal, one Calc row for each numbered amount box and for each of AmountA to AmountE.
 */
#include "taxdata_slip_t5.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T5_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

// 8 is this slip's number for the base constructor; no other slip in these files passes it.
TaxData_Slip_T5::TaxData_Slip_T5() : TaxData_SlipBase(formFields(), 8)
{
}

void TaxData_Slip_T5::calculateData()
{
    // This static is set on the first call only, from the field table of whichever T5 gets there
    // first, and every later call reuses it. That works because every T5 passes the same
    // formFields() table to its base.
    static const std::vector<SharedBox> boxes = sharedBoxes(fieldTable());
    // F_SharePercent is the "Your share of this slip (%)" field. The caption rows mark Calc10 to
    // Calc34 and CalcAmountA to CalcAmountE as holding each claimant's share.
    applySharePercent(F_SharePercent, boxes);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T5 = TaxData_Slip_T5;

// T5 – Statement of Investment Income
const Caption<T5::Field, T5::CommonField> kT5[] = {
    {T5::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T5::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T5::F_SharePercent, "Your share of this slip (%)", 0, nullptr, 0},
    {T5::F_Box10, "Actual amount of dividends other than eligible dividends", 0, nullptr, 0},
    {T5::F_Box11, "Taxable amount of dividends other than eligible dividends", 0, nullptr, 0},
    {T5::F_Box12, "Dividend tax credit for dividends other than eligible dividends", 0, nullptr, 0},
    {T5::F_Box13, "Interest from Canadian sources", 0, nullptr, 0},
    {T5::F_Box14, "Other income from Canadian sources", 0, nullptr, 0},
    {T5::F_Box15, "Foreign income", 0, nullptr, 0},
    {T5::F_Box16, "Foreign tax paid", 0, nullptr, 0},
    {T5::F_Box17, "Royalties from Canadian sources", 0, nullptr, 0},
    {T5::F_Box18, "Capital gains dividends - Period 2 (after June 24, 2024)", 0, nullptr, 0},
    {T5::F_Box24, "Actual amount of eligible dividends", 0, nullptr, 0},
    {T5::F_Box25, "Taxable amount of eligible dividends", 0, nullptr, 0},
    {T5::F_Box26, "Dividend tax credit for eligible dividends", 0, nullptr, 0},
    {T5::F_Box34, "Capital gains dividends - Period 1 (before June 25, 2024)", 0, nullptr, 0},
    {T5::F_AmountA, "Accrued income: Annuities", 0, nullptr, 0},
    {T5::F_AmountB, "Box 20", 0, nullptr, 0},
    {T5::F_AmountC, "Box 21", 0, nullptr, 0},
    {T5::F_AmountD, "Box 35", 0, nullptr, 0},
    {T5::F_AmountE, "Box 36", 0, nullptr, 0},
    {T5::F_Switch1, "Box 17: royalties from your own work or invention (line 10400)", 0, nullptr, 0},
    {T5::F_Switch2, "Option 2", 0, nullptr, 0},
    // each claimant's share of the boxes
    {T5::F_Calc10, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc11, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc12, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc13, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc14, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc15, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc16, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc17, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc18, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc24, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc25, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc26, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_Calc34, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_CalcAmountA, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_CalcAmountB, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_CalcAmountC, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_CalcAmountD, "", 0, nullptr, FieldCaption::Internal},
    {T5::F_CalcAmountE, "", 0, nullptr, FieldCaption::Internal},
};

// Registered the same way as the T4A captions, with formFields passed without being called, so the
// table is not built here.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T5, formFields, captionRows(kT5)},
});
} // namespace
