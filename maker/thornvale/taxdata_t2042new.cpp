#include "taxdata_t2042new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxdata_statementform.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T2042NEW_FIELDS)};
    return table;
}

// Part 4's expense lines; capital cost allowance is one of them.
constexpr ExpenseRowRule kFarmExpenses{TaxData_StatementForm::C_Code, TaxData_StatementForm::C_Amount, -1,
                                       kFarmExpensesFirst, kFarmExpensesLast, 0, 0, true, "T2042"};

} // namespace

TaxData_T2042New::TaxData_T2042New() : TaxData_StatementForm(formFields(), FormType::T2042, incomeExpenseRows())
{
    setExpenseRows(&kFarmExpenses, F_Expenses);
}

void TaxData_T2042New::Calculate01()
{
    calculateNetIncome(amount(F_GrossIncome), expenses());
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T2042 = TaxData_T2042New;

// T2042 – Statement of farming activities
const Caption<T2042::Field> kT2042[] = {
    {T2042::F_OwnerName, "Your name", 0, nullptr, FieldCaption::Calculated},
    {T2042::F_OwnerSIN, "Your social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T2042::F_FiscalStart, "Fiscal period from (YYYY-MM-DD)", 0, nullptr, 0},
    {T2042::F_FiscalEnd, "Fiscal period to (YYYY-MM-DD)", 0, nullptr, 0},
    {T2042::F_Percentage, "Your percentage of the business", 0, nullptr, 0},
    {T2042::F_GrossIncome, "Gross farming income", 0, nullptr, 0},
    {T2042::F_Expenses, "Total farm expenses (the expense rows' total when the table holds any)", 0, nullptr, 0},
    {T2042::F_NetIncomeBeforeAdj, "Net income (loss) before adjustments", 0, nullptr, FieldCaption::Calculated},
    {T2042::F_NetIncome, "Net income (loss)", 0, nullptr, FieldCaption::Calculated},
    STATEMENT_IDENTITY_CAPTIONS(T2042, 0)
    STATEMENT_PARTNER_CAPTIONS(T2042, 0)
    {T2042::F_Address, "Farm address", 0, nullptr, 0},
    {T2042::F_Postcode, "Postal code of the farm", 0, nullptr, 0},
};
// One row per expense line
const Caption<T2042::Column> kStatementLines[] = {STATEMENT_LINE_COLUMN_CAPTIONS(T2042)};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T2042, formFields, captionRows(kT2042)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T2042, 0, "Farm expenses (lines 9661 to 9897 and 9936)", 0,
         TaxData_StatementForm::incomeExpenseRows, captionRows(kStatementLines)},
    });
} // namespace
