#include "taxdata_rc381.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_RC381_FIELDS)}, &TaxData_CppContributionForm::commonFields());
    return table;
}

} // namespace

TaxData_RC381::TaxData_RC381() : TaxData_CppContributionForm(formFields(), FormType::RC381, true)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using RC381 = TaxData_RC381;

// RC381 – Inter-provincial calculation for CPP and QPP contributions and overpayments
const Caption<RC381::Field, RC381::CommonField> kRC381[] = {
    CPP_CONTRIBUTION_CAPTIONS(RC381, FieldCaption::Calculated)
};
const char *const kCppSections[] = {CPP_CONTRIBUTION_SECTIONS};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::RC381, formFields, captionRows(kRC381), kCppSections, 3},
});
} // namespace
