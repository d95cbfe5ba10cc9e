#pragma once
#include "ctaxdata_form.h"

// Schedule 12: home accessibility expenses.
class TaxData_Sch12_2016 : public CTaxData_Form
{
public:
#define TAXDATA_SCH12_2016_FIELDS(X, K) \
        X(Expenses, Amount) \
        X(Amount, Amount.code(31285))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH12_2016_FIELDS) F_Count };

    TaxData_Sch12_2016();

    void Calculate01() override;
};
