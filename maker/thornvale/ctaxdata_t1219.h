#pragma once
#include "ctaxdata_form.h"

// T1219: provincial or territorial alternative minimum tax.
class CTaxData_T1219 : public CTaxData_Form
{
public:
#define CTAXDATA_T1219_FIELDS(X, K) \
        X(Province, Int) \
        X(FederalMinimum, Amount) \
        X(ProvincialMinimum, Amount)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T1219_FIELDS) F_Count };

    CTaxData_T1219();

    void Calculate01() override;
};
