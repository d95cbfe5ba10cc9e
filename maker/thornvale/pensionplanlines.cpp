#include "pensionplanlines.h"
#include "taxrates2024.h"
#include <algorithm>

using namespace tax2024;

namespace {

// Each tier of what was deducted counts up to what that tier requires; the rest is
// overpaid. What counts of the first tier is split in the ratio of the base and first
// additional rates (CPP: 4.95 / 5.95, 83.1933 % base); the second additional part is
// deducted whole. A tier the employer did not deduct takes nothing from the other.
void employmentLines(PensionPlan plan, const PensionContributions &required, const DeductedContributions &deducted,
                     PensionPlanLines &l)
{
    const double firstPaid = std::max(0.0, cents(deducted.firstTier));
    const double secondPaid = std::max(0.0, cents(deducted.secondAdditional));
    const double firstRequired = cents(required.base + required.firstAdditional);
    const double firstCounted = std::min(firstPaid, firstRequired);
    const double secondCounted = std::min(secondPaid, required.secondAdditional);
    const FirstTierParts counted = splitFirstTier(plan, firstCounted);
    l.line30800 = counted.base;
    l.line22215 = cents(counted.firstAdditional + secondCounted);
    l.line44800 = cents(firstPaid - firstCounted + secondPaid - secondCounted);
}

// The share of the required contributions that one plan's earnings bear.
PensionContributions shareOf(const PensionContributions &c, double share)
{
    PensionContributions s;
    s.base = c.base * share;
    s.firstAdditional = c.firstAdditional * share;
    s.secondAdditional = cents(c.secondAdditional * share);
    return s;
}

} // namespace

PensionPlanLines pensionPlanLinesOutsideQuebec(double cppEarnings, double qppEarnings,
                                               const DeductedContributions &cppDeducted,
                                               const DeductedContributions &qppDeducted,
                                               double selfEmploymentEarnings, int months)
{
    const double cpp = std::max(0.0, cppEarnings), qpp = std::max(0.0, qppEarnings);
    const double earnings = cpp + qpp;
    // with no QPP earnings nor QPP deducted, the CPP alone as for any resident
    if (qpp < 0.009 && qppDeducted.firstTier < 0.009 && qppDeducted.secondAdditional < 0.009) {
        DeductedContributions all = cppDeducted;
        return pensionPlanLines(false, earnings, all, selfEmploymentEarnings, months);
    }
    PensionPlanLines l = pensionPlanLines(false, earnings, DeductedContributions(), selfEmploymentEarnings, months);
    PensionPlanLines c, q;
    if (months > 0 && earnings > 0.0) {
        employmentLines(PensionPlan::Cpp, shareOf(employeePensionContributions(PensionPlan::Cpp, earnings, months), cpp / earnings),
                        cppDeducted, c);
        employmentLines(PensionPlan::Qpp, shareOf(employeePensionContributions(PensionPlan::Qpp, earnings, months), qpp / earnings),
                        qppDeducted, q);
    } else {
        employmentLines(PensionPlan::Cpp, PensionContributions(), cppDeducted, c);
        employmentLines(PensionPlan::Qpp, PensionContributions(), qppDeducted, q);
    }
    l.line30800 = cents(c.line30800 + q.line30800);
    l.line22215 = cents(c.line22215 + q.line22215);
    l.line44800 = cents(c.line44800 + q.line44800);
    return l;
}

PensionPlanLines pensionPlanLines(bool quebecPlan, double pensionableEarnings, const DeductedContributions &deducted,
                                  double selfEmploymentEarnings, int months)
{
    PensionPlanLines l;
    const PensionPlan plan = quebecPlan ? PensionPlan::Qpp : PensionPlan::Cpp;
    const double earnings = std::max(0.0, pensionableEarnings);
    const PensionContributions required =
        months > 0 ? employeePensionContributions(plan, earnings, months) : PensionContributions();
    employmentLines(plan, required, deducted, l);

    if (months > 0 && selfEmploymentEarnings > 0.0) {
        // a part of the year (turning 18 or 70, death): the earnings of its months
        const double ownEarnings = months < 12 ? cents(selfEmploymentEarnings * months / 12.0) : selfEmploymentEarnings;
        const PensionContributions own = selfEmployedPensionContributions(plan, ownEarnings, earnings, months);
        l.line31000 = own.creditPart;
        l.line22200 = own.deductionPart;
        l.line42100 = own.total;
    }
    return l;
}
