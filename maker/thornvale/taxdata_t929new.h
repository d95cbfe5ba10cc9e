/*
 * Holds the T929 expenses and earned income, and the deduction, whose field carries line code
 * 21500.
 */
#pragma once
#include "ctaxdata_form.h"

// T929: disability supports deduction.
class TaxData_T929New : public CTaxData_Form
{
public:
#define TAXDATA_T929NEW_FIELDS(X, K) \
        X(Expenses, Amount) \
        X(EarnedIncome, Amount) \
        X(Deduction, Amount.code(21500))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T929NEW_FIELDS) F_Count };

    TaxData_T929New();

    void Calculate01() override;
};
