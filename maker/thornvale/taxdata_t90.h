#pragma once
#include "ctaxdata_form.h"

// T90: income exempt from tax under the Indian Act.
class TaxData_T90 : public CTaxData_Form
{
public:
#define TAXDATA_T90_FIELDS(X, K) \
        X(EmploymentIncome, Amount) \
        X(OtherIncome, Amount) \
        X(WorkingIncome, Amount) \
        X(NetIncomeAdd, Amount) \
        /* the slips hold exempt income (set by the calculation) */ \
        X(Switch, Flag) \
        /* field 10026 (field 10000 is the employment income) */ \
        K(10026, "Line10026", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T90_FIELDS) F_Count };

    TaxData_T90();

    void Calculate01() override;
};
