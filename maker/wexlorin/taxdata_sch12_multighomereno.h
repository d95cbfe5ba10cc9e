#pragma once
#include "ctaxdata_form.h"

// Schedule 12: multigenerational home renovation tax credit.
class TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
public:
#define TAXDATA_SCH12_MULTIGHOMERENO_FIELDS(X, K) \
        X(Expenses, Amount) \
        X(Credit, Amount.code(45355))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_SCH12_MULTIGHOMERENO_FIELDS) F_Count };

    TaxData_Sch12_MultigHomeReno();

    void Calculate01() override;
};
