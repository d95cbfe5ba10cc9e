#include "taxdata_t2125_new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxdata_statementform.h"
#include "utils.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2125_NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2125_NEW_COLUMNS)};
    return table;
}

// Part 5's expense lines (capital cost allowance and business-use-of-home expenses have fields
// of their own); a farming kind's rows may take the farm expense lines too.
constexpr ExpenseRowRule kBusinessExpenses{TaxData_T2125_New::C_Code, TaxData_T2125_New::C_Amount,
                                           TaxData_T2125_New::C_PersonalPart, kBusinessExpensesFirst,
                                           kBusinessExpensesLast, 0, 0, false, "T2125"};
constexpr ExpenseRowRule kFarmingBusinessExpenses{TaxData_T2125_New::C_Code, TaxData_T2125_New::C_Amount,
                                                  TaxData_T2125_New::C_PersonalPart, kBusinessExpensesFirst,
                                                  kBusinessExpensesLast, kFarmExpensesFirst, kFarmExpensesLast, false,
                                                  "T2125"};
constexpr int kFarmingKind = 3;

const ExpenseRowRule &expenseRule(int kind)
{
    return kind == kFarmingKind ? kFarmingBusinessExpenses : kBusinessExpenses;
}

} // namespace

TaxData_T2125_New::TaxData_T2125_New(int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    addRowList(rowFields());
}

// The expenses: the rows less their personal parts when a row holds an expense, else the total
// typed.
void TaxData_T2125_New::Calculate01()
{
    const RowExpenses fromRows = rowExpenses(rows(0), expenseRule(incomeKind()));
    if (fromRows.any)
        setAmount(F_ExpensesTotal, fromRows.total);
    const double expenses = amount(F_ExpensesTotal);
    setAmount(F_NetIncomeBeforeAdj, amount(F_GrossIncome) - amount(F_GstIncluded) - expenses);
    // the person's share of the net income first (line 9369); the person's own
    // business-use-of-home expenses come off the share and may not make a loss
    const double share = roundToCent((amount(F_NetIncomeBeforeAdj) - amount(F_CCA)) * amount(F_Percentage) / 100.0);
    const double home = share > 0 ? qMin(amount(F_HomeExpenses), share) : 0.0;
    setAmount(F_NetIncome, roundToCent(share - home));
}

CTaxData_Form::FieldView TaxData_T2125_New::fieldView(int field) const
{
    if (field == F_ExpensesTotal && rowExpenses(rows(0), expenseRule(incomeKind())).any)
        return FieldView::ReadOnly;
    return CTaxData_Form::fieldView(field);
}

QString TaxData_T2125_New::rowValueRefusal(int list, int row, int column, double value) const
{
    if (list != 0 || row < 0 || row >= rows(0).count())
        return QString();
    return expenseRowRefusal(rows(0).row(row), column, value, expenseRule(incomeKind()));
}

void TaxData_T2125_New::collectWarnings(QList<CString> &warnings) const
{
    expenseRowWarnings(rows(0), expenseRule(incomeKind()), warnings);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2125 = TaxData_T2125_New;

// T2125 – Statement of business or professional activities
const Caption<T2125::Field> kT2125[] = {
    {T2125::F_IncomeKind, "Kind of income", 0, "businesskind", 0},
    {T2125::F_OwnerName, "Your name", 0, nullptr, FieldCaption::Calculated},
    {T2125::F_OwnerSIN, "Your social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T2125::F_BusinessName, "Business name", 0, nullptr, 0},
    {T2125::F_Description, "Main product or service", 0, nullptr, 0},
    {T2125::F_Address, "Business address", 0, nullptr, 0},
    {T2125::F_City, "City", 0, nullptr, 0},
    {T2125::F_Province, "Province or territory", 0, "province", 0},
    {T2125::F_Postcode, "Postal code", 0, nullptr, 0},
    {T2125::F_FiscalStart, "Fiscal period from (YYYY-MM-DD)", 0, nullptr, 0},
    {T2125::F_FiscalEnd, "Fiscal period to (YYYY-MM-DD)", 0, nullptr, 0},
    {T2125::F_Percentage, "Your percentage of the business", 4, nullptr, 0},
    {T2125::F_PartnerName, "Partnership: name of the partnership", 0, nullptr, 0},
    {T2125::F_GrossIncome, "Gross business or professional income", 2, nullptr, 0},
    {T2125::F_GstIncluded, "GST/HST, PST and QST collected or collectible included above", 2, nullptr, 0},
    {T2125::F_ExpensesTotal, "Total expenses (the expense rows less their personal parts when the table holds any)",
     3, nullptr, 0},
    {T2125::F_NetIncomeBeforeAdj, "Net income (loss) before adjustments", 3, nullptr, FieldCaption::Calculated},
    {T2125::F_CCA, "Capital cost allowance", 4, nullptr, 0},
    {T2125::F_HomeExpenses, "Business-use-of-home expenses", 4, nullptr, 0},
    {T2125::F_NetIncome, "Net income (loss)", 4, nullptr, FieldCaption::Calculated},
    STATEMENT_IDENTITY_CAPTIONS(T2125, 0)
    STATEMENT_PARTNER_CAPTIONS(T2125, 5)
    {T2125::F_WebsiteCount, "Number of websites or webpages your business earns income from", 1, nullptr, 0},
    {T2125::F_Websites, "Website or webpage addresses", 1, nullptr, 0},
    {T2125::F_InternetIncomePercent, "Percentage of gross income generated from the websites or webpages",
     1, nullptr, 0},
    {T2125::F_PlacementAgency, "Income earned through a placement or employment agency", 0, nullptr, 0},
};
const char *const kT2125Sections[] = {"Identification", "Internet business", "Income", "Expenses", "Net income",
                                      "Partners"};
// One row per expense line, less its personal part
const Caption<T2125::Column> kStatementExpenses[] = {STATEMENT_EXPENSE_COLUMN_CAPTIONS(T2125)};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T2125, formFields, captionRows(kT2125), kT2125Sections, 6},
        {CTaxData_Form::KindForm, FormType::T2125Partnership, formFields, captionRows(kT2125), kT2125Sections, 6},
    },
    {
        {CTaxData_Form::KindForm, FormType::T2125, 0, "Expenses", 3, rowFields, captionRows(kStatementExpenses)},
        {CTaxData_Form::KindForm, FormType::T2125Partnership, 0, "Expenses", 3, rowFields,
         captionRows(kStatementExpenses)},
    });
} // namespace
