#pragma once
#include "taxdata_slipbase.h"

// T4RIF: statement of income from a registered retirement income fund.
class TaxData_Slip_T4RIF : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4RIF_FIELDS(X, K) \
        X(Box16, Amount.code(16)) \
        X(Box18, Amount.code(18)) \
        X(Box20, Amount.code(20)) \
        X(Box22, Amount.code(22)) \
        X(Box24, Amount.code(24)) \
        X(Box26, Flag.code(26)) /* spousal or common-law partner contributor: yes or no */ \
        X(Box28, Amount.code(28)) \
        X(AmountA, Amount) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        /* appended fields */ \
        X(Box37, Amount.code(37))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4RIF_FIELDS) F_Count };

    TaxData_Slip_T4RIF();
};
