/*
 * Builds each province's or territory's 428 form and its pages. The form's own fields are gathered
 * into one tax2024::ProvincialInput, which provincialTax or provincialCreditAmounts works; the
 * results are written back into the worked lines. Calculate01 then takes the Part C credits off
 * the tax in a fixed chain: the foreign tax credit, otherCredits, laterCredits,
 * manitobaShareCredits and investmentCredits. Each credit is capped at the tax still left, and the
 * health premium is held outside the chain. The maker province is set once in the constructor and
 * is read by every step. A masked row table gives each province's captions, and a static
 * CaptionRegistration registers one page for each 428 in the form table.
 */
#include "taxdata_provtax428.h"
#include "fieldcaptions.h"
#include "formtables.h"
#include "taxrates2024.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The table is a function-local static, so it is built on the first call and is ready whichever
// caller asks first. That includes the page registration at the end of this file, which hands this
// function on instead of the table.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVTAX428_FIELDS)};
    return table;
}

using F = TaxData_ProvTax428;
// Credit lines that other forms, the dependants or the typed amounts fill, in the order of the form.
constexpr int kEnteredBeforeTuition[] = {
    F::F_CaregiverBC, F::F_Caregiver, F::F_InfirmDependants, F::F_YukonCaregiverSpouse, F::F_YukonInfirmDependants,
    F::F_YukonInfirmChildren, F::F_YoungChildren, F::F_VolunteerFirefighters, F::F_SearchAndRescue,
    F::F_FirstResponders, F::F_ChildCare, F::F_Fitness, F::F_ChildrenArts, F::F_Adoption, F::F_HomeBuyers,
    F::F_Wellness, F::F_CaregiverAmount, F::F_Disability, F::F_DisabilityTransferred, F::F_TeacherSupplies,
    F::F_StudentLoanInterest};
// These are the tuition, spouse-transfer and medical lines. provincialInput counts them in
// otherCreditAmounts, but amountsBeforeTuition leaves them out.
constexpr int kEnteredFromTuition[] = {F::F_Tuition, F::F_SpouseTransfer, F::F_Medical, F::F_MedicalOther};
// The lines the form works itself before tuition.
constexpr int kWorkedBeforeTuition[] = {F::F_BasicPersonal, F::F_Age, F::F_SeniorSupplement, F::F_Spouse,
                                        F::F_EligibleDependant, F::F_CPP, F::F_CPPSelf, F::F_EI, F::F_EISelf,
                                        F::F_EmploymentAmount, F::F_ChildAmount, F::F_Pension};

// The template takes the array size, so it works over any of the fixed field lists above and sums
// their current amounts. The raw sum is returned; callers pass the total through tax2024::cents
// themselves.
template <size_t N> double sumOf(const CTaxData_Form &form, const int (&fields)[N])
{
    double total = 0.0;
    for (int f : fields)
        total += form.amount(f);
    return total;
}

} // namespace

// The maker province is stored here and read back through getMainTaxProvince by provincialInput,
// the typed-credit loops and laterCredits. A form built with the wrong province works that
// province's rules and lines.
TaxData_ProvTax428::TaxData_ProvTax428(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}

// The worked lines plus the entered lines before tuition. For example, a basic personal amount of
// 15,000, CPP of 3,000 and a disability amount of 9,000, with all else 0, give 27,000. The worked
// lines hold whatever the last setWorkedAmounts wrote, so this result depends on a calculation
// having run first.
double TaxData_ProvTax428::amountsBeforeTuition() const
{
    return tax2024::cents(sumOf(*this, kWorkedBeforeTuition) + sumOf(*this, kEnteredBeforeTuition));
}

tax2024::ProvincialInput TaxData_ProvTax428::provincialInput() const
{
    using namespace tax2024;
    ProvincialInput in;
    // The stored int is cast straight to the enum. The same numbering is turned back into an int
    // by id() for the typed-credit table, and it is shifted into masks by bit() for the captions.
    in.province = static_cast<Province>(getMainTaxProvince());
    in.taxableIncome = amount(F_TaxableIncome);
    in.netIncome = amount(F_NetIncome);
    in.hasSpouse = flag(F_HasSpouse);
    in.spouseNetIncome = amount(F_SpouseNetIncome);
    in.age65OrOlder = flag(F_Age65);
    in.spouseAge65OrOlder = flag(F_SpouseAge65);
    in.disabilityClaims = intValue(F_DisabilityClaims);
    // Either claim counts for this flag, but only F_ClaimsSpouse sets claimsSpouseAmount.
    // setWorkedAmounts uses that same flag to choose which line gets the spouse amount back.
    in.claimsSpouseOrEligibleDependant = flag(F_ClaimsSpouse) || flag(F_ClaimsEligibleDependant);
    in.claimsSpouseAmount = flag(F_ClaimsSpouse);
    in.spouseDisabled = flag(F_SpouseDisabled);
    in.dependantNetIncome = amount(F_DependantNetIncome);
    in.federalSpouseAmount = amount(F_FederalSpouseAmount);
    // The two counts are added into one number, so a child counted on both lines counts twice
    // here.
    in.dependants = intValue(F_Dependants) + intValue(F_ImpairedDependants);
    in.familyReductionClaimant = flag(F_FamilyClaimant);
    in.eligiblePensionIncome = amount(F_EligiblePension);
    in.employmentIncome = amount(F_EmploymentIncome);
    // Foreign social security contributions go in with CPP, QPP and EI premiums, as one combined
    // amount.
    in.cppEiAmounts =
        cents(amount(F_CPP) + amount(F_CPPSelf) + amount(F_EI) + amount(F_EISelf) + amount(F_ForeignSocialSecurity));
    // Only the entered lines are passed in. The worked lines (basic personal, age, spouse, pension
    // and the rest) are left out, and their values come back in the ProvincialResult.
    double other = sumOf(*this, kEnteredBeforeTuition) + sumOf(*this, kEnteredFromTuition);
    // Tuition transferred from a child is added only where hasTuitionFromChild holds for the
    // province. The caption table shows that line only for the TUITION mask.
    if (hasTuitionFromChild(in.province))
        other += amount(F_TuitionFromChild);
    in.otherCreditAmounts = cents(other);
    in.donations = amount(F_DonationsAllowed);
    in.eligibleDividendsGrossedUp = amount(F_EligibleDividends);
    in.otherDividendsGrossedUp = amount(F_OtherDividends);
    // A blank, zero or negative share is treated as a full share of 1.0. For example, 0.5 stays
    // 0.5, while 0 becomes 1.0.
    in.residenceShare = amount(F_ResidenceShare) > 0.0 ? amount(F_ResidenceShare) : 1.0;
    in.federalMinimumTaxExcess = amount(F_FederalMinimumTax);
    in.federalMinimumTaxCarryover = amount(F_FederalMinimumTaxCarryover);
    in.splitIncome = amount(F_SplitIncome);
    in.spouseUnusedReduction = amount(F_SpouseUnusedReduction);
    return in;
}

