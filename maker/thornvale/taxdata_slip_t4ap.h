#pragma once
#include "taxdata_slipbase.h"

// T4A(P): statement of Canada Pension Plan benefits.
class TaxData_Slip_T4AP : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4AP_FIELDS(X, K) \
        X(Age, Int) \
        X(AmountA, Amount, 20) \
        X(AmountB, Amount, 16) \
        X(AmountC, Amount, 18) \
        X(AmountD, Amount, 17) \
        X(AmountE, Amount, 22) \
        X(AmountF, Amount, 15) \
        X(AmountG, Amount, 24) \
        X(AmountH, Int, 21) /* a number of months */ \
        X(AmountI, Amount, 25) \
        X(AmountJ, Amount, 23) \
        X(AmountK, Amount, 19) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        X(Switch3, Flag) \
        /* appended fields */ \
        X(Box14, Amount, 14)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4AP_FIELDS) F_Count };

    TaxData_Slip_T4AP();
};
