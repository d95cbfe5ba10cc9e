#pragma once
#include "ctaxdata_form.h"

// T746: deduction for refund of unused RRSP, PRPP and SPP contributions.
class TaxData_T746New : public CTaxData_Form
{
public:
#define TAXDATA_T746NEW_FIELDS(X, K) \
        X(Refund, Amount) \
        X(UnusedContributions, Amount) \
        X(Deduction, Amount.code(23200))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T746NEW_FIELDS) F_Count };

    TaxData_T746New();

    void Calculate01() override;
};
