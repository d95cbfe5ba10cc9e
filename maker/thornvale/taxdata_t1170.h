#pragma once
#include "ctaxdata_form.h"

// T1170: capital gains on gifts of certain capital property.
class TaxData_T1170 : public CTaxData_Form
{
public:
#define TAXDATA_T1170_FIELDS(X, K) \
        X(Proceeds, Amount) \
        X(AdjustedCost, Amount) \
        X(Outlays, Amount) \
        X(Gain, Amount) \
        X(Exempt, Amount) \
        X(Taxable, Amount) \
        X(Line24, Amount) \
        X(Result, Amount.code(67890))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1170_FIELDS) F_Count };

    TaxData_T1170();

    void Calculate01() override;
    // Amount of the form's line 24 that the minimum tax reads.
    double feedT691Line24() const { return amount(F_Line24); }
    double getF67890() const { return amount(F_Result); }
};
