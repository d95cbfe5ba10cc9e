#include "taxdata_t929new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T929NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T929New::TaxData_T929New() : CTaxData_Form(formFields(), KindForm, 14)
{
}

void TaxData_T929New::Calculate01()
{
    setAmount(F_Deduction, qMax(0.0, qMin(amount(F_Expenses), amount(F_EarnedIncome))));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T929 = TaxData_T929New;

// T929 – Disability supports deduction
const Caption<T929::Field> kT929[] = {
    {T929::F_Expenses, "Eligible disability support expenses", 0, nullptr, 0},
    {T929::F_EarnedIncome, "Earned income", 0, nullptr, FieldCaption::Calculated},
    {T929::F_Deduction, "Disability supports deduction", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T929, formFields, captionRows(kT929)},
});
} // namespace
