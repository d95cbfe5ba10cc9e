#pragma once
#include "ctaxdata_form.h"

// T777S: employment expenses for working at home (kept for old files).
class TaxData_T777Covid19 : public CTaxData_Form
{
public:
#define TAXDATA_T777COVID19_FIELDS(X, K) \
        X(Days, Int) \
        X(Flat, Flag) \
        X(Deduction, Amount.code(22900))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T777COVID19_FIELDS) F_Count };

    TaxData_T777Covid19();

    void Calculate01() override;
};
