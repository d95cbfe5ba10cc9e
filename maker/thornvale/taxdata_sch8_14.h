#pragma once
#include "taxdata_cppcontributionform.h"

// Schedule 8: CPP contributions on self-employment and other earnings.
class TaxData_Sch8_14 : public TaxData_CppContributionForm
{
public:
    // The common rows (TaxData_CppContributionForm::CommonField) come first.
#define TAXDATA_SCH8_14_FIELDS(X, K) \
        /* with a CPP pension received in the year: the elected amount, the months before it */ \
        /* started, the months it was paid and the Bill 51 amount */ \
        X(ElectedAmount, Amount) \
        X(MonthsBeforePension, Int) \
        X(PensionMonths, Int) \
        X(Bill51K, Amount) \
        /* the T4 slips, the overpayment, the election part and its answer */ \
        CPP_SLIP_AND_ELECTION_FIELDS(X, K) \
        /* fields 50372 and 50374 of the election */ \
        K(50372, "Line50372", Amount) \
        K(50374, "Line50374", Amount) \
        /* the T4 slips' second additional contributions: CPP (box 16A), QPP (box 17A) */ \
        X(T4Cpp2Contributions, Amount) \
        X(T4Qpp2Contributions, Amount)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_CppContributionForm::F_CommonCount, TAXDATA_SCH8_14_FIELDS) F_Count };

    TaxData_Sch8_14();
};
