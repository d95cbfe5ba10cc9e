#pragma once
#include "ctaxdata_form.h"

// T2205: amounts from a spousal RRSP, RRIF or SPP to include in income. The annuitant's
// form: the contributor reports the amount of Part 1 (RRSP and SPP) on line 12900 and that of
// Part 2 (RRIF, the amounts above the minimum) on line 11500 or 13000; the annuitant
// reports the rest. Income is their sum.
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
        X(TaxDeducted, Amount) \
        /* Part 1 lines 2, 4 and 7; the contributor's RRSP and SPP amount; Part 2: the spousal */ \
        /* RRIF amounts above the minimum (T4RIF box 24 of the slips marked in box 26) and the */ \
        /* contributor's RRIF amount */ \
        X(FHSATransfers, Amount) \
        X(DirectTransfers, Amount) \
        X(ContribsIncluded, Amount) \
        X(RRSPIncome, Amount) \
        X(RRIFExcess, Amount) \
        X(RRIFIncome, Amount)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T2205_FIELDS) F_Count };

    CTaxData_T2205();

    void Calculate01() override;
};
