#include "taxdata_rc268new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC268NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_RC268New::TaxData_RC268New() : CTaxData_Form(formFields(), KindForm, 137)
{
}

void TaxData_RC268New::Calculate01()
{
    setAmount(F_Deduction, qMin(amount(F_Contributions), amount(F_RRSPRoom)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC268 = TaxData_RC268New;

// RC268 – Employee contributions to a United States retirement plan – cross-border commuters
const Caption<RC268::Field> kRC268[] = {
    {RC268::F_Contributions, "Contributions to the United States retirement plan", 0, nullptr, 0},
    {RC268::F_RRSPRoom, "RRSP deduction limit left after the RRSP deduction (line 20800)", 0, nullptr,
     FieldCaption::Calculated},
    {RC268::F_Deduction, "Deduction on line 20700", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC268, formFields, captionRows(kRC268)},
});
} // namespace
