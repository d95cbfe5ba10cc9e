#pragma once
#include "ctaxdata_form.h"

// Schedule 13: employment insurance maternity and parental benefits.
class TaxData_Sch13 : public CTaxData_Form
{
public:
#define TAXDATA_SCH13_FIELDS(X, K) \
        X(Input, Amount) \
        X(EIBenefits, Amount) \
        X(Result, Amount) \
        /* the benefits are typed on the form, not taken from the slips */ \
        X(Switch, Flag) \
        /* fields 54493, 54494 and 53550 */ \
        K(54493, "Line54493", Amount) \
        K(54494, "Line54494", Amount) \
        K(53550, "Line53550", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH13_FIELDS) F_Count };

    TaxData_Sch13();

    double getResult() const { return amount(F_Result); }
    void Calculate01() override;
};
