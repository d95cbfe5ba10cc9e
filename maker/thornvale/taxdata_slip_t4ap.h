/*
 * Declares the T4A(P) slip class; its field list feeds both the Field enum here and the spec table
 * in taxdata_slip_t4ap.cpp.
 */
#pragma once
#include "taxdata_slipbase.h"

// T4A(P): statement of Canada Pension Plan benefits.
class TaxData_Slip_T4AP : public TaxData_SlipBase
{
public:
// The letters do not track the codes: AmountA is code 20, while AmountF is code 15. AmountH is the
// only coded Int.
#define TAXDATA_SLIP_T4AP_FIELDS(X, K) \
        X(Age, Int) \
        X(AmountA, Amount.code(20)) \
        X(AmountB, Amount.code(16)) \
        X(AmountC, Amount.code(18)) \
        X(AmountD, Amount.code(17)) \
        X(AmountE, Amount.code(22)) \
        X(AmountF, Amount.code(15)) \
        X(AmountG, Amount.code(24)) \
        X(AmountH, Int.code(21)) /* a number of months */ \
        X(AmountI, Amount.code(25)) \
        X(AmountJ, Amount.code(23)) \
        X(AmountK, Amount.code(19)) \
        X(Switch1, Flag) \
        X(Switch2, Flag) \
        X(Switch3, Flag) \
        /* appended fields */ \
        X(Box14, Amount.code(14))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4AP_FIELDS) F_Count };

    TaxData_Slip_T4AP();
};
