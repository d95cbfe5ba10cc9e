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

// Part 4's expense lines; capital cost allowance has its own field.
constexpr ExpenseRowRule kRentalExpenses{TaxData_T776New::C_Code, TaxData_T776New::C_Amount,
                                         TaxData_T776New::C_PersonalPart, kBusinessExpensesFirst,
                                         kBusinessExpensesLast, 0, 0, false, "T776"};

} // namespace

TaxData_T776New::TaxData_T776New() : TaxData_StatementForm(formFields(), 12, rowFields())
{
    setExpenseRows(&kRentalExpenses, F_TotalExpenses);
}

// Line 9369 is the whole property's net income before adjustments; the co-owner's share of it
// less the capital cost allowance claimed (line 9936) is line 9946. The allowance may not make
// or increase a rental loss: the whole property's is held to line 9369, a co-owner's own to his
// share of it.
void TaxData_T776New::Calculate01()
{
    const double income = amount(F_GrossRents) + amount(F_OtherIncome);
    const double expenses = this->expenses();
    setAmount(F_PersonalPortion, rowExpenses(rows(0), kRentalExpenses).personal);
    const double before = roundToCent(income - expenses);
    setAmount(F_NetIncomeBeforeAdj, before);
    const double share = amount(F_Percentage) / 100.0;
    const double typed = qMax(0.0, amount(F_CCA));
    if (intValue(F_CCAKind) == OwnCCA) {
        const double ownShare = roundToCent(before * share);
        const double cca = qMin(typed, qMax(0.0, ownShare));
        setAmount(F_CCAClaimed, cca);
        setAmount(F_NetIncome, roundToCent(ownShare - cca));
        return;
    }
    const double cca = qMin(typed, qMax(0.0, before));
    setAmount(F_CCAClaimed, roundToCent(cca * share));
    setAmount(F_NetIncome, roundToCent((before - cca) * share));
}

void TaxData_T776New::collectWarnings(QList<CString> &warnings) const
{
    TaxData_StatementForm::collectWarnings(warnings);
    const double typed = qMax(0.0, amount(F_CCA));
    const double claimed = intValue(F_CCAKind) == OwnCCA ? amount(F_CCAClaimed)
                                                         : (amount(F_Percentage) > 0.0
                                                                ? amount(F_CCAClaimed) * 100.0 / amount(F_Percentage)
                                                                : typed);
    if (typed - claimed >= 0.005)
        warnings.append(CString(QStringLiteral("Form T776: the capital cost allowance of %1 typed is more than the "
                                               "rental income left for it: %2 is claimed, as it may not make or "
                                               "increase a rental loss. Please confirm the allowance.")
                                    .arg(QString::number(typed, 'f', 2),
                                         QString::number(amount(F_CCAClaimed), 'f', 2))));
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
    {T776::F_TotalExpenses, "Deductible expenses (the expense rows less their personal portion when the table "
                            "holds any)", 3, nullptr, 0},
    {T776::F_PersonalPortion, "Personal portion of the expense rows", 3, nullptr, FieldCaption::Calculated},
    {T776::F_NetIncomeBeforeAdj, "Net income (loss) before adjustments of the whole property", 3, nullptr,
     FieldCaption::Calculated},
    {T776::F_CCAKind, "Capital cost allowance typed below is", 4, "ccakind", 0},
    {T776::F_CCA, "Capital cost allowance", 4, nullptr, 0},
    {T776::F_CCAClaimed, "Capital cost allowance claimed: your part, never making a rental loss", 4, nullptr,
     FieldCaption::Calculated},
    {T776::F_NetIncome, "Your net income (loss)", 4, nullptr, FieldCaption::Calculated},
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
