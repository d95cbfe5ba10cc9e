/*
 * Declares the T4PS slip class: thirteen coded amount boxes and one flag, all feeding the enum and
 * the spec table.
 */
#pragma once
#include "taxdata_slipbase.h"

// T4PS: statement of employee profit-sharing plan allocations and payments.
class TaxData_Slip_T4PS : public TaxData_SlipBase
{
public:
// Each box's code equals its number, so Box41 is code 41; Switch1 alone has no code.
#define TAXDATA_SLIP_T4PS_FIELDS(X, K) \
        X(Box24, Amount.code(24)) \
        X(Box25, Amount.code(25)) \
        X(Box26, Amount.code(26)) \
        X(Box30, Amount.code(30)) \
        X(Box31, Amount.code(31)) \
        X(Box32, Amount.code(32)) \
        X(Box34, Amount.code(34)) \
        X(Box35, Amount.code(35)) \
        X(Box36, Amount.code(36)) \
        X(Box37, Amount.code(37)) \
        X(Box38, Amount.code(38)) \
        X(Box39, Amount.code(39)) \
        X(Box41, Amount.code(41)) \
        X(Switch1, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4PS_FIELDS) F_Count };

    TaxData_Slip_T4PS();
};
