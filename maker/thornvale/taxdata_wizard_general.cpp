#include "taxdata_wizard_general.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_WIZARD_GENERAL_FIELDS)};
    return table;
}

} // namespace

TaxData_Wizard_General::TaxData_Wizard_General() : CTaxData_Form(formFields(), KindOther, 1)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using General = TaxData_Wizard_General;

// The Express Wizard's records name the person's answers in the form's words, one page
// per record named after it.
const Caption<General::Field> kGeneral[] = {
    {General::F_ElectionsCanada,
     "Authorize the CRA to give your name, address, date of birth and citizenship to Elections Canada", 0, nullptr, 0},
    {General::F_ForeignPropertyOver100K,
     "You owned or held specified foreign property costing more than $100,000 in 2024 (Form T1135)", 0, nullptr, 0},
    {General::F_OrganDonor,
     "Share your name and contact information with your province's organ and tissue donor registry", 0, nullptr, 0},
    {General::F_RuralSupplement,
     "You lived outside a census metropolitan area (rural supplement of the Canada carbon rebate)", 0, nullptr, 0},
    {General::F_SelfEmployedJune15,
     "You or your spouse or common-law partner carried on a business in 2024 (return due June 15)", 0, nullptr, 0},
    {General::F_FirstTimeFiler, "You are filing an income tax return with the CRA for the first time", 0, nullptr, 0},
    {General::F_Instalments, "Tax paid by instalments", 0, nullptr, 0},
    {General::F_OtherIncome, "Other income", 0, nullptr, 0},
    {General::F_Donations, "Charitable donations and gifts (Schedule 9)", 0, nullptr, 0},
    {General::F_EcologicalGifts, "Ecological gifts (Schedule 9)", 0, nullptr, 0},
};
const char *const kGeneralSections[] = {"General Information"};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindOther, WizardRecord::General, formFields, captionRows(kGeneral), kGeneralSections, 1},
});
} // namespace
