#include "taxdata_rc269.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC269_FIELDS)};
    return table;
}

} // namespace

TaxData_RC269::TaxData_RC269() : CTaxData_Form(formFields(), KindForm, 138)
{
}

void TaxData_RC269::Calculate01()
{
    setAmount(F_Deduction, amount(F_Contributions));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC269 = TaxData_RC269;

// RC269 – Employee contributions to a foreign pension plan or social security arrangement
const Caption<RC269::Field> kRC269[] = {
    {RC269::F_Contributions, "Contributions to the foreign plan or arrangement", 0, nullptr, FieldCaption::Calculated},
    {RC269::F_Deduction, "Deduction on line 20700", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC269, formFields, captionRows(kRC269)},
});
} // namespace
