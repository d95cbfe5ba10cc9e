#pragma once
#include "taxdata_slipbase.h"

// T5013: statement of partnership income.
class TaxData_Slip_T5013 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T5013_FIELDS(X, K) \
        X(Box5, Amount, 5, 100) \
        X(AmountA, Amount, 101) \
        X(AmountB, Amount, 104) \
        X(AmountC, Amount, 105) \
        X(AmountD, Amount, 106) \
        X(AmountE, Amount, 107) \
        X(AmountF, Amount, 108) \
        X(AmountG, Amount, 110) \
        X(AmountH, Amount, 111) \
        X(AmountI, Amount, 113) \
        X(AmountJ, Amount, 114) \
        X(AmountK, Amount, 116) \
        X(AmountL, Amount, 117) \
        X(AmountM, Amount, 118) \
        X(AmountN, Amount, 119) \
        X(AmountO, Amount, 120) \
        X(AmountP, Amount, 121) \
        X(AmountQ, Amount, 124) \
        X(AmountR, Amount, 125) \
        X(AmountS, Amount, 126) \
        X(AmountT, Amount, 128) \
        X(AmountU, Amount, 129) \
        X(AmountV, Amount, 130) \
        X(AmountW, Amount, 132) \
        X(AmountX, Amount, 133) \
        X(AmountY, Amount, 134) \
        X(Switch1, Flag) \
        /* partnership's filer identification number (box 001) and tax shelter identification number (box 003) */ \
        X(PartnershipId, Text) \
        X(TaxShelterId, Text)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T5013_FIELDS) F_Count };

    TaxData_Slip_T5013();
};
