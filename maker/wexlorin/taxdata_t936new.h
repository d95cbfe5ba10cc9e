#pragma once
#include "ctaxdata_form.h"

// T936: calculation of cumulative net investment loss.
class TaxData_T936New : public CTaxData_Form
{
public:
#define TAXDATA_T936NEW_FIELDS(X, K) \
        X(InvestmentExpenses, Amount) \
        X(InvestmentIncome, Amount) \
        X(PriorCNIL, Amount) \
        X(CNIL, Amount) \
        /* fields 68080, 68100, 68110, 68140 and 68150 (Chart A) */ \
        K(68080, "Line68080", Amount) \
        K(68100, "Line68100", Amount) \
        K(68110, "Line68110", Amount) \
        K(68140, "Line68140", Amount) \
        K(68150, "Line68150", Amount) \
        /* capital losses of prior years carried forward */ \
        X(AccumulatedCapitalLoss, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T936NEW_FIELDS) F_Count };

    TaxData_T936New();

    void Calculate01() override;
    // Next year opens with the cumulative net investment loss at the end of this year.
    void carryForward(bool keepData) override;
};
