#pragma once
#include "ctaxdata_form.h"

// Schedule 8: Canada Pension Plan contributions and overpayment.
class TaxData_Sch8 : public CTaxData_Form
{
public:
#define TAXDATA_SCH8_FIELDS(X, K) \
        X(PensionableEarnings, Amount.code(50339)) \
        X(Contributions, Amount.code(50340)) \
        X(SelfEmployedEarnings, Amount.code(50373)) \
        X(Months, Int.defaultValue(12)) \
        X(Result, Amount.code(22200))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH8_FIELDS) F_Count };

    TaxData_Sch8();

    void Calculate01() override;
};
