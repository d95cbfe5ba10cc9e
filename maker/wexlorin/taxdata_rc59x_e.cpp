#include "taxdata_rc59x_e.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC59X_E_FIELDS)};
    return table;
}

} // namespace

TaxData_RC59X_e::TaxData_RC59X_e() : CTaxData_Form(formFields(), KindForm, 185)
{
}

void TaxData_RC59X_e::Calculate01()
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC59X = TaxData_RC59X_e;

// RC59X – Cancel business consent or delegated authority
const Caption<RC59X::Field> kRC59X[] = {
    {RC59X::F_BusinessNumber, "Business number (BN)", 0, nullptr, 0},
    {RC59X::F_BusinessName, "Business name", 0, nullptr, 0},
    {RC59X::F_CancelAll, "Cancel every authorization", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC59X, formFields, captionRows(kRC59X)},
});
} // namespace
