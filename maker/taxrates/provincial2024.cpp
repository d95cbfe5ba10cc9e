/*
 * Works out a province's or territory's 2024 tax from the rate row that provinceRates returns. The
 * steps are tax on the brackets, credit amounts at the lowest rate, donation and dividend credits,
 * surtax, the minimum tax lines, low-income reductions and the Ontario health premium.
 * provincialTax runs the helpers in the form's order, and each one writes its lines into a shared
 * ProvincialResult that later steps read, so the order of calls matters. The public single-figure
 * functions wrap the same helpers and return 0 for a province with no row. The later sections work
 * out the territorial cost-of-living credits and the Manitoba, BC and Ontario 479 credits from
 * constants in their own namespaces.
 */
#include "provincial2024.h"

#include "federal2024.h"
#include "provincialcredits2024.h"

#include <algorithm>

namespace tax2024 {

namespace {
// LIFT figures: 5.05 % of employment income up to 875, less 5 % of net income over 32,500 or, with
// a spouse, of family net income over 65,000; only ontarioLowIncomeIndividualsCredit uses them.
constexpr double kLiftMax = 875.0;
constexpr double kLiftRate = 0.0505;
constexpr double kLiftReductionRate = 0.05;
constexpr double kLiftThresholdSingle = 32500.0;
constexpr double kLiftThresholdFamily = 65000.0;

// The Ontario Health Premium on taxable income: each step rises at its rate
// from `from` until it reaches `cap`.
struct PremiumStep
{
    double from;
    double rate;
    // The premium already reached at `from`; each step's base equals the cap of the step before,
    // so a later step continues the earlier one.
    double base;
    double cap;
};
// Steps must stay in ascending `from` order, because ontarioHealthPremium stops at the first step
// the income does not exceed. Example at 40,000: step one gives min(300, 1,200) = 300, step two
// gives min(450, 300 + 240) = 450, and step three stops the loop, so the premium is 450.
const PremiumStep kHealthPremium[] = {
    {20000.0, 0.06, 0.0, 300.0},   {36000.0, 0.06, 300.0, 450.0}, {48000.0, 0.25, 450.0, 600.0},
    {72000.0, 0.25, 600.0, 750.0}, {200000.0, 0.25, 750.0, 900.0},
};

// Gives the amount less rate times the income over threshold, never below 0; an amount of 0
// (kNone) gives 0. Example with NU's 11,980 over 44,325 at 15 %: an income of 54,325 gives 11,980
// - 1,500 = 10,480.
double incomeTested(const IncomeTestedAmount &a, double income)
{
    if (a.amount <= 0.0)
        return 0.0;
    const double reduction = cents(std::max(0.0, income - a.threshold) * a.rate);
    return std::max(0.0, cents(a.amount - reduction));
}

// FollowsFederal takes the federal income-tested amount on net income, and Supplemented adds the
// income-tested supplement on taxable income to the flat bpa.
double bpaFor(const ProvinceRates &p, double netIncome, double taxableIncome)
{
    switch (p.bpaRule) {
    case BpaRule::FollowsFederal:
        return federalBasicPersonalAmount(netIncome);
    case BpaRule::Supplemented:
        return cents(p.bpa + incomeTested(p.supplement, taxableIncome));
    // Flat, and any rule value not listed, returns the row's flat figure.
    case BpaRule::Flat:
        break;
    }
    return p.bpa;
}

// The age amount is tested on net income and the second amount on taxable income; a row that
// leaves the second one as kNone adds 0.
double ageFor(const ProvinceRates &p, double netIncome, double taxableIncome)
{
    return cents(incomeTested(p.age, netIncome) + incomeTested(p.ageSupplement, taxableIncome));
}

// The lesser of spouseMax and spouseBase less the dependant's income; Nova Scotia
// (Worksheet NS428) adds the supplement less the dependant's whole income.
double spouseFor(const ProvinceRates &p, double claimantNet, double claimantTaxable, double dependantNet)
{
    // A negative dependant income counts as 0, so it cannot lift the amount above spouseBase.
    const double income = std::max(0.0, dependantNet);
    // Yukon: the federal basic personal amount for the claimant's net income less the dependant's
    // income, kept between 0 and that amount.
    if (p.bpaRule == BpaRule::FollowsFederal) {
        const double bpa = federalBasicPersonalAmount(claimantNet);
        return clampAmount(cents(bpa - income), 0.0, bpa);
    }
    // Example with spouseBase 11,000 and spouseMax 10,000: a dependant income of 500 gives 10,500,
    // clamped to 10,000, and an income of 2,000 gives 9,000.
    const double base = clampAmount(cents(p.spouseBase - income), 0.0, p.spouseMax);
    if (p.bpaRule != BpaRule::Supplemented)
        return base;
    // Nova Scotia: the supplement is tested on the claimant's taxable income and then reduced by
    // the dependant's whole income, not below 0. A supplement of 3,000 with an income of 1,000
    // adds 2,000.
    const double supplement = incomeTested(p.supplement, claimantTaxable);
    return cents(base + std::max(0.0, cents(supplement - income)));
}

// Takes the first fed::kDonationFirstTier at the low rate and the rest at the high rate. Where the
// row sets a top rate (BC), the part of the rest up to the taxable income over topThreshold goes
// at the top rate instead. With 5,000 over the tier and taxable income 2,000 over the threshold,
// 2,000 goes at top and 3,000 at high. Each part is rounded before the sum.
double donationFor(const ProvinceRates &p, double donations, double taxableIncome)
{
    if (donations <= 0.0)
        return 0.0;
    const double first = std::min(donations, fed::kDonationFirstTier);
    const double rest = donations - first;
    double topPart = 0.0;
    if (p.donations.top > 0.0)
        topPart = std::min(rest, std::max(0.0, taxableIncome - p.donations.topThreshold));
    return cents(cents(first * p.donations.low) + cents(topPart * p.donations.top) +
                 cents((rest - topPart) * p.donations.high));
}

// Applies each rate to the grossed-up dividends, counting negative amounts as 0.
double dividendFor(const ProvinceRates &p, double eligible, double other)
{
    return cents(cents(std::max(0.0, eligible) * p.dividendEligibleRate) +
                 cents(std::max(0.0, other) * p.dividendOtherRate));
}

// The tiers add up: each one charges its rate on the tax over its own threshold. With ON's 20 %
// over 5,554 and 36 % over 7,108, a tax of 8,000 gives 489.20 + 321.12 = 810.32.
double surtaxFor(const ProvinceRates &p, double taxAfterCredits)
{
    double surtax = 0.0;
    for (int i = 0; i < p.surtaxCount; ++i)
        surtax += cents(std::max(0.0, taxAfterCredits - p.surtax[i].threshold) * p.surtax[i].rate);
    return cents(surtax);
}

// MB428-A: each spouse works his or her own benefit: the basic amount; as much again for a
// spouse (58120) or eligible dependant (58160) claimed, for being 65 or older, and for a
// spouse claimed on 58120 who is 65 or older; the disability part for such a spouse who is
// disabled, for each disability amount claimed (58440, 58480) and for each dependent child;
// less 9 % of the filer's own net income; credited at the lowest rate.
double manitobaFamilyTaxBenefit(const ProvinceRates &p, const ProvincialInput &in, double spouseAmount)
{
    const LowIncomeReduction &r = p.lowIncome;
    // One cent or more on 58120 or 58160 counts as a claim, whether for a spouse or an eligible
    // dependant; the spouse-only parts also need claimsSpouseAmount.
    const bool claimed = spouseAmount >= 0.01; // an amount on 58120 or 58160
    const bool spouseClaimed = claimed && in.claimsSpouseAmount;
    // From 1 to 4 basic parts: the filer, the claim, the filer at 65 or older, and a claimed
    // spouse at 65 or older.
    const int basics = 1 + (claimed ? 1 : 0) + (in.age65OrOlder ? 1 : 0) +
                       (spouseClaimed && in.spouseAge65OrOlder ? 1 : 0);
    const int disabilityParts = std::max(0, in.disabilityClaims) + (spouseClaimed && in.spouseDisabled ? 1 : 0);
    // Example: filer and claimed spouse both 65 or older, one child, net income 30,000. This gives
    // 4 × 2,065 + 2,752 = 11,012, less 2,700 = 8,312, and at 10.8 % a benefit of 897.70.
    const double amount = r.self * basics + r.disability * disabilityParts + r.perDependant * std::max(0, in.dependants);
    const double base = std::max(0.0, cents(amount - cents(std::max(0.0, in.netIncome) * r.rate)));
    return cents(base * p.lowestRate);
}

// The reduction available before it is limited to the tax.
double lowIncomeFor(const ProvinceRates &p, const ProvincialInput &in, double taxAfterSurtax, double spouseAmount)
{
    const LowIncomeReduction &r = p.lowIncome;
    // An eligible dependant claim counts as a family here even without a spouse, but familyIncome
    // then holds the filer's income only.
    const bool withSpouse = in.hasSpouse || in.claimsSpouseOrEligibleDependant;
    const double familyIncome = in.netIncome + (in.hasSpouse ? in.spouseNetIncome : 0.0);
    const int children = std::max(0, in.dependants);
    switch (r.rule) {
    case LowIncomeRule::None:
        return 0.0;
    case LowIncomeRule::Ontario:
        return ontarioTaxReduction(taxAfterSurtax, children);
    case LowIncomeRule::Individual: {
        const double reduction = cents(std::max(0.0, in.netIncome - r.threshold) * r.rate);
        return std::max(0.0, cents(r.self - reduction));
    }
    case LowIncomeRule::Family: {
        // With a spouse, only the spouse marked as claimant gets the reduction; the other gets 0
        // here and may take the claimant's unused part in lowIncomeLines.
        if (in.hasSpouse && !in.familyReductionClaimant)
            return 0.0;
        // Only a spouse, not an eligible dependant, adds a senior part.
        const int seniors = (in.age65OrOlder ? 1 : 0) + (in.hasSpouse && in.spouseAge65OrOlder ? 1 : 0);
        const double amount = r.self + (withSpouse ? r.spouse : 0.0) + r.perDependant * children + r.senior * seniors;
        // The family threshold applies only where the row sets one above 0; otherwise families use
        // the single threshold too. NL example: 974 + 544 = 1,518 with family income 45,000 gives
        // 1,518 - 871.84 = 646.16.
        const double threshold = withSpouse && r.familyThreshold > 0.0 ? r.familyThreshold : r.threshold;
        const double reduction = cents(std::max(0.0, familyIncome - threshold) * r.rate);
        return std::max(0.0, cents(amount - reduction));
    }
    case LowIncomeRule::ManitobaFamily:
        return manitobaFamilyTaxBenefit(p, in, spouseAmount);
    }
    // Reached only for a rule value outside the listed cases.
    return 0.0;
}
// The province's share of the federal minimum tax carryover (line 61540), up to the tax it
// reduces.
double carryoverFor(const ProvincialInput &in, double tax)
{
    const double factor = provincialMinimumTaxFactor(in.province);
    // The province's share of the carryover, never negative and never more than the tax it comes
    // off.
    return std::min(std::max(0.0, tax), cents(std::max(0.0, in.federalMinimumTaxCarryover) * factor));
}

// The minimum tax lines: the carryover comes off the tax after the dividend credit (where the
// province has a surtax it came off before the surtax: surtaxLines); the province's share of the
// federal minimum tax excess is added (in Ontario with the surtax that the additional tax brings
// on the tax the surtax is worked on).
double minimumTaxLines(const ProvinceRates &p, const ProvincialInput &in, double tax, ProvincialResult &r)
{
    const double factor = provincialMinimumTaxFactor(p.province);
    // Without a surtax the carryover comes off here, after the dividend credit; with a surtax,
    // surtaxLines already took it and set r.minimumTaxCarryover.
    if (p.surtaxCount == 0) {
        r.minimumTaxCarryover = carryoverFor(in, tax);
        tax = cents(tax - r.minimumTaxCarryover);
    }
    r.additionalMinimumTax = cents(std::max(0.0, in.federalMinimumTaxExcess) * factor);
    // With a surtax, the additional tax also raises the surtax base, so the surtax it brings is
    // folded in. Example: base 8,000 with surtax 810.32 and additional tax 100: the surtax on
    // 8,100 is 866.32, so the additional tax becomes 100 + 56 = 156. This needs r.surtax and
    // r.taxAfterCredits from the earlier steps.
    if (r.additionalMinimumTax > 0.0 && p.surtaxCount > 0) {
        const double surtaxBase = cents(r.taxAfterCredits - r.minimumTaxCarryover);
        r.additionalMinimumTax =
            cents(r.additionalMinimumTax + surtaxFor(p, surtaxBase + r.additionalMinimumTax) - r.surtax);
    }
    return cents(tax + r.additionalMinimumTax);
}

// The surtax (ON428): worked on the tax after the non-refundable credits less the minimum tax
// carryover, which the form takes off first; the tax after the surtax and the dividend credit.
double surtaxLines(const ProvinceRates &p, const ProvincialInput &in, ProvincialResult &r)
{
    // Only provinces with a surtax take the carryover here; for the others the surtax is 0, and
    // this returns the tax after credits less the dividend credit.
    r.minimumTaxCarryover = p.surtaxCount > 0 ? carryoverFor(in, r.taxAfterCredits) : 0.0;
    const double base = cents(r.taxAfterCredits - r.minimumTaxCarryover);
    r.surtax = surtaxFor(p, base);
    // The dividend credit cannot take the tax below 0.
    return std::max(0.0, cents(base + r.surtax - r.dividendCredit));
}

// Part B: the credit amounts at the lowest rate, the donation and dividend credits.
void creditLines(const ProvinceRates &p, const ProvincialInput &in, ProvincialResult &r)
{
    // The residence share, clamped to 0..1, prorates the basic, age, senior supplement and spouse
    // amounts; the pension, employment, child and passed-in amounts are not prorated.
    const double share = std::min(1.0, std::max(0.0, in.residenceShare));
    r.basicPersonalAmount = cents(bpaFor(p, in.netIncome, in.taxableIncome) * share);
    // Below 65 the age amount and senior supplement keep the result's default values.
    if (in.age65OrOlder) {
        r.ageAmount = cents(ageFor(p, in.netIncome, in.taxableIncome) * share);
        r.seniorSupplement = cents(p.seniorSupplement * share);
    }
    if (in.claimsSpouseOrEligibleDependant) // Yukon copies the federal line, prorated already
        r.spouseAmount = p.bpaRule == BpaRule::FollowsFederal
                             ? std::max(0.0, in.federalSpouseAmount)
                             : cents(spouseFor(p, in.netIncome, in.taxableIncome, in.dependantNetIncome) * share);
    // Negative incomes give 0; each amount is capped at the row's maximum.
    r.pensionAmount = clampAmount(cents(in.eligiblePensionIncome), 0.0, p.pensionMax);
    r.employmentAmount = clampAmount(cents(in.employmentIncome), 0.0, p.employmentAmount);
    r.childAmount = cents(p.childAmount * std::max(0, in.dependants));
    r.creditAmounts = cents(r.basicPersonalAmount + r.ageAmount + r.seniorSupplement + r.spouseAmount +
                            r.pensionAmount + r.employmentAmount + r.childAmount + in.cppEiAmounts +
                            in.otherCreditAmounts);
    // Only the credit amounts go at the lowest rate. The dividend credit stays outside
    // nonRefundableCredits and comes off later in surtaxLines.
    r.creditsAtLowestRate = cents(r.creditAmounts * p.lowestRate);
    r.donationCredit = donationFor(p, in.donations, in.taxableIncome);
    r.nonRefundableCredits = cents(r.creditsAtLowestRate + r.donationCredit);
    r.dividendCredit = dividendFor(p, in.eligibleDividendsGrossedUp, in.otherDividendsGrossedUp);
}

// The tax on income and on split income less the non-refundable credits, which cannot
// take the tax below the tax on split income.
double taxAfterCredits(const ProvincialInput &in, ProvincialResult &r)
{
    // The tax on split income is looked up only when there is a positive split income.
    r.splitIncomeTax = in.splitIncome > 0.0 ? provincialTaxOnSplitIncome(in.province, in.splitIncome) : 0.0;
    const double after = std::max(0.0, cents(r.taxOnIncome + r.splitIncomeTax - r.nonRefundableCredits));
    // Example: tax 2,000, split income tax 500, credits 3,000: after is 0, so the result is 500.
    return std::max(after, r.splitIncomeTax);
}

// The low-income reductions: the province's own, then (NB, NL, PE) the part the spouse
// could not use; Ontario's LIFT credit.
double lowIncomeLines(const ProvinceRates &p, const ProvincialInput &in, double tax, ProvincialResult &r)
{
    // a person who pays the Ontario additional tax for minimum tax purposes gets no Ontario tax reduction
    const bool noReduction = p.lowIncome.rule == LowIncomeRule::Ontario && r.additionalMinimumTax > 0.0;
    // The tax passed in is the tax after the minimum tax lines, and it is what the Ontario
    // reduction is worked on.
    const double available = noReduction ? 0.0 : lowIncomeFor(p, in, tax, r.spouseAmount);
    // The reduction used is limited to the tax; the rest of the available amount is left for the
    // spouse transfer below.
    r.lowIncomeReduction = std::min(tax, available);
    tax = cents(tax - r.lowIncomeReduction);
    if (p.lowIncome.spouseTransfer) {
        // The unused part goes into the result for the other spouse's return. Only the
        // non-claimant spouse applies the spouseUnusedReduction given in the input, limited to the
        // tax left.
        r.lowIncomeUnused = cents(available - r.lowIncomeReduction);
        if (in.hasSpouse && !in.familyReductionClaimant)
            r.spouseLowIncomeReduction = std::min(tax, std::max(0.0, cents(in.spouseUnusedReduction)));
        // When the line above is not taken, this subtracts the result's default value for
        // spouseLowIncomeReduction.
        tax = cents(tax - r.spouseLowIncomeReduction);
    }
    // The LIFT credit comes off last and is limited to the tax left after the other reductions.
    if (p.lowIncomeIndividuals) {
        r.lowIncomeCredit = std::min(tax, ontarioLowIncomeIndividualsCredit(in.employmentIncome, in.netIncome,
                                                                            in.hasSpouse, in.spouseNetIncome));
        tax = cents(tax - r.lowIncomeCredit);
    }
    return tax;
}
} // namespace

// Fills in only the tax on income and the Part B lines, with no surtax, minimum tax or reductions;
// a province with no row gives a default result.
ProvincialResult provincialCreditAmounts(const ProvincialInput &in)
{
    ProvincialResult r;
    if (const ProvinceRates *p = provinceRates(in.province)) {
        r.taxOnIncome = taxOnBrackets(p->brackets, p->bracketCount, in.taxableIncome);
        creditLines(*p, in, r);
    }
    return r;
}

ProvincialResult provincialTax(const ProvincialInput &in)
{
    ProvincialResult r;
    const ProvinceRates *rates = provinceRates(in.province);
    if (!rates)
        return r;
    const ProvinceRates &p = *rates;

    r.taxOnIncome = taxOnBrackets(p.brackets, p.bracketCount, in.taxableIncome);
    creditLines(p, in, r);

    // the form's order: the surtax on the tax after the non-refundable credits and the
    // minimum tax carryover, then the dividend credit, then the low-income reduction (ON428 Part C)
    r.taxAfterCredits = taxAfterCredits(in, r);
    // The order matters: surtaxLines sets the carryover and surtax that minimumTaxLines reads, and
    // lowIncomeLines reads additionalMinimumTax.
    double tax = surtaxLines(p, in, r);
    tax = minimumTaxLines(p, in, tax, r);
    tax = lowIncomeLines(p, in, tax, r);
    // The health premium is added after all reductions, so none of them can reduce it.
    if (p.healthPremium)
        r.healthPremium = ontarioHealthPremium(in.taxableIncome);
    r.netTax = cents(tax + r.healthPremium);
    return r;
}

// Each of these wrappers runs the same helper as provincialTax on the province's row and returns 0
// when there is no row.
double provincialTaxOnIncome(Province province, double taxableIncome)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? taxOnBrackets(p->brackets, p->bracketCount, taxableIncome) : 0.0;
}

