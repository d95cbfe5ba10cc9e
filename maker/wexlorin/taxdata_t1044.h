/*
 * Declares the T1044 non-profit return's name, revenue and expense fields, its constructor and its
 * calculation.
 */
#pragma once
#include "ctaxdata_form.h"

// T1044: non-profit organization information return summary.
class TaxData_T1044 : public CTaxData_Form
{
public:
#define TAXDATA_T1044_FIELDS(X, K) \
        X(Organization, Text) \
        X(Revenue, Amount) \
        X(Expenses, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1044_FIELDS) F_Count };

    TaxData_T1044();

    void Calculate01() override;
};
