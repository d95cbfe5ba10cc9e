#pragma once
#include "ctaxdata_form.h"

// T2039: air quality improvement tax credit. Nil for 2024: the credit is on expenditures of
// September 1, 2021, to December 31, 2022, claimed by an individual on the 2022 return.
class TaxData_T2039 : public CTaxData_Form
{
public:
#define TAXDATA_T2039_FIELDS(X, K) \
        X(Expenses, Amount) \
        X(Credit, Amount.code(47557))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2039_FIELDS) F_Count };

    TaxData_T2039();

    void Calculate01() override;
    // Expenditures typed on it give no credit for 2024: named before filing.
    void collectWarnings(QList<CString> &warnings) const override;
};
