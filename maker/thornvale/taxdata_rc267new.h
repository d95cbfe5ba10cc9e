#pragma once
#include "ctaxdata_form.h"

// RC267: employee contributions to a United States retirement plan (temporary assignments).
class TaxData_RC267New : public CTaxData_Form
{
public:
#define TAXDATA_RC267NEW_FIELDS(X, K) \
        X(Contributions, Amount) \
        X(RRSPRoom, Amount) \
        X(Deduction, Amount.code(20700))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC267NEW_FIELDS) F_Count };

    TaxData_RC267New();

    void Calculate01() override;
};