double provincialBasicPersonalAmount(Province province, double netIncome, double taxableIncome)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? bpaFor(*p, netIncome, taxableIncome) : 0.0;
}

double provincialAgeAmount(Province province, double netIncome, double taxableIncome)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? ageFor(*p, netIncome, taxableIncome) : 0.0;
}

double provincialSpouseAmount(Province province, double claimantNetIncome, double claimantTaxableIncome,
                              double dependantNetIncome)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? spouseFor(*p, claimantNetIncome, claimantTaxableIncome, dependantNetIncome) : 0.0;
}

double provincialPensionAmount(Province province, double eligiblePensionIncome)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? clampAmount(cents(eligiblePensionIncome), 0.0, p->pensionMax) : 0.0;
}

double provincialDonationCredit(Province province, double donations, double taxableIncome)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? donationFor(*p, donations, taxableIncome) : 0.0;
}

double provincialDividendCredit(Province province, double eligibleGrossedUp, double otherGrossedUp)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? dividendFor(*p, eligibleGrossedUp, otherGrossedUp) : 0.0;
}

double provincialSurtax(Province province, double taxAfterCredits)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? surtaxFor(*p, taxAfterCredits) : 0.0;
}

double provincialDisabilityAmount(Province province)
{
    const ProvinceRates *p = provinceRates(province);
    return p ? p->disabilityAmount : 0.0;
}

