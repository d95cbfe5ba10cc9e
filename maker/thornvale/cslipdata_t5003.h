/*
 * Declares the T5003 slip's two fields after the common slip fields.
 */
#pragma once
#include "taxdata_slipbase.h"

// T5003: statement of tax shelter information.
class CSlipData_T5003 : public TaxData_SlipBase
{
public:
// ShelterId is plain text; only box 121 carries a code.
#define CSLIPDATA_T5003_FIELDS(X, K) \
        X(ShelterId, Text) \
        X(Box121, Amount.code(121))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, CSLIPDATA_T5003_FIELDS) F_Count };

    CSlipData_T5003();
};
