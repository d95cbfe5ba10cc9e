// Captions of the Express Wizard records (kind 2): the person's answers in the
// form's words, one page per record named after it.
#include "fieldcaptions.h"

namespace {
constexpr unsigned C = FieldCaption::Calculated;
constexpr unsigned I = FieldCaption::Internal;
constexpr unsigned S = FieldCaption::Sin;

// Each row names a field by key; withCaptions makes the row's index the field's shown order. A
// field of the record that no row names is hidden. An empty line string means no line is shown.
const FieldCaption kGeneral[] = {
    {"ElectionsCanada", "", "Authorize the CRA to give your name, address, date of birth and citizenship to Elections Canada", 0, nullptr, 0},
    {"ForeignPropertyOver100K", "", "You owned or held specified foreign property costing more than $100,000 in 2024 (Form T1135)", 0, nullptr, 0},
    {"OrganDonor", "", "Share your name and contact information with your province's organ and tissue donor registry", 0, nullptr, 0},
    {"RuralSupplement", "", "You lived outside a census metropolitan area (rural supplement of the Canada carbon rebate)", 0, nullptr, 0},
    {"SelfEmployedJune15", "", "You or your spouse or common-law partner carried on a business in 2024 (return due June 15)", 0, nullptr, 0},
    {"FirstTimeFiler", "", "You are filing an income tax return with the CRA for the first time", 0, nullptr, 0},
    {"Instalments", "47600", "Tax paid by instalments", 0, nullptr, 0},
    {"OtherIncome", "13000", "Other income", 0, nullptr, 0},
    {"Donations", "34000", "Charitable donations and gifts (Schedule 9)", 0, nullptr, 0},
    {"EcologicalGifts", "34200", "Ecological gifts (Schedule 9)", 0, nullptr, 0},
};
// The one section heading of this record's page.
const char *const kGeneralSections[] = {"General Information"};

const FieldCaption kLastYear[] = {
    {"FedUnusedTuition", "", "Unused federal tuition, education and textbook amounts carried from 2023 (Schedule 11)", 0, nullptr, 0},
    {"ProvUnusedTuition", "", "Unused provincial tuition amounts carried from 2023", 0, nullptr, 0},
    {"RRSPDeductionLimit", "", "RRSP deduction limit for 2024 (from your notice of assessment)", 0, nullptr, 0},
    {"UnusedRRSPContrib", "", "Unused RRSP, PRPP and SPP contributions from previous years", 0, nullptr, 0},
    {"HBPRepayment", "", "Home Buyers' Plan repayment due for 2024", 0, nullptr, 0},
    {"LLPRepayment", "", "Lifelong Learning Plan repayment due for 2024", 0, nullptr, 0},
    {"T1212Balance", "", "Deferred security option benefits at the end of 2023 (Form T1212)", 0, nullptr, 0},
    {"NetCapitalLosses", "", "Net capital losses of other years not yet applied", 0, nullptr, 0},
    {"NonCapitalLosses", "", "Non-capital losses of other years not yet applied", 0, nullptr, 0},
    {"CanadaTrainingCreditLimit", "", "Canada training credit limit for 2024 (from your notice of assessment)", 0, nullptr, 0},
};
const char *const kLastYearSections[] = {"Last Year's Amounts"};

// Type 3 has no field rows of its own (see kWizardCaptions), so every field of that record is
// hidden and the page shows only this row list.
const char *const kDependantSections[] = {"Dependants"};
// Columns of one dependant row. Relation takes its values from the "relation" choice list, and
// BirthDate is flagged as a date of birth.
const FieldCaption kDependantRows[] = {
    {"FirstName", "", "First name", 0, nullptr, 0},
    {"LastName", "", "Last name", 0, nullptr, 0},
    {"BirthDate", "", "Date of birth", 0, nullptr, FieldCaption::BirthDate},
    {"Relation", "", "Relationship", 0, "relation", 0},
    {"SIN", "", "Social insurance number", 0, nullptr, S},
    {"Infirm", "", "Infirm (mental or physical impairment)", 0, nullptr, 0},
    {"NetIncome", "", "Net income in 2024", 0, nullptr, 0},
};

// The person's name, SIN and date of birth are flagged calculated, so the page shows them
// read-only. The SIN row also carries S.
const FieldCaption kMedical[] = {
    {"FirstName", "", "Your first name", 0, nullptr, C},
    {"LastName", "", "Your last name", 0, nullptr, C},
    {"SIN", "", "Your social insurance number", 0, nullptr, C | S},
    {"DateOfBirth", "", "Your date of birth", 0, nullptr, C},
    {"SelfExpenses", "33099", "Medical expenses for yourself, your spouse or common-law partner and your children under 18", 0, nullptr, 0},
    {"SelfReimbursed", "", "Of these expenses, the part reimbursed to you", 0, nullptr, 0},
    {"DisabilitySupports", "21500", "Disability supports deduction", 0, nullptr, 0},
};
const char *const kMedicalSections[] = {"Medical Expenses"};
// Other2 has no caption and is flagged I, so it stays in the row but is never shown. Name, Other1
// and Allowable are read-only.
const FieldCaption kMedicalRows[] = {
    {"Name", "", "Dependant", 0, nullptr, C},
    {"Expenses", "", "Medical expenses paid", 0, nullptr, 0},
    {"Reimbursed", "", "Part reimbursed", 0, nullptr, 0},
    {"Other1", "", "Dependant's net income (Dependants page)", 0, nullptr, C},
    {"Other2", "", "", 0, nullptr, I},
    {"Allowable", "", "Allowable amount", 0, nullptr, C},
};

// DeductionLimit is read-only here, unlike RRSPDeductionLimit on the last-year page, which the
// person enters.
const FieldCaption kRrsp[] = {
    {"UnusedContributions", "", "Unused RRSP, PRPP and SPP contributions from previous years", 0, nullptr, 0},
    {"DeductionLimit", "", "RRSP deduction limit for 2024 (Schedule 7, from last year's amounts)", 0, nullptr, C},
    {"HBPRepayment", "", "Repayment under the Home Buyers' Plan", 0, nullptr, 0},
    {"LLPRepayment", "", "Repayment under the Lifelong Learning Plan", 0, nullptr, 0},
    {"ContribFirst60Days", "", "Contributions to your RRSP made from January 1 to March 3, 2025", 0, nullptr, 0},
    {"ContribRestOfYear", "", "Contributions to your RRSP made from March 1 to December 31, 2024", 0, nullptr, 0},
    {"SpousalContrib", "", "Contributions to your spouse's or common-law partner's RRSP made from March 1 to December 31, 2024", 0, nullptr, 0},
};
const char *const kRrspSections[] = {"RRSP Contributions"};

// Provincial answers on page 6. RentMonths states its own six-month threshold in its caption.
const FieldCaption kProvincial[] = {
    {"ProvUnusedTuition", "", "Unused provincial tuition amounts carried from 2023", 0, nullptr, 0},
    {"RentPaid", "", "Rent paid for your principal residence in 2024", 0, nullptr, 0},
    {"PropertyTax", "", "Property tax paid for your principal residence in 2024", 0, nullptr, 0},
    {"ApplyBenefits", "", "Apply for the provincial credits and benefits worked out from this return", 0, nullptr, 0},
    {"RentMonths", "", "Number of months in 2024 you paid that rent (the renter's tax credit needs at least six)", 0,
     nullptr, 0},
};
const char *const kProvincialSections[] = {"Provincial Information"};

// Gives an array and its element count. Because the count comes from sizeof, the argument must be
// a real array, not a pointer.
#define ROWS(t) t, int(sizeof t / sizeof t[0])
} // namespace

