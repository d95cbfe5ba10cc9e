#include "capitalgains2024.h"

#include <algorithm>

namespace tax2024 {
namespace capitalgains {

namespace {
double nonNegative(double v)
{
    return std::max(0.0, v);
}
} // namespace

double reserveShare(int yearsAfterDisposition, bool tenYearReserve)
{
    const int years = std::max(0, yearsAfterDisposition);
    const double step = tenYearReserve ? kTenYearStep : kFiveYearStep;
    // the year of disposition already brings one step into income
    return nonNegative(1.0 - step * (years + 1));
}

double maximumReserve(const ReserveInput &in)
{
    if (in.gain <= 0.0)
        return 0.0;
    double limit = in.gain * reserveShare(in.yearsAfterDisposition, in.tenYearReserve);
    if (in.proceeds > 0.0)
        limit = std::min(limit, in.gain * std::min(1.0, nonNegative(in.amountDue) / in.proceeds));
    if (in.yearsAfterDisposition > 0)
        limit = std::min(limit, nonNegative(in.lastYearReserve));
    return nonNegative(cents(limit));
}

// Step 1 (annual gains limit), Step 2 (cumulative gains limit) and the two periods' limits.
GainsDeductionResult capitalGainsDeduction(const GainsDeductionInput &in)
{
    GainsDeductionResult r;
    // lines 1 to 8: the taxable gains on qualified property, after the reserves
    const double qualified = in.period1Gains + in.period1Reserves + in.period2Gains - in.period2Reserves;
    r.qualifiedTaxableGains = nonNegative(cents(qualified * kInclusionRate));
    // lines 9 to 12: no more than the net taxable gains of the year, the gains of the T3 slips
    // and those a business transfer deduction already covers left out
    const double t3 = nonNegative(cents(in.t3Gains * kInclusionRate));
    const double net = cents(in.taxableGains - t3 - nonNegative(in.businessTransferDeduction));
    r.eligibleGains = nonNegative(std::min(r.qualifiedTaxableGains, net));
    // lines 13 to 18: less the net capital losses that the other gains do not absorb, and the ABIL
    r.nonEligibleGains = nonNegative(cents(in.taxableGains - r.qualifiedTaxableGains));
    const double losses = nonNegative(cents(in.netCapitalLosses - r.nonEligibleGains)) + nonNegative(in.abil);
    r.annualGainsLimit = nonNegative(cents(r.eligibleGains - losses));
    // Step 2: the annual limits to date less the deductions claimed and the CNIL
    const double prior = nonNegative(in.priorDeductions);
    const double priorLimits = std::max(nonNegative(in.priorAnnualGainsLimits), prior);
    r.cumulativeGainsLimit = nonNegative(cents(priorLimits + r.annualGainsLimit - prior - nonNegative(in.cnil)));
    // the periods' limits: the gains of each period at most what its limit leaves
    const double period1 = nonNegative(cents((in.period1Gains + in.period1Reserves) * kInclusionRate));
    const double period2 = nonNegative(cents((in.period2Gains - in.period2Reserves) * kInclusionRate));
    const double used1 = std::min(period1, nonNegative(kPeriod1DeductionLimit - prior));
    const double used2 = std::min(period2, nonNegative(kPeriod2DeductionLimit - prior - used1));
    r.lifetimeRoom = cents(used1 + used2);
    r.deduction = std::min({r.annualGainsLimit, r.cumulativeGainsLimit, r.lifetimeRoom});
    return r;
}

// Parts 1 to 3 with Chart A: the investment expenses and income of the year added to those
// of the years before, so that income of a later year brings the loss down.
CnilResult cumulativeNetInvestmentLoss(const CnilInput &in)
{
    CnilResult r;
    r.chartA14 = nonNegative(cents(in.taxableGains - in.qualifiedTaxableGains));
    r.chartA20 = nonNegative(cents(r.chartA14 - cents(in.t3NonEligibleGains * kInclusionRate)));
    r.additionalExpenses = std::min(r.chartA20, nonNegative(in.netCapitalLosses));
    r.expenses = cents(in.returnExpenses + nonNegative(in.otherExpenses) + r.additionalExpenses);
    r.income = cents(in.returnIncome + nonNegative(in.otherIncome));
    r.expensesToDate = cents(r.expenses + nonNegative(in.priorExpenses));
    r.incomeToDate = cents(r.income + nonNegative(in.priorIncome));
    r.cnil = nonNegative(cents(r.expensesToDate - r.incomeToDate));
    return r;
}

} // namespace capitalgains
} // namespace tax2024
