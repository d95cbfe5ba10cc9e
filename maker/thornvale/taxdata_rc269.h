#pragma once
#include "ctaxdata_form.h"

// RC269: employee contributions to a foreign pension plan or social security arrangement.
class TaxData_RC269 : public CTaxData_Form
{
public:
#define TAXDATA_RC269_FIELDS(X, K) \
        X(Contributions, Amount) \
        X(Deduction, Amount.code(20700))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC269_FIELDS) F_Count };

    TaxData_RC269();

    void Calculate01() override;
};
