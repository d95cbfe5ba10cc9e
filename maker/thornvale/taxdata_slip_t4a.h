#pragma once
#include "taxdata_slipbase.h"

// T4A: statement of pension, retirement, annuity, and other income.
class TaxData_Slip_T4A : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4A_FIELDS(X, K) \
        X(Box16, Amount, 16) \
        X(Box18, Amount, 18) \
        X(Box20, Amount, 20) \
        X(Box22, Amount, 22) \
        X(Box24, Amount, 24) \
        X(Box28, Amount, 28) \
        X(Box30, Amount, 30) \
        X(Box32, Amount, 32) \
        X(Box34, Amount, 34) \
        X(Box40, Amount, 40) \
        X(Box42, Amount, 42) \
        X(Box46, Amount, 46) \
        X(Box48, Amount, 48) \
        X(Box104, Amount, 104) \
        X(Box105, Amount, 105) \
        X(Box106, Amount, 106) \
        X(Box107, Amount, 107) \
        X(Box109, Amount, 109) \
        X(Box118, Amount, 118) \
        X(Box119, Amount, 119) \
        X(Box124, Amount, 124) \
        X(Box125, Amount, 125) \
        X(Box127, Amount, 127) \
        X(Box128, Amount, 128) \
        X(Box131, Amount, 131) \
        X(Box135, Amount, 135) \
        X(Box197, Amount, 197) \
        X(Box198, Amount, 198) \
        X(Box199, Amount, 199) \
        X(Box200, Amount, 200) \
        X(Box201, Amount, 201) \
        X(Box202, Amount, 202) \
        X(Box203, Amount, 203) \
        X(Box204, Amount, 204) \
        X(Box210, Amount, 210) \
        X(Box211, Amount, 211) \
        X(Selector1, Int) \
        X(Selector2, Int) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        X(Switch3, Flag) \
        X(Switch4, Flag) \
        X(Switch5, Flag) \
        X(Switch6, Flag) \
        X(Switch7, Flag) \
        X(Switch8, Flag) \
        X(Switch9, Flag) \
        X(AmountA, Amount) \
        X(AmountB, Amount) \
        X(AmountC, Amount) \
        X(AmountD, Amount) \
        X(AmountE, Amount) \
        X(AmountF, Amount) \
        X(AmountG, Amount) \
        X(AmountH, Amount) \
        X(AmountI, Amount) \
        X(AmountJ, Amount) \
        X(AmountK, Amount) \
        X(AmountL, Amount) \
        X(AmountM, Amount) \
        X(AmountN, Amount) \
        X(AmountO, Amount) \
        X(AmountP, Amount) \
        X(AmountQ, Amount) \
        X(AmountR, Amount) \
        X(AmountS, Amount) \
        /* appended fields */ \
        X(Box37, Amount, 37) \
        X(Box196, Amount, 196)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4A_FIELDS) F_Count };

    TaxData_Slip_T4A();
};
