/*
 * Declares the T5007 slip fields, numbered on from the common slip fields.
 */
#pragma once
#include "taxdata_slipbase.h"

// T5007: statement of benefits.
class CSlipData_T5007 : public TaxData_SlipBase
{
public:
// Code is an integer and Switch1 a flag; boxes 10 to 12 carry their box numbers as codes.
#define CSLIPDATA_T5007_FIELDS(X, K) \
        X(Code, Int) \
        X(Box10, Amount.code(10)) \
        X(Box11, Amount.code(11)) \
        X(Box12, Amount.code(12)) \
        X(Switch1, Flag)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_SlipBase::F_CommonCount, CSLIPDATA_T5007_FIELDS) F_Count };

    CSlipData_T5007();
};
