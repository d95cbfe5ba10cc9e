#include "taxdata_sch7.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "mydatastream.h"
#include "taxrates2024.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_SCH7_FIELDS)};
    return table;
}

} // namespace

TaxData_Sch7::TaxData_Sch7() : CTaxData_Form(formFields(), KindForm, 7)
{
}

void TaxData_Sch7::carryForward(bool)
{
    openWithClosingAmounts({{F_UnusedContributions, F_CarryForward}});
}

// A schedule stored before the PRPP fields holds in the spouse's current contributions
// and the transfers what the calculation put there from the PRPP slips, never a typed
// amount: those two start empty, and the slips fill the PRPP fields again.
int TaxData_Sch7::serialise(int version, const CString &marker, MyDataStream &ar)
{
    if (ar.IsStoring())
        return CTaxData_Form::serialise(version, marker, ar);
    setIntValue(F_Layout, 0); // stays 0 when the file lacks the field
    const int result = CTaxData_Form::serialise(version, marker, ar);
    if (intValue(F_Layout) == 0) {
        setAmount(F_SpousalCurrent, 0.0);
        setAmount(F_Transfers, 0.0);
        setIntValue(F_Layout, kLayoutPRPP);
    }
    return result;
}

// Lines 2 and 3: the contributions to the person's own plans (RRSP, SPP, PRPP) and to
// the spouse's; with the unused contributions, less those designated as HBP or LLP
// repayments, deducted up to the 2024 deduction limit less the employer's PRPP
// contributions (line 20810), transfers on top of it. What is not deducted is carried forward.
void TaxData_Sch7::Calculate01()
{
    using tax2024::cents;
    const double restOfYear = amount(F_ContribRestOfYear) + amount(F_SpousalCurrent) + amount(F_PRPPRestOfYear);
    const double first60Days = amount(F_ContribFirst60Days) + amount(F_SpousalPrior) + amount(F_PRPPFirst60Days);
    setAmount(F_ContributionsOfYear, cents(restOfYear + first60Days));
    const double total = cents(amount(F_UnusedContributions) + amount(F_ContributionsOfYear));
    setAmount(F_TotalContributions, total);
    double available = qMax(0.0, cents(total - amount(F_HBPRepayment) - amount(F_LLPRepayment)));
    if (!flag(F_PlanCleared))
        available = qMax(0.0, cents(amount(F_PlannedContributions)));
    const double room = qMax(0.0, amount(F_DeductionLimit) - qMax(0.0, amount(F_PRPPEmployer)));
    const double limit = room + qMax(0.0, amount(F_Transfers));
    setAmount(F_Deduction, cents(qMin(available, limit)));
    setAmount(F_CarryForward, cents(available - amount(F_Deduction)));
}

void TaxData_Sch7::setPlan(double maximum, double planned, bool cleared)
{
    setAmount(F_DeductionLimit, maximum);
    setAmount(F_PlannedContributions, planned);
    setFlag(F_PlanCleared, cleared);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch7 = TaxData_Sch7;

// Schedule 7 – RRSP, PRPP and SPP contributions and transfers, and HBP and LLP activities
const Caption<Sch7::Field> kSch7[] = {
    {Sch7::F_UnusedContributions, "Unused RRSP, PRPP and SPP contributions from your 2023 notice of assessment",
     0, nullptr, 0},
    {Sch7::F_DeductionLimit, "2024 RRSP deduction limit (from your 2023 notice of assessment)", 0, nullptr, 0},
    {Sch7::F_ContribRestOfYear, "Contributions to your own RRSP or SPP from March 1, 2024, to December 31, 2024",
     0, nullptr, 0},
    {Sch7::F_SpousalCurrent, "Contributions to your spouse's RRSP or SPP from March 1, 2024, to December 31, 2024",
     0, nullptr, 0},
    {Sch7::F_PRPPRestOfYear, "PRPP contributions from March 1, 2024, to December 31, 2024 (PRPP receipts)",
     0, nullptr, FieldCaption::Calculated},
    {Sch7::F_ContribFirst60Days, "Contributions to your own RRSP or SPP from January 1, 2025, to March 3, 2025",
     0, nullptr, 0},
    {Sch7::F_SpousalPrior, "Contributions to your spouse's RRSP or SPP from January 1, 2025, to March 3, 2025",
     0, nullptr, 0},
    {Sch7::F_PRPPFirst60Days, "PRPP contributions from January 1, 2025, to March 3, 2025 (PRPP receipts)",
     0, nullptr, FieldCaption::Calculated},
    {Sch7::F_ContributionsOfYear, "Contributions made from March 1, 2024, to March 3, 2025", 0, nullptr,
     FieldCaption::Calculated},
    {Sch7::F_TotalContributions, "Total contributions", 0, nullptr, FieldCaption::Calculated},
    {Sch7::F_Transfers, "Transfers", 0, nullptr, 0},
    {Sch7::F_PRPPEmployer, "PRPP employer contributions (PRPP receipts)",
     0, nullptr, FieldCaption::Calculated, "20810"},
    {Sch7::F_HBPRepayment, "Contributions designated as a repayment under the Home Buyers' Plan (HBP)",
     0, nullptr, 0},
    {Sch7::F_LLPRepayment, "Contributions designated as a repayment under the Lifelong Learning Plan (LLP)",
     0, nullptr, 0},
    {Sch7::F_Deduction, "RRSP deduction", 0, nullptr, FieldCaption::Calculated},
    {Sch7::F_CarryForward, "Unused contributions available to carry forward", 0, nullptr, FieldCaption::Calculated},
    {Sch7::F_PlannedContributions, "", 0, nullptr, FieldCaption::Internal},
    {Sch7::F_PlanCleared, "", 0, nullptr, FieldCaption::Internal},
    {Sch7::F_Layout, "", 0, nullptr, FieldCaption::Internal},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule7, formFields, captionRows(kSch7)},
});
} // namespace
