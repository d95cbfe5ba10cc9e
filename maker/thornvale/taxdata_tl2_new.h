#pragma once
#include "ctaxdata_form.h"

// TL2: claim for meals and lodging expenses.
class TaxData_TL2_New : public CTaxData_Form
{
public:
#define TAXDATA_TL2_NEW_FIELDS(X, K) \
        X(SIN, Text) \
        X(EmployerName, Text) \
        X(Trips, Int) \
        X(Meals, Amount) \
        X(Lodging, Amount) \
        X(Deduction, Amount.code(22900)) \
        /* a long-haul truck driver's meals of eligible travel periods (80 %); reimbursements */ \
        /* and allowances not included in income */ \
        X(LongHaulDriver, Flag) \
        X(Reimbursed, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_TL2_NEW_FIELDS) F_Count };

    TaxData_TL2_New();

    void Calculate01() override;
};
