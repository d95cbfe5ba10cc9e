#include "taxdata_t1032_new.h"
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
