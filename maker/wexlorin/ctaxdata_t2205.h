#pragma once
#include "ctaxdata_form.h"

// T2205: amounts from a spousal RRSP, RRIF or SPP to include in income.
class CTaxData_T2205 : public CTaxData_Form
{
public:
#define CTAXDATA_T2205_FIELDS(X, K) \
        X(Year, Text) \
        X(FullName, Text) \
        X(SIN, Text) \
        X(SpouseName, Text) \
        X(Withdrawal, Amount) \
        X(SpousalContribs, Amount) \
        X(Income, Amount) \
        X(TaxDeducted, Amount)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T2205_FIELDS) F_Count };

    CTaxData_T2205();

    void Calculate01() override;
};
