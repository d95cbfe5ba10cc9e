/*
 * Declares the T4A(OAS) slip fields, numbered on from the common slip fields.
 */
#pragma once
#include "taxdata_slipbase.h"

// T4A(OAS): statement of old age security.
class CSlipData_T4AOAS : public TaxData_SlipBase
{
public:
// Each box amount carries its own slip box number as its code.
#define CSLIPDATA_T4AOAS_FIELDS(X, K) \
        X(Box18, Amount.code(18)) \
        X(Box19, Amount.code(19)) \
        X(Box20, Amount.code(20)) \
        X(Box21, Amount.code(21)) \
        X(Box22, Amount.code(22)) \
        X(Box23, Amount.code(23))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, CSLIPDATA_T4AOAS_FIELDS) F_Count };

    CSlipData_T4AOAS();
};
