#include "taxdata_tl2_new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_TL2_NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_TL2_New::TaxData_TL2_New() : CTaxData_Form(formFields(), KindForm, 92)
{
}

void TaxData_TL2_New::Calculate01()
{
    setAmount(F_Deduction, amount(F_Meals) + amount(F_Lodging));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using TL2 = TaxData_TL2_New;

// TL2 – Claim for meals and lodging expenses
const Caption<TL2::Field> kTL2[] = {
    {TL2::F_SIN, "Social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {TL2::F_EmployerName, "Employer's name", 0, nullptr, 0},
    {TL2::F_Trips, "Number of trips", 0, nullptr, 0},
    {TL2::F_Meals, "Meal expenses", 0, nullptr, 0},
    {TL2::F_Lodging, "Lodging expenses", 0, nullptr, 0},
    {TL2::F_Deduction, "Other employment expenses", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::TL2, formFields, captionRows(kTL2)},
});
} // namespace