// Works only the credit amounts through provincialCreditAmounts and writes the worked lines and
// the tax on income. Totals, Part C and the provincial tax are left as they were.
void TaxData_ProvTax428::calculateCreditAmounts()
{
    setWorkedAmounts(tax2024::provincialCreditAmounts(provincialInput()));
}

// Both calculation paths share this writer, so the worked lines are filled the same way either
// way. r.spouseAmount lands on exactly one of two lines. With F_ClaimsSpouse set and an amount of
// 2,000, F_Spouse gets 2,000 and F_EligibleDependant gets 0. With the flag clear, the same 2,000
// goes to the eligible dependant line.
void TaxData_ProvTax428::setWorkedAmounts(const tax2024::ProvincialResult &r)
{
    setAmount(F_TaxOnIncome, r.taxOnIncome);
    setAmount(F_BasicPersonal, r.basicPersonalAmount);
    setAmount(F_Age, r.ageAmount);
    setAmount(F_SeniorSupplement, r.seniorSupplement);
    setAmount(F_Spouse, flag(F_ClaimsSpouse) ? r.spouseAmount : 0.0);
    setAmount(F_EligibleDependant, flag(F_ClaimsSpouse) ? 0.0 : r.spouseAmount);
    setAmount(F_Pension, r.pensionAmount);
    setAmount(F_EmploymentAmount, r.employmentAmount);
    setAmount(F_ChildAmount, r.childAmount);
}

void TaxData_ProvTax428::Calculate01()
{
    using namespace tax2024;
    // The full calculation runs here. Its result fills the worked lines, the Part B totals and
    // Part C up to the net tax with the health premium.
    const ProvincialResult r = provincialTax(provincialInput());
    setWorkedAmounts(r);
    setAmount(F_TotalAmounts, r.creditAmounts);
    setAmount(F_NonRefundableCredits, r.creditsAtLowestRate);
    setAmount(F_Donations, r.donationCredit);
    setAmount(F_TotalCredits, r.nonRefundableCredits);
    setAmount(F_SplitIncomeTax, r.splitIncomeTax);
    setAmount(F_DividendCredit, r.dividendCredit);
    setAmount(F_TaxAfterCredits, r.taxAfterCredits);
    setAmount(F_Surtax, r.surtax);
    setAmount(F_MinimumTaxCarryover, r.minimumTaxCarryover);
    setAmount(F_AdditionalMinimumTax, r.additionalMinimumTax);
    setAmount(F_LowIncomeReduction, r.lowIncomeReduction);
    setAmount(F_LowIncomeUnused, r.lowIncomeUnused);
    setAmount(F_SpouseLowIncomeReduction, r.spouseLowIncomeReduction);
    setAmount(F_LowIncomeCredit, r.lowIncomeCredit);
    // The health premium is stored, but the credits below are taken only from the tax without it.
    setAmount(F_HealthPremium, r.healthPremium);
    // the foreign tax credit, then the other credits, come off the tax before the health premium
    double tax = cents(r.netTax - r.healthPremium);
    // The foreign tax credit is kept between 0 and the tax left. With 4,400 of tax, a typed 6,000
    // uses 4,400 and a negative entry uses 0. The field keeps what was typed, not the part used.
    tax = cents(tax - std::min(std::max(0.0, amount(F_ForeignCredit)), tax));
    // The order of these calls is the order of the form. Each call gets only the tax the earlier
    // ones left, so reordering them changes which credit is cut short when the tax runs out.
    tax = otherCredits(tax);
    tax = laterCredits(tax);
    tax = manitobaShareCredits(tax);
    tax = investmentCredits(tax);
    // The health premium is added back after all the credits. For example, a net tax of 5,000 with
    // a premium of 600 leaves 4,400 for the credits. If they use 1,000, the provincial tax is
    // 3,400 + 600 = 4,000.
    setAmount(F_ProvincialTax, cents(tax + r.healthPremium));
}

