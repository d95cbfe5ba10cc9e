#pragma once
#include "ctaxdata_form.h"
#include "fieldtable.h"
#include <initializer_list>
#include <vector>

// The line codes of a farming or fishing statement's gross income, expenses and
// net income before adjustments.
struct StatementIncomeLines
{
    int grossIncome;
    int expenses;
    int beforeAdjustments;
};
constexpr StatementIncomeLines kFarmingLines{9659, 9898, 9899};
constexpr StatementIncomeLines kFishingLines{8299, 9368, 9369};
// The line of a statement's net income (the owner's share).
constexpr int kStatementNetIncome = 9946;

// The fields of a farming or fishing statement (T2042, T2121, T1163, T1273) that
// its field list takes after the owner's: the fiscal period, the percentage, gross
// income, expenses, net income before adjustments and net income, with the line
// codes of `lines` (a StatementIncomeLines).
#define STATEMENT_PERIOD_AND_INCOME_FIELDS(X, K, lines) \
    X(FiscalStart, Date) \
    X(FiscalEnd, Date) \
    X(Percentage, Amount.defaultValue(100)) \
    X(GrossIncome, Amount.code((lines).grossIncome)) \
    X(Expenses, Amount.code((lines).expenses)) \
    X(NetIncomeBeforeAdj, Amount.code((lines).beforeAdjustments)) \
    X(NetIncome, Amount.code(kStatementNetIncome))

// The rule for a statement's expense rows (one for every statement): the rows, when a row
// holds an expense, else the total typed on the form; each row's amount less its personal
// part (refused when larger); a row takes only the form's expense lines (a row with no line
// counts): one or two ranges of line codes, and capital cost allowance (9936) only where the
// form has no field of its own for it.
struct ExpenseRowRule
{
    int codeColumn;
    int amountColumn;
    int personalColumn;  // -1: the rows have no personal part
    int firstLine, lastLine;
    int otherFirstLine, otherLastLine;  // 0, 0: no second range
    bool ccaRow;
    const char *formName;
};
// The expense lines of the 2024 statements: a business, professional, fishing or rental
// statement's Part 4 or 5 (8521 advertising to 9281 motor vehicle expenses), a farming
// statement's (9661 containers and twine to 9897, before the total 9898).
constexpr int kBusinessExpensesFirst = 8521, kBusinessExpensesLast = 9281;
constexpr int kFarmExpensesFirst = 9661, kFarmExpensesLast = 9897;
constexpr int kCcaLine = 9936;

bool takesExpenseLine(const ExpenseRowRule &rule, int code);
// The deductible expenses of the rows, and whether a row holds one (a row with a line the
// rule does not take counts nothing; a personal part never makes an expense negative).
struct RowExpenses
{
    double total = 0.0;
    double personal = 0.0;
    bool any = false;
};
RowExpenses rowExpenses(const FieldRowList &rows, const ExpenseRowRule &rule);
// Why value cannot be typed into the column of the row (empty: it can).
QString expenseRowRefusal(const FieldRecord &row, int column, double value, const ExpenseRowRule &rule);
// The rows the expenses leave out or cut (a file of before, a tool), one text each.
void expenseRowWarnings(const FieldRowList &rows, const ExpenseRowRule &rule, QList<CString> &warnings);

// Base of the statements of farming, fishing and rental activities: each keys
// its own fields, and names its percentage, net income before adjustments and
// net income "Percentage", "NetIncomeBeforeAdj" and "NetIncome".
class TaxData_StatementForm : public CTaxData_Form
{
public:
    // Columns of an income or expense row (incomeExpenseRows).
#define TAXDATA_STATEMENTFORM_COLUMNS(X, K) \
        X(Description, Text) \
        X(Code, Int) \
        X(Amount, Amount)
    enum Column { BQ_COLUMN_ENUMS(TAXDATA_STATEMENTFORM_COLUMNS) C_ColumnCount };

    // The three columns of an income or expense row (description, code, amount).
    static const FieldTable &incomeExpenseRows();

    // The expense field shows the rows' total, read-only, while a row holds an expense.
    FieldView fieldView(int field) const override;
    QString rowValueRefusal(int list, int row, int column, double value) const override;
    void collectWarnings(QList<CString> &warnings) const override;

protected:
    TaxData_StatementForm(const FieldTable &fields, int formType, const FieldTable &rowFields);

    // A statement whose first row list holds its expenses names its rule and its total field
    // (without one, as the T1273, the base does nothing of this).
    void setExpenseRows(const ExpenseRowRule *rule, int totalField);
    // The expenses: the rows' when a row holds one (written into the total field), else the
    // total typed.
    double expenses();

    // Net income before adjustments: income less expenses; net income: the
    // owner's percentage of it after the deductions, to the cent.
    void calculateNetIncome(double income, double expenses, double deductions = 0.0);

private:
    int m_percentage;
    int m_beforeAdjustments;
    int m_netIncome;
    const ExpenseRowRule *m_expenseRule = nullptr;
    int m_expenseField = -1;
};

// The captions of the columns of an income or expense row (C: a class whose Column enum
// names them), and of an expense row with its personal part (the T776's and the T2125's).
#define STATEMENT_EXPENSE_COLUMN_CAPTIONS(C) \
    {C::C_Description, "Expense", 0, nullptr, 0}, \
    {C::C_Code, "Line", 0, nullptr, 0}, \
    {C::C_Amount, "Total expense", 0, nullptr, 0}, \
    {C::C_PersonalPart, "Personal part", 0, nullptr, 0},
#define STATEMENT_LINE_COLUMN_CAPTIONS(C) \
    {C::C_Description, "Description", 0, nullptr, 0}, \
    {C::C_Code, "Line", 0, nullptr, 0}, \
    {C::C_Amount, "Amount", 0, nullptr, 0},
