#pragma once
#include "statementidentity.h"
#include "taxdata_statementform.h"

// T2121: statement of fishing activities.
class TaxData_T2121New : public TaxData_StatementForm
{
public:
#define TAXDATA_T2121NEW_FIELDS(X, K) \
        X(OwnerName, Text) \
        X(OwnerSIN, Text) \
        STATEMENT_PERIOD_AND_INCOME_FIELDS(X, K, kFishingLines) \
        /* the statement's identification (statementidentity.h) */ \
        STATEMENT_IDENTITY_FIELDS(X, K) \
        /* supporting field 5345 (income with tax withheld) */ \
        K(5345, "Line5345", Amount)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2121NEW_FIELDS) F_Count };
    TaxData_T2121New();

    void Calculate01() override;
};