// The amount less the care expenses over the threshold, not below 0. Provinces not listed (MB, NU,
// SK) get 0. ON example: care expenses of 4,000 give 5,843 - 578 = 5,265.
double provincialDisabilitySupplement(Province province, double careExpensesClaimed)
{
    struct Supplement { Province province; double amount; double threshold; };
    // the NL (2,920) and NS (2,346) thresholds from one source each; YT follows the federal figures;
    // AB's and NT's are their 2022 worksheets' indexed to 2024 (derived)
    static constexpr Supplement kSupplement[] = {
        {Province::AB, 12669.0, 3455.0}, {Province::BC, 5505.0, 3196.0}, {Province::NB, 5686.0, 3330.0},
        {Province::NL, 3435.0, 2920.0},  {Province::NS, 3449.0, 2346.0}, {Province::ON, 5843.0, 3422.0},
        {Province::PE, 4019.0, 2354.0},  {Province::NT, 5758.0, 3373.0},
        {Province::YT, fed::kDisabilitySupplement, fed::kDisabilitySupplementThreshold}};
    for (const Supplement &s : kSupplement) {
        if (s.province != province)
            continue;
        return std::max(0.0, cents(s.amount - std::max(0.0, careExpensesClaimed - s.threshold)));
    }
    return 0.0;
}

