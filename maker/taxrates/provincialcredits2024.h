#pragma once
// The 2024 figures of the 428 lines beyond the basic amounts: volunteers, adoption,
// caregivers and infirm dependants, children's amounts, the amounts a preparer types,
// and the Part C credits worked from them. A province without a line (or whose 2024
// figure is not known) answers nil.
#include "provincerates2024.h"

namespace tax2024 {

// Lines 58315 / 58316 (Saskatchewan also 58317): the amount of a volunteer who claims
// the federal amount of line 31220 or 31240 (BC, NL and SK 3,000; NB 5,000).
double provincialVolunteerAmount(Province province);
// Saskatchewan's 58317 (volunteer emergency medical first responders) has no federal line.
bool hasFirstResponderAmount(Province province);

// Line 58330: one child's adoption expenses up to the province's maximum per child
// (AB 18,975; BC and YT 19,066; MB 10,000; ON 15,127; NL 14,599).
double provincialAdoptionAmount(Province province, double childExpenses);
// The maximum per child of line 58330 (0: no such line).
double provincialAdoptionMaximum(Province province);

// An amount for a dependant, reduced by the dependant's net income over a threshold.
struct DependantAmount
{
    double amount;
    double threshold;
};
double dependantAmount(const DependantAmount &rule, double dependantNetIncome);

// The caregiver and infirm-dependant lines of a province for a dependant 18 or older:
// the caregiver line (written under the province's code: BC 58175, ON 58185, AB, MB, NB,
// NS, PE and SK 58400) for a dependant who lived with the claimant, the infirm-dependant
// line (58200) for one who did not; the caregiver line also covers an infirm spouse (BC)
// or eligible dependant (BC, ON, AB, MB, NS, PE, SK), less the amount claimed for that
// person on 58120 or 58160.
struct CaregiverLines
{
    Province province;
    int caregiverCode;
    DependantAmount caregiver; // amount 0: not known (NL), the infirm-dependant line takes every dependant
    DependantAmount infirm; // amount 0: no line 58200 (the caregiver line takes every dependant)
    bool coversSpouse;
    bool coversEligibleDependant;
};
// Null where the province has none of these lines or their 2024 figures are not known.
const CaregiverLines *provincialCaregiverLines(Province province);

// Line 58230, the amount for young children: NS and PE 100 for each month of 2024 a
// child under 6 lived with the claimant on its first day; NU 1,200 for each child
// under 6 at the end of the year. The spouse with the lower net income claims it.
enum class YoungChildrenRule { None, PerMonth, PerChild };
YoungChildrenRule provincialYoungChildrenRule(Province province);
constexpr double kYoungChildMonthAmount = 100.0;
constexpr double kYoungChildAmount = 1200.0;
constexpr int kYoungChildAge = 6;
// The months of 2024 on whose first day a child born on the date was born and under 6.
int youngChildMonths(int birthYear, int birthMonth, int birthDay);

// A child claimed as an eligible dependant (line 58160) is left out of the province's count of
// dependent children: SK428 58209/58210 and the low-income tax reductions of NS428 ("do not
// include a child claimed on line 70") and PE428 ("a child you claimed on line 79"). Elsewhere
// (ON428 60969, MB428-A 60760) the form counts every child.
bool childCountLeavesOutEligibleDependant(Province province);
// NS428 58230: not claimed for a child claimed on line 58160.
bool youngChildrenLeaveOutEligibleDependant(Province province);

// Amounts a preparer types, up to a limit for each person they are for: MB428 58325
// fitness (500 a person under 25 at the start of the year, 500 more for a child under 18
// eligible for the disability amount); 58326 children's arts (MB 500 a child under 16 at
// the start of the year, or under 18 with a disability, and 500 more with one; YT 500 a
// child, same ages); PE428 58365 children's wellness (1,000 a child under 18); PE428
// 58500 teacher school supplies (500).
struct PerPersonLimit
{
    double perPerson;
    int underAge;          // at the start of the year
    int disabledUnderAge;  // a person eligible for the disability amount
    double disabledExtra;  // more for such a person
};
enum class TypedAmount { Fitness, Arts, Wellness, TeacherSupplies };
// Null where the province has no such line.
const PerPersonLimit *provincialTypedAmountLimit(Province province, TypedAmount line);

// The provinces whose tuition and education amounts ended before 2024 (AB, ON, SK): their
// Schedule 11 holds only the amounts carried from earlier years.
bool tuitionAmountEnded(Province province);
// Line 58600, tuition transferred from a child or grandchild (typed as designated): the
// provinces on the T1 that give a tuition amount for 2024.
bool hasTuitionFromChild(Province province);

// Part C credits. Farmers' donations of food (BC 58980, NS and ON 62150): 25 % of the
// qualifying gifts.
double farmersFoodDonationCredit(Province province, double qualifyingGifts);
// NB428 61550: 75 % of the first 200 of contributions, 50 % of the next 350 and 33 1/3 %
// of the next 525; at most 500.
double provincialPoliticalContributionCredit(Province province, double contributions);
// NU428 volunteer firefighters' tax credit of a firefighter who claims line 31220 (703:
// the 2025 figure 722 less the 2.7 % indexation).
double territorialVolunteerFirefighterCredit(Province province);
// NS 62400, the refundable volunteer firefighters and ground search and rescue credit of
// a volunteer who claims line 31220 or 31240 (500).
double refundableVolunteerCredit(Province province);

// Line 61510: tax on split income (T1206) at the province's top rate.
double provincialTaxOnSplitIncome(Province province, double splitIncome);

// ON428 58729: the allowable medical expenses of one other dependant are at most 15,127
// (0: no limit in the province).
double provincialOtherDependantMedicalMax(Province province);

// ==== Lines found later (2024) ==============================================
// The political contribution tax credit of the contributions made in 2024 to the jurisdiction's
// parties and candidates, by its tiers, up to its maximum (nil in NB, whose credit is above, and
// where there is none): AB 75 % of the first 200, 50 % of the next 900, 33 1/3 % of the next 1,200
// (1,000); BC, NL and PE 75 % of 100, 50 % of 450, 33 1/3 % of 600 (500); MB 75 % of 400, 50 % of
// 350, 33 1/3 % of 1,575 (1,000); NS 75 % of 1,000 (750); SK and YT 75 % of 400, 50 % of 350,
// 33 1/3 % of 525 (650); NT and NU 100 % of 100, 50 % of 800 (500); ON 75 % of 486.62, 50 % of
// 1,135.46, 33 1/3 % of 2,068.34 (1,622.08). Claimed on the 428 (NU: the NU479; ON: the ON479,
// line 63110), each never more than the tax it reduces.
double politicalContributionCredit(Province province, double contributions);
double politicalContributionMaximum(Province province);

// NS428 line 94, the age tax credit: 1,000 for a resident 65 or older at the end of the year with a
// taxable income (line 26000) under 24,000.
double ageTaxCredit(Province province, bool age65OrOlder, double taxableIncome);
constexpr double kNsAgeTaxCredit = 1000.0;
constexpr double kNsAgeTaxCreditIncomeLimit = 24000.0;

// Schedule ON479-A (2024), the Ontario childcare access and relief from expenses (CARE) tax credit
// (ON479 line 63050): the claimant's child care expenses deduction (line 21400) times the rate of
// the adjusted family income (line 23600 + 21400 + 23500 of the claimant and of a supporting
// person resident in Ontario at the end of the year): 75 % up to 20,000, less 2 % for each 2,500
// or part of it over 20,000, for each 5,000 or part over 40,000, for each 3,600 or part over
// 60,000 (1 % at 150,000); nil over 150,000. The 75 % and the 150,000 high, the steps medium.
double ontarioChildCareRate(double adjustedFamilyIncome);
double ontarioChildCareCredit(double childCareDeduction, double adjustedFamilyIncome);

// PE428 line 63510 (Part D, refundable, to line 47900): the volunteer firefighter and ground search
// and rescue tax credit of a volunteer who claims line 31220 or 31240 (1,000).
double refundableVolunteerCredit428(Province province);

// Lines of which only the 2024 maximum for each person is known (not the income threshold): the
// preparer types them as worked on the form, and they are held to that maximum. 58200 (infirm
// dependants 18 or older): NT 5,757 (2023's 5,499 indexed by 4.7 %); the supplement to the
// disability amount of a person under 18 (58440, 58480) where its care-expense threshold is not
// known: SK 10,894, MB 3,605 (medium: unchanged since 2013). 0: the line is not typed in the
// province.
enum class HeldLine { InfirmDependants, DisabilitySupplement };
double heldLineMaximum(Province province, HeldLine line);

// ==== Credits of the 479 worked from the fees typed (2024) ==================
// NL479 physical activity tax credit: 17.4 % of the fees, at most 2,000 of them a family.
// YT479 children's fitness tax credit (63800): 6.4 % of the fees.
// SK479 active families benefit: the fees of the children's activities, at most 150 a child, for a
// family net income up to 60,000.
// Nil where the province's 479 has no such credit.
double activityCredit(Province province, double fees, int children, double familyNetIncome);
// True where the province's 479 works a credit from activity fees (NL, SK, YT).
bool hasActivityCredit(Province province);
constexpr double kNlActivityRate = 0.174;
constexpr double kNlActivityMaxFees = 2000.0;
constexpr double kYtFitnessRate = 0.064;
constexpr double kSkActivityPerChild = 150.0;
constexpr double kSkActivityIncomeLimit = 60000.0;

// ON479 line 63220: the Ontario focused flow-through share tax credit, 5 % of the expenses of
// Form T1221.
double ontarioFlowThroughCredit(double expenses);
constexpr double kOnFlowThroughRate = 0.05;

// The largest credit a year of the investment and venture credits typed as their certificates
// give them, where the form prints one: MB428 60850 small business venture capital 120,000; PE428
// 63500 equity 7,000; YT428 63810 business investment 25,000; the AB investor tax credit 60,000;
// BC479 venture capital (60490 and 60495 together) 120,000.
constexpr double kMbVentureCapitalMax = 120000.0;
constexpr double kPeEquityMax = 7000.0;
constexpr double kYtBusinessInvestmentMax = 25000.0;
constexpr double kAbInvestorMax = 60000.0;
constexpr double kBcVentureCapitalMax = 120000.0;

} // namespace tax2024
