#pragma once

// Canada carbon rebate (climate action incentive payment) of one household: the one payment
// the 2024 return decides, that of April 2025, the last (the rebate ended with it). Made on the
// stack for one estimate.
class TaxData_Benefit_CAI
{
public:
    int province = 0;                // the main tax province (1 to 13)
    bool withSpouse = false;         // a spouse or common-law partner counts in the household
    bool eligibleDependant = false;  // a single parent's first child counts as a spouse would
    int children = 0;                // further children under 19 at the start of April 2025
    bool rural = false;              // lives outside a census metropolitan area
    int age = 0;                     // at the end of the tax year

    // The April 2025 payment; 0 outside the provinces that pay it or for a person under 19
    // who has neither a spouse nor a child.
    double Calculate01() const;

    // The April 2025 payment for one adult in the province (0 where none is paid).
    static double baseAmount(int province);
};
