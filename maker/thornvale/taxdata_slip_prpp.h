#pragma once
#include "taxdata_slipbase.h"

// PRPP: pooled registered pension plan contribution receipt. The account number
// holds the contract number; Version (the slip's version text) came later.
class TaxData_Slip_PRPP : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_PRPP_FIELDS(X, K) \
        X(Box10, Amount.code(10)) \
        X(Box11, Amount.code(11)) \
        X(Box12, Amount.code(12)) \
        X(Box13, Amount.code(13)) \
        X(Box14, Amount.code(14)) \
        X(Version, Text)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_PRPP_FIELDS) F_Count };

    TaxData_Slip_PRPP();
};
