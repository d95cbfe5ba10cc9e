#pragma once
#include "ctaxdata_form.h"

// T1229: statement of resource expenses and depletion allowance.
class CTaxData_T1229 : public CTaxData_Form
{
public:
#define CTAXDATA_T1229_FIELDS(X, K) \
        X(Expenses, Amount) \
        X(Deduction, Amount.code(22400)) \
        /* Part IV: the flow-through expenditures renounced to the investor that earn the */ \
        /* investment tax credit (T2038(IND) Part B): mining (METC) and critical mineral mining */ \
        X(MiningExpenditures, Amount) \
        X(CriticalMineralExpenditures, Amount)
    enum Field { BQ_FIELD_ENUMS(CTAXDATA_T1229_FIELDS) F_Count };

    CTaxData_T1229();

    void Calculate01() override;
};
