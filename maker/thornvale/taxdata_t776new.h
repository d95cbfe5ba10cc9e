#pragma once
#include "statementidentity.h"
#include "taxdata_statementform.h"

// T776: statement of real estate rentals, with one row per expense line.
class TaxData_T776New : public TaxData_StatementForm
{
public:
#define TAXDATA_T776NEW_FIELDS(X, K) \
        X(OwnerName, Text) \
        X(OwnerSIN, Text) \
        X(Address, Text) \
        X(FiscalStart, Date) \
        X(FiscalEnd, Date) \
        X(Percentage, Amount.defaultValue(100)) \
        X(GrossRents, Amount.code(8141)) \
        X(OtherIncome, Amount.code(8230)) \
        X(TotalExpenses, Amount.code(9949)) \
        X(NetIncomeBeforeAdj, Amount.code(9369)) \
        X(CCA, Amount.code(9936)) \
        X(NetIncome, Amount.code(9946)) \
        /* the statement's identification (statementidentity.h) */ \
        STATEMENT_IDENTITY_FIELDS(X, K) \
        X(Postcode, Text)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T776NEW_FIELDS) F_Count };
    // Columns of a expense row.
#define TAXDATA_T776NEW_COLUMNS(X, K) \
        X(Description, Text) \
        X(Code, Int) \
        X(Amount, Amount) \
        X(PersonalPart, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T776NEW_COLUMNS) C_ColumnCount };

    TaxData_T776New();

    void Calculate01() override;
};
