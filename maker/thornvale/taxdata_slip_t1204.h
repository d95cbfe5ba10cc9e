/*
 * Declares the T1204 slip, which adds two amount fields after the common slip fields: box 82 and
 * box 84.
 */
#pragma once
#include "taxdata_slipbase.h"

// T1204: government service contract payments.
class TaxData_Slip_T1204 : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_T1204_FIELDS(X, K) \
        X(Box82, Amount.code(82)) \
        X(Box84, Amount.code(84))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_T1204_FIELDS) F_Count };

    TaxData_Slip_T1204();
};
