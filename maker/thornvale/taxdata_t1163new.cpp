#include "taxdata_t1163new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxdata_statementform.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1163NEW_FIELDS)};
    return table;
}

// Part 4's expense lines; capital cost allowance is one of them.
constexpr ExpenseRowRule kFarmExpenses{TaxData_StatementForm::C_Code, TaxData_StatementForm::C_Amount, -1,
                                       kFarmExpensesFirst, kFarmExpensesLast, 0, 0, true, "T1163"};

} // namespace

TaxData_T1163New::TaxData_T1163New() : TaxData_StatementForm(formFields(), FormType::T1163, incomeExpenseRows())
{
    setExpenseRows(&kFarmExpenses, F_Expenses);
}

void TaxData_T1163New::Calculate01()
{
    calculateNetIncome(amount(F_GrossIncome), expenses());
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1163 = TaxData_T1163New;

// T1163 – AgriStability and AgriInvest programs information and statement of farming activities
const Caption<T1163::Field> kT1163[] = {
    {T1163::F_FirstName, "First name", 0, nullptr, FieldCaption::Calculated},
    {T1163::F_LastName, "Last name", 0, nullptr, FieldCaption::Calculated},
    {T1163::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1163::F_ParticipantPin, "Participant identification number (PIN)", 0, nullptr, 0},
    {T1163::F_FiscalStart, "Fiscal period from (YYYY-MM-DD)", 0, nullptr, 0},
    {T1163::F_FiscalEnd, "Fiscal period to (YYYY-MM-DD)", 0, nullptr, 0},
    {T1163::F_Percentage, "Your percentage of the farm", 0, nullptr, 0},
    {T1163::F_MainFarmProvince, "Province of the main farmstead", 0, "province", 0},
    {T1163::F_GrossIncome, "Gross farming income", 0, nullptr, 0},
    {T1163::F_Expenses, "Total farm expenses (the expense rows' total when the table holds any)", 0, nullptr, 0},
    {T1163::F_NetIncomeBeforeAdj, "Net income (loss) before adjustments", 0, nullptr, FieldCaption::Calculated},
    {T1163::F_NetIncome, "Net income (loss)", 0, nullptr, FieldCaption::Calculated},
    {T1163::F_Postcode, "Postal code of the farming business", 0, nullptr, 0},
};
// One row per expense line
const Caption<T1163::Column> kStatementLines[] = {STATEMENT_LINE_COLUMN_CAPTIONS(T1163)};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T1163, formFields, captionRows(kT1163)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T1163, 0, "Farm expenses (lines 9661 to 9897 and 9936)", 0,
         TaxData_StatementForm::incomeExpenseRows, captionRows(kStatementLines)},
    });
} // namespace
