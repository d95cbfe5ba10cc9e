#pragma once
#include "ctaxdata_form.h"

// RC268: employee contributions to a United States retirement plan (cross-border commuters).
class TaxData_RC268New : public CTaxData_Form
{
public:
#define TAXDATA_RC268NEW_FIELDS(X, K) \
        X(Contributions, Amount) \
        X(RRSPRoom, Amount) \
        X(Deduction, Amount.code(20700))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC268NEW_FIELDS) F_Count };

    TaxData_RC268New();

    void Calculate01() override;
};