namespace {
using P = tax2024::Province;
// Turns a Province back into the int that getMainTaxProvince returns, so the table below can be
// compared with the maker province.
constexpr int id(P p) { return static_cast<int>(p); }
// Each line gives the province, the typed field, a cap (0.0 means no cap), whether the credit is
// refundable, and a description. investmentCredits claims the non-refundable lines of the maker
// province in this order. refundableTypedCredits sums the refundable ones, and typedCreditLines
// hands the whole table out.
const TaxData_ProvTax428::TypedCreditLine kTypedCredits[] = {
    {id(P::AB), F::F_InvestorCreditAB, tax2024::kAbInvestorMax, false, "Alberta investor tax credit"},
    {id(P::AB), F::F_StockSavingsCreditAB, 0.0, true, "Alberta stock savings plan tax credit"},
    {id(P::BC), F::F_EsopCreditBC, 0.0, false, "employee share ownership plan tax credit"},
    {id(P::BC), F::F_EvccCreditBC, 0.0, false, "employee venture capital corporation tax credit"},
    {id(P::BC), F::F_MiningFlowThroughCreditBC, 0.0, false, "mining flow-through share tax credit"},
    {id(P::BC), F::F_LoggingCreditBC, 0.0, false, "logging tax credit"},
    {id(P::MB), F::F_LabourSponsoredCreditMB, 0.0, false, "labour-sponsored funds tax credit"},
    {id(P::MB), F::F_VentureCapitalCreditMB, tax2024::kMbVentureCapitalMax, false,
     "small business venture capital tax credit"},
    {id(P::MB), F::F_MineralExplorationCreditMB, 0.0, false, "mineral exploration tax credit"},
    {id(P::NB), F::F_LabourSponsoredCreditNB, 0.0, false, "labour-sponsored venture capital fund tax credit"},
    {id(P::NB), F::F_SmallBusinessInvestorCreditNB, 0.0, false, "small business investor tax credit"},
    {id(P::NB), F::F_SeniorsHomeRenovationCreditNB, 0.0, true, "seniors' home renovation tax credit"},
    {id(P::NL), F::F_DirectEquityCreditNL, 0.0, false, "direct equity tax credit"},
    {id(P::NL), F::F_VentureCapitalCreditNL, 0.0, false, "venture capital tax credit"},
    {id(P::NL), F::F_ResortPropertyCreditNL, 0.0, false, "resort property investment tax credit"},
    {id(P::NS), F::F_LabourSponsoredCreditNS, 0.0, false, "labour-sponsored venture capital tax credit"},
    {id(P::NS), F::F_EquityCreditNS, 0.0, false, "equity tax credit"},
    {id(P::NS), F::F_InnovationEquityCreditNS, 0.0, false, "innovation equity tax credit"},
    {id(P::NS), F::F_VentureCapitalCreditNS, 0.0, false, "venture capital tax credit"},
    {id(P::PE), F::F_EquityCreditPE, tax2024::kPeEquityMax, false, "equity tax credit"},
    {id(P::SK), F::F_LabourSponsoredCreditSK, 0.0, false, "labour-sponsored venture capital tax credit"},
    {id(P::SK), F::F_MineralExplorationCreditSK, 0.0, false, "mineral exploration tax credit"},
    {id(P::YT), F::F_BusinessInvestmentCreditYT, tax2024::kYtBusinessInvestmentMax, false,
     "small business investment tax credit"},
    {id(P::YT), F::F_FirstNationsCreditYT, 0.0, false, "First Nations income tax credit"},
};
} // namespace

// The count is taken from the array's size and returned through the reference, so a line added to
// kTypedCredits shows up here with no other change.
const TaxData_ProvTax428::TypedCreditLine *TaxData_ProvTax428::typedCreditLines(int &count)
{
    count = int(sizeof kTypedCredits / sizeof kTypedCredits[0]);
    return kTypedCredits;
}

double TaxData_ProvTax428::typedCredit(const TypedCreditLine &line) const
{
    // A negative typed amount counts as 0.
    const double typed = std::max(0.0, tax2024::cents(amount(line.field)));
    // A positive maximum caps the typed amount, while 0.0 leaves it uncapped. For example, a typed
    // 500 on a line with no cap stays 500.
    return line.maximum > 0.0 ? std::min(typed, line.maximum) : typed;
}

// Sums only the refundable lines of the maker province, none of them limited by the tax. Lines of
// other provinces are skipped, even when their fields hold amounts.
double TaxData_ProvTax428::refundableTypedCredits() const
{
    double total = 0.0;
    for (const TypedCreditLine &l : kTypedCredits)
        if (l.refundable && l.province == getMainTaxProvince())
            total += typedCredit(l);
    return tax2024::cents(total);
}

// The province's investment, labour-sponsored, flow-through and venture credits (Part C), in the
// form's order, each up to the tax left; their total claimed.
double TaxData_ProvTax428::investmentCredits(double tax)
{
    // Each credit uses the lesser of the tax left and its typed amount. With 1,000 of tax and
    // credits of 700 and then 500, the uses are 700 and 300, the tax becomes 0, and
    // F_InvestmentCredits is 1,000. Only that total is stored; the typed fields keep what was
    // typed.
    double claimed = 0.0;
    for (const TypedCreditLine &l : kTypedCredits) {
        if (l.refundable || l.province != getMainTaxProvince())
            continue;
        const double used = std::min(tax, typedCredit(l));
        claimed += used;
        tax = tax2024::cents(tax - used);
    }
    setAmount(F_InvestmentCredits, tax2024::cents(claimed));
    return tax;
}

// Part C credits after the foreign tax credit, each up to the tax left.
double TaxData_ProvTax428::otherCredits(double tax)
{
    using namespace tax2024;
    const double gifts = amount(F_FarmerFoodGifts), contributions = amount(F_PoliticalContributions);
    const bool firefighter = flag(F_FirefighterClaimed);
    // These four results are cleared before any early return. Amounts from an earlier calculation,
    // or from lines of another province, therefore do not stay on the form.
    for (int f : {F_FoodDonationCreditBC, F_FoodDonationCredit, F_PoliticalCredit, F_VolunteerCredit})
        setAmount(f, 0.0);
    // With neither amount entered and no firefighter claim, nothing is claimed and the tax passes
    // through unchanged.
    if (!isAmountEntered(gifts) && !isAmountEntered(contributions) && !firefighter)
        return tax;
    const auto province = static_cast<Province>(getMainTaxProvince());
    // The lambda captures tax by reference, so each claim lowers the tax the next one sees. A
    // negative credit counts as 0, and a credit above the tax left is cut to it.
    auto claim = [&tax](double credit) {
        const double used = std::min(tax, std::max(0.0, credit));
        tax = cents(tax - used);
        return used;
    };
    const double food = farmersFoodDonationCredit(province, gifts);
    // British Columbia's food credit has its own line; every other province writes
    // F_FoodDonationCredit. The claims run in order: food, then political, then volunteer
    // firefighter, each one limited by what the one before left.
    setAmount(province == Province::BC ? F_FoodDonationCreditBC : F_FoodDonationCredit, claim(food));
    setAmount(F_PoliticalCredit, claim(provincialPoliticalContributionCredit(province, contributions)));
    setAmount(F_VolunteerCredit, claim(firefighter ? territorialVolunteerFirefighterCredit(province) : 0.0));
    return tax;
}

