#include "taxdata_rc59_e.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC59_E_FIELDS)};
    return table;
}

} // namespace

TaxData_RC59_e::TaxData_RC59_e() : CTaxData_Form(formFields(), KindForm, 184)
{
}

void TaxData_RC59_e::Calculate01()
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC59 = TaxData_RC59_e;

// RC59 – Business consent for online access
const Caption<RC59::Field> kRC59[] = {
    {RC59::F_BusinessNumber, "Business number (BN)", 0, nullptr, 0},
    {RC59::F_BusinessName, "Business name", 0, nullptr, 0},
    {RC59::F_ConsentLevel, "Level of authorization", 0, nullptr, 0},
    {RC59::F_Expiry, "Authorization expires (YYYY-MM-DD)", 0, nullptr, 0},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC59, formFields, captionRows(kRC59)},
});
} // namespace