double provincialMedicalThreshold(Province province, double netIncome)
{
    const ProvinceRates *p = provinceRates(province);
    if (!p)
        return 0.0;
    // The lesser of the row's maximum and net income (negative taken as 0) times the federal rate.
    return std::min(p->medicalThresholdMax, cents(std::max(0.0, netIncome) * fed::kMedicalRate));
}

namespace {
// The taxable income whose tax on the brackets is `tax`.
double incomeForTax(const ProvinceRates &p, double tax)
{
    // Inverts the bracket tax: it adds up the tax of each full band until the target falls inside
    // one, then solves within that band. Past the last bracket it uses the top rate. For AB, a tax
    // of 1,000 falls in the first band (14,826.90) and gives 10,000. The rates must be above 0.
    double below = 0.0;
    for (int i = 0; i + 1 < p.bracketCount; ++i) {
        const double band = (p.brackets[i + 1].lower - p.brackets[i].lower) * p.brackets[i].rate;
        if (below + band >= tax)
            return p.brackets[i].lower + (tax - below) / p.brackets[i].rate;
        below += band;
    }
    const Bracket &top = p.brackets[p.bracketCount - 1];
    return top.lower + (tax - below) / top.rate;
}
} // namespace

std::vector<double> provincialIncomeThresholds(Province province)
{
    std::vector<double> amounts;
    const ProvinceRates *p = provinceRates(province);
    if (!p)
        return amounts;
    for (int i = 1; i < p->bracketCount; ++i)
        amounts.push_back(p->brackets[i].lower);
    // The surtax thresholds apply to tax after credits, so the flat basic credit is added first.
    // For ON, 5,554 + 626.15 = 6,180.15 of bracket tax gives a taxable income of about 90,595.
    const double basicCredit = cents(p->bpa * p->lowestRate);
    for (int i = 0; i < p->surtaxCount; ++i)
        amounts.push_back(cents(incomeForTax(*p, p->surtax[i].threshold + basicCredit)));
    // For each premium step, records where it starts and where it reaches its cap, for example
    // 20,000 and 20,000 + 300 / 0.06 = 25,000.
    if (p->healthPremium)
        for (const PremiumStep &s : kHealthPremium) {
            amounts.push_back(s.from);
            amounts.push_back(cents(s.from + (s.cap - s.base) / s.rate));
        }
    return amounts;
}

