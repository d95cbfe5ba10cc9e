/*
 * Defines the tax-wizard record for RRSP contributions, unused contributions and plan repayments.
 * It builds the field table once from the header's field list, offers two predicates that ask
 * whether any contribution or any Schedule 7 amount counts as entered, and registers the caption
 * rows for the record's page. The record calculates nothing; its values are only stored and
 * tested.
 */
#include "taxdata_rrspcontrib.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_RRSPCONTRIB_FIELDS)};
    return table;
}

} // namespace

TaxData_RRSPContrib::TaxData_RRSPContrib() : CTaxData_Form(formFields(), KindOther, 5)
{
}

bool TaxData_RRSPContrib::hasContributions() const
{
    return isAmountEntered(amount(F_ContribFirst60Days)) || isAmountEntered(amount(F_ContribRestOfYear))
        || isAmountEntered(amount(F_SpousalContrib));
}

// Reuses hasContributions, so a contribution field added there also counts here.
bool TaxData_RRSPContrib::hasSchedule7Amounts() const
{
    return hasContributions() || isAmountEntered(amount(F_UnusedContributions))
        || isAmountEntered(amount(F_HBPRepayment)) || isAmountEntered(amount(F_LLPRepayment));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using Rrsp = TaxData_RRSPContrib;
// Shorthand for a calculated row; only the deduction limit row uses it.
constexpr unsigned C = FieldCaption::Calculated;

// NoLine keeps the repayment and contribution codes from showing beside their rows.
const Caption<Rrsp::Field> kRrsp[] = {
    {Rrsp::F_UnusedContributions, "Unused RRSP, PRPP and SPP contributions from previous years", 0, nullptr, 0},
    {Rrsp::F_DeductionLimit, "RRSP deduction limit for 2024 (Schedule 7, from last year's amounts)", 0, nullptr, C},
    {Rrsp::F_HBPRepayment, "Repayment under the Home Buyers' Plan", 0, nullptr, FieldCaption::NoLine},
    {Rrsp::F_LLPRepayment, "Repayment under the Lifelong Learning Plan", 0, nullptr, FieldCaption::NoLine},
    {Rrsp::F_ContribFirst60Days, "Contributions to your RRSP made from January 1 to March 3, 2025",
     0, nullptr, FieldCaption::NoLine},
    {Rrsp::F_ContribRestOfYear, "Contributions to your RRSP made from March 1 to December 31, 2024",
     0, nullptr, FieldCaption::NoLine},
    {Rrsp::F_SpousalContrib,
     "Contributions to your spouse's or common-law partner's RRSP made from March 1 to December 31, 2024",
     0, nullptr, FieldCaption::NoLine},
};
// The single section name pairs with the count of 1 in the registration, so the two must change
// together.
const char *const kRrspSections[] = {"RRSP Contributions"};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindOther, WizardRecord::RrspContributions, formFields, captionRows(kRrsp), kRrspSections, 1},
});
} // namespace
