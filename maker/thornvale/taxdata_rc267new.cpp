#include "taxdata_rc267new.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RC267NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_RC267New::TaxData_RC267New() : CTaxData_Form(formFields(), KindForm, 136)
{
}

void TaxData_RC267New::Calculate01()
{
    setAmount(F_Deduction, qMin(amount(F_Contributions), amount(F_RRSPRoom)));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC267 = TaxData_RC267New;

// RC267 – Employee contributions to a United States retirement plan – temporary assignments
const Caption<RC267::Field> kRC267[] = {
    {RC267::F_Contributions, "Contributions to the United States retirement plan", 0, nullptr, 0},
    {RC267::F_RRSPRoom, "Unused RRSP deduction room available", 0, nullptr, 0},
    {RC267::F_Deduction, "Deduction on line 20700", 0, nullptr, FieldCaption::Calculated},
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC267, formFields, captionRows(kRC267)},
});
} // namespace