// Caption tables by kind 2 and record type 1 to 6. Type 3 passes no rows and a count of 0, so the
// dependant record's page lists no fields.
extern const FormCaptions kWizardCaptions[] = {
    {2, 1, ROWS(kGeneral), kGeneralSections, 1},
    {2, 2, ROWS(kLastYear), kLastYearSections, 1},
    {2, 3, nullptr, 0, kDependantSections, 1},
    {2, 4, ROWS(kMedical), kMedicalSections, 1},
    {2, 5, ROWS(kRrsp), kRrspSections, 1},
    {2, 6, ROWS(kProvincial), kProvincialSections, 1},
};
// The count is derived from the array, so adding an entry needs no other change.
extern const int kWizardCaptionCount = int(sizeof kWizardCaptions / sizeof kWizardCaptions[0]);

// Row-list captions for the dependant list (type 3) and the medical rows (type 4), each using its
// column table and flags.
extern const RowListCaptions kWizardRowLists[] = {
    {2, 3, 0, "The family's dependants (shared by both spouses)", 0, ROWS(kDependantRows), RowListCaptions::SlotRows},
    {2, 4, 0, "Medical expenses of each dependant (a child under 18 is claimed with yours on line 33099; each "
              "other dependant on line 33199, over 3 % of the dependant's net income)",
     0, ROWS(kMedicalRows), RowListCaptions::FixedRows | RowListCaptions::NamedRows},
};
// Derived from the array like kWizardCaptionCount.
extern const int kWizardRowListCount = int(sizeof kWizardRowLists / sizeof kWizardRowLists[0]);
#undef ROWS
