#pragma once
// The T1 lines of the Canada or Quebec Pension Plan for one person (Schedule 8,
// form RC381): the employee's contributions split between the credit and the
// deduction, the contributions on self-employment and the overpayment.

struct PensionPlanLines
{
    double line30800 = 0.0; // base contributions on employment
    double line22215 = 0.0; // enhanced contributions on employment
    double line31000 = 0.0; // half of the base contributions on self-employment
    double line22200 = 0.0; // the rest of the contributions on self-employment
    double line42100 = 0.0; // contributions payable on self-employment
    double line44800 = 0.0; // overpayment
};

// What the employer deducted: the base and first additional contributions (T4 box 16
// or 17) apart from the second additional ones (box 16A or 17A).
struct DeductedContributions
{
    double firstTier = 0.0;
    double secondAdditional = 0.0;
};

// quebecPlan: the Quebec plan's base rate applies. months: the months of the year
// that count (12 for a full year; 0 when no contribution is required).
PensionPlanLines pensionPlanLines(bool quebecPlan, double pensionableEarnings, const DeductedContributions &deducted,
                                  double selfEmploymentEarnings, int months);

// A resident of a province other than Quebec whose T4 slips show contributions to both
// plans: the earnings of each plan (cppEarnings, qppEarnings) take their share of what the
// year's combined earnings require at that plan's rates, each plan's deductions count up
// to its share and are split in its own ratio of base and first additional rates; the
// contributions on self-employment are to the CPP.
PensionPlanLines pensionPlanLinesOutsideQuebec(double cppEarnings, double qppEarnings,
                                               const DeductedContributions &cppDeducted,
                                               const DeductedContributions &qppDeducted,
                                               double selfEmploymentEarnings, int months);
