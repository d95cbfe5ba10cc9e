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

protected:
    TaxData_StatementForm(const FieldTable &fields, int formType, const FieldTable &rowFields);

    // Net income before adjustments: income less expenses; net income: the
    // owner's percentage of it after the deductions, to the cent.
    void calculateNetIncome(double income, double expenses, double deductions = 0.0);

private:
    int m_percentage;
    int m_beforeAdjustments;
    int m_netIncome;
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
