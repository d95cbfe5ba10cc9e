#pragma once
#include "taxdata_slipbase.h"

// T5006: statement of registered labour-sponsored venture capital corporation class A shares.
class TaxData_Slip_T5006 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T5006_FIELDS(X, K) \
        X(Box10, Amount.code(10)) \
        X(Box11, Amount.code(11)) \
        X(Box12, Amount.code(12)) \
        X(Box13, Amount.code(13)) \
        X(Box14, Amount.code(14))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T5006_FIELDS) F_Count };

    TaxData_Slip_T5006();
};
