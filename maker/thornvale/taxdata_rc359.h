#pragma once
#include "ctaxdata_form.h"

// RC359: tax on excess employees profit sharing plan amounts.
class TaxData_RC359 : public CTaxData_Form
{
public:
#define TAXDATA_RC359_FIELDS(X, K) \
        /* typed when lines 1 and 3 are not: the excess of line 7 */ \
        X(ExcessAmount, Amount) \
        X(Tax, Amount.code(41800)) \
        /* line 1 (T4PS box 41) and line 3 (employment income from the employer) */ \
        X(AllocatedContributions, Amount) \
        X(EmploymentIncome, Amount) \
        /* the province's rate and the whole rate of the tax */ \
        X(ProvincialRate, Amount) \
        X(TaxRate, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC359_FIELDS) F_Count };

    TaxData_RC359();

    // The excess is worked out from lines 1 and 3 once line 1 is typed.
    bool worksExcess() const;
    // The province of residence at the end of the year (the program's number) sets the rate.
    void Calculate01() override;
    FieldView fieldView(int field) const override;
};
