#include "taxdata_t1273.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxdata_statementform.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1273_FIELDS)};
    return table;
}

} // namespace

TaxData_T1273::TaxData_T1273(int province, int formType)
    : TaxData_StatementForm(formFields(), formType, incomeExpenseRows())
{
    setMainTaxProvince(province);
}

void TaxData_T1273::Calculate01()
{
    calculateNetIncome(amount(F_GrossIncome), amount(F_Expenses));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1273 = TaxData_T1273;

// T1273 – Harmonized AgriStability and AgriInvest programs: statement of farming activities
const Caption<T1273::Field> kT1273[] = {
    {T1273::F_OwnerName, "Participant: name", 0, nullptr, 0},
    {T1273::F_OwnerSIN, "Participant: social insurance number", 0, nullptr, FieldCaption::Sin},
    {T1273::F_ParticipantPin, "Participant identification number (PIN)", 0, nullptr, 0},
    {T1273::F_FiscalStart, "Fiscal period from (YYYY-MM-DD)", 0, nullptr, 0},
    {T1273::F_FiscalEnd, "Fiscal period to (YYYY-MM-DD)", 0, nullptr, 0},
    {T1273::F_Percentage, "Your percentage of the farm", 0, nullptr, 0},
    {T1273::F_GrossIncome, "Gross farming income", 0, nullptr, 0},
    {T1273::F_Expenses, "Total farm expenses", 0, nullptr, 0},
    {T1273::F_NetIncomeBeforeAdj, "Net income (loss) before adjustments", 0, nullptr, FieldCaption::Calculated},
    {T1273::F_NetIncome, "Net income (loss)", 0, nullptr, FieldCaption::Calculated},
};
// One row per income or expense line
const Caption<T1273::Column> kStatementLines[] = {STATEMENT_LINE_COLUMN_CAPTIONS(T1273)};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T1273, formFields, captionRows(kT1273)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T1273, 0, "Income and expense details", 0,
         TaxData_StatementForm::incomeExpenseRows, captionRows(kStatementLines)},
    });
} // namespace
