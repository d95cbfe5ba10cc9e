#pragma once
#include "ctaxdata_form.h"

// T224: Manitoba community enterprise development tax credit (the CRA's form T1256). The
// year's credit (line 4) is refundable on the MB479 (line 61484); the credits carried from
// earlier years are claimed against the Manitoba tax (line 6, which the province's
// calculator gives) on the MB428 (line 60830).
class TaxData_T224 : public CTaxData_Form
{
public:
#define TAXDATA_T224_FIELDS(X, K) \
        X(Age, Int) \
        X(Investment, Amount) \
        X(Credit, Amount) \
        /* T1256 lines 1 and 3 to 7 */ \
        X(UnusedPrior, Amount) \
        X(Available, Amount) \
        X(Refundable, Amount) \
        X(NonRefundableAvailable, Amount) \
        X(ManitobaTax, Amount) \
        X(NonRefundable, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T224_FIELDS) F_Count };

    TaxData_T224();

    void Calculate01() override;
    // An amount typed over its maximum is held to it, and named before filing.
    void collectWarnings(QList<CString> &warnings) const override;
    // Lines 1 to 5, from what the preparer typed.
    void calculateCredits();
};
