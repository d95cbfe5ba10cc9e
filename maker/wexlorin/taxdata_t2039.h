#pragma once
#include "ctaxdata_form.h"

// T2039: air quality improvement tax credit.
class TaxData_T2039 : public CTaxData_Form
{
public:
#define TAXDATA_T2039_FIELDS(X, K) \
        X(Expenses, Amount) \
        X(Credit, Amount.code(47557))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2039_FIELDS) F_Count };

    TaxData_T2039();

    void Calculate01() override;
};
