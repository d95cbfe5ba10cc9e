#pragma once
#include "ctaxdata_form.h"

// T2091(IND) and its worksheet: designation of a property as a principal residence.
// Type 147 is the form itself, 160 the worksheet.
class TaxData_T2091 : public CTaxData_Form
{
public:
#define TAXDATA_T2091_FIELDS(X, K) \
        X(FullName, Text) \
        X(SIN, Text) \
        X(Description, Text) \
        X(AcquiredYear, Int) \
        X(YearsDesignated, Int) \
        X(YearsOwned, Int) \
        X(Proceeds, Amount) \
        X(Cost, Amount) \
        X(Outlays, Amount) \
        X(Gain, Amount) \
        X(ExemptGain, Amount) \
        X(Designated, Amount) \
        X(Switch, Int)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2091_FIELDS) F_Count };

    // formType tells which of the forms sharing this class the object is.
    explicit TaxData_T2091(int formType);

    void Calculate01() override;
    double designatedAmount() const { return amount(F_Designated); }
};
