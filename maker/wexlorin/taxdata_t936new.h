#pragma once
#include "ctaxdata_form.h"

// T936: calculation of cumulative net investment loss.
class TaxData_T936New : public CTaxData_Form
{
public:
#define TAXDATA_T936NEW_FIELDS(X, K) \
        /* A (Part 1) and B (Part 2) of 2024 */ \
        X(InvestmentExpenses, Amount) \
        X(InvestmentIncome, Amount) \
        /* the CNIL at the end of 2023, used when last year's totals (lines 15 and 18) are not given */ \
        X(PriorCNIL, Amount) \
        X(CNIL, Amount) \
        /* field 68080: other investment expenses (Part 1 line 6); fields 68100 and 68110 as */ \
        /* typed; 68140 (Chart A line 15, T3 box 21) and 68150 (Chart A line 17, box 21 less */ \
        /* box 30) */ \
        K(68080, "Line68080", Amount) \
        K(68100, "Line68100", Amount) \
        K(68110, "Line68110", Amount) \
        K(68140, "Line68140", Amount) \
        K(68150, "Line68150", Amount) \
        /* capital losses of prior years carried forward */ \
        X(AccumulatedCapitalLoss, Amount) \
        /* the investment expenses and income of the return (Part 1 lines 1 to 5, Part 2 lines */ \
        /* 8 to 10), other property income typed (Part 2), line 25300 */ \
        X(ReturnExpenses, Amount) \
        X(ReturnIncome, Amount) \
        X(OtherIncome, Amount) \
        X(NetCapitalLosses, Amount) \
        /* Part 3: lines 15 and 18 typed from last year's form, lines 16 and 19 */ \
        X(PriorExpenses, Amount) \
        X(PriorIncome, Amount) \
        X(ExpensesToDate, Amount) \
        X(IncomeToDate, Amount) \
        /* Chart A: line 1 (Schedule 3 line 19900), line 13 (taxable gains on qualified */ \
        /* property), lines 14 and 20; Part 1 line 7 */ \
        X(TaxableGains, Amount) \
        X(QualifiedTaxableGains, Amount) \
        X(ChartA14, Amount) \
        X(ChartA20, Amount) \
        X(AdditionalExpenses, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T936NEW_FIELDS) F_Count };

    TaxData_T936New();

    // Last year's totals (lines 15 and 18) were typed; otherwise the CNIL at the end of 2023
    // stands for them.
    bool hasPriorTotals() const;
    void Calculate01() override;
    // Next year opens with this year's totals and cumulative net investment loss.
    void carryForward(bool keepData) override;
};
