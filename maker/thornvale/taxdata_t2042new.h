/*
 * Declares the farming statement form on top of the shared statement form: its fields add the
 * owner, the statement's period, income and identity fields and the farm address, and Calculate01
 * works out net income from gross income and the expense rows.
 */
#pragma once
#include "statementidentity.h"
#include "taxdata_statementform.h"

// T2042: statement of farming activities.
class TaxData_T2042New : public TaxData_StatementForm
{
public:
// Expanded twice: into the Field enum below and, in the source file, into the form's field table.
#define TAXDATA_T2042NEW_FIELDS(X, K) \
        X(OwnerName, Text) \
        X(OwnerSIN, Text) \
        STATEMENT_PERIOD_AND_INCOME_FIELDS(X, K, kFarmingLines) \
        /* the statement's identification (statementidentity.h) */ \
        STATEMENT_IDENTITY_FIELDS(X, K) \
        X(Address, Text) \
        X(Postcode, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2042NEW_FIELDS) F_Count };

    TaxData_T2042New();

    void Calculate01() override;
};
