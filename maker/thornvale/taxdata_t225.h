#pragma once
#include "ctaxdata_form.h"

// T225: Manitoba employee share purchase tax credit (the CRA's form T1256-2). The year's
// credits are refundable up to 27,000 on the MB479 (line 61490); the rest, with the credits
// carried from earlier years, is claimed against the Manitoba tax (line 7, which the
// province's calculator gives) on the MB428 (line 60860).
class TaxData_T225 : public CTaxData_Form
{
public:
#define TAXDATA_T225_FIELDS(X, K) \
        X(Age, Int) \
        X(Investment, Amount) \
        X(Credit, Amount) \
        /* T1256-2 line 1, line 2 (the credits on the receipts for succession or buy-out */ \
        /* investments), lines 4 to 7 and 14; the credits left for the MB428 (line 5 less line 6) */ \
        X(UnusedPrior, Amount) \
        X(SuccessionCredits, Amount) \
        X(YearCredits, Amount) \
        X(Available, Amount) \
        X(Refundable, Amount) \
        X(NonRefundableAvailable, Amount) \
        X(ManitobaTax, Amount) \
        X(NonRefundable, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T225_FIELDS) F_Count };

    TaxData_T225();

    void Calculate01() override;
    // An amount typed over its maximum is held to it, and named before filing.
    void collectWarnings(QList<CString> &warnings) const override;
    // Lines 1 to 6, from what the preparer typed.
    void calculateCredits();
};