double ontarioSurtax(double ontarioTaxAfterCredits)
{
    return provincialSurtax(Province::ON, ontarioTaxAfterCredits);
}

// Each step passed replaces the premium, which is safe because base carries the earlier cap. An
// income exactly at `from` keeps the previous step's value.
double ontarioHealthPremium(double taxableIncome)
{
    double premium = 0.0;
    for (const PremiumStep &s : kHealthPremium) {
        if (taxableIncome <= s.from)
            break;
        premium = std::min(s.cap, s.base + (taxableIncome - s.from) * s.rate);
    }
    return cents(premium);
}

double ontarioTaxReduction(double ontarioTaxAfterSurtax, int dependants)
{
    // Reads ON's row: twice the basic plus per-dependant amounts, less the tax, kept between 0 and
    // the tax. With two dependants the claim is 2,688; a tax of 1,000 gives 1,000 and a tax of
    // 2,000 gives 688.
    const LowIncomeReduction &r = provinceRates(Province::ON)->lowIncome;
    const double claim = cents(2.0 * (r.self + r.perDependant * std::max(0, dependants)));
    const double tax = std::max(0.0, ontarioTaxAfterSurtax);
    return clampAmount(cents(claim - tax), 0.0, tax);
}

double ontarioLowIncomeIndividualsCredit(double employmentIncome, double netIncome, bool hasSpouse,
                                         double spouseNetIncome)
{
    // Example: employment income 20,000 gives 1,010, capped at 875; net income 35,000 takes off
    // 125, leaving 750. With a spouse, the larger of the single and family reductions applies.
    const double earned = std::min(kLiftMax, cents(std::max(0.0, employmentIncome) * kLiftRate));
    double reduction = cents(std::max(0.0, netIncome - kLiftThresholdSingle) * kLiftReductionRate);
    if (hasSpouse) {
        const double family = netIncome + spouseNetIncome;
        reduction = std::max(reduction, cents(std::max(0.0, family - kLiftThresholdFamily) * kLiftReductionRate));
    }
    return std::max(0.0, cents(earned - reduction));
}