// The province's political contribution credit (its own contributions line) and Nova Scotia's age
// tax credit, each up to the tax left.
double TaxData_ProvTax428::laterCredits(double tax)
{
    using namespace tax2024;
    // Maps each province to its own political contributions field. A province with no entry here
    // keeps contributions at 0; New Brunswick's contributions go through otherCredits instead.
    struct Line { Province province; int field; };
    static constexpr Line kContributions[] = {
        {Province::AB, F_PoliticalContributionsAB}, {Province::BC, F_PoliticalContributionsBC},
        {Province::MB, F_PoliticalContributionsMB}, {Province::NL, F_PoliticalContributionsNL},
        {Province::NS, F_PoliticalContributionsNS}, {Province::PE, F_PoliticalContributionsPE},
        {Province::SK, F_PoliticalContributionsSK}, {Province::YT, F_PoliticalContributionsYT},
        {Province::NT, F_PoliticalContributionsNT}};
    const auto province = static_cast<Province>(getMainTaxProvince());
    double contributions = 0.0;
    for (const Line &l : kContributions)
        if (l.province == province)
            contributions = amount(l.field);
    // The credit is capped at the tax left before it is stored, so F_ContributionCredit holds the
    // part used, not the full credit.
    const double political = std::min(tax, politicalContributionCredit(province, contributions));
    setAmount(F_ContributionCredit, political);
    tax = cents(tax - political);
    // The age tax credit is worked from the age-65 flag and taxable income, then capped at the tax
    // the political credit left.
    const double age = std::min(tax, ageTaxCredit(province, flag(F_Age65), amount(F_TaxableIncome)));
    setAmount(F_AgeTaxCredit, age);
    return cents(tax - age);
}

// Manitoba's community enterprise development credit (line 60830), then its employee share
// purchase credit (line 60860): the credits their forms leave for the MB428, each up to the
// tax left. Elsewhere the facts are 0.
double TaxData_ProvTax428::manitobaShareCredits(double tax)
{
    using tax2024::cents;
    // Before each claim, the tax left is stored in its own field. The lesser of that tax and the
    // available amount (taken as 0 if negative) is then stored and taken off. With 800 of tax, 500
    // available for community enterprise and 400 for employee shares, the fields get 800 and 500,
    // then 300 and 300, and the tax ends at 0.
    const auto claim = [this, &tax](int available, int before, int claimed) {
        setAmount(before, tax);
        const double used = std::min(tax, std::max(0.0, amount(available)));
        setAmount(claimed, used);
        tax = cents(tax - used);
    };
    claim(F_CommunityEnterpriseAvailable, F_TaxBeforeCommunityEnterprise, F_CommunityEnterpriseCredit);
    claim(F_EmployeeShareAvailable, F_TaxBeforeEmployeeShare, F_EmployeeShareCredit);
    return tax;
}

