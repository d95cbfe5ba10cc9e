#pragma once
#include "ctaxdata_form.h"

// RC359: tax on excess employees profit sharing plan amounts.
class TaxData_RC359 : public CTaxData_Form
{
public:
#define TAXDATA_RC359_FIELDS(X, K) \
        X(ExcessAmount, Amount) \
        X(Tax, Amount.code(41800))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC359_FIELDS) F_Count };

    TaxData_RC359();

    void Calculate01() override;
};
