/*
 * Declares the RC210 slip, which adds two amount fields, boxes 10 and 11, after the common slip
 * fields.
 */
#pragma once
#include "taxdata_slipbase.h"

// RC210: advanced Canada workers benefit statement.
class TaxData_Slip_RC210 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_RC210_FIELDS(X, K) \
        X(Box10, Amount.code(10)) \
        X(Box11, Amount.code(11))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_RC210_FIELDS) F_Count };

    TaxData_Slip_RC210();
};
