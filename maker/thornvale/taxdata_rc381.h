#pragma once
#include "taxdata_cppcontributionform.h"

// RC381: inter-provincial calculation for CPP and QPP contributions and overpayments.
class TaxData_RC381 : public TaxData_CppContributionForm
{
public:
    // The common rows (TaxData_CppContributionForm::CommonField) come first.
#define TAXDATA_RC381_FIELDS(X, K) \
        /* the T4 slips, the overpayment, the election part and its answer */ \
        CPP_SLIP_AND_ELECTION_FIELDS(X, K) \
        /* the elected amount */ \
        X(ElectedAmount, Amount) \
        /* the T4 slips' second additional contributions: CPP (box 16A), QPP (box 17A) */ \
        X(T4Cpp2Contributions, Amount) \
        X(T4Qpp2Contributions, Amount)
    enum Field { BQ_FIELD_ENUMS_AFTER(TaxData_CppContributionForm::F_CommonCount, TAXDATA_RC381_FIELDS) F_Count };

    TaxData_RC381();
};
