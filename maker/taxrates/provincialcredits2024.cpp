// The 2024 figures of the further 428 lines, one table each. Where a figure is derived
// (the 2023 figure indexed) the comment says so.
#include "provincialcredits2024.h"

#include "federal2024.h"

#include <algorithm>
#include <cmath>

namespace tax2024 {

namespace {

// Linear search that returns the first row whose province matches, or null when none does; any
// later duplicate row for the same province would never be reached.
template <class Row> const Row *rowOf(const Row *begin, const Row *end, Province province)
{
    for (const Row *r = begin; r != end; ++r)
        if (r->province == province)
            return r;
    return nullptr;
}

struct ProvinceAmount
{
    Province province;
    double amount;
};

// A province with no row gets 0.0, which the callers below treat as having no such line.
double amountOf(const ProvinceAmount *begin, const ProvinceAmount *end, Province province)
{
    const ProvinceAmount *r = rowOf(begin, end, province);
    return r ? r->amount : 0.0;
}

// 58315 / 58316: BC428 3,000 (not indexed, 200 hours); NB428 5,000 (new for 2024, when the
// federal amount is deducted); NL428 3,000 (not indexed); SK428 3,000 (one claim of the three).
constexpr ProvinceAmount kVolunteer[] = {
    {Province::BC, 3000.0}, {Province::NB, 5000.0}, {Province::NL, 3000.0}, {Province::SK, 3000.0}};

// 58330 per child: AB 18,975 (2023's 18,210 indexed by 4.2 %); BC and YT the federal 19,066;
// MB 10,000; ON 15,127; NL 14,599 (2018's 12,479 indexed by the NL basic personal amount's rise
// to 2024, 10,818 / 9,247: 14,599.1; 2016's 11,878 the same way gives 14,598.5).
constexpr ProvinceAmount kAdoptionMax[] = {{Province::AB, 18975.0},
                                           {Province::BC, fed::kAdoptionExpensesMax},
                                           {Province::MB, 10000.0},
                                           {Province::NL, 14599.0},
                                           {Province::ON, 15127.0},
                                           {Province::YT, fed::kAdoptionExpensesMax}};

// BC428 58175: 5,505 over 18,629 (nil at 24,134). ON428 58185: 5,844 over 19,994 (nil at
// 25,838). AB428 58400: 12,669 over 20,143 and 58200: 12,669 over 8,369 (2023's bases
// 31,489 and 20,190 indexed by 4.2 %: 32,812 and 21,038, less the maximum). NB428 58400:
// 5,686 over 19,417 and 58200: 5,686 over 8,067.
// Amounts not indexed for years: MB428 58400 3,605 over 12,312 and 58200 3,605 over 5,115; NS428
// 58400 4,898 over 13,677 and 58200 2,798 over 5,683; PE428 58400 2,446 over 11,953 and 58200
// 2,446 over 4,966. SK428 (2023's thresholds indexed by 4.7 %): 58400 10,894 over 18,605 and
// 58200 10,894 over 7,730. NL428 58200: 3,435 over 7,383 (the base equals the NL basic personal
// amount, 10,818); its 58400 is not known, so a dependant who lived with the claimant is claimed
// on 58200. Each less the amount claimed on 58160 for an eligible dependant.
constexpr CaregiverLines kCaregivers[] = {
    {Province::AB, 58400, {12669.0, 20143.0}, {12669.0, 8369.0}, false, true},
    {Province::BC, 58175, {5505.0, 18629.0}, {0.0, 0.0}, true, true},
    {Province::NB, 58400, {5686.0, 19417.0}, {5686.0, 8067.0}, false, false},
    {Province::ON, 58185, {5844.0, 19994.0}, {0.0, 0.0}, false, true},
    {Province::MB, 58400, {3605.0, 12312.0}, {3605.0, 5115.0}, false, true},
    {Province::NS, 58400, {4898.0, 13677.0}, {2798.0, 5683.0}, false, true},
    {Province::PE, 58400, {2446.0, 11953.0}, {2446.0, 4966.0}, false, true},
    {Province::SK, 58400, {10894.0, 18605.0}, {10894.0, 7730.0}, false, true},
    {Province::NL, 58400, {0.0, 0.0}, {3435.0, 7383.0}, false, false},
};

struct TypedLimits
{
    Province province;
    TypedAmount line;
    PerPersonLimit limit;
};
// A zero disabledExtra gives no extra amount for a disabled person. The teacher-supplies row has
// ages 0, meaning no age rule.
constexpr TypedLimits kTypedLimits[] = {
    {Province::MB, TypedAmount::Fitness, {500.0, 25, 18, 500.0}},
    {Province::MB, TypedAmount::Arts, {500.0, 16, 18, 500.0}},
    {Province::YT, TypedAmount::Arts, {500.0, 16, 18, 0.0}},
    {Province::PE, TypedAmount::Wellness, {1000.0, 18, 18, 0.0}},
    {Province::PE, TypedAmount::TeacherSupplies, {500.0, 0, 0, 0.0}},
};

constexpr double kFoodDonationRate = 0.25;
// The provinces that give the farmers' food donation credit, searched by
// farmersFoodDonationCredit.
constexpr Province kFoodDonationProvinces[] = {Province::BC, Province::NS, Province::ON};

struct ContributionTier
{
    double size;
    double rate;
};
constexpr ContributionTier kNbPoliticalTiers[] = {{200.0, 0.75}, {350.0, 0.50}, {525.0, 1.0 / 3.0}};
constexpr double kNbPoliticalMax = 500.0;

// These are flat credits; each function returns them for its one territory or province and 0 for
// every other.
constexpr double kNuVolunteerFirefighterCredit = 703.0;
constexpr double kNsVolunteerCredit = 500.0;
constexpr double kOnOtherDependantMedicalMax = 15127.0;

} // namespace

// BC, NL and SK give 3,000 and NB 5,000; every other province gets 0.
double provincialVolunteerAmount(Province province)
{
    return amountOf(std::begin(kVolunteer), std::end(kVolunteer), province);
}

bool hasFirstResponderAmount(Province province)
{
    return province == Province::SK;
}

// The typed expenses are capped at the province's maximum per child, and that maximum is 0 where
// the province has no row in the adoption table.
double provincialAdoptionAmount(Province province, double childExpenses)
{
    return clampAmount(cents(childExpenses), 0.0, provincialAdoptionMaximum(province));
}

double provincialAdoptionMaximum(Province province)
{
    return amountOf(std::begin(kAdoptionMax), std::end(kAdoptionMax), province);
}

// A row whose amount is zero or less means there is no line, so it gives 0. Otherwise the amount
// shrinks dollar for dollar over the threshold. For BC's 5,505 over 18,629, a dependant income of
// 20,000 gives 5,505 - 1,371 = 4,134, and from 24,134 up it gives 0.
double dependantAmount(const DependantAmount &rule, double dependantNetIncome)
{
    if (rule.amount <= 0.0)
        return 0.0;
    return std::max(0.0, cents(rule.amount - std::max(0.0, dependantNetIncome - rule.threshold)));
}

// Returns a pointer into the static table, valid for the whole run. QC, YT, NT and NU have no row,
// so they get null.
const CaregiverLines *provincialCaregiverLines(Province province)
{
    return rowOf(std::begin(kCaregivers), std::end(kCaregivers), province);
}

YoungChildrenRule provincialYoungChildrenRule(Province province)
{
    switch (province) {
    case Province::NS:
    case Province::PE:
        return YoungChildrenRule::PerMonth;
    case Province::NU:
        return YoungChildrenRule::PerChild;
    default:
        return YoungChildrenRule::None;
    }
}

// Counts each month of 2024 on whose first day the child was already born and not yet 6. Born
// 2024-03-01 gives 10 (March to December). Born 2018-05-15 gives 5 (January to May). Born
// 2018-05-01 gives 4, because May 1 is the sixth birthday. A birth year after 2024 or before 2018
// gives 0.
int youngChildMonths(int birthYear, int birthMonth, int birthDay)
{
    constexpr int kYear = 2024;
    int months = 0;
    for (int month = 1; month <= 12; ++month) {
        // born on or before the first of the month
        const bool born = birthYear < kYear || (birthYear == kYear && birthMonth == month && birthDay == 1) ||
                          (birthYear == kYear && birthMonth < month);
        // the sixth birthday falls after the first of the month
        const int sixth = birthYear + kYoungChildAge;
        // The sixth birthday year is the only case checked month by month; a later year means
        // under 6 all year, and an earlier one means never.
        const bool under6 = sixth > kYear || (sixth == kYear && (birthMonth > month || (birthMonth == month && birthDay > 1)));
        months += born && under6 ? 1 : 0;
    }
    return months;
}

// Only SK, NS and PE drop an eligible dependant from the count of children.
bool childCountLeavesOutEligibleDependant(Province province)
{
    return province == Province::SK || province == Province::NS || province == Province::PE;
}

bool youngChildrenLeaveOutEligibleDependant(Province province)
{
    return province == Province::NS;
}

// The match is on both province and line. The returned pointer is into the static table, and null
// means the province has no such typed line.
const PerPersonLimit *provincialTypedAmountLimit(Province province, TypedAmount line)
{
    for (const TypedLimits &t : kTypedLimits)
        if (t.province == province && t.line == line)
            return &t.limit;
    return nullptr;
}

bool tuitionAmountEnded(Province province)
{
    return province == Province::AB || province == Province::ON || province == Province::SK;
}

bool hasTuitionFromChild(Province province)
{
    // Quebec and the three provinces whose tuition amount ended are excluded.
    return province != Province::QC && !tuitionAmountEnded(province);
}

// Only BC, NS and ON have the credit. Negative gifts count as zero.
double farmersFoodDonationCredit(Province province, double qualifyingGifts)
{
    const bool hasCredit = std::find(std::begin(kFoodDonationProvinces), std::end(kFoodDonationProvinces), province) !=
                           std::end(kFoodDonationProvinces);
    return hasCredit ? cents(std::max(0.0, qualifyingGifts) * kFoodDonationRate) : 0.0;
}

// Works tier by tier on what is left of the contributions. For 1,000: 150 + 175 + 150 = 475. From
// 1,075 the tiers are used up at 500, which also equals the cap, so anything more adds nothing.
double provincialPoliticalContributionCredit(Province province, double contributions)
{
    if (province != Province::NB)
        return 0.0;
    double left = std::max(0.0, contributions);
    double credit = 0.0;
    for (const ContributionTier &t : kNbPoliticalTiers) {
        const double part = std::min(left, t.size);
        credit += part * t.rate;
        left -= part;
    }
    // The 500 cap is applied after rounding to cents.
    return std::min(kNbPoliticalMax, cents(credit));
}

double territorialVolunteerFirefighterCredit(Province province)
{
    return province == Province::NU ? kNuVolunteerFirefighterCredit : 0.0;
}

// This is the NS refundable credit; the PE one is refundableVolunteerCredit428.
double refundableVolunteerCredit(Province province)
{
    return province == Province::NS ? kNsVolunteerCredit : 0.0;
}

// Uses the rate of the last row in the province's bracket table. A province without rates, a table
// with no brackets, or split income of zero or less gives 0.
double provincialTaxOnSplitIncome(Province province, double splitIncome)
{
    const ProvinceRates *p = provinceRates(province);
    if (!p || p->bracketCount < 1 || splitIncome <= 0.0)
        return 0.0;
    return cents(splitIncome * p->brackets[p->bracketCount - 1].rate);
}

double provincialOtherDependantMedicalMax(Province province)
{
    return province == Province::ON ? kOnOtherDependantMedicalMax : 0.0;
}

// ==== Lines found later (2024) ==============================================
namespace {

// A tier of size 0 takes nothing, which is how NS, NT and NU get fewer than three tiers.
struct PoliticalTiers
{
    Province province;
    ContributionTier tiers[3];
    double maximum;
};
constexpr double kThird = 1.0 / 3.0;
constexpr PoliticalTiers kPoliticalTiers[] = {
    {Province::AB, {{200.0, 0.75}, {900.0, 0.50}, {1200.0, kThird}}, 1000.0},
    {Province::BC, {{100.0, 0.75}, {450.0, 0.50}, {600.0, kThird}}, 500.0},
    {Province::MB, {{400.0, 0.75}, {350.0, 0.50}, {1575.0, kThird}}, 1000.0},
    {Province::NL, {{100.0, 0.75}, {450.0, 0.50}, {600.0, kThird}}, 500.0},
    {Province::NS, {{1000.0, 0.75}, {0.0, 0.0}, {0.0, 0.0}}, 750.0},
    {Province::PE, {{100.0, 0.75}, {450.0, 0.50}, {600.0, kThird}}, 500.0},
    {Province::SK, {{400.0, 0.75}, {350.0, 0.50}, {525.0, kThird}}, 650.0},
    {Province::YT, {{400.0, 0.75}, {350.0, 0.50}, {525.0, kThird}}, 650.0},
    {Province::NT, {{100.0, 1.0}, {800.0, 0.50}, {0.0, 0.0}}, 500.0},
    {Province::NU, {{100.0, 1.0}, {800.0, 0.50}, {0.0, 0.0}}, 500.0},
    {Province::ON, {{486.62, 0.75}, {1135.46, 0.50}, {2068.34, kThird}}, 1622.08},
};

constexpr double kPeVolunteerCredit = 1000.0;

struct HeldMaximum
{
    Province province;
    HeldLine line;
    double maximum;
};
constexpr HeldMaximum kHeldMaxima[] = {
    {Province::NT, HeldLine::InfirmDependants, 5757.0},
    {Province::SK, HeldLine::DisabilitySupplement, 10894.0},
    {Province::MB, HeldLine::DisabilitySupplement, 3605.0},
};

} // namespace

// Uses the same tier walk as the NB credit, but with each province's own row. For AB, 2,300 of
// contributions gives 150 + 450 + 400 = 1,000, exactly the maximum. NB has no row here and so gets
// 0.
double politicalContributionCredit(Province province, double contributions)
{
    const PoliticalTiers *rule = rowOf(std::begin(kPoliticalTiers), std::end(kPoliticalTiers), province);
    if (!rule)
        return 0.0;
    double left = std::max(0.0, contributions), credit = 0.0;
    for (const ContributionTier &t : rule->tiers) {
        const double part = std::min(left, t.size);
        credit += part * t.rate;
        left -= part;
    }
    return std::min(rule->maximum, cents(credit));
}

// Returns 0 for a province with no row, NB included.
double politicalContributionMaximum(Province province)
{
    const PoliticalTiers *rule = rowOf(std::begin(kPoliticalTiers), std::end(kPoliticalTiers), province);
    return rule ? rule->maximum : 0.0;
}

// The income test is strict: a taxable income of exactly 24,000 does not qualify. Only NS gives
// the credit.
double ageTaxCredit(Province province, bool age65OrOlder, double taxableIncome)
{
    const bool eligible = province == Province::NS && age65OrOlder && taxableIncome < kNsAgeTaxCreditIncomeLimit;
    return eligible ? kNsAgeTaxCredit : 0.0;
}

double refundableVolunteerCredit428(Province province)
{
    return province == Province::PE ? kPeVolunteerCredit : 0.0;
}

// Each step whose start the income passes overwrites the rate, so the later, higher steps win and
// kSteps must stay in ascending order. For 25,000: ceil(5,000 / 2,500) = 2, giving 0.75 - 0.04 =
// 0.71. For 20,001 the rate is 0.73, and for 45,000 it is 0.59 - 0.02 = 0.57. The 1e-9 keeps an
// exact multiple, such as 25,000, from rounding up one more step through floating error.
double ontarioChildCareRate(double adjustedFamilyIncome)
{
    struct Step
    {
        double from;
        double rateAt;
        double width;
    };
    static constexpr Step kSteps[] = {{20000.0, 0.75, 2500.0}, {40000.0, 0.59, 5000.0}, {60000.0, 0.51, 3600.0}};
    // At exactly 150,000 the last step gives 0.51 - 0.02 * 25 = 0.01. Only incomes above 150,000
    // return 0.
    constexpr double kCeiling = 150000.0;
    const double income = std::max(0.0, adjustedFamilyIncome);
    if (income > kCeiling)
        return 0.0;
    double rate = 0.75;
    for (const Step &s : kSteps)
        if (income > s.from)
            rate = s.rateAt - 0.02 * std::ceil((income - s.from) / s.width - 1e-9);
    // The floor at zero keeps the result from ever going below 0.
    return std::max(0.0, rate);
}

double ontarioChildCareCredit(double childCareDeduction, double adjustedFamilyIncome)
{
    return cents(std::max(0.0, childCareDeduction) * ontarioChildCareRate(adjustedFamilyIncome));
}

// The fees are clamped at zero first. NL caps the fees at 2,000, so the credit is at most 348. YT
// applies its rate with no cap. SK is not a rate at all: it pays the fees up to 150 a child, and
// nothing when the family net income is over 60,000 (exactly 60,000 still qualifies).
double activityCredit(Province province, double fees, int children, double familyNetIncome)
{
    const double typed = std::max(0.0, fees);
    switch (province) {
    case Province::NL:
        return cents(std::min(typed, kNlActivityMaxFees) * kNlActivityRate);
    case Province::YT:
        return cents(typed * kYtFitnessRate);
    case Province::SK:
        if (familyNetIncome > kSkActivityIncomeLimit)
            return 0.0;
        // A negative child count is treated as zero children, which gives 0.
        return cents(std::min(typed, kSkActivityPerChild * std::max(0, children)));
    default:
        return 0.0;
    }
}

bool hasActivityCredit(Province province)
{
    return province == Province::NL || province == Province::SK || province == Province::YT;
}

double ontarioFlowThroughCredit(double expenses)
{
    return cents(std::max(0.0, expenses) * kOnFlowThroughRate);
}

// Returns 0 where the province does not type the line.
double heldLineMaximum(Province province, HeldLine line)
{
    for (const HeldMaximum &h : kHeldMaxima)
        if (h.province == province && h.line == line)
            return h.maximum;
    return 0.0;
}

} // namespace tax2024
