#include "taxdata_t90.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T90_FIELDS)};
    return table;
}

} // namespace

TaxData_T90::TaxData_T90() : CTaxData_Form(formFields(), KindForm, 171)
{
}

void TaxData_T90::Calculate01()
{
    setAmount(F_WorkingIncome, amount(F_EmploymentIncome));
    setAmount(F_NetIncomeAdd, amount(F_EmploymentIncome) + amount(F_OtherIncome));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T90 = TaxData_T90;

// T90 – Income exempt from tax under the Indian Act
const Caption<T90::Field> kT90[] = {
    {T90::F_EmploymentIncome, "Tax-exempt employment income", 0, nullptr, FieldCaption::Calculated},
    {T90::F_OtherIncome, "Other tax-exempt income", 0, nullptr, FieldCaption::Calculated},
    {T90::F_WorkingIncome, "Tax-exempt working income", 0, nullptr, FieldCaption::Calculated},
    {T90::F_NetIncomeAdd, "Amount added to net income for benefits", 0, nullptr, FieldCaption::Calculated},
    {T90::F_Switch, "", 0, nullptr, FieldCaption::Internal},
    {T90::F_10026, "Tax-exempt employment income: other (field 10026)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T90, formFields, captionRows(kT90)},
});
} // namespace
