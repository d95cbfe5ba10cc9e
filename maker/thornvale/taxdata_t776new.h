#pragma once
#include "statementidentity.h"
#include "taxdata_statementform.h"

// T776: statement of real estate rentals, with one row per expense line. TotalExpenses is the
// deductible expenses (the rows' less their personal portion, or the total typed).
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
        X(TotalExpenses, Amount) \
        X(NetIncomeBeforeAdj, Amount.code(9369)) \
        X(CCA, Amount) \
        X(NetIncome, Amount.code(9946)) \
        /* the statement's identification (statementidentity.h) */ \
        STATEMENT_IDENTITY_FIELDS(X, K) \
        X(Postcode, Text) \
        /* the personal portion of the expenses (the rows'); whose capital cost allowance the */ \
        /* CCA field holds (a CCAKind), and the allowance claimed (line 9936) */ \
        X(PersonalPortion, Amount.code(9949)) \
        X(CCAKind, Int) \
        X(CCAClaimed, Amount.code(9936))
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T776NEW_FIELDS) F_Count };
    // Columns of a expense row.
#define TAXDATA_T776NEW_COLUMNS(X, K) \
        X(Description, Text) \
        X(Code, Int) \
        X(Amount, Amount) \
        X(PersonalPart, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T776NEW_COLUMNS) C_ColumnCount };

    // Whose capital cost allowance the CCA field holds: the whole property's, of which the
    // co-owner's percentage is taken, or the co-owner's own claim on his share of the capital
    // cost (line 9936), taken after his share of the net income.
    enum CCAKind { WholePropertyCCA = 0, OwnCCA = 1 };

    TaxData_T776New();

    void Calculate01() override;
    // With the expense rows' points, a capital cost allowance held to the rental income.
    void collectWarnings(QList<CString> &warnings) const override;
};
