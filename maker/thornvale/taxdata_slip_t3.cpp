/*
 * Sets up the T3 slip. The field table is built once and shared by every instance. calculateData
 * hands the share-percent field and a list of box pairs, made from that table, to the base's
 * applySharePercent. That call produces the per-recipient values that calculated() reads at codes
 * 1000 + box. The caption rows for slip kind T3 are registered at start-up. The calculated fields
 * are flagged Internal with empty captions, so they hold results rather than entries.
 */
#include "taxdata_slip_t3.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// Returns the one static table, built on the first call. Its entries come from the header's field
// list and sit after the common slip fields.
const FieldTable &formFields()
{
    // The common fields are passed as the parent, so payer and account number resolve through this
    // table as well.
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T3_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

// Every T3 instance shares the table from formFields; the value 9 is kept by the base class.
TaxData_Slip_T3::TaxData_Slip_T3() : TaxData_SlipBase(formFields(), 9)
{
}

// Must run before calculated() is read, because the calculated values come from the share applied
// here. Each call redoes the work from the current entered boxes and share.
void TaxData_Slip_T3::calculateData()
{
    // The box list is worked out from the table on the first call and then reused by every later
    // call and every instance. That is correct only while fieldTable() returns the same table each
    // time, which holds when it hands back what the constructor passed in.
    static const std::vector<SharedBox> boxes = sharedBoxes(fieldTable());
    // SharePercent defaults to 100, so an untouched slip gives each recipient the full entered
    // amounts. The caption marks the share as a percentage, for example 40 for a recipient holding
    // 40 percent of the slip.
    applySharePercent(F_SharePercent, boxes);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T3 = TaxData_Slip_T3;

// T3 – Statement of Trust Income Allocations and Designations
const Caption<T3::Field, T3::CommonField> kT3[] = {
    {T3::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T3::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T3::F_SharePercent, "Your share of this slip (%)", 0, nullptr, 0},
    {T3::F_Box21, "Capital gains", 0, nullptr, 0},
    {T3::F_Box23, "Actual amount of dividends other than eligible dividends", 0, nullptr, 0},
    {T3::F_Box25, "Foreign non-business income", 0, nullptr, 0},
    {T3::F_Box26, "Other income", 0, nullptr, 0},
    {T3::F_Box30, "Capital gains eligible for deduction", 0, nullptr, 0},
    {T3::F_Box32, "Taxable amount of dividends other than eligible dividends", 0, nullptr, 0},
    {T3::F_Box34, "Foreign non-business income tax paid", 0, nullptr, 0},
    {T3::F_Box39, "Dividend tax credit for dividends other than eligible dividends", 0, nullptr, 0},
    {T3::F_Box49, "Actual amount of eligible dividends", 0, nullptr, 0},
    {T3::F_Box50, "Taxable amount of eligible dividends", 0, nullptr, 0},
    {T3::F_Box51, "Dividend tax credit for eligible dividends", 0, nullptr, 0},
    {T3::F_Box52, "Box 52", 0, nullptr, 0},
    {T3::F_Box53, "Box 53", 0, nullptr, 0},
    {T3::F_Box54, "Box 54", 0, nullptr, 0},
    {T3::F_Box55, "Box 55", 0, nullptr, 0},
    {T3::F_Box56, "Box 56", 0, nullptr, 0},
    {T3::F_Box57, "Box 57", 0, nullptr, 0},
    {T3::F_Box58, "Box 58", 0, nullptr, 0},
    {T3::F_Box59, "Box 59", 0, nullptr, 0},
    {T3::F_AmountA, "Lump-sum pension benefits", 0, nullptr, 0},
    {T3::F_AmountB, "Foreign business income", 0, nullptr, 0},
    {T3::F_AmountC, "Qualifying pension income (included in box 26)", 0, nullptr, 0},
    {T3::F_AmountD, "Foreign business income tax paid", 0, nullptr, 0},
    {T3::F_AmountE, "Eligible death benefits", 0, nullptr, 0},
    {T3::F_AmountF, "Insurance segregated fund capital losses", 0, nullptr, 0},
    {T3::F_AmountG, "Part XII.2 tax credit", 0, nullptr, 0},
    {T3::F_Switch1, "Option 1", 0, nullptr, 0},
    {T3::F_Switch2, "Option 2", 0, nullptr, 0},
    {T3::F_Switch3, "Option 3", 0, nullptr, 0},
    {T3::F_Switch4, "Option 4", 0, nullptr, 0},
    {T3::F_Switch5, "Option 5", 0, nullptr, 0},
    // each claimant's share of the boxes
    {T3::F_Calc21, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc23, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc25, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc26, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc30, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc32, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc34, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc39, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc49, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc50, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc51, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc52, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc53, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc54, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc55, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc56, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc57, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc58, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_Calc59, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_CalcAmountA, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_CalcAmountB, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_CalcAmountC, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_CalcAmountD, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_CalcAmountE, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_CalcAmountF, "", 0, nullptr, FieldCaption::Internal},
    {T3::F_CalcAmountG, "", 0, nullptr, FieldCaption::Internal},
};

// Ties slip kind T3 to formFields and the caption rows above. The Option rows stand for the five
// Switch flags, which have no code.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T3, formFields, captionRows(kT3)},
});
} // namespace
