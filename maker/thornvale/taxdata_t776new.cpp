#include "taxdata_t776new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxdata_statementform.h"
#include "utils.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T776NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T776NEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_T776New::TaxData_T776New() : TaxData_StatementForm(formFields(), 12, rowFields())
{
}

void TaxData_T776New::Calculate01()
{
    // the expense rows less their personal part; capital cost allowance after them
    double expenses = 0.0;
    for (int i = 0; i < rows(0).count(); ++i)
        expenses += rows(0).row(i).number(C_Amount) - rows(0).row(i).number(C_PersonalPart);
    setAmount(F_TotalExpenses, roundToCent(expenses));
    // capital cost allowance may not make or increase a rental loss
    const double income = amount(F_GrossRents) + amount(F_OtherIncome);
    const double cca = qBound(0.0, amount(F_CCA), qMax(0.0, roundToCent(income - amount(F_TotalExpenses))));
    calculateNetIncome(income, amount(F_TotalExpenses), cca);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T776 = TaxData_T776New;

// T776 – Statement of real estate rentals
const Caption<T776::Field> kT776[] = {
    {T776::F_OwnerName, "Your name", 0, nullptr, FieldCaption::Calculated},
    {T776::F_OwnerSIN, "Your social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T776::F_Address, "Address of the property", 0, nullptr, 0},
    {T776::F_FiscalStart, "Fiscal period from (YYYY-MM-DD)", 0, nullptr, 0},
    {T776::F_FiscalEnd, "Fiscal period to (YYYY-MM-DD)", 0, nullptr, 0},
    {T776::F_Percentage, "Your percentage of ownership", 1, nullptr, 0},
    {T776::F_GrossRents, "Gross rents", 2, nullptr, 0},
    {T776::F_OtherIncome, "Other income", 2, nullptr, 0},
    {T776::F_TotalExpenses, "Total expenses", 3, nullptr, FieldCaption::Calculated},
    {T776::F_NetIncomeBeforeAdj, "Net income (loss) before adjustments", 3, nullptr, FieldCaption::Calculated},
    {T776::F_CCA, "Capital cost allowance", 4, nullptr, 0},
    {T776::F_NetIncome, "Net income (loss)", 4, nullptr, FieldCaption::Calculated},
    STATEMENT_IDENTITY_CAPTIONS(T776, 0)
    STATEMENT_PARTNER_CAPTIONS(T776, 1)
    {T776::F_Postcode, "Postal code of the property", 0, nullptr, 0},
};
const char *const kT776Sections[] = {"Identification", "Co-owners and partners", "Income", "Expenses",
                                     "Net income"};
// One row per expense line, less its personal part
const Caption<T776::Column> kStatementExpenses[] = {STATEMENT_EXPENSE_COLUMN_CAPTIONS(T776)};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T776, formFields, captionRows(kT776), kT776Sections, 5},
    },
    {
        {CTaxData_Form::KindForm, FormType::T776, 0, "Expenses", 3, rowFields, captionRows(kStatementExpenses)},
    });
} // namespace
