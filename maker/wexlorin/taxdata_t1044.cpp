#include "taxdata_t1044.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1044_FIELDS)};
    return table;
}

} // namespace

TaxData_T1044::TaxData_T1044() : CTaxData_Form(formFields(), KindForm, 186)
{
}

void TaxData_T1044::Calculate01()
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1044 = TaxData_T1044;

// T1044 – Non-profit organization information return
const Caption<T1044::Field> kT1044[] = {
    {T1044::F_Organization, "Name of the organization", 0, nullptr, 0},
    {T1044::F_Revenue, "Total revenue", 0, nullptr, 0},
    {T1044::F_Expenses, "Total expenses", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1044, formFields, captionRows(kT1044)},
});
} // namespace
