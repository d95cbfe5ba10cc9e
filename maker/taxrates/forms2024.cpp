/*
 * Works the arithmetic of single 2024 federal forms and worksheets as free functions that share no
 * state, each taking amounts or a small input struct and returning a figure or a result struct.
 * They read their rates and limits from the forms, federal, payroll and province-rate headers, and
 * most clamp negative inputs to nil before use. Amounts pass through cents at the steps where the
 * form rounds, so results follow its lines. Several functions each give one adjustment of the
 * minimum tax computation, for the caller to combine.
 */
#include "forms2024.h"
#include "federal2024.h"
#include "payroll2024.h"
#include "provincerates2024.h"

#include <algorithm>
#include <cmath>

namespace tax2024 {
namespace forms {

double medicalExpenseSupplement(const MedicalSupplementInput &in)
{
    if (!in.eligible)
        return 0.0;
    // lines 1 to 5: earned income
    const double employment = std::max(0.0, cents(in.employmentIncome - in.employmentDeductions));
    // Negative self-employment income is dropped rather than netted, so it can never pull earned
    // income below the employment part.
    const double earned = cents(employment + std::max(0.0, in.selfEmploymentIncome));
    if (earned < kMedicalSupplementMinEarnings)
        return 0.0;
    // lines 6 to 10: a quarter of the medical and disability supports amounts, at most the maximum
    const double base = cents(std::max(0.0, in.disabilitySupports) + std::max(0.0, in.allowableMedical));
    // Example: 8,000 of supports and medical expenses give 2,000, capped at 1,464.
    const double supplement = std::min(kMedicalSupplementMax, cents(base * kMedicalSupplementRate));
    // lines 11 to 17: reduced by 5 % of adjusted family net income over the base amount
    const double over = std::max(0.0, cents(in.familyNetIncome - kMedicalSupplementThreshold));
    // Example: family net income 40,000 is 7,581 over, so the reduction is 379.05 and a 1,464
    // supplement becomes 1,084.95; it reaches nil at 61,699.
    const double reduction = cents(over * kMedicalSupplementReductionRate);
    return std::max(0.0, cents(supplement - reduction));
}

double maximumSplitPension(double eligiblePension, int months)
{
    const double half = cents(std::max(0.0, eligiblePension) * kPensionSplitShare);
    // Months are clamped to 0 through 12. Example: 30,000 of eligible pension for 6 months gives
    // 15,000 then 7,500.
    return cents(half * std::max(0, std::min(12, months)) / 12.0);
}

double splitPensionTaxDeducted(double taxDeducted, double splitAmount, double eligiblePension)
{
    // The guard also keeps the division below from dividing by zero.
    if (eligiblePension <= 0.0 || splitAmount <= 0.0 || taxDeducted <= 0.0)
        return 0.0;
    // The split is capped at the eligible pension so the share never passes one. Example: 3,000
    // deducted, 10,000 split of 40,000 gives 750.
    return std::min(taxDeducted, cents(taxDeducted * std::min(splitAmount, eligiblePension) / eligiblePension));
}

PpipResult ppipPremiums(double insurableEmployment, double otherEmployment, double selfEmployment)
{
    PpipResult r;
    const double quebec = std::min(kPpipMaxInsurable, std::max(0.0, insurableEmployment));
    // Other employment only fills what the Quebec insurable earnings leave. Example: 80,000 Quebec
    // and 20,000 other gives 14,000 at 0.494 %, 69.16.
    const double other = std::min(std::max(0.0, otherEmployment), cents(kPpipMaxInsurable - quebec));
    r.employmentPayable = cents(other * kPpipEmployeeRate);
    // Below the minimum only Part A is returned; the self-employed fields stay nil.
    if (selfEmployment < kPpipSelfEmployedMinimum)
        return r;
    // Room left after both employment amounts, never negative since those two together stay within
    // the maximum.
    r.selfEmployedInsurable = std::min(selfEmployment, cents(kPpipMaxInsurable - quebec - other));
    r.selfEmployedPremiums = cents(r.selfEmployedInsurable * kPpipSelfEmployedRate);
    r.credit = cents(r.selfEmployedInsurable * kPpipEmployeeRate);
    // Example: 10,000 insurable gives premiums 87.80, credit 49.40 and deduction 38.40.
    r.deduction = cents(r.selfEmployedPremiums - r.credit);
    return r;
}

double dividendGrossUp(double taxableEligible, double taxableOther)
{
    const double eligible = std::max(0.0, taxableEligible);
    const double other = std::max(0.0, taxableOther);
    // The taxable amount is actual times (1 + gross-up), so gross-up times taxable over (1 +
    // gross-up) recovers it; 1,380 of taxable eligible dividends give 380.
    return cents(cents(eligible * fed::kEligibleGrossUp / (1.0 + fed::kEligibleGrossUp))
                 + cents(other * fed::kOtherGrossUp / (1.0 + fed::kOtherGrossUp)));
}

double exemptGainsAdjustment(double gainsDeductions)
{
    const double deductions = std::max(0.0, gainsDeductions);
    const double gains = cents(deductions / kRegularGainsInclusion);
    // Example: a 10,000 deduction means 20,000 of gains; less 10,000 and less 6,000 kept leaves
    // 4,000.
    return cents(gains - deductions - cents(gains * kAmtExemptGainsInclusion));
}

double disallowedDeductions(double halvedDeductions)
{
    return cents(std::max(0.0, halvedDeductions) * kAmtDisallowedShare);
}

double donatedSecuritiesGains(double zeroInclusionGains)
{
    return cents(std::max(0.0, zeroInclusionGains) * kAmtDonatedGainsInclusion);
}

double securityOptionsAddBack(double deductions24900)
{
    return cents(std::max(0.0, deductions24900));
}

double minimumTaxCredits(double credits33800, double donations34900, double political41000)
{
    // The political contribution credit counts whole, unscaled.
    return cents(cents(std::max(0.0, credits33800) * kAmtCreditShare)
                 + cents(std::max(0.0, donations34900) * kAmtDonationShare) + std::max(0.0, political41000));
}

double clergyResidenceDeduction(const ClergyResidenceInput &in)
{
    const double remuneration = std::max(0.0, in.remuneration);
    const double provided = std::max(0.0, in.providedResidence);
    const int months = std::max(0, std::min(12, in.months));
    const double monthly = std::min(kClergyYearlyAmount, kClergyMonthlyAmount * months);
    const double share = cents(remuneration * kClergyRemunerationShare);
    // Only the monthly figure is capped at 10,000; the third of remuneration is not. Example: 8
    // months and 30,000 remuneration give limit 10,000.
    const double limit = std::max(monthly, share);
    const double other = std::min(std::max(0.0, in.housingCost), limit);
    return std::min(remuneration, cents(provided + other));
}

double overseasEmploymentCredit(double overseasIncome, double netIncome, double basicFederalTax)
{
    // Guards the division by net income; with a nil specified percentage the credit is always nil.
    if (netIncome <= 0.0 || basicFederalTax <= 0.0)
        return 0.0;
    const double qualifying =
        cents(kOverseasSpecifiedPercentage * std::min(kOverseasIncomeMax, std::max(0.0, overseasIncome)));
    return std::min(basicFederalTax, cents(basicFederalTax * std::min(qualifying, netIncome) / netIncome));
}

BusinessTransferResult businessTransferDeduction(const BusinessTransferInput &in)
{
    BusinessTransferResult r;
    const double rate = std::max(0.0, std::min(1.0, in.inclusionRate));
    r.taxableQualifyingGain = cents(std::max(0.0, in.qualifyingGain) * rate);
    // A share below 0.01, nil or negative included, means the whole exemption; any larger share is
    // capped at it.
    const double share = in.exemptionShare >= 0.01 ? std::min(in.exemptionShare, kBusinessTransferExemption)
                                                   : kBusinessTransferExemption;
    r.exemptionLimit = cents(share * rate);
    const double available = std::max(0.0, in.netTaxableGains);
    r.deduction = std::min({r.taxableQualifyingGain, r.exemptionLimit, cents(available)});
    return r;
}

bool retroactivePaymentQualifies(double principalTotal)
{
    // The threshold is inclusive: exactly 3,000 qualifies.
    return cents(principalTotal) >= kRetroactivePaymentMinimum;
}

double fuelChargeFarmCredit(double eligibleExpenses, int province)
{
    // the program's numbers of BC, NT, NU, QC and YT: no fuel charge proceeds returned there
    constexpr int kOutside[] = {2, 6, 8, 11, 13};
    for (int p : kOutside)
        if (province == p)
            return 0.0;
    // Inclusive minimum: 25,000 of expenses earns 57.25.
    if (eligibleExpenses < kFuelChargeFarmMinimumExpenses)
        return 0.0;
    return cents(eligibleExpenses * kFuelChargeFarmRate);
}

SelfEmployedEiResult selfEmployedEiPremiums(double eligibleEarnings, double insurableEmployment,
                                            double premiumsDeducted, bool quebec)
{
    SelfEmployedEiResult r;
    const double maxPremium = quebec ? payroll::kEiMaxPremiumQuebec : payroll::kEiMaxPremium;
    // Once the T4 premiums reach the maximum, every result field stays nil.
    if (premiumsDeducted >= maxPremium)
        return r;
    r.insurableLeft = std::max(0.0, cents(payroll::kEiMaxInsurable - std::max(0.0, insurableEmployment)));
    r.earnings = std::min(std::max(0.0, eligibleEarnings), r.insurableLeft);
    const double rate = quebec ? payroll::kEiRateQuebec : payroll::kEiRate;
    // Premiums are capped at the maximum as well as by the remaining insurable earnings.
    r.premiums = std::min(maxPremium, cents(r.earnings * rate));
    return r;
}

double epspProvincialRate(int province)
{
    // Quebec returns nil before any lookup.
    if (province == int(Province::QC))
        return 0.0;
    const ProvinceRates *p = provinceRates(province);
    // An unknown province or one without brackets falls back to the rate for no province.
    if (!p || p->bracketCount <= 0)
        return kEpspNoProvinceRate;
    double surtaxes = 0.0;
    for (int i = 0; i < p->surtaxCount; ++i)
        surtaxes += p->surtax[i].rate;
    // The last bracket is taken as the highest; the surtax rates are summed and scale it. Example:
    // 0.13 with surtaxes 0.2 and 0.36 gives 0.2028.
    const double top = p->brackets[p->bracketCount - 1].rate * (1.0 + surtaxes);
    return std::round(top * 10000.0) / 10000.0;
}

double foreignPlanDeductionLimit(double residentCompensation)
{
    // The right-hand limit works out to 16,245.
    return std::min(cents(std::max(0.0, residentCompensation) * kForeignPlanCompensationShare),
                    cents(kMoneyPurchaseLimit * kForeignPlanLimitShare));
}

double foreignSocialSecurityRoom(double earnings, double cppClaimed)
{
    const double pensionable = std::min(std::max(0.0, earnings), payroll::kYmpe);
    const double required = std::max(0.0, cents((pensionable - payroll::kBasicExemption) * (payroll::kCppBaseRate + payroll::kFirstAdditionalRate)));
    // Earnings at or below the basic exemption give a nil requirement, so the room is nil.
    return std::max(0.0, cents(required - std::max(0.0, cppClaimed)));
}

double mealsAndLodgingClaim(double meals, bool longHaulDriver, double lodging, double reimbursed)
{
    const double share = longHaulDriver ? kLongHaulMealsShare : kTransportMealsShare;
    // Only meals are scaled. Example: 1,000 of long-haul meals give 800, plus 500 lodging; less
    // 300 reimbursed leaves 1,000.
    const double claim = cents(std::max(0.0, meals) * share) + std::max(0.0, lodging);
    return std::max(0.0, cents(claim - std::max(0.0, reimbursed)));
}

} // namespace forms
} // namespace tax2024
