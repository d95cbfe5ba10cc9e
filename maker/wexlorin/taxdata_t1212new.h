#pragma once
#include "ctaxdata_form.h"

// T1212: statement of deferred security options benefits.
class TaxData_T1212New : public CTaxData_Form
{
public:
#define TAXDATA_T1212NEW_FIELDS(X, K) \
        X(BalanceLastYear, Amount) \
        X(Deferred, Amount) \
        X(Included, Amount) \
        X(F67910, Amount.code(67910))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1212NEW_FIELDS) F_Count };

    TaxData_T1212New();

    void Calculate01() override;
    // Next year opens with this year's balance (line 67910).
    void carryForward(bool keepData) override;
    double getF67910() const { return amount(F_F67910); }
};
