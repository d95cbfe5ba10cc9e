#pragma once
#include "ctaxdata_form.h"

// T2017: summary of reserves on dispositions of capital property.
class TaxData_T2017New : public CTaxData_Form
{
public:
#define TAXDATA_T2017NEW_FIELDS(X, K) \
        X(ReserveLastYear, Amount) \
        X(ReserveThisYear, Amount) \
        X(GainFromReserve, Amount) \
        X(Deduction, Amount) \
        /* fields 66843, 66844, 66850, 66883 and 66905 */ \
        K(66843, "Line66843", Amount) \
        K(66844, "Line66844", Amount) \
        K(66850, "Line66850", Amount) \
        K(66883, "Line66883", Amount) \
        K(66905, "Line66905", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2017NEW_FIELDS) F_Count };

    TaxData_T2017New();

    void Calculate01() override;
    // Next year opens with this year's reserve, which it brings back into income.
    void carryForward(bool keepData) override;
};
