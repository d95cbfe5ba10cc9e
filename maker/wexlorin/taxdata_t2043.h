#pragma once
#include "ctaxdata_form.h"

// T2043: return of fuel charge proceeds to farmers tax credit.
class TaxData_T2043 : public CTaxData_Form
{
public:
#define TAXDATA_T2043_FIELDS(X, K) \
        X(Province, Int) \
        X(FarmingExpenses, Amount) \
        X(Credit, Amount.code(47556))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2043_FIELDS) F_Count };

    TaxData_T2043();

    void Calculate01() override;
};
