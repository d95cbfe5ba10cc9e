/*
 * Declares the RC62 slip, which adds two amount fields after the common slip fields: box 10 and
 * box 12, with no box 11.
 */
#pragma once
#include "taxdata_slipbase.h"

// RC62: universal child care benefit statement.
class TaxData_Slip_RC62 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_RC62_FIELDS(X, K) \
        X(Box10, Amount.code(10)) \
        X(Box12, Amount.code(12))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_RC62_FIELDS) F_Count };

    TaxData_Slip_RC62();
};
