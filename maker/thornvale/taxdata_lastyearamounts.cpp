/*
 * Builds the tax-wizard record of amounts carried from the prior year. All instances share one
 * field table, and the captions for its single page are registered under the wizard record's id
 * when the program starts. The record has no calculation and only holds what is entered.
 */
#include "taxdata_lastyearamounts.h"
#include "cprovincialtaxmanager.h"
#include "fieldcaptions.h"
#include "formtypes.h"

namespace {

// Built once on first call and shared by every instance and by the caption registration.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_LASTYEARAMOUNTS_FIELDS)};
    return table;
}

} // namespace

// This is a wizard record of kind KindOther, not a form.
TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CTaxData_Form(formFields(), KindOther, 2)
{
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using LastYear = TaxData_LastYearAmounts;

// NoLine hides the line beside a field even where the field has a code, as the HBP (24630) and LLP
// (24620) rows do.
const Caption<LastYear::Field> kLastYear[] = {
    {LastYear::F_FedUnusedTuition,
     "Unused federal tuition, education and textbook amounts carried from 2023 (Schedule 11)", 0, nullptr, 0},
    {LastYear::F_ProvUnusedTuition, "Unused provincial tuition amounts carried from 2023",
     0, nullptr, FieldCaption::NoLine},
    {LastYear::F_RRSPDeductionLimit, "RRSP deduction limit for 2024 (from your notice of assessment)", 0, nullptr, 0},
    {LastYear::F_UnusedRRSPContrib, "Unused RRSP, PRPP and SPP contributions from previous years", 0, nullptr, 0},
    {LastYear::F_HBPRepayment, "Home Buyers' Plan repayment due for 2024", 0, nullptr, FieldCaption::NoLine},
    {LastYear::F_LLPRepayment, "Lifelong Learning Plan repayment due for 2024", 0, nullptr, FieldCaption::NoLine},
    {LastYear::F_T1212Balance, "Deferred security option benefits at the end of 2023 (Form T1212)", 0, nullptr, 0},
    {LastYear::F_NetCapitalLosses, "Net capital losses of other years not yet applied", 0, nullptr, 0},
    {LastYear::F_NonCapitalLosses, "Non-capital losses of other years not yet applied", 0, nullptr, 0},
    {LastYear::F_CanadaTrainingCreditLimit, "Canada training credit limit for 2024 (from your notice of assessment)",
     0, nullptr, 0},
};
// The single section name matches the count of 1 passed to the registration below.
const char *const kLastYearSections[] = {"Last Year's Amounts"};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindOther, WizardRecord::LastYearAmounts, formFields, captionRows(kLastYear), kLastYearSections, 1},
});
} // namespace
