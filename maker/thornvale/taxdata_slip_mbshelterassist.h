/*
 * Declares the Manitoba Rent Assist slip, which adds one amount field, box 10, after the common
 * slip fields.
 */
#pragma once
#include "taxdata_slipbase.h"

// Manitoba Rent Assist statement.
class TaxData_Slip_MBShelterAssist : public TaxData_SlipBase
{
public:
#define TAXDATA_SLIP_MBSHELTERASSIST_FIELDS(X, K) \
        X(Box10, Amount.code(10))
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, TAXDATA_SLIP_MBSHELTERASSIST_FIELDS) F_Count };

    TaxData_Slip_MBShelterAssist();
};
