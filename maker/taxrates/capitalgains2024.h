#pragma once
// 2024 arithmetic of the capital gains forms: the reserves of the T2017, the cumulative
// net investment loss of the T936 and the capital gains deduction of the T657.
#include "money2024.h"

namespace tax2024 {
namespace capitalgains {

// Inclusion rate of capital gains for the whole of 2024 (the two-thirds rate never applied).
constexpr double kInclusionRate = 0.5;

// ---- T2017: reserves on dispositions of capital property ----

// At least a fifth of the gain comes into income each year (80 % may be reserved in the year
// of disposition, then 60, 40, 20 and 0); a family farm or fishing property or small business
// shares transferred to a child, a tenth a year (90 % down to 0).
constexpr double kFiveYearStep = 0.2;
constexpr double kTenYearStep = 0.1;

// The share of the gain that may stay in reserve in the given year after the disposition
// (0 the year of the disposition).
double reserveShare(int yearsAfterDisposition, bool tenYearReserve);

struct ReserveInput
{
    double gain = 0.0;
    double proceeds = 0.0;          // 0: not given, the part not yet due is not worked
    double amountDue = 0.0;         // payable after the end of the year
    double lastYearReserve = 0.0;   // claimed for the property the year before
    int yearsAfterDisposition = 0;
    bool tenYearReserve = false;
};

// The largest reserve for the year: the lesser of the gain's share for the year and the gain
// in the proportion of the proceeds not yet due; after the year of disposition, no more than
// the reserve claimed the year before. To the cent, not below 0.
double maximumReserve(const ReserveInput &in);

// ---- T657: capital gains deduction ----

// Lifetime capital gains exemption of 2024, at the inclusion rate (the deduction limits):
// Period 1 (January 1 to June 24) 1,016,836, Period 2 (June 25 to December 31) 1,250,000.
constexpr double kPeriod1DeductionLimit = 508418.0;
constexpr double kPeriod2DeductionLimit = 625000.0;

struct GainsDeductionInput
{
    double period1Gains = 0.0;      // Schedule 3 lines 10684 and 10686 (Period 1 qualified property)
    double period1Reserves = 0.0;   // T2017 line 15: Period 1 reserves on it, brought in less claimed
    double period2Gains = 0.0;      // Schedule 3 lines 10700 and 11000
    double period2Reserves = 0.0;   // T2017 lines 30 and 33: Period 2 reserves claimed on it
    double taxableGains = 0.0;      // Schedule 3 line 19900
    double t3Gains = 0.0;           // Schedule 3 lines 17599 and 17600
    double netCapitalLosses = 0.0;  // line 25300
    double abil = 0.0;              // line 21700
    double businessTransferDeduction = 0.0; // line 25395, taken first on the same gains
    double priorAnnualGainsLimits = 0.0;    // 1985 to 2023 (taken as the deductions when lower)
    double priorDeductions = 0.0;   // capital gains deductions claimed 1985 to 2023
    double cnil = 0.0;              // T936 at the end of 2024
};

struct GainsDeductionResult
{
    double qualifiedTaxableGains = 0.0; // line 8
    double eligibleGains = 0.0;         // line 12
    double nonEligibleGains = 0.0;      // line 14 (T936 Chart A line 14)
    double annualGainsLimit = 0.0;      // line 18
    double cumulativeGainsLimit = 0.0;  // Step 2
    double lifetimeRoom = 0.0;          // the deduction the two periods' limits leave for these gains
    double deduction = 0.0;             // line 25400
};

GainsDeductionResult capitalGainsDeduction(const GainsDeductionInput &in);

// ---- T936: cumulative net investment loss ----

struct CnilInput
{
    double returnExpenses = 0.0;    // Part 1 lines 1 to 5 from the return (22400 at half)
    double otherExpenses = 0.0;     // Part 1 line 6 (68080)
    double netCapitalLosses = 0.0;  // line 25300, for line 7
    double returnIncome = 0.0;      // Part 2 from the return
    double otherIncome = 0.0;       // Part 2 other property income
    double priorExpenses = 0.0;     // line 15: line 16 of last year's form
    double priorIncome = 0.0;       // line 18: line 19 of last year's form
    // Chart A
    double taxableGains = 0.0;      // line 1: Schedule 3 line 19900
    double qualifiedTaxableGains = 0.0; // line 13: the T657's line 8
    double t3NonEligibleGains = 0.0;    // line 17: T3 box 21 less box 30
};

struct CnilResult
{
    double chartA14 = 0.0;
    double chartA20 = 0.0;
    double additionalExpenses = 0.0; // line 7
    double expenses = 0.0;          // A
    double income = 0.0;            // B
    double expensesToDate = 0.0;    // line 16
    double incomeToDate = 0.0;      // line 19
    double cnil = 0.0;              // C: line 16 less line 19, not below 0
};

CnilResult cumulativeNetInvestmentLoss(const CnilInput &in);

} // namespace capitalgains
} // namespace tax2024
