#pragma once
#include "taxdata_slipbase.h"

// T4RIF: statement of income from a registered retirement income fund.
class TaxData_Slip_T4RIF : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4RIF_FIELDS(X, K) \
        X(Box16, Amount, 16) \
        X(Box18, Amount, 18) \
        X(Box20, Amount, 20) \
        X(Box22, Amount, 22) \
        X(Box24, Amount, 24) \
        X(Box26, Flag, 26) /* spousal or common-law partner contributor: yes or no */ \
        X(Box28, Amount, 28) \
        X(AmountA, Amount) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        /* appended fields */ \
        X(Box37, Amount, 37)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4RIF_FIELDS) F_Count };

    TaxData_Slip_T4RIF();
};
