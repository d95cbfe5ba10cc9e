#pragma once
#include "taxdata_slipbase.h"

// NR4: statement of amounts paid or credited to non-residents of Canada.
class TaxData_Slip_NR4 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_NR4_FIELDS(X, K) \
        X(ExchangeRate, Amount.defaultValue(1)) \
        X(Box16, Amount.code(16)) \
        X(Box17, Amount.code(17)) \
        X(Box26, Amount.code(26)) \
        X(Box27, Amount.code(27))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_NR4_FIELDS) F_Count };

    TaxData_Slip_NR4();
};
