#pragma once
// 2024 figures of the investment tax credits a person works on a form of their own: the
// federal T2038(IND) and Manitoba's community enterprise development (T1256) and employee
// share purchase (T1256-2) credits.
#include "money2024.h"

#include <algorithm>

namespace tax2024 {
namespace credits {

// T2038(IND): the credits of the year, by what they are earned on.
constexpr double kSredRate = 0.15;                  // qualified SR&ED expenditures (Part A)
constexpr double kAgriContributionShare = 0.80;     // of the contributions to agricultural organizations
constexpr double kQualifiedPropertyRate = 0.10;     // Atlantic and Gaspé qualified property (Part A)
constexpr double kMiningExplorationRate = 0.15;     // flow-through mining expenditures (METC, Part B)
constexpr double kCriticalMineralRate = 0.30;       // flow-through critical mineral expenditures (Part B)
constexpr double kApprenticeRate = 0.10;            // eligible salaries and wages of apprentices (Part B)
constexpr double kApprenticeMax = 2000.0;           // each eligible apprentice
// The refund of the year's unused Part A credits (line 45400).
constexpr double kRefundRate = 0.40;

struct InvestmentCredits
{
    double refundable = 0.0;     // Part A: the year's credits that may be refunded
    double nonRefundable = 0.0;  // Part B
};

struct InvestmentCreditInput
{
    double sredExpenditures = 0.0;
    double agriContributions = 0.0;
    double partnershipSred = 0.0;       // credit allocated by a partnership, as allocated
    double qualifiedProperty = 0.0;
    double miningExpenditures = 0.0;
    double criticalMineralExpenditures = 0.0;
    double apprenticeSalaries = 0.0;
    int apprentices = 0;
};

inline InvestmentCredits investmentCredits(const InvestmentCreditInput &in)
{
    const auto base = [](double v) { return std::max(0.0, v); };
    InvestmentCredits c;
    c.refundable = cents(base(in.sredExpenditures) * kSredRate
                         + base(in.agriContributions) * kAgriContributionShare * kSredRate
                         + base(in.partnershipSred) + base(in.qualifiedProperty) * kQualifiedPropertyRate);
    const double apprentices = std::min(base(in.apprenticeSalaries) * kApprenticeRate,
                                        kApprenticeMax * std::max(0, in.apprentices));
    c.nonRefundable = cents(base(in.miningExpenditures) * kMiningExplorationRate
                            + base(in.criticalMineralExpenditures) * kCriticalMineralRate + apprentices);
    return c;
}

// Line 45400: 40 % of the year's Part A credits that the credit claimed (line 41200) leaves
// unused; the credits the claim uses first are the others.
inline double refundableInvestmentCredit(double partA, double available, double claimed)
{
    const double unused = std::max(0.0, available - claimed);
    return cents(std::min(std::max(0.0, partA), unused) * kRefundRate);
}

// Manitoba community enterprise development tax credit (T1256): 45 % of an investment of
// at most 60,000 a year; the year's credit is refundable (MB479 line 61484), the credits
// carried from earlier years are not (MB428 line 60830).
constexpr double kManitobaShareCreditRate = 0.45;
constexpr double kManitobaCedInvestmentMax = 60000.0;
constexpr double kManitobaCedCreditMax = 27000.0;        // T1256 lines 2 and 3
// Manitoba employee share purchase tax credit (T1256-2): receipts for succession or buy-out
// investments at most 202,500, for worker co-operative or participation investments at most
// 27,000; the year's credit is refundable up to 27,000 (MB479 line 61490), the rest is not
// (MB428 line 60860).
constexpr double kManitobaEspSuccessionMax = 202500.0;   // T1256-2 line 2
constexpr double kManitobaEspCooperativeMax = 27000.0;   // T1256-2 line 3
constexpr double kManitobaEspRefundableMax = 27000.0;    // T1256-2 line 6

} // namespace credits
} // namespace tax2024
