#include "taxdata_rc359.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC359_FIELDS)};
    return table;
}

} // namespace

TaxData_RC359::TaxData_RC359() : CTaxData_Form(formFields(), KindForm, 145)
{
}

void TaxData_RC359::Calculate01()
{
    setAmount(F_Tax, qMax(0.0, amount(F_ExcessAmount)) * 0.33);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC359 = TaxData_RC359;

// RC359 – Tax on excess employees profit sharing plan amounts
const Caption<RC359::Field> kRC359[] = {
    {RC359::F_ExcessAmount, "Excess EPSP amount", 0, nullptr, 0},
    {RC359::F_Tax, "Tax on excess EPSP amounts", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC359, formFields, captionRows(kRC359)},
});
} // namespace
