#pragma once
#include "ctaxdata_form.h"

// RC383: tax-exempt earned income and contributions for a pooled registered pension plan
// (a registered Indian's PRPP room from income exempt under the Indian Act).
class TaxData_RC383 : public CTaxData_Form
{
public:
#define TAXDATA_RC383_FIELDS(X, K) \
        /* tax-exempt employment earnings of the slips (T4 box 71), and the PRPP contributions of */ \
        /* the slips (amounts e and d); the names are those of the stored fields */ \
        X(ExemptIncome, Amount) \
        X(Contribution, Amount) \
        X(Deduction, Amount) \
        /* tax-exempt employment earnings (58750), self-employment and other earned income (58810) */ \
        K(58750, "Line58750", Amount) \
        K(58810, "Line58810", Amount) \
        /* total eligible PRPP contributions from tax-exempt income (58820) */ \
        K(58820, "Line58820", Amount.code(58820))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC383_FIELDS) F_Count };

    TaxData_RC383();

    void Calculate01() override;
};
