/*
 * Declares the T4E slip class; its field list drives both the Field enum and the spec table in
 * taxdata_slip_t4e.cpp.
 */
#pragma once
#include "taxdata_slipbase.h"

// T4E: statement of employment insurance and other benefits.
class TaxData_Slip_T4E : public TaxData_SlipBase
{
public:
// Box7 is shown as the repayment rate, yet it is still typed Amount. AmountA, AmountB and AmountC
// have no code, and Switch1 is a plain flag.
#define TAXDATA_SLIP_T4E_FIELDS(X, K) \
        X(Box7, Amount.code(7)) \
        X(Box14, Amount.code(14)) \
        X(Box15, Amount.code(15)) \
        X(Box17, Amount.code(17)) \
        X(Box18, Amount.code(18)) \
        X(Box20, Amount.code(20)) \
        X(Box21, Amount.code(21)) \
        X(Box22, Amount.code(22)) \
        X(Box23, Amount.code(23)) \
        X(Box24, Amount.code(24)) \
        X(Box26, Amount.code(26)) \
        X(Box27, Amount.code(27)) \
        X(Box30, Amount.code(30)) \
        X(AmountA, Amount) \
        X(AmountB, Amount) \
        /* appended fields */ \
        X(Box33, Amount.code(33)) \
        X(Box37, Amount.code(37)) \
        X(AmountC, Amount) \
        X(Switch1, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4E_FIELDS) F_Count };

    TaxData_Slip_T4E();
};
