#pragma once
#include "ctaxdata_form.h"

// RC269: employee contributions to a foreign pension plan or social security arrangement
// (plans other than those of the United States).
class TaxData_RC269 : public CTaxData_Form
{
public:
#define TAXDATA_RC269_FIELDS(X, K) \
        /* kept from files of an earlier program (it held line 20700): no line of the form */ \
        X(Contributions, Amount) \
        /* Part B: the deduction on line 20700 */ \
        X(Deduction, Amount.code(20700)) \
        /* Part A: contributions to the foreign social security arrangement (51200); the */ \
        /* earnings and CPP claimed it is measured against, the room, the amount credited */ \
        K(51200, "Line51200", Amount) \
        X(Earnings, Amount) \
        X(CppClaimed, Amount) \
        X(CppRoom, Amount) \
        X(Credit, Amount) \
        /* Part B: contributions to the foreign employer pension plan (51210), compensation */ \
        /* for services rendered in Canada (51220), the limit and the contributions that count */ \
        K(51210, "Line51210", Amount) \
        K(51220, "Line51220", Amount) \
        X(PlanContributions, Amount) \
        X(Limit, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_RC269_FIELDS) F_Count };

    TaxData_RC269();

    void Calculate01() override;
};
