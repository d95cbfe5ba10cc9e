#pragma once
#include "ctaxdata_form.h"

// T1-M: moving expenses deduction.
class TaxData_T1MNew : public CTaxData_Form
{
public:
#define TAXDATA_T1MNEW_FIELDS(X, K) \
        X(OldAddress, Text) \
        X(NewAddress, Text) \
        X(MoveDate, Date) \
        X(DistanceOld, Amount) \
        X(DistanceNew, Amount) \
        X(Expenses, Amount) \
        X(IncomeAtNewLocation, Amount) \
        X(Deduction, Amount.code(21900)) \
        X(CarryForward, Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T1MNEW_FIELDS) F_Count };

    TaxData_T1MNew();

    void Calculate01() override;
    // Last year's move is not this year's: the form starts empty (the person's return
    // carries its unused expenses to the T1).
    void carryForward(bool keepData) override;
};
