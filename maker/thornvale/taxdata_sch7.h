#pragma once
#include "ctaxdata_form.h"

// Schedule 7: RRSP, PRPP and SPP unused contributions, transfers, and HBP or LLP activities.
class TaxData_Sch7 : public CTaxData_Form
{
public:
#define TAXDATA_SCH7_FIELDS(X, K) \
        X(UnusedContributions, Amount) \
        X(DeductionLimit, Amount) \
        X(ContribFirst60Days, Amount) \
        X(ContribRestOfYear, Amount) \
        /* contributions to the spouse's plan: from January 1 to March 3, 2025 (prior), from */ \
        /* March 1 to December 31, 2024 (current) */ \
        X(SpousalPrior, Amount) \
        X(SpousalCurrent, Amount) \
        X(TotalContributions, Amount) \
        X(Transfers, Amount.code(24640)) \
        X(HBPRepayment, Amount.code(24600)) \
        X(LLPRepayment, Amount.code(24620)) \
        X(Deduction, Amount.code(20800)) \
        X(CarryForward, Amount) \
        /* internal, set only on a scratch copy by the planner (never saved): while the plan is */ \
        /* not cleared, the planned contribution stands for the year's contributions */ \
        X(PlannedContributions, Amount.transient()) \
        X(PlanCleared, Flag.defaultValue(1.0).transient()) \
        /* line 24500: the contributions from March 1, 2024, to March 3, 2025 */ \
        X(ContributionsOfYear, Amount.code(24500)) \
        /* the PRPP contribution receipts (slips): the member's contributions from March 1 to */ \
        /* December 31, 2024 and from January 1 to March 3, 2025; the employer's (line 20810) */ \
        X(PRPPRestOfYear, Amount) \
        X(PRPPFirst60Days, Amount) \
        X(PRPPEmployer, Amount) \
        /* the layout the object was stored in: kLayoutPRPP since the PRPP fields */ \
        X(Layout, Int.defaultValue(TaxData_Sch7::kLayoutPRPP))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH7_FIELDS) F_Count };
    static constexpr int kLayoutPRPP = 2;

    TaxData_Sch7();

    int serialise(int version, const CString &marker, MyDataStream &ar) override;
    void Calculate01() override;
    // Next year opens with this year's unused contributions; its own amounts start empty.
    void carryForward(bool keepData) override;
    // What the planner reads: the deduction limit and the contributions claimed (line 20800).
    double maximumValue() const { return amount(F_DeductionLimit); }
    double startingValue() const { return amount(F_Deduction); }
    // Puts a planned contribution in force (cleared false) or takes it away.
    void setPlan(double maximum, double planned, bool cleared);
};
