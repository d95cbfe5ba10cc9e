#include "taxdata_sch8_14.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table({BQ_FIELD_SPECS(TAXDATA_SCH8_14_FIELDS)}, &TaxData_CppContributionForm::commonFields());
    return table;
}

} // namespace

TaxData_Sch8_14::TaxData_Sch8_14() : TaxData_CppContributionForm(formFields(), FormType::Schedule8, false)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Sch8 = TaxData_Sch8_14;

// Schedule 8 – CPP contributions and overpayment
const Caption<Sch8::Field, Sch8::CommonField> kSch8[] = {
    CPP_CONTRIBUTION_CAPTIONS(Sch8, FieldCaption::Internal)
    {Sch8::F_MonthsBeforePension, "Months in 2024 before the CPP or QPP retirement pension began",
     0, nullptr, FieldCaption::Calculated},
    // copied by the calculation for the pension months, read by nothing shown
    {Sch8::F_PensionMonths, "", 0, nullptr, FieldCaption::Internal},
    {Sch8::F_Bill51K, "", 0, nullptr, FieldCaption::Internal},
    {Sch8::F_50372, "Month the election to stop contributing starts", 0, "month", 0, "50372"},
    {Sch8::F_50374, "Month a prior election to stop contributing is revoked", 0, "month", 0, "50374"},
};
const char *const kCppSections[] = {CPP_CONTRIBUTION_SECTIONS};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::Schedule8, formFields, captionRows(kSch8), kCppSections, 3},
});
} // namespace
