#pragma once
#include "taxdata_slipbase.h"

// T4E: statement of employment insurance and other benefits.
class TaxData_Slip_T4E : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4E_FIELDS(X, K) \
        X(Box7, Amount, 7) \
        X(Box14, Amount, 14) \
        X(Box15, Amount, 15) \
        X(Box17, Amount, 17) \
        X(Box18, Amount, 18) \
        X(Box20, Amount, 20) \
        X(Box21, Amount, 21) \
        X(Box22, Amount, 22) \
        X(Box23, Amount, 23) \
        X(Box24, Amount, 24) \
        X(Box26, Amount, 26) \
        X(Box27, Amount, 27) \
        X(Box30, Amount, 30) \
        X(AmountA, Amount) \
        X(AmountB, Amount) \
        /* appended fields */ \
        X(Box33, Amount, 33) \
        X(Box37, Amount, 37) \
        X(AmountC, Amount) \
        X(Switch1, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4E_FIELDS) F_Count };

    TaxData_Slip_T4E();
};
