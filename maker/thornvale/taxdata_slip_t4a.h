/*
 * Declares the T4A slip class. A single X-macro list names each slip-specific field with its type
 * and optional line code, and that one list drives both the Field enum here and the spec table
 * built in taxdata_slip_t4a.cpp.
 */
#pragma once
#include "taxdata_slipbase.h"

// T4A: statement of pension, retirement, annuity, and other income.
class TaxData_Slip_T4A : public TaxData_SlipBase
{
public:
// Each X(name, spec) entry yields an enumerator F_name and a spec; none of these entries uses K.
// Amount.code(n) ties an amount to line code n, bare Amount has no code, and Flag is a switch. The
// lettered amounts do not follow their letters: AmountA carries code 129, AmountJ 117 and AmountR
// 194, while AmountD, AmountE, AmountG to AmountI, AmountL to AmountQ and AmountS have no code.
#define TAXDATA_SLIP_T4A_FIELDS(X, K) \
        X(Box16, Amount.code(16)) \
        X(Box18, Amount.code(18)) \
        X(Box20, Amount.code(20)) \
        X(Box22, Amount.code(22)) \
        X(Box24, Amount.code(24)) \
        X(Box28, Amount.code(28)) \
        X(Box30, Amount.code(30)) \
        X(Box32, Amount.code(32)) \
        X(Box34, Amount.code(34)) \
        X(Box40, Amount.code(40)) \
        X(Box42, Amount.code(42)) \
        X(Box46, Amount.code(46)) \
        X(Box48, Amount.code(48)) \
        X(Box104, Amount.code(104)) \
        X(Box105, Amount.code(105)) \
        X(Box106, Amount.code(106)) \
        X(Box107, Amount.code(107)) \
        X(Box109, Amount.code(109)) \
        X(Box118, Amount.code(118)) \
        X(Box119, Amount.code(119)) \
        X(Box124, Amount.code(124)) \
        X(Box125, Amount.code(125)) \
        X(Box127, Amount.code(127)) \
        X(Box128, Amount.code(128)) \
        X(Box131, Amount.code(131)) \
        X(Box135, Amount.code(135)) \
        X(Box197, Amount.code(197)) \
        X(Box198, Amount.code(198)) \
        X(Box199, Amount.code(199)) \
        X(Box200, Amount.code(200)) \
        X(Box201, Amount.code(201)) \
        X(Box202, Amount.code(202)) \
        X(Box203, Amount.code(203)) \
        X(Box204, Amount.code(204)) \
        X(Box210, Amount.code(210)) \
        X(Box211, Amount.code(211)) \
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
        X(AmountA, Amount.code(129)) \
        X(AmountB, Amount.code(130)) \
        X(AmountC, Amount.code(132)) \
        X(AmountD, Amount) \
        X(AmountE, Amount) \
        X(AmountF, Amount.code(134)) \
        X(AmountG, Amount) \
        X(AmountH, Amount) \
        X(AmountI, Amount) \
        X(AmountJ, Amount.code(117)) \
        X(AmountK, Amount.code(133)) \
        X(AmountL, Amount) \
        X(AmountM, Amount) \
        X(AmountN, Amount) \
        X(AmountO, Amount) \
        X(AmountP, Amount) \
        X(AmountQ, Amount) \
        X(AmountR, Amount.code(194)) \
        X(AmountS, Amount) \
        /* appended fields */ \
        X(Box37, Amount.code(37)) \
        X(Box196, Amount.code(196))
    // Enumerators continue after TaxData_SlipBase::F_CommonCount, so slip fields and common fields
    // share one numbering, and F_Count closes it. Because an entry's position sets its value, new
    // entries belong after the appended-fields marker, alongside Box37 and Box196, so that earlier
    // fields keep their values.
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4A_FIELDS) F_Count };

    TaxData_Slip_T4A();
};
