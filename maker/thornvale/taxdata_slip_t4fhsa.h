/*
 * Declares the T4FHSA slip class: eleven coded amount boxes, numbered 18 to 38 in steps of two,
 * followed by one flag.
 */
#pragma once
#include "taxdata_slipbase.h"

// T4FHSA: first home savings account statement.
class TaxData_Slip_T4FHSA : public TaxData_SlipBase
{
public:
// Switch1 is the only field here without a line code.
#define TAXDATA_SLIP_T4FHSA_FIELDS(X, K) \
        X(Box18, Amount.code(18)) \
        X(Box20, Amount.code(20)) \
        X(Box22, Amount.code(22)) \
        X(Box24, Amount.code(24)) \
        X(Box26, Amount.code(26)) \
        X(Box28, Amount.code(28)) \
        X(Box30, Amount.code(30)) \
        X(Box32, Amount.code(32)) \
        X(Box34, Amount.code(34)) \
        X(Box36, Amount.code(36)) \
        X(Box38, Amount.code(38)) \
        X(Switch1, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4FHSA_FIELDS) F_Count };

    TaxData_Slip_T4FHSA();
};
