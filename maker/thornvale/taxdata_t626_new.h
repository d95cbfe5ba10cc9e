/*
 * Declares the overseas employment tax credit form: four amounts, with Calculate01 deriving Credit
 * (code 42600) from overseas income, net income and basic tax.
 */
#pragma once
#include "ctaxdata_form.h"

// T626: overseas employment tax credit.
class TaxData_T626_New : public CTaxData_Form
{
public:
#define TAXDATA_T626_NEW_FIELDS(X, K) \
        X(OverseasIncome, Amount) \
        X(NetIncome, Amount.code(23600)) \
        X(BasicTax, Amount) \
        X(Credit, Amount.code(42600))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T626_NEW_FIELDS) F_Count };

    TaxData_T626_New();

    void Calculate01() override;
};
