/*
 * Builds the field table for the T4A slip and registers the caption rows the pages show for it.
 * The constructor and the caption registration both get their table from formFields, so both see
 * the same field set. The caption array pairs each slip field and each common field with its text.
 * kCaptions is a namespace-scope object, and when the program's statics are initialised it
 * registers that array together with the slip kind, the slip type and formFields itself.
 */
#include "taxdata_slip_t4a.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// Returns a reference to a function-local static, so the table is built on the first call only.
// Every later call, from any instance or from the caption registry, gets that same object. C++
// also guarantees that this first construction runs once, even when callers arrive at the same
// time.
const FieldTable &formFields()
{
    // BQ_FIELD_SPECS expands TAXDATA_SLIP_T4A_FIELDS into one spec per entry, in list order. The
    // common fields, such as F_Payer and F_AccountNumber in the caption rows, are not in that
    // list; the table reaches them through the pointer to TaxData_SlipBase::commonFields().
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SLIP_T4A_FIELDS)}, &TaxData_SlipBase::commonFields());
    return table;
}

} // namespace

// Hands the shared table to the base class along with the number 2. Each slip class in these files
// passes a different number here: T4A(P) passes 3, T4E 5, T4FHSA 26 and T5 8.
TaxData_Slip_T4A::TaxData_Slip_T4A() : TaxData_SlipBase(formFields(), 2)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T4A = TaxData_Slip_T4A;