double bcTaxReduction(double netIncome)
{
    // BC: 547 less 3.56 % of net income over 24,338; a net income of 30,000 gives 547 - 201.57 =
    // 345.43.
    const LowIncomeReduction &r = provinceRates(Province::BC)->lowIncome;
    const double reduction = cents(std::max(0.0, netIncome - r.threshold) * r.rate);
    return std::max(0.0, cents(r.self - reduction));
}

} // namespace tax2024

// ==== Territorial cost-of-living tax credits (line 47900) ===================
namespace tax2024 {

double costOfLivingAdjustedNetIncome(double line23600, double line11700, double line12500, double line21300)
{
    return std::max(0.0, cents(line23600 - line11700 - line12500 + line21300));
}

double territorialCostOfLivingCredit(Province province, double adjustedNetIncome)
{
    namespace col = costofliving;
    const double income = std::max(0.0, adjustedNetIncome);
    // NT works in three bands, each continuing from the base at its start, capped at kNtMax; NU
    // applies one rate up to kNuMax; any other province gets 0.
    switch (province) {
    case Province::NT: {
        double credit = 0.0;
        if (income <= col::kNtFirstBand)
            credit = cents(income * col::kNtFirstRate);
        else if (income <= col::kNtSecondBand)
            credit = cents(col::kNtSecondBase + cents((income - col::kNtFirstBand) * col::kNtSecondRate));
        else
            credit = cents(col::kNtThirdBase + cents((income - col::kNtSecondBand) * col::kNtThirdRate));
        return std::min(col::kNtMax, credit);
    }
    case Province::NU:
        return std::min(col::kNuMax, cents(income * col::kNuRate));
    default:
        return 0.0;
    }
}

double northwestTerritoriesSupplement(bool hasSpouse, double ownBasicCredit, double spouseBasicCredit)
{
    namespace col = costofliving;
    // Tops the basic credit up to one minimum per person (two with a spouse), never below 0.
    const double minimum = col::kNtSupplement * (hasSpouse ? 2 : 1);
    return std::max(0.0, cents(minimum - ownBasicCredit - (hasSpouse ? spouseBasicCredit : 0.0)));
}

double nunavutSingleParentSupplement(double adjustedNetIncome)
{
    namespace col = costofliving;
    // The rate applies only to income over the threshold, capped at kNuSingleParentMax.
    const double over = std::max(0.0, adjustedNetIncome - col::kNuSingleParentThreshold);
    return std::min(col::kNuSingleParentMax, cents(over * col::kNuRate));
}

} // namespace tax2024

