#pragma once
#include "taxdata_slipbase.h"

// T4PS: statement of employee profit-sharing plan allocations and payments.
class TaxData_Slip_T4PS : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4PS_FIELDS(X, K) \
        X(Box24, Amount, 24) \
        X(Box25, Amount, 25) \
        X(Box26, Amount, 26) \
        X(Box30, Amount, 30) \
        X(Box31, Amount, 31) \
        X(Box32, Amount, 32) \
        X(Box34, Amount, 34) \
        X(Box35, Amount, 35) \
        X(Box36, Amount, 36) \
        X(Box37, Amount, 37) \
        X(Box38, Amount, 38) \
        X(Box39, Amount, 39) \
        X(Box41, Amount, 41) \
        X(Switch1, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4PS_FIELDS) F_Count };

    TaxData_Slip_T4PS();
};
