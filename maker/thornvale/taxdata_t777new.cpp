#include "taxdata_t777new.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxdata_statementform.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T777NEW_FIELDS)};
    return table;
}

const FieldTable &rowFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T777NEW_COLUMNS)};
    return table;
}

} // namespace

TaxData_T777New::TaxData_T777New() : CTaxData_Form(formFields(), KindForm, 59)
{
    addRowList(rowFields());
}

void TaxData_T777New::Calculate01()
{
    setAmount(F_TotalExpenses, rows(0).sum(C_Amount));
    setAmount(F_Deduction, amount(F_TotalExpenses) + amount(F_VehicleExpenses) + amount(F_WorkSpace));
}

void TaxData_T777New::limitToCommissions(double commissions)
{
    setAmount(F_Deduction, qMin(amount(F_Deduction), qMax(0.0, commissions)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T777 = TaxData_T777New;

// T777 – Statement of employment expenses
const Caption<T777::Field> kT777[] = {
    {T777::F_VehicleExpenses, "Allowable motor vehicle expenses", 0, nullptr, 0, "9281"},
    {T777::F_WorkSpace, "Allowable work-space-in-the-home expenses", 0, nullptr, 0, "9945"},
    {T777::F_TotalExpenses, "Total expenses", 0, nullptr, FieldCaption::Calculated},
    {T777::F_Deduction, "Other employment expenses", 0, nullptr, FieldCaption::Calculated},
    {T777::F_Commission, "", 0, nullptr, FieldCaption::Internal},
};
// One row per income or expense line
const Caption<T777::Column> kStatementLines[] = {STATEMENT_LINE_COLUMN_CAPTIONS(T777)};

const CaptionRegistration kCaptions(
    {
        {CTaxData_Form::KindForm, FormType::T777, formFields, captionRows(kT777)},
    },
    {
        {CTaxData_Form::KindForm, FormType::T777, 0, "Employment expenses", 0, rowFields, captionRows(kStatementLines)},
    });
} // namespace
