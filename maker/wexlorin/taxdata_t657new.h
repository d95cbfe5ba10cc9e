#pragma once
#include "ctaxdata_form.h"

// T657: calculation of capital gains deduction.
class TaxData_T657New : public CTaxData_Form
{
public:
#define TAXDATA_T657NEW_FIELDS(X, K) \
        /* line 12, the eligible taxable capital gains */ \
        X(TaxableGains, Amount) \
        X(PriorDeductions, Amount) \
        X(CNIL, Amount) \
        X(Deduction, Amount.code(25400)) \
        /* Step 1: lines 1, 2, 3 and 5 (gains on qualified property and their reserves by */ \
        /* period), line 8, lines 9 and 10, line 13, line 14, line 16 and line 18 */ \
        X(Period1Gains, Amount) \
        X(Period1Reserves, Amount) \
        X(Period2Gains, Amount) \
        X(Period2Reserves, Amount) \
        X(QualifiedTaxableGains, Amount) \
        X(NetTaxableGains, Amount) \
        X(T3Gains, Amount) \
        X(NetCapitalLosses, Amount) \
        X(NonEligibleGains, Amount) \
        X(ABIL, Amount) \
        X(AnnualGainsLimit, Amount) \
        /* the business transfer deduction (line 25395) taken first on the same gains */ \
        X(BusinessTransferDeduction, Amount) \
        /* Step 2: the annual gains limits of 1985 to 2023 (typed) and the cumulative limit; */ \
        /* the deduction the periods' lifetime limits leave */ \
        X(PriorAnnualGainsLimits, Amount) \
        X(CumulativeGainsLimit, Amount) \
        X(LifetimeRoom, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T657NEW_FIELDS) F_Count };

    TaxData_T657New();

    void Calculate01() override;
    // Next year's deductions and annual gains limits of earlier years include this year's.
    void carryForward(bool keepData) override;
};
