#pragma once
#include "ctaxdata_form.h"

// T1198: statement of qualifying retroactive lump-sum payment. The payer lists the
// principal of the payment by the earlier year it relates to; the CRA works the
// notional tax of those years, so the return keeps only the totals and the test.
class TaxData_T1198 : public CTaxData_Form
{
public:
#define TAXDATA_T1198_FIELDS(X, K) \
        X(Name, Text) \
        X(SIN, Text) \
        X(Payment, Amount) \
        X(Notional, Amount) \
        /* the principal relating to each of the ten earlier years, 2014 to 2023 (the */ \
        /* Payment field holds a total typed without the years) */ \
        X(Year2014, Amount) \
        X(Year2015, Amount) \
        X(Year2016, Amount) \
        X(Year2017, Amount) \
        X(Year2018, Amount) \
        X(Year2019, Amount) \
        X(Year2020, Amount) \
        X(Year2021, Amount) \
        X(Year2022, Amount) \
        X(Year2023, Amount) \
        /* worked: the principal of all the years, and whether it reaches 3,000 */ \
        X(PrincipalTotal, Amount) \
        X(Qualifies, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1198_FIELDS) F_Count };

    TaxData_T1198();

    void Calculate01() override;
};
