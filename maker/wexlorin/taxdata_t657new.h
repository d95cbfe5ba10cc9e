#pragma once
#include "ctaxdata_form.h"

// T657: calculation of capital gains deduction.
class TaxData_T657New : public CTaxData_Form
{
public:
#define TAXDATA_T657NEW_FIELDS(X, K) \
        X(TaxableGains, Amount) \
        X(PriorDeductions, Amount) \
        X(CNIL, Amount) \
        X(Deduction, Amount.code(25400))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T657NEW_FIELDS) F_Count };

    TaxData_T657New();

    void Calculate01() override;
    // Next year's deductions of earlier years include this year's.
    void carryForward(bool keepData) override;
};
