/*
 * Declares the T5013 slip: the partner's percentage in box 5 (default 100), the partnership's
 * amount boxes keyed by their box numbers, one option flag and two text identifiers.
 */
#pragma once
#include "taxdata_slipbase.h"

// T5013: statement of partnership income.
class TaxData_Slip_T5013 : public TaxData_SlipBase
{
public:
// The letters A to Y follow the rising codes and skip boxes that this slip does not hold, such as
// 102 and 109. No code reaches 1000, so sharedBoxes finds no calculated counterparts. The two Text
// fields carry no code.
#define TAXDATA_SLIP_T5013_FIELDS(X, K) \
        X(Box5, Amount.code(5).defaultValue(100)) \
        X(AmountA, Amount.code(101)) \
        X(AmountB, Amount.code(104)) \
        X(AmountC, Amount.code(105)) \
        X(AmountD, Amount.code(106)) \
        X(AmountE, Amount.code(107)) \
        X(AmountF, Amount.code(108)) \
        X(AmountG, Amount.code(110)) \
        X(AmountH, Amount.code(111)) \
        X(AmountI, Amount.code(113)) \
        X(AmountJ, Amount.code(114)) \
        X(AmountK, Amount.code(116)) \
        X(AmountL, Amount.code(117)) \
        X(AmountM, Amount.code(118)) \
        X(AmountN, Amount.code(119)) \
        X(AmountO, Amount.code(120)) \
        X(AmountP, Amount.code(121)) \
        X(AmountQ, Amount.code(124)) \
        X(AmountR, Amount.code(125)) \
        X(AmountS, Amount.code(126)) \
        X(AmountT, Amount.code(128)) \
        X(AmountU, Amount.code(129)) \
        X(AmountV, Amount.code(130)) \
        X(AmountW, Amount.code(132)) \
        X(AmountX, Amount.code(133)) \
        X(AmountY, Amount.code(134)) \
        X(Switch1, Flag) \
        /* partnership's filer identification number (box 001) and tax shelter identification number (box 003) */ \
        X(PartnershipId, Text) \
        X(TaxShelterId, Text)
    // Appending a field before F_Count keeps the existing indexes; inserting one shifts every
    // later index.
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T5013_FIELDS) F_Count };

    TaxData_Slip_T5013();
};
