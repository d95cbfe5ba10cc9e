/*
 * Federal 2024 amounts of the return: tax on the brackets, the non-refundable credit amounts, the
 * donation and dividend credits, the Quebec abatement and the OAS recovery. Each function works
 * only from its arguments and the fed constants, and most round to the cent with cents and keep
 * results from going below 0. Two build on others: the spouse or eligible dependant amount starts
 * from the basic personal amount, and the caregiver top-up from the infirm dependant amount.
 */
#include "federal2024.h"

#include <algorithm>

namespace tax2024 {
namespace fed {
// Each pair is read as the income where a bracket starts and its rate, in rising order.
const Bracket kBrackets[kBracketCount] = {
    {0.0, 0.15}, {55867.0, 0.205}, {111733.0, 0.26}, {173205.0, 0.29}, {246752.0, 0.33},
};
} // namespace fed

double federalTaxOnIncome(double taxableIncome)
{
    return taxOnBrackets(fed::kBrackets, fed::kBracketCount, taxableIncome);
}

double federalBasicPersonalAmount(double netIncome)
{
    if (netIncome <= fed::kBpaPhaseOutStart)
        return fed::kBpaMax;
    if (netIncome >= fed::kBpaPhaseOutEnd)
        return fed::kBpaMin;
    const double extra = fed::kBpaMax - fed::kBpaMin;
    // The amount falls in a straight line: a net income halfway between the start and the end
    // gives a share of 0.5 and an amount halfway between the maximum and the minimum.
    const double share = (netIncome - fed::kBpaPhaseOutStart) / (fed::kBpaPhaseOutEnd - fed::kBpaPhaseOutStart);
    return cents(fed::kBpaMax - extra * share);
}

double federalAgeAmount(double netIncome)
{
    // The reduction is rounded before it is subtracted, and the amount stops at 0.
    const double reduction = cents(std::max(0.0, netIncome - fed::kAgeThreshold) * fed::kAgeReductionRate);
    return std::max(0.0, cents(fed::kAgeAmount - reduction));
}

double federalSpouseOrEligibleDependantAmount(double claimantNetIncome, double dependantNetIncome,
                                              bool dependantInfirm)
{
    double base = federalBasicPersonalAmount(claimantNetIncome);
    if (dependantInfirm)
        base += fed::kCaregiverInfirmAddOn;
    // The dependant's net income reduces the amount dollar for dollar; a negative income counts as
    // 0.
    return std::max(0.0, cents(base - std::max(0.0, dependantNetIncome)));
}

double canadaCaregiverInfirmDependantAmount(double dependantNetIncome)
{
    const double over = std::max(0.0, dependantNetIncome - fed::kCaregiverThreshold);
    return std::max(0.0, cents(fed::kCaregiverAmount - over));
}

double canadaCaregiverTopUp(double dependantNetIncome, double spouseOrDependantAmountClaimed)
{
    // Only what the caregiver amount exceeds the amount already claimed for the same dependant is
    // added.
    return std::max(0.0, cents(canadaCaregiverInfirmDependantAmount(dependantNetIncome) - spouseOrDependantAmountClaimed));
}

double canadaEmploymentAmount(double employmentIncome)
{
    return clampAmount(cents(employmentIncome), 0.0, fed::kCanadaEmploymentAmount);
}

double federalPensionAmount(double eligiblePensionIncome)
{
    return clampAmount(cents(eligiblePensionIncome), 0.0, fed::kPensionAmountMax);
}

double federalDisabilityAmount(bool under18, double careExpensesClaimed)
{
    if (!under18)
        return fed::kDisabilityAmount;
    // Care expenses over the threshold reduce only the supplement, so the result never falls below
    // the base amount.
    const double over = std::max(0.0, careExpensesClaimed - fed::kDisabilitySupplementThreshold);
    return cents(fed::kDisabilityAmount + std::max(0.0, fed::kDisabilitySupplement - over));
}

double labourSponsoredFundsCredit(double netCost)
{
    return std::min(fed::kLabourSponsoredMax, cents(std::max(0.0, netCost) * fed::kLabourSponsoredRate));
}

double trainingCreditLimitMax(int birthYear)
{
    int years = 0;
    for (int year = fed::kTrainingLimitFirstYear; year <= fed::kTrainingLimitLastYear; ++year) {
        const int age = year - birthYear;
        // A birth year of 0 or less counts every year of the range; otherwise only the years whose
        // age (year less birth year) is in range.
        if (birthYear <= 0 || (age >= fed::kTrainingMinAge && age <= fed::kTrainingMaxAge))
            ++years;
    }
    return years * fed::kTrainingLimitYearly;
}

double medicalExpenseThreshold(double netIncome)
{
    return std::min(fed::kMedicalThresholdMax, cents(std::max(0.0, netIncome) * fed::kMedicalRate));
}

DonationCredit federalDonationCredit(double donations, double taxableIncome)
{
    DonationCredit c;
    if (donations <= 0.0)
        return c;
    const double first = std::min(donations, fed::kDonationFirstTier);
    const double rest = donations - first;
    // Only the part of taxable income above the top bracket's start gets the top rate: with 10,000
    // over it and 25,000 of rest, 10,000 goes at the top rate and 15,000 at the middle rate.
    const double topPart = std::min(rest, std::max(0.0, taxableIncome - fed::kTopBracketStart));
    c.firstTier = cents(first * fed::kDonationLowRate);
    c.topTier = cents(topPart * fed::kDonationTopRate);
    c.middleTier = cents((rest - topPart) * fed::kDonationMiddleRate);
    // The total adds the tiers already rounded, so it equals the sum of the parts shown.
    c.total = cents(c.firstTier + c.topTier + c.middleTier);
    return c;
}

double grossUpEligibleDividends(double actualAmount)
{
    return cents(actualAmount * (1.0 + fed::kEligibleGrossUp));
}

double grossUpOtherDividends(double actualAmount)
{
    return cents(actualAmount * (1.0 + fed::kOtherGrossUp));
}

double federalEligibleDividendCredit(double grossedUpEligible)
{
    return cents(std::max(0.0, grossedUpEligible) * fed::kEligibleDividendCreditRate);
}

double federalOtherDividendCredit(double grossedUpOther)
{
    return cents(std::max(0.0, grossedUpOther) * fed::kOtherDividendCreditRate);
}

double quebecAbatement(double basicFederalTax)
{
    return cents(std::max(0.0, basicFederalTax) * fed::kQuebecAbatementRate);
}

double oasRecovery(double netIncomeBeforeAdjustments, double oasReceived)
{
    const double due = cents(std::max(0.0, netIncomeBeforeAdjustments - fed::kOasRecoveryThreshold) * fed::kOasRecoveryRate);
    // The recovery is never more than the OAS received, and 0 when that is negative.
    return std::min(due, std::max(0.0, oasReceived));
}

} // namespace tax2024
