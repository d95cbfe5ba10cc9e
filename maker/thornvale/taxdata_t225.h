#pragma once
#include "ctaxdata_form.h"

// T225: Manitoba employee share purchase tax credit receipt.
class TaxData_T225 : public CTaxData_Form
{
public:
#define TAXDATA_T225_FIELDS(X, K) \
        X(Age, Int) \
        X(Investment, Amount) \
        X(Credit, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T225_FIELDS) F_Count };

    TaxData_T225();

    void Calculate01() override;
};
