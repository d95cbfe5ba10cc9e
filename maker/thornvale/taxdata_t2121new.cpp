#include "taxdata_t2121new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxdata_statementform.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2121NEW_FIELDS)};
    return table;
}

// Part 4's expense lines; capital cost allowance is one of them.
constexpr ExpenseRowRule kFishingExpenses{TaxData_StatementForm::C_Code, TaxData_StatementForm::C_Amount, -1,
                                          kBusinessExpensesFirst, kBusinessExpensesLast, 0, 0, true, "T2121"};

} // namespace

TaxData_T2121New::TaxData_T2121New() : TaxData_StatementForm(formFields(), FormType::T2121, incomeExpenseRows())
{
    setExpenseRows(&kFishingExpenses, F_Expenses);
}

void TaxData_T2121New::Calculate01()
{
    calculateNetIncome(amount(F_GrossIncome), expenses());
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2121 = TaxData_T2121New;

// T2121 – Statement of fishing activities
const Caption<T2121::Field> kT2121[] = {
    {T2121::F_OwnerName, "Your name", 0, nullptr, FieldCaption::Calculated},
    {T2121::F_OwnerSIN, "Your social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T2121::F_FiscalStart, "Fiscal period from (YYYY-MM-DD)", 0, nullptr, 0},
    {T2121::F_FiscalEnd, "Fiscal period to (YYYY-MM-DD)", 0, nullptr, 0},
    {T2121::F_Percentage, "Your percentage of the business", 0, nullptr, 0},
    {T2121::F_GrossIncome, "Gross fishing income", 0, nullptr, 0},
    {T2121::F_Expenses, "Total fishing expenses (the expense rows' total when the table holds any)", 0, nullptr, 0},
    {T2121::F_NetIncomeBeforeAdj, "Net income (loss) before adjustments", 0, nullptr, FieldCaption::Calculated},
    {T2121::F_NetIncome, "Net income (loss)", 0, nullptr, FieldCaption::Calculated},
    STATEMENT_IDENTITY_CAPTIONS(T2121, 0)
    STATEMENT_PARTNER_CAPTIONS(T2121, 0)
    {T2121::F_5345, "Fishing income with income tax withheld (field 5345)", 0, nullptr, 0},
};
// One row per income or expense line
const Caption<T2121::Column> kStatementLines[] = {STATEMENT_LINE_COLUMN_CAPTIONS(T2121)};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T2121, formFields, captionRows(kT2121)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T2121, 0, "Fishing expenses (lines 8521 to 9281 and 9936)", 0,
         TaxData_StatementForm::incomeExpenseRows,
         captionRows(kStatementLines)},
    });
} // namespace
