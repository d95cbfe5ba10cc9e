#pragma once
#include "ctaxdata_form.h"

// T1219: provincial or territorial alternative minimum tax of a person taxable in several
// jurisdictions. Not worked: its 2024 lines and rates are not known, and nothing reads it (a
// person taxable in one province has the additional tax for minimum tax purposes worked on
// the 428). The page says so.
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
    // Amounts typed on it reach no line: named before filing.
    void collectWarnings(QList<CString> &warnings) const override;
};
