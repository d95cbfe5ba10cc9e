/*
 * Works a provincial tuition schedule for any province. The amount available is the
 * carried-forward amount plus this year's fees, and the claim is capped by the credits still
 * needed. A designated transfer comes out of what is left after that claim, and the rest carries
 * to next year, where it reopens as the carried-forward amount. Every province's S11 page shares
 * one caption list.
 */
#include "taxdata_provsch11.h"
#include "cprovincialtaxmanager.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "provincetaxmanager_checks.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVSCH11_FIELDS)};
    return table;
}

} // namespace

TaxData_ProvSch11::TaxData_ProvSch11(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}

// Carrying is refused only when endedTuitionCredit holds for this form's province and no amount
// for the future years is entered; the two parameters are not read.
bool TaxData_ProvSch11::mayCarryForward(int, int) const
{
    return !endedTuitionCredit(getMainTaxProvince()) || isAmountEntered(amount(F_CarryForwardNext));
}

void TaxData_ProvSch11::carryForward(bool)
{
    // Only this one pair is passed and keepData is ignored, so no other field carries over.
    openWithClosingAmounts({{F_CarriedForward, F_CarryForwardNext}});
}

// The carried amount is used first, then this year's fees, up to the credits still needed.
void TaxData_ProvSch11::Calculate01()
{
    // Example: 1,000 carried plus 2,000 of fees gives 3,000 available.
    const double available = amount(F_CarriedForward) + amount(F_Tuition);
    setAmount(F_Available, available);
    // Negative credits needed count as 0. With 1,200 needed and 3,000 available, the claim is
    // 1,200.
    const double claimed = qMin(available, qMax(0.0, amount(F_CreditsNeeded)));
    setAmount(F_Claimed, claimed);
    // transferClaimed reads F_Available and F_Claimed, so both must be set first. With 500
    // transferred, 3,000 - 1,200 - 500 leaves 1,300 for next year.
    setAmount(F_CarryForwardNext, qMax(0.0, available - claimed - transferClaimed()));
}

double TaxData_ProvSch11::transferClaimed() const
{
    // The transfer is capped by what the claim leaves: with 1,800 left, a typed 2,500 counts as
    // 1,800, and a negative one counts as 0.
    const double left = qMax(0.0, amount(F_Available) - amount(F_Claimed));
    return qMin(qMax(0.0, amount(F_Transferred)), left);
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using S11 = TaxData_ProvSch11;

// Provincial Schedule 11 – tuition and education amounts
const Caption<S11::Field> kS11[] = {
    {S11::F_CarriedForward, "Unused provincial tuition amounts from your 2023 notice of assessment", 0, nullptr, 0},
    {S11::F_Tuition, "Eligible tuition fees for 2024", 0, nullptr, 0},
    {S11::F_Available, "Total available tuition amounts", 0, nullptr, FieldCaption::Calculated},
    {S11::F_Claimed, "Tuition and education amounts claimed", 0, nullptr, FieldCaption::Calculated},
    {S11::F_Transferred, "Amount transferred to a designated individual", 0, nullptr, 0},
    {S11::F_CarryForwardNext, "Unused provincial tuition amounts available for future years",
     0, nullptr, FieldCaption::Calculated},
    {S11::F_CreditsNeeded, "", 0, nullptr, FieldCaption::Internal},
};

// Twelve S11 form types share kS11, which keeps F_CreditsNeeded internal on every page.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::ON_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::BC_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::AB_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::NL_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::NS_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::NT_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::NU_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::PE_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::SK_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::MB_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::NB_S11, formFields, captionRows(kS11)},
    {CTaxData_Form::KindForm, FormType::YT_S11, formFields, captionRows(kS11)},
});
} // namespace