// The pages of each province's form: one list of rows, each shown for the provinces of
// its mask with that province's 2024 caption; the line beside a field is its code unless
// a row names another or none. A field that no row shows for a province is kept
// internal there.
namespace {
using T428 = TaxData_ProvTax428;

// Turns a province number into its mask bit. No constant below uses bit 11, so no mask built from
// them includes it.
constexpr unsigned bit(int province) { return 1u << province; }
constexpr unsigned AB = bit(1), BC = bit(2), MB = bit(3), NB = bit(4), NL = bit(5), NT = bit(6), NS = bit(7),
                   NU = bit(8), ON = bit(9), PE = bit(10), SK = bit(12), YT = bit(13);
// ALL decides which provinces get a 428 page in pagesOf428, as well as the rows marked for every
// province.
constexpr unsigned ALL = AB | BC | MB | NB | NL | NT | NS | NU | ON | PE | SK | YT;
// The provinces that give a tuition amount for 2024 (AB, ON and SK do not).
constexpr unsigned TUITION = BC | MB | NB | NL | NT | NS | NU | PE | YT;
constexpr unsigned C = FieldCaption::Calculated;
constexpr unsigned I = FieldCaption::Internal;

// Each enumerator indexes kSections, so the two lists must stay in the same order.
enum Section { PartB, PartC, Entered };
const char *const kSections[] = {"Part B – Non-refundable tax credits", "Part C – Tax", "Amounts you enter"};

// One caption shown for every province whose bit is set in provinces.
struct Row
{
    unsigned provinces;
    Caption<T428::Field> caption;
};

// The row order is the page order. A field may have several rows with different masks, so each
// province gets its own caption, as F_InfirmDependants does for NT. rowsOf takes only the first
// row that matches the province. A trailing string such as "58229" gives the line shown instead of
// the field's code.
const Row kRows[] = {
    // Part B
    {ALL, {T428::F_BasicPersonal, "Basic personal amount", PartB, nullptr, C}},
    {ALL, {T428::F_Age, "Age amount", PartB, nullptr, C}},
    {ALL, {T428::F_Spouse, "Spouse or common-law partner amount", PartB, nullptr, C}},
    {ALL, {T428::F_EligibleDependant, "Amount for an eligible dependant", PartB, nullptr, C}},
    {YT, {T428::F_YukonCaregiverSpouse,
          "Canada caregiver amount for spouse or common-law partner, or eligible dependant age 18 or older (line 30425)",
          PartB, nullptr, C}},
    {BC, {T428::F_CaregiverBC, "British Columbia caregiver amount", PartB, nullptr, C}},
    {YT, {T428::F_YukonInfirmDependants, "Canada caregiver amount for infirm dependants age 18 or older (line 30450)",
          PartB, nullptr, C}},
    {ON, {T428::F_Caregiver, "Ontario caregiver amount", PartB, nullptr, C}},
    {YT, {T428::F_YukonInfirmChildren, "Canada caregiver amount for infirm children under 18 years of age (line 30500)",
          PartB, nullptr, C}},
    {AB | MB | NB | NL | NS | PE | SK,
     {T428::F_InfirmDependants, "Amount for infirm dependants age 18 or older", PartB, nullptr, C}},
    {NT, {T428::F_InfirmDependants, "Amount for infirm dependants age 18 or older (as typed, up to its maximum)",
          PartB, nullptr, C}},
    {SK, {T428::F_ChildrenCount, "Number of dependent children born in 2006 or later", PartB, nullptr, C}},
    {SK, {T428::F_ChildAmount, "Amount for dependent children born in 2006 or later", PartB, nullptr, C}},
    {SK, {T428::F_SeniorSupplement, "Senior supplementary amount", PartB, nullptr, C}},
    {NS | PE, {T428::F_YoungChildrenCount, "Number of months a child under 6 lived with you on the first day",
               PartB, nullptr, C, "58229"}},
    {NU, {T428::F_YoungChildrenCount, "Number of children under 6 years of age", PartB, nullptr, C, "63710"}},
    {NS | PE, {T428::F_YoungChildren, "Amount for young children", PartB, nullptr, C}},
    {NU, {T428::F_YoungChildren, "Amount for young children less than 6 years of age", PartB, nullptr, C}},
    {ALL, {T428::F_CPP, "CPP or QPP contributions (from line 30800)", PartB, nullptr, C}},
    {ALL, {T428::F_CPPSelf, "CPP or QPP contributions on self-employment (from line 31000)", PartB, nullptr, C}},
    {ALL, {T428::F_ForeignSocialSecurity, "Contributions to a foreign social security arrangement (form RC269)",
           PartB, nullptr, C}},
    {ALL, {T428::F_EI, "EI premiums (from line 31200)", PartB, nullptr, C}},
    {ALL, {T428::F_EISelf, "EI premiums on self-employment (from line 31217)", PartB, nullptr, C}},
    {YT, {T428::F_EmploymentAmount, "Canada employment amount", PartB, nullptr, C}},
    {BC | NB | NL | SK, {T428::F_VolunteerFirefighters, "Volunteer firefighters' amount", PartB, nullptr, C}},
    {BC | NB | NL | SK, {T428::F_SearchAndRescue, "Search and rescue volunteers' amount", PartB, nullptr, C}},
    {SK, {T428::F_FirstResponders, "Volunteer emergency medical first responders' amount", PartB, nullptr, C}},
    {NL, {T428::F_ChildCare, "Child care amount (from line 21400)", PartB, nullptr, C}},
    {MB, {T428::F_Fitness, "Fitness amount", PartB, nullptr, C}},
    {MB | YT, {T428::F_ChildrenArts, "Children's arts amount", PartB, nullptr, C}},
    {AB | BC | MB | NL | ON | YT, {T428::F_Adoption, "Adoption expenses", PartB, nullptr, C}},
    {SK, {T428::F_HomeBuyers, "First-time home buyers' amount", PartB, nullptr, C}},
    {ALL, {T428::F_Pension, "Pension income amount", PartB, nullptr, C}},
    {PE, {T428::F_Wellness, "Children's wellness tax credit amount", PartB, nullptr, C}},
    {AB | MB | NB | NS | PE | SK, {T428::F_CaregiverAmount, "Caregiver amount", PartB, nullptr, C}},
    {ALL, {T428::F_Disability, "Disability amount for self", PartB, nullptr, C}},
    {ALL, {T428::F_DisabilityTransferred, "Disability amount transferred from a dependant", PartB, nullptr, C}},
    {PE, {T428::F_TeacherSupplies, "Teacher school supply amount", PartB, nullptr, C}},
    {ALL, {T428::F_StudentLoanInterest, "Interest paid on student loans", PartB, nullptr, C}},
    {ALL, {T428::F_Tuition, "Tuition and education amounts", PartB, nullptr, C}},
    {TUITION, {T428::F_TuitionFromChild, "Tuition amounts transferred from a child or grandchild", PartB,
               nullptr, 0}},
    {ALL, {T428::F_SpouseTransfer, "Amounts transferred from spouse or common-law partner", PartB, nullptr, C}},
    {ALL, {T428::F_Medical, "Medical expenses", PartB, nullptr, C}},
    {ALL, {T428::F_MedicalOther, "Allowable medical expenses for other dependants", PartB, nullptr, C}},
    {ALL, {T428::F_TotalAmounts, "Total provincial credit amounts", PartB, nullptr, C}},
    {ALL, {T428::F_NonRefundableCredits, "Credit amounts × lowest provincial rate", PartB, nullptr, C}},
    {ALL, {T428::F_Donations, "Donations and gifts", PartB, nullptr, C}},
    {ALL, {T428::F_TotalCredits, "Non-refundable tax credits", PartB, nullptr, C}},

    // Part C
    {ALL, {T428::F_TaxableIncome, "Taxable income", PartC, nullptr, C}},
    {ALL, {T428::F_TaxOnIncome, "Tax on taxable income", PartC, nullptr, C}},
    {ALL, {T428::F_SplitIncomeTax, "Tax on split income (Form T1206)", PartC, nullptr, C}},
    {ALL, {T428::F_TaxAfterCredits, "Tax after non-refundable credits", PartC, nullptr, C}},
    {ON, {T428::F_Surtax, "Ontario surtax", PartC, nullptr, C}},
    {ALL, {T428::F_DividendCredit, "Dividend tax credit", PartC, nullptr, C}},
    {ALL, {T428::F_MinimumTaxCarryover, "Provincial or territorial minimum tax carryover", PartC, nullptr, C, "61540"}},
    {ALL, {T428::F_AdditionalMinimumTax, "Provincial or territorial additional tax for minimum tax purposes", PartC,
           nullptr, C}},
    {BC, {T428::F_LowIncomeReduction, "British Columbia tax reduction", PartC, nullptr, C}},
    {MB, {T428::F_LowIncomeReduction, "Family tax benefit (Schedule MB428-A)", PartC, nullptr, C, "61470"}},
    {NB | NL | NS | PE, {T428::F_LowIncomeReduction, "Low-income tax reduction", PartC, nullptr, C}},
    {ON, {T428::F_LowIncomeReduction, "Ontario tax reduction", PartC, nullptr, C}},
    {NB, {T428::F_SpouseLowIncomeReduction, "Unused low-income tax reduction claimed from your spouse", PartC,
          nullptr, C, "61560"}},
    {PE, {T428::F_SpouseLowIncomeReduction, "Unused low-income tax reduction claimed from your spouse", PartC,
          nullptr, C, "63360"}},
    {NL, {T428::F_SpouseLowIncomeReduction, "Unused low-income tax reduction claimed from your spouse", PartC, nullptr,
          C}},
    {NB | NL | PE, {T428::F_LowIncomeUnused, "Your low-income tax reduction left unused (your spouse may claim it)",
                    PartC, nullptr, C}},
    {ON, {T428::F_LowIncomeCredit, "Low-income individuals and families tax (LIFT) credit",
          PartC, nullptr, C, "62140"}},
    {ON, {T428::F_Dependants, "Number of dependent children born in 2006 or later (tax reduction)", PartC, nullptr,
          C, "60969"}},
    {ON, {T428::F_ImpairedDependants, "Number of dependants with a mental or physical impairment (tax reduction)",
          PartC, nullptr, C, "60970"}},
    {NS | PE, {T428::F_Dependants, "Number of dependent children (low-income tax reduction)", PartC, nullptr, C}},
    {MB, {T428::F_Dependants, "Number of dependent children (family tax benefit)", PartC, nullptr, C, "60760"}},
    {MB, {T428::F_DisabilityClaims, "Number of disability amounts claimed (family tax benefit)", PartC, nullptr,
          C, "60720"}},
    {ALL, {T428::F_ForeignCredit, "Provincial foreign tax credit (Form T2036)", PartC, nullptr, FieldCaption::NoLine}},
    {BC, {T428::F_FoodDonationCreditBC, "Farmers' food donation tax credit", PartC, nullptr, C}},
    {NS, {T428::F_FoodDonationCredit, "Food bank tax credit for farmers", PartC, nullptr, C}},
    {ON, {T428::F_FoodDonationCredit, "Community food program donation tax credit for farmers", PartC, nullptr,
          C}},
    {NB, {T428::F_PoliticalCredit, "New Brunswick political contribution tax credit", PartC, nullptr, C}},
    {AB, {T428::F_ContributionCredit, "Alberta political contribution tax credit", PartC, nullptr, C}},
    {BC, {T428::F_ContributionCredit, "British Columbia political contribution tax credit", PartC, nullptr, C}},
    {MB, {T428::F_ContributionCredit, "Manitoba political contribution tax credit", PartC, nullptr, C}},
    {NL, {T428::F_ContributionCredit, "Newfoundland and Labrador political contribution tax credit",
          PartC, nullptr, C}},
    {NS, {T428::F_ContributionCredit, "Nova Scotia political contribution tax credit", PartC, nullptr, C}},
    {PE, {T428::F_ContributionCredit, "Prince Edward Island political contribution tax credit", PartC, nullptr, C}},
    {SK, {T428::F_ContributionCredit, "Saskatchewan political contribution tax credit", PartC, nullptr, C}},
    {YT, {T428::F_ContributionCredit, "Yukon political contribution tax credit", PartC, nullptr, C}},
    {NT, {T428::F_ContributionCredit, "Northwest Territories political contribution tax credit", PartC, nullptr, C}},
    {NS, {T428::F_AgeTaxCredit, "Age tax credit (65 or older, taxable income under 24,000)", PartC, nullptr, C}},
    {MB, {T428::F_CommunityEnterpriseCredit,
          "Manitoba community enterprise development tax credit (non-refundable part, form T224 / T1256)", PartC,
          nullptr, C}},
    {MB, {T428::F_EmployeeShareCredit,
          "Manitoba employee share purchase tax credit (non-refundable part, form T225 / T1256-2)", PartC, nullptr,
          C}},
    {NU, {T428::F_VolunteerCredit, "Volunteer firefighters' tax credit", PartC, nullptr, C}},
    {AB | BC | MB | NB | NL | NS | PE | SK | YT,
     {T428::F_InvestmentCredits,
      "Investment, labour-sponsored, flow-through and venture tax credits claimed (as typed below, up to the tax)",
      PartC, nullptr, C}},
    {ON, {T428::F_HealthPremium, "Ontario health premium", PartC, nullptr, C}},
    {ALL, {T428::F_ProvincialTax, "Provincial or territorial tax", PartC, nullptr, C}},
    {PE, {T428::F_VolunteerRefundCredit,
          "Volunteer firefighter and ground search and rescue tax credit (refundable, to line 47900)", PartC,
          nullptr, C}},

    // typed by the preparer
    {MB, {T428::F_FitnessFees,
          "Fitness amount: eligible fees (up to 500 for each person under 25, 500 more for a child with a disability)",
          Entered, nullptr, 0}},
    {MB, {T428::F_ArtsFees,
          "Children's arts amount: eligible fees (up to 500 for each child under 16, or under 18 with a disability, "
          "500 more for a child with a disability)",
          Entered, nullptr, 0}},
    {YT, {T428::F_ArtsFees, "Children's arts amount: eligible fees (up to 500 for each child)", Entered, nullptr, 0}},
    {PE, {T428::F_WellnessFees, "Children's wellness tax credit: eligible fees (up to 1,000 for each child under 18)",
          Entered, nullptr, 0}},
    {PE, {T428::F_TeacherSupplyExpenses, "Teacher school supply amount: eligible supplies bought (up to 500)", Entered,
          nullptr, 0}},
    {BC, {T428::F_FarmerFoodGifts, "Farmers' food donation tax credit: qualifying gifts of agricultural products",
          Entered, nullptr, 0}},
    {NS, {T428::F_FarmerFoodGifts, "Food bank tax credit for farmers: qualifying donations of agricultural products",
          Entered, nullptr, 0}},
    {ON, {T428::F_FarmerFoodGifts, "Community food program donation tax credit for farmers: qualifying donations",
          Entered, nullptr, 0}},
    {NB, {T428::F_PoliticalContributions, "New Brunswick political contributions made in 2024", Entered, nullptr, 0}},
    {AB, {T428::F_PoliticalContributionsAB, "Alberta political contributions made in 2024", Entered, nullptr, 0}},
    {BC, {T428::F_PoliticalContributionsBC, "British Columbia political contributions made in 2024", Entered,
          nullptr, 0}},
    {MB, {T428::F_PoliticalContributionsMB, "Manitoba political contributions made in 2024", Entered, nullptr, 0}},
    {NL, {T428::F_PoliticalContributionsNL, "Newfoundland and Labrador political contributions made in 2024",
          Entered, nullptr, 0}},
    {NS, {T428::F_PoliticalContributionsNS, "Nova Scotia political contributions made in 2024", Entered, nullptr,
          0}},
    {PE, {T428::F_PoliticalContributionsPE, "Prince Edward Island political contributions made in 2024", Entered,
          nullptr, 0}},
    {SK, {T428::F_PoliticalContributionsSK, "Saskatchewan political contributions made in 2024", Entered, nullptr,
          0}},
    {YT, {T428::F_PoliticalContributionsYT, "Yukon political contributions made in 2024", Entered, nullptr, 0}},
    {NT, {T428::F_PoliticalContributionsNT, "Northwest Territories political contributions made in 2024", Entered,
          nullptr, 0}},
    {NT, {T428::F_InfirmDependantsClaimed,
          "Amount for infirm dependants age 18 or older (line 58200) as worked on the form (up to 5,757 for each "
          "dependant)",
          Entered, nullptr, 0}},
    {SK, {T428::F_DisabilitySupplementClaimed,
          "Supplement to the disability amount for a person under 18 (lines 58440 and 58480) as worked on the form "
          "(up to 10,894 for each person)",
          Entered, nullptr, 0}},
    {MB, {T428::F_DisabilitySupplementClaimed,
          "Supplement to the disability amount for a person under 18 (lines 58440 and 58480) as worked on the form "
          "(up to 3,605 for each person)",
          Entered, nullptr, 0}},
    {AB | NT, {T428::F_DisabilitySupplementClaimed,
               "Supplement to the disability amount for a person under 18 (lines 58440 and 58480), only where the "
               "form gives another amount than the one worked out here (blank: the one worked out)",
               Entered, nullptr, 0}},
    {NU, {T428::F_DisabilitySupplementClaimed,
          "Supplement to the disability amount for a person under 18 (lines 58440 and 58480) as worked on the form",
          Entered, nullptr, 0}},
    // the investment, labour-sponsored, flow-through and venture credits of Part C, as given
    {AB, {T428::F_InvestorCreditAB, "Alberta investor tax credit (certificate; up to 60,000)", Entered, nullptr, 0}},
    {BC, {T428::F_EsopCreditBC, "Employee share ownership plan tax credit (certificate)", Entered, nullptr,
          0}},
    {BC, {T428::F_EvccCreditBC, "Employee venture capital corporation tax credit (certificate)", Entered,
          nullptr, 0}},
    {BC, {T428::F_MiningFlowThroughCreditBC, "Mining flow-through share tax credit (Form T1231)", Entered, nullptr,
          0}},
    {BC, {T428::F_LoggingCreditBC, "British Columbia logging tax credit (as worked on its form)", Entered, nullptr, 0}},
    {MB, {T428::F_LabourSponsoredCreditMB, "Labour-sponsored funds tax credit (slip T2C (MAN.))", Entered, nullptr,
          0}},
    {MB, {T428::F_VentureCapitalCreditMB,
          "Small business venture capital tax credit for individuals (Form T1256-1; up to 120,000)", Entered, nullptr,
          0}},
    {MB, {T428::F_MineralExplorationCreditMB, "Mineral exploration tax credit (Form T1241)", Entered, nullptr, 0}},
    {NB, {T428::F_LabourSponsoredCreditNB, "Labour-sponsored venture capital fund tax credit (slip)", Entered,
          nullptr, 0}},
    {NB, {T428::F_SmallBusinessInvestorCreditNB, "Small business investor tax credit (certificate)", Entered,
          nullptr, 0}},
    {NL, {T428::F_DirectEquityCreditNL, "Direct equity tax credit (certificate)", Entered, nullptr, 0}},
    {NL, {T428::F_VentureCapitalCreditNL, "Venture capital tax credit (certificate)", Entered, nullptr, 0}},
    {NL, {T428::F_ResortPropertyCreditNL, "Resort property investment tax credit (certificate)", Entered, nullptr,
          0}},
    {NS, {T428::F_LabourSponsoredCreditNS, "Labour-sponsored venture capital tax credit (slip)", Entered, nullptr,
          0}},
    {NS, {T428::F_EquityCreditNS, "Equity tax credit (certificate)", Entered, nullptr, 0}},
    {NS, {T428::F_InnovationEquityCreditNS, "Innovation equity tax credit (certificate)", Entered, nullptr, 0}},
    {NS, {T428::F_VentureCapitalCreditNS, "Venture capital tax credit (certificate)", Entered, nullptr, 0}},
    {PE, {T428::F_EquityCreditPE, "Equity tax credit (certificate; up to 7,000)", Entered, nullptr, 0}},
    {SK, {T428::F_LabourSponsoredCreditSK, "Labour-sponsored venture capital tax credit (slip T2C (SASK.))", Entered,
          nullptr, 0}},
    {SK, {T428::F_MineralExplorationCreditSK, "Mineral exploration tax credit (Form T1279)", Entered, nullptr, 0}},
    {YT, {T428::F_BusinessInvestmentCreditYT, "Small business investment tax credit (certificate; up to 25,000)",
          Entered, nullptr, 0}},
    {YT, {T428::F_FirstNationsCreditYT, "Yukon First Nations income tax credit (Form YT432)", Entered, nullptr, 0}},
    // refundable, to line 47900
    {AB, {T428::F_StockSavingsCreditAB,
          "Alberta stock savings plan tax credit (Form T89; Part D, refundable, to line 47900)", Entered, nullptr, 0}},
    {NB, {T428::F_SeniorsHomeRenovationCreditNB,
          "Seniors' home renovation tax credit (Schedule NB(S12); refundable, to line 47900)", Entered, nullptr, 0}},
    {SK, {T428::F_FirstResponderVolunteer,
          "You were a volunteer emergency medical first responder for at least 200 hours in 2024", Entered, nullptr,
          0}},
    {AB | MB | NB | NS | PE | SK,
     {T428::F_DependantsLivedWithYou,
      "Your infirm dependants 18 or older lived with you (caregiver amount, not the amount for infirm dependants)",
      Entered, nullptr, 0}},
    {NB | NL | PE, {T428::F_SpouseUnusedReduction,
                    "Your spouse's low-income tax reduction left unused (a coupled return takes it from the "
                    "spouse's form)",
                    Entered, nullptr, 0}},

    // facts the plug-in fills from the return
    {ALL, {T428::F_NetIncome, "", PartB, nullptr, I}},
    {ALL, {T428::F_Age65, "", PartB, nullptr, I}},
    {ALL, {T428::F_HasSpouse, "", PartB, nullptr, I}},
    {ALL, {T428::F_SpouseNetIncome, "", PartB, nullptr, I}},
    {ALL, {T428::F_SpouseAge65, "", PartB, nullptr, I}},
    {ALL, {T428::F_ClaimsSpouse, "", PartB, nullptr, I}},
    {ALL, {T428::F_ClaimsEligibleDependant, "", PartB, nullptr, I}},
    {ALL, {T428::F_DependantNetIncome, "", PartB, nullptr, I}},
    {ALL, {T428::F_FamilyClaimant, "", PartB, nullptr, I}},
    {ALL, {T428::F_EligiblePension, "", PartB, nullptr, I}},
    {ALL, {T428::F_EmploymentIncome, "", PartB, nullptr, I}},
    {ALL, {T428::F_EligibleDividends, "", PartB, nullptr, I}},
    {ALL, {T428::F_OtherDividends, "", PartB, nullptr, I}},
    {ALL, {T428::F_DonationsAllowed, "", PartB, nullptr, I}},
    {ALL, {T428::F_ResidenceShare, "", PartB, nullptr, I}},
    {ALL, {T428::F_FederalMinimumTax, "", PartB, nullptr, I}},
    {ALL, {T428::F_FederalMinimumTaxCarryover, "", PartB, nullptr, I}},
    {ALL, {T428::F_SplitIncome, "", PartB, nullptr, I}},
    {ALL, {T428::F_FederalSpouseAmount, "", PartB, nullptr, I}},
    {ALL, {T428::F_SpouseDisabled, "", PartB, nullptr, I}},
    {ALL, {T428::F_FirefighterClaimed, "", PartB, nullptr, I}},
    {ALL, {T428::F_CommunityEnterpriseAvailable, "", PartB, nullptr, I}},
    {ALL, {T428::F_TaxBeforeCommunityEnterprise, "", PartB, nullptr, I}},
    {ALL, {T428::F_EmployeeShareAvailable, "", PartB, nullptr, I}},
    {ALL, {T428::F_TaxBeforeEmployeeShare, "", PartB, nullptr, I}},
    // typed in files of before, where the line is now worked: kept, not counted
    {ALL, {T428::F_CaregiverClaimed, "", PartB, nullptr, I}},
    {ALL, {T428::F_AdoptionClaimed, "", PartB, nullptr, I}},
};

// The rows of one province's form: the first row of each field shown there, every other
// field of the list kept internal.
std::vector<Caption<T428::Field>> rowsOf(int province)
{
    // The first pass keeps, in table order, the first row of each field whose mask includes the
    // province. `listed` records field indexes, so a later row for the same field is skipped. The
    // second pass adds every field of kRows not yet listed as internal, with an empty caption
    // under PartB. A field that no row names does not appear at all.
    std::vector<Caption<T428::Field>> rows;
    std::set<int> listed;
    for (const Row &r : kRows)
        if ((r.provinces & bit(province)) && listed.insert(r.caption.field.index()).second)
            rows.push_back(r.caption);
    for (const Row &r : kRows)
        if (listed.insert(r.caption.field.index()).second)
            rows.push_back({r.caption.field, "", PartB, nullptr, I});
    return rows;
}

bool is428(int type)
{
    // The form type is considered a 428 when its name ends in "428". Names shorter than three
    // characters are rejected before the pointer arithmetic.
    const char *name = Global_Forms_Info[type].name;
    const size_t n = qstrlen(name);
    return n >= 3 && qstrcmp(name + n - 3, "428") == 0;
}

// The page of each 428 of the form table, with the rows of the province that makes it.
std::vector<PageCaptions> pagesOf428()
{
    // The rows are static so their storage outlives this call, since captionRows is given a
    // pointer into rows[p]. There is one slot per province number.
    static std::vector<Caption<T428::Field>> rows[kProvinceCount];
    std::vector<PageCaptions> pages;
    // Type 0 is skipped. Types that are not 428s, or whose province is out of range or not in ALL,
    // get no page.
    for (int type = 1; type < kFormTableSize; ++type) {
        const int p = Global_Forms_Info[type].province;
        if (!is428(type) || p <= 0 || p >= kProvinceCount || !(ALL & bit(p)))
            continue;
        rows[p] = rowsOf(p);
        // Each page carries the form kind, the type, formFields as a function, that province's
        // rows and the three section titles.
        pages.push_back({CTaxData_Form::KindForm, type, formFields, captionRows(rows[p].data(), int(rows[p].size())),
                         kSections, int(sizeof kSections / sizeof kSections[0])});
    }
    return pages;
}

// The pages are built and registered when this file's statics are initialized. Global_Forms_Info
// must already be filled at that point, because pagesOf428 reads it.
const CaptionRegistration kCaptions(pagesOf428());
} // namespace
