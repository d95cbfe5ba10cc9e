/*
 * Declares the T4A-RCA slip class, whose seven amount boxes each use their own number as their
 * line code.
 */
#pragma once
#include "taxdata_slipbase.h"

// T4A-RCA: statement of distributions from a retirement compensation arrangement.
class TaxData_Slip_T4ARCA : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4ARCA_FIELDS(X, K) \
        X(Box14, Amount.code(14)) \
        X(Box15, Amount.code(15)) \
        X(Box16, Amount.code(16)) \
        X(Box17, Amount.code(17)) \
        X(Box18, Amount.code(18)) \
        X(Box20, Amount.code(20)) \
        X(Box22, Amount.code(22))
    // Its values start after the common fields.
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4ARCA_FIELDS) F_Count };

    TaxData_Slip_T4ARCA();
};
