#pragma once
#include "ctaxdata_form.h"
#include "statementidentity.h"

// T2125: statement of business or professional activities, one row per expense line.
// Type 125 is the person's own business, 131 a partnership; the income kind is 0 business, 1 professional.
class TaxData_T2125_New : public CTaxData_Form
{
public:
#define TAXDATA_T2125_NEW_FIELDS(X, K) \
        X(IncomeKind, Int) \
        X(OwnerName, Text) \
        X(OwnerSIN, Text) \
        X(BusinessName, Text) \
        X(Description, Text) \
        X(Address, Text) \
        X(City, Text) \
        X(Province, Int) \
        X(Postcode, Text) \
        X(FiscalStart, Date) \
        X(FiscalEnd, Date) \
        X(Percentage, Amount.defaultValue(100)) \
        X(GrossIncome, Amount.code(8299)) \
        X(GstIncluded, Amount) \
        X(ExpensesTotal, Amount.code(9368)) \
        X(NetIncomeBeforeAdj, Amount.code(9369)) \
        X(CCA, Amount.code(9936)) \
        X(HomeExpenses, Amount.code(9945)) \
        X(NetIncome, Amount.code(9946)) \
        X(PartnerName, Text) \
        /* the statement's identification (statementidentity.h) */ \
        STATEMENT_IDENTITY_FIELDS(X, K) \
        /* the Internet business activities: websites, their addresses, the part of the income */ \
        X(WebsiteCount, Int) \
        X(Websites, Text) \
        X(InternetIncomePercent, Amount) \
        /* income earned through a placement agency */ \
        X(PlacementAgency, Flag)
    enum Field { BQ_FIELD_ENUMS(TAXDATA_T2125_NEW_FIELDS) F_Count };
    // Columns of a expense row.
#define TAXDATA_T2125_NEW_COLUMNS(X, K) \
        X(Description, Text) \
        X(Code, Int) \
        X(Amount, Amount) \
        X(PersonalPart, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_T2125_NEW_COLUMNS) C_ColumnCount };

    // formType tells which of the forms sharing this class the object is.
    explicit TaxData_T2125_New(int formType);

    void Calculate01() override;
    // The expense rows' rule, as every statement's: the total field shows the rows' total,
    // read-only, while a row holds an expense; a personal part larger than its expense, or a
    // line that is not an expense line, is refused where it is typed and named before filing.
    FieldView fieldView(int field) const override;
    QString rowValueRefusal(int list, int row, int column, double value) const override;
    void collectWarnings(QList<CString> &warnings) const override;
    int incomeKind() const { return intValue(F_IncomeKind); }
    void setIncomeKind(int k) { setIntValue(F_IncomeKind, k); }
    double netIncome() const { return amount(F_NetIncome); }
};
