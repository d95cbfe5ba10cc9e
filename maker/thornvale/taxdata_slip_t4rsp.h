#pragma once
#include "taxdata_slipbase.h"

// T4RSP: statement of RRSP income.
class TaxData_Slip_T4RSP : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4RSP_FIELDS(X, K) \
        X(Box16, Amount.code(16)) \
        X(Box18, Amount.code(18)) \
        X(Box20, Amount.code(20)) \
        X(Box22, Amount.code(22)) \
        X(Box25, Amount.code(25)) \
        X(Box26, Amount.code(26)) \
        X(Box27, Amount.code(27)) \
        X(Box28, Amount.code(28)) \
        X(Box30, Amount.code(30)) \
        X(Box34, Amount.code(34)) \
        X(Box35, Amount.code(35)) \
        X(Box40, Amount.code(40)) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        /* appended fields */ \
        X(Box37, Amount.code(37))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4RSP_FIELDS) F_Count };

    // The second switch marks a spousal or common-law partner plan: its boxes
    // 20, 22 and 26 count as the contributing spouse's income.
    static constexpr int F_SpousalPlan = F_Switch2;

    TaxData_Slip_T4RSP();
};