// ==== Ontario credits of the ON479 (line 47900) =============================
namespace tax2024 {

double manitobaPersonalTaxCredit(const ManitobaPersonalParts &parts, double familyNetIncome)
{
    namespace mb = manitoba479;
    // Each count, with negatives taken as 0, times its amount, less the reduction rate on family
    // net income, not below 0.
    const double credit = std::max(0, parts.basic) * mb::kBasicAmount +
                          std::max(0, parts.ageOrDisability) * mb::kAgeOrDisabilityAmount +
                          std::max(0, parts.disabledDependants) * mb::kDisabledDependantAmount +
                          std::max(0, parts.dependentChildren) * mb::kDependentChildAmount;
    return std::max(0.0, cents(credit - cents(std::max(0.0, familyNetIncome) * mb::kReductionRate)));
}

double manitobaRentersCredit(int months, bool age65OrOlder)
{
    namespace mb = manitoba479;
    // Months are clamped to 0..kMonthsInYear and prorate the yearly maximum, which is raised at 65
    // or older.
    const int rented = std::min(std::max(0, months), mb::kMonthsInYear);
    const double yearly = mb::kRentersMax + (age65OrOlder ? mb::kRentersSeniorMax : 0.0);
    return cents(yearly * rented / mb::kMonthsInYear);
}

ManitobaSchoolTaxLines manitobaSchoolTaxLines(double schoolTaxes, double advance, double seniorsRebate, bool age55OrOlder,
                                              double familyNetIncome)
{
    namespace mb = manitoba479;
    ManitobaSchoolTaxLines l;
    const double received = std::max(0.0, advance);
    // The total counts the advance already received along with the taxes paid, so the advance then
    // comes off the claimed education credit.
    l.total = cents(std::max(0.0, schoolTaxes) + received);
    l.share = cents(l.total * mb::kSchoolTaxShare);
    l.educationCredit = std::min(l.share, mb::kEducationPropertyBasicCredit);
    l.educationCreditClaimed = std::max(0.0, cents(l.educationCredit - received));
    // Only at 55 or older with school taxes: the base is reduced by family income over
    // kSchoolTaxCreditBase. The credit is the lesser of that base and the share left after the
    // education credit and the seniors rebate.
    if (age55OrOlder && l.total > 0.0) {
        const double over = std::max(0.0, familyNetIncome - mb::kSchoolTaxCreditBase);
        l.schoolTaxBase = std::max(0.0, cents(mb::kSchoolTaxCreditMax - cents(over * mb::kSchoolTaxCreditRate)));
        const double left = cents(l.share - l.educationCredit - std::max(0.0, seniorsRebate));
        l.schoolTaxCredit = std::max(0.0, std::min(l.schoolTaxBase, left));
    }
    return l;
}

double bcSalesTaxCredit(bool hasSpouse, bool family, double adjustedFamilyNetIncome)
{
    namespace bc = bc479;
    // The credit doubles with a spouse, while `family` alone chooses the income threshold.
    const double credit = bc::kSalesTaxCredit * (hasSpouse ? 2 : 1);
    const double over = std::max(0.0, adjustedFamilyNetIncome - (family ? bc::kFamilyThreshold : bc::kSingleThreshold));
    return std::max(0.0, cents(credit - cents(over * bc::kReductionRate)));
}

double bcRentersTaxCredit(double adjustedFamilyNetIncome)
{
    namespace bc = bc479;
    const double over = std::max(0.0, adjustedFamilyNetIncome - bc::kRentersThreshold);
    // The renters credit less the reduction rate on income over its threshold, not below 0.
    return std::max(0.0, cents(bc::kRentersCredit - cents(over * bc::kReductionRate)));
}

double ontarioSeniorsTransitCredit(double eligibleCosts, int age)
{
    namespace on = ontario479;
    // Below the qualifying age the credit is 0; otherwise the costs are clamped to
    // 0..kTransitMaxCosts before the rate applies.
    if (age < on::kTransitAge)
        return 0.0;
    return cents(clampAmount(eligibleCosts, 0.0, on::kTransitMaxCosts) * on::kTransitRate);
}

double ontarioSeniorsCareAtHomeCredit(double medicalExpenses, double familyNetIncome, int age)
{
    namespace on = ontario479;
    if (age < on::kCareAge)
        return 0.0;
    // The rate on medical expenses is capped at kCareMax, then reduced by income over
    // kCareThreshold, not below 0.
    const double credit = std::min(on::kCareMax, cents(std::max(0.0, medicalExpenses) * on::kCareRate));
    const double reduction = cents(std::max(0.0, familyNetIncome - on::kCareThreshold) * on::kCareReductionRate);
    return std::max(0.0, cents(credit - reduction));
}

} // namespace tax2024