// T4A – Statement of Pension, Retirement, Annuity, and Other Income
const Caption<T4A::Field, T4A::CommonField> kT4A[] = {
    {T4A::F_Payer, "Payer or issuer", 0, nullptr, 0},
    {T4A::F_AccountNumber, "Account or reference number", 0, nullptr, 0},
    {T4A::F_Box16, "Pension or superannuation", 0, nullptr, 0},
    {T4A::F_Box18, "Lump-sum payments", 0, nullptr, 0},
    {T4A::F_Box20, "Self-employed commissions (report them on a T2125)", 0, nullptr, 0},
    {T4A::F_Box22, "Income tax deducted", 0, nullptr, 0},
    {T4A::F_Box24, "Annuities", 0, nullptr, 0},
    {T4A::F_Box28, "Other income", 0, nullptr, 0},
    {T4A::F_Box30, "Patronage allocations", 0, nullptr, 0},
    {T4A::F_Box32, "Registered pension plan contributions (past service)", 0, nullptr, 0},
    {T4A::F_Box34, "Pension adjustment", 0, nullptr, 0},
    {T4A::F_Box40, "RESP accumulated income payments", 0, nullptr, 0},
    {T4A::F_Box42, "RESP educational assistance payments", 0, nullptr, 0},
    {T4A::F_Box46, "Charitable donations", 0, nullptr, 0},
    {T4A::F_Box48, "Fees for services (self-employment income: report it on a T2125)", 0, nullptr, 0},
    {T4A::F_Box104, "Research grants", 0, nullptr, 0},
    {T4A::F_Box105, "Scholarships, bursaries, fellowships, artists' project grants and prizes", 0, nullptr, 0},
    {T4A::F_Box106, "Death benefits", 0, nullptr, 0},
    {T4A::F_Box107, "Payments from a wage-loss replacement plan", 0, nullptr, 0},
    {T4A::F_Box109, "Periodic payments from an unregistered plan", 0, nullptr, 0},
    {T4A::F_Box118, "Medical premium benefits", 0, nullptr, 0},
    {T4A::F_Box119, "Premiums paid to a group term life insurance plan", 0, nullptr, 0},
    {T4A::F_Box124, "Box 124", 0, nullptr, 0},
    {T4A::F_Box125, "Disability benefits paid out of a superannuation or pension plan", 0, nullptr, 0},
    {T4A::F_Box127, "Veterans' benefits", 0, nullptr, 0},
    {T4A::F_Box128, "Veterans' benefits eligible for pension splitting (included in box 016)", 0, nullptr, 0},
    {T4A::F_Box131, "Registered disability savings plan (RDSP)", 0, nullptr, 0},
    {T4A::F_Box135, "Recipient-paid premiums for private health services plans", 0, nullptr, 0},
    {T4A::F_Box197, "Canada Emergency Response Benefit (CERB)", 0, nullptr, 0},
    {T4A::F_Box198, "Canada Emergency Student Benefit (CESB)", 0, nullptr, 0},
    {T4A::F_Box199, "Canada Recovery Benefit (CRB)", 0, nullptr, 0},
    {T4A::F_Box200, "Provincial or territorial COVID-19 financial assistance payments", 0, nullptr, 0},
    {T4A::F_Box201, "Repayment of COVID-19 financial assistance payments", 0, nullptr, 0},
    {T4A::F_Box202, "Canada Recovery Sickness Benefit (CRSB)", 0, nullptr, 0},
    {T4A::F_Box203, "Canada Recovery Caregiving Benefit (CRCB)", 0, nullptr, 0},
    {T4A::F_Box204, "Box 204", 0, nullptr, 0},
    {T4A::F_Box210, "Postdoctoral fellowship payments", 0, nullptr, 0},
    {T4A::F_Box211, "Box 211", 0, nullptr, 0},
    {T4A::F_Selector1, "Other information: code 1", 0, nullptr, 0},
    {T4A::F_Selector2, "Other information: code 2", 0, nullptr, 0},
    {T4A::F_Switch1, "Option 1", 0, nullptr, 0},
    {T4A::F_Switch2, "Option 2", 0, nullptr, 0},
    {T4A::F_Switch3, "Option 3", 0, nullptr, 0},
    {T4A::F_Switch4, "Option 4", 0, nullptr, 0},
    {T4A::F_Switch5, "Option 5", 0, nullptr, 0},
    {T4A::F_Switch6, "Option 6", 0, nullptr, 0},
    {T4A::F_Switch7, "Option 7", 0, nullptr, 0},
    {T4A::F_Switch8, "Option 8", 0, nullptr, 0},
    {T4A::F_Switch9, "Option 9", 0, nullptr, 0},
    {T4A::F_AmountA, "Tax deferred cooperative share", 0, nullptr, 0},
    {T4A::F_AmountB, "Apprenticeship incentive grant or apprenticeship completion grant", 0, nullptr, 0},
    {T4A::F_AmountC, "Wage Earner Protection Program (WEPP)", 0, nullptr, 0},
    {T4A::F_AmountD, "Expenses of the research grant (taken from box 104)", 0, nullptr, 0},
    {T4A::F_AmountE, "Other information: amount E", 0, nullptr, 0},
    {T4A::F_AmountF, "Tax-free savings account (TFSA) taxable amount", 0, nullptr, 0},
    {T4A::F_AmountG, "Other information: amount G", 0, nullptr, 0},
    {T4A::F_AmountH, "Other information: amount H", 0, nullptr, 0},
    {T4A::F_AmountI, "Other information: amount I", 0, nullptr, 0},
    {T4A::F_AmountJ, "Loan benefits", 0, nullptr, 0},
    {T4A::F_AmountK, "Variable pension benefits", 0, nullptr, 0},
    {T4A::F_AmountL, "Other information: amount L", 0, nullptr, 0},
    {T4A::F_AmountM, "Other information: amount M", 0, nullptr, 0},
    {T4A::F_AmountN, "Other information: amount N", 0, nullptr, 0},
    {T4A::F_AmountO, "Other information: amount O", 0, nullptr, 0},
    {T4A::F_AmountP, "Other information: amount P", 0, nullptr, 0},
    {T4A::F_AmountQ, "Other information: amount Q", 0, nullptr, 0},
    {T4A::F_AmountR, "PRPP payments", 0, nullptr, 0},
    {T4A::F_AmountS, "Other information: amount S", 0, nullptr, 0},
    {T4A::F_Box37, "Box 37", 0, nullptr, 0},
    {T4A::F_Box196, "Box 196", 0, nullptr, 0},
};

// Registers the captions under kind KindSlip and type T4A. formFields is passed as a function and
// not called here, so building the table is left to whichever caller needs it first, whether that
// is the registry or a constructor, rather than being forced during static initialisation.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindSlip, SlipType::T4A, formFields, captionRows(kT4A)},
});
} // namespace
