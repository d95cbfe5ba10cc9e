#include "taxdata_t1032_new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1032_NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1032_New::TaxData_T1032_New() : CTaxData_Form(formFields(), KindForm, 118)
{
}

void TaxData_T1032_New::Calculate01()
{
    CalculatePensionInc();
    CalculateIncomeTax();
}

CTaxData_Form::FieldView TaxData_T1032_New::fieldView(int field) const
{
    const bool pensioner = intValue(F_Role) == Pensioner;
    // a transferee alone in its file has the election typed on its own copy
    const bool electionElsewhere = !pensioner && isCoupledReturn();
    switch (field) {
    case F_EligiblePension:
    case F_MaxSplit:
    case F_SplitDeducted:
    case F_68026:
    case F_TaxDeductedTransferred:
        return pensioner ? FieldView::AsCaptioned : FieldView::Hidden;
    case F_SplitAmount:
        return electionElsewhere ? FieldView::Hidden : FieldView::AsCaptioned;
    case F_SplitReceived:
    case F_OtherPension:
        return pensioner ? FieldView::Hidden : FieldView::AsCaptioned;
    case F_Elected:
    case F_Months:
    case F_SplitFromPensionPlan:
        return electionElsewhere ? FieldView::ReadOnly : FieldView::AsCaptioned;
    default:
        return FieldView::AsCaptioned;
    }
}

// Step 3: at most half of the eligible pension income, for the months together.
void TaxData_T1032_New::CalculateMaxSplitInc()
{
    setAmount(F_MaxSplit, tax2024::forms::maximumSplitPension(amount(F_EligiblePension), intValue(F_Months)));
}

double TaxData_T1032_New::splitUsed() const
{
    return qBound(0.0, amount(F_SplitAmount), qMax(0.0, amount(F_MaxSplit)));
}

// The pensioner's side: the election stays as typed; the split deducted is what it gives
// for the pension as it now is, so a pension raised later gives the whole election again.
void TaxData_T1032_New::CalculatePensionInc()
{
    CalculateMaxSplitInc();
    setAmount(F_SplitDeducted, splitUsed());
    setAmount(F_PensionAmount, qMax(0.0, tax2024::cents(amount(F_EligiblePension) - amount(F_SplitDeducted))));
}

// Step 4: the tax deducted on the eligible pension income (field 68040) moves with the split,
// in proportion (field 68050).
void TaxData_T1032_New::CalculateIncomeTax()
{
    setAmount(F_F5344, tax2024::forms::splitPensionTaxDeducted(amount(F_TaxDeductedTransferred),
                                                               amount(F_SplitDeducted), amount(F_EligiblePension)));
    setAmount(F_68040, amount(F_TaxDeductedTransferred));
    setAmount(F_68050, amount(F_F5344));
}

void TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment()
{
    setAmount(F_IncomeTax, amount(F_F5344) + (flag(F_Switch) ? amount(F_IncomeAdjustmentA) : amount(F_IncomeAdjustmentB)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1032 = TaxData_T1032_New;

// T1032 – Joint election to split pension income
const Caption<T1032::Field> kT1032[] = {
    {T1032::F_Role, "Filing as the pensioner or the pension transferee", 0, "pensionrole", 0},
    {T1032::F_Elected, "Make the election to split pension income", 0, nullptr, 0},
    {T1032::F_LastName, "Pensioner: last name", 0, nullptr, FieldCaption::Calculated},
    {T1032::F_FirstName, "Pensioner: first name", 0, nullptr, FieldCaption::Calculated},
    {T1032::F_SIN, "Pensioner: social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1032::F_SpouseLastName, "Pension transferee: last name", 0, nullptr, FieldCaption::Calculated},
    {T1032::F_SpouseFirstName, "Pension transferee: first name", 0, nullptr, FieldCaption::Calculated},
    {T1032::F_SpouseSIN, "Pension transferee: social insurance number",
     0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1032::F_Months, "Months married or living common-law in 2024", 0, nullptr, 0},
    {T1032::F_SplitFromPensionPlan, "The transfer includes pension income from a registered pension plan",
     0, nullptr, 0},
    {T1032::F_Switch, "Elect the largest amount that gives the lowest combined tax", 0, nullptr,
     FieldCaption::NoPrint},
    {T1032::F_EligiblePension, "Eligible pension income", 0, nullptr, FieldCaption::Calculated, "11500"},
    {T1032::F_MaxSplit, "Maximum amount that can be split", 0, nullptr, FieldCaption::Calculated},
    // the election as typed; the split it gives, at most the maximum, beside it
    {T1032::F_SplitAmount, "Split-pension amount elected", 0, nullptr, 0},
    {T1032::F_SplitDeducted, "Deduction for elected split-pension amount",
     0, nullptr, FieldCaption::Calculated, "21000"},
    {T1032::F_SplitReceived, "Elected split-pension amount", 0, nullptr, FieldCaption::Calculated, "11600"},
    {T1032::F_OtherPension, "Pension transferee's own eligible pension income", 0, nullptr,
     FieldCaption::Calculated, "11500"},
    {T1032::F_68026, "Pension income split included on line 13000", 0, nullptr, 0, "68026"},
    {T1032::F_TaxDeductedTransferred, "Income tax deducted on the eligible pension income", 0, nullptr,
     FieldCaption::Calculated, "68040"},
    // the part of that tax that moves with the split: what line 43700 of each spouse takes or gives
    {T1032::F_F5344, "Income tax deducted that is transferred", 0, nullptr, FieldCaption::Calculated, "68050"},
    {T1032::F_Age, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_SpouseAge, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_Address, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_Email, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_PensionAmount, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_IncomeTax, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_IncomeAdjustmentA, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_IncomeAdjustmentB, "", 0, nullptr, FieldCaption::Internal},
    // fields 68040 and 68050 as filed: the two calculated figures above
    {T1032::F_68040, "", 0, nullptr, FieldCaption::Internal},
    {T1032::F_68050, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1032, formFields, captionRows(kT1032)},
});
} // namespace
