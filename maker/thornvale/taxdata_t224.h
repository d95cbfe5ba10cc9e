#pragma once
#include "ctaxdata_form.h"

// T224: Manitoba community enterprise development tax credit receipt.
class TaxData_T224 : public CTaxData_Form
{
public:
#define TAXDATA_T224_FIELDS(X, K) \
        X(Age, Int) \
        X(Investment, Amount) \
        X(Credit, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T224_FIELDS) F_Count };

    TaxData_T224();

    void Calculate01() override;
};
