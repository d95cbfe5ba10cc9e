#pragma once
#include "taxdata_slipbase.h"

// T4FHSA: first home savings account statement.
class TaxData_Slip_T4FHSA : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T4FHSA_FIELDS(X, K) \
        X(Box18, Amount, 18) \
        X(Box20, Amount, 20) \
        X(Box22, Amount, 22) \
        X(Box24, Amount, 24) \
        X(Box26, Amount, 26) \
        X(Box28, Amount, 28) \
        X(Box30, Amount, 30) \
        X(Box32, Amount, 32) \
        X(Box34, Amount, 34) \
        X(Box36, Amount, 36) \
        X(Box38, Amount, 38) \
        X(Switch1, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T4FHSA_FIELDS) F_Count };

    TaxData_Slip_T4FHSA();
};
