/*
 * Works out yearly provincial and territorial benefit amounts from a BenefitFamily alone, with no
 * shared state: each benefit function reads the rates in tax2024::provbenefits and mostly follows
 * one pattern, building a full amount from the adults and children, then cutting it by a rate
 * times the family net income above a threshold. Ontario's Trillium functions chain the sales tax,
 * energy and property tax and northern energy credits, then apply the payment rule. The two switch
 * functions near the end pick each province's benefits by its program number and give 0 for any
 * other.
 */
#include "provincialbenefits.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

namespace pb = tax2024::provbenefits;
using tax2024::cents;

// The income above a threshold, 0 at or below it: over(50,000, 40,000) is 10,000 and over(30,000,
// 40,000) is 0.
double over(double income, double threshold)
{
    return std::max(0.0, income - threshold);
}

// An amount less its reduction, each to the cent, never below nil.
double reduced(double amount, double reduction)
{
    // Each side is rounded before the subtraction: 100.004 less 30.006 gives 100.00 − 30.01 =
    // 69.99.
    return std::max(0.0, cents(cents(amount) - cents(reduction)));
}

// A single parent claims the first child as an eligible dependant, in a spouse's place.
bool hasEligibleDependant(const BenefitFamily &f)
{
    return !f.hasSpouse && f.childrenUnder19() > 0;
}

// The children under 19 beyond an eligible dependant.
int otherChildren(const BenefitFamily &f)
{
    return f.childrenUnder19() - (hasEligibleDependant(f) ? 1 : 0);
}

// The first n entries of a table of amounts by child, in order.
template <size_t N>
double sumFirst(const double (&table)[N], int n)
{
    // A count past the table's length sums the whole table, and zero or fewer children sum
    // nothing: with {a, b, c} and n = 5 the total is a + b + c.
    double total = 0.0;
    for (int i = 0; i < std::min(n, int(N)); ++i)
        total += table[i];
    return total;
}

// A table by the number of children, with an amount for each child beyond its last column.
template <size_t N>
double byChildren(const double (&table)[N], double beyond, int n)
{
    if (n <= 0)
        return 0.0;
    // Entry n − 1 is the amount for n children; past the last column each extra child adds beyond:
    // with a three-column table and n = 5 it is table[2] + 2 × beyond.
    return n <= int(N) ? table[n - 1] : table[N - 1] + beyond * (n - int(N));
}

} // namespace

// ---- Ontario

double ontarioSalesTaxCredit(const BenefitFamily &f)
{
    namespace on = pb::on;
    // The person, a spouse and each child under 19 each count once: a couple with two children
    // gets four times the credit.
    const int persons = 1 + (f.hasSpouse ? 1 : 0) + f.childrenUnder19();
    const double threshold = f.isFamily() ? on::kSalesTaxThresholdFamily : on::kSalesTaxThresholdSingle;
    return reduced(on::kSalesTaxCredit * persons, over(f.familyNetIncome, threshold) * on::kSalesTaxReductionRate);
}

// The steps of the calculation sheets: the occupancy cost, the energy part, the property
// part, then the reduction on the family net income.
EnergyPropertyCredit ontarioEnergyPropertyTaxCredit(const BenefitFamily &f, const OntarioHousing &h)
{
    namespace on = pb::on;
    EnergyPropertyCredit c;
    // An application without the energy and property credit gets all parts 0.
    if (!h.appliesEnergyProperty)
        return c;
    const double student = h.studentResidence ? on::kStudentResidenceAmount : 0.0;
    // Negative rent, tax or care amounts count as 0; the student residence amount is part of the
    // occupancy cost.
    c.occupancyCost = cents(std::max(0.0, h.rent) * on::kOccupancyRentShare + std::max(0.0, h.propertyTax) + student);
    // The student residence amount is taken back out, so it raises the occupancy cost but not the
    // energy part, which is capped at kEnergyMax.
    c.energy = std::min(on::kEnergyMax, cents(std::max(0.0, h.longTermCare) * on::kLongTermCareShare
                                              + std::max(0.0, h.reserveEnergy) + c.occupancyCost - student));
    const double base = f.senior ? on::kPropertyBaseSenior : on::kPropertyBase;
    const double cap = f.senior ? on::kPropertyCapSenior : on::kPropertyCap;
    // The property part is the base plus a capped share of the occupancy cost, but never more than
    // the occupancy cost itself.
    c.property = std::min(c.occupancyCost, base + std::min(cents(c.occupancyCost * on::kPropertyRate), cap));
    double threshold = f.isFamily() ? on::kEnergyPropertyThresholdFamily : on::kEnergyPropertyThresholdSingle;
    // A single senior moves up to the family threshold; a senior family has a threshold of its
    // own.
    if (f.senior)
        threshold = f.isFamily() ? on::kEnergyPropertyThresholdSeniorFamily : on::kEnergyPropertyThresholdFamily;
    c.credit = reduced(c.energy + c.property, over(f.familyNetIncome, threshold) * on::kEnergyPropertyReductionRate);
    return c;
}

double northernOntarioEnergyCredit(const BenefitFamily &f)
{
    namespace on = pb::on;
    const bool family = f.isFamily();
    const double threshold = family ? on::kNorthernThresholdFamily : on::kNorthernThresholdSingle;
    return reduced(family ? on::kNorthernFamily : on::kNorthernSingle,
                   over(f.familyNetIncome, threshold) * on::kNorthernReductionRate);
}

// The reduced grant, at most the property tax paid.
double ontarioSeniorHomeownersGrant(const BenefitFamily &f, double propertyTax)
{
    namespace on = pb::on;
    // Without property tax paid there is no grant, whatever the income.
    if (propertyTax <= 0.0)
        return 0.0;
    const double threshold = f.hasSpouse ? on::kSeniorGrantThresholdCouple : on::kSeniorGrantThresholdSingle;
    const double grant = reduced(on::kSeniorGrantMax, over(f.familyNetIncome, threshold) * on::kSeniorGrantReductionRate);
    return std::min(grant, cents(propertyTax));
}

double ontarioTrilliumCredits(const BenefitFamily &f, const OntarioHousing &h, bool salesTax, double seniorGrant)
{
    double total = salesTax ? ontarioSalesTaxCredit(f) : 0.0;
    const EnergyPropertyCredit e = ontarioEnergyPropertyTaxCredit(f, h);
    // the grant and the credit together cover no more than the energy part and the occupancy cost
    const double cut = over(seniorGrant + e.credit, e.energy + e.occupancyCost);
    total += std::max(0.0, cents(e.credit - cut));
    // The northern credit needs some housing cost or a student residence, even when the
    // application asks for it.
    const bool paidForHousing = h.rent > 0.0 || h.propertyTax > 0.0 || h.longTermCare > 0.0 || h.reserveEnergy > 0.0
                                || h.studentResidence;
    if (h.appliesNorthern && paidForHousing)
        total += northernOntarioEnergyCredit(f);
    return total;
}

double ontarioTrilliumPaid(double yearlyCredits)
{
    namespace on = pb::on;
    // Totals at or below kTrilliumNotPaid are not paid; any larger total is raised to at least
    // kTrilliumMinimumPayment.
    if (yearlyCredits <= on::kTrilliumNotPaid)
        return 0.0;
    return std::max(yearlyCredits, on::kTrilliumMinimumPayment);
}

double ontarioTrilliumBenefit(const BenefitFamily &f, const OntarioHousing &h, bool salesTax, double seniorGrant)
{
    return ontarioTrilliumPaid(ontarioTrilliumCredits(f, h, salesTax, seniorGrant));
}

double ontarioChildBenefit(const BenefitFamily &f)
{
    namespace on = pb::on;
    // Only children under 18 count here, unlike the sales tax credit's under 19.
    return reduced(on::kChildBenefit * f.childrenUnder18(),
                   over(f.familyNetIncome, on::kChildBenefitThreshold) * on::kChildBenefitReductionRate);
}

// ---- the other provinces and territories

// The larger of the benefit reduced from 29,526 and its floor reduced from 94,483.
double bcFamilyBenefit(const BenefitFamily &f)
{
    namespace bc = pb::bc;
    const int n = f.childrenUnder18();
    if (n <= 0)
        return 0.0;
    // Children beyond the first two each add kOtherChild; the single parent amount goes only to a
    // parent with no spouse, and the floor has none.
    const int others = std::max(0, n - 2);
    const double full = bc::kFirstChild + (n >= 2 ? bc::kSecondChild : 0.0) + bc::kOtherChild * others
                        + (f.hasSpouse ? 0.0 : bc::kSingleParent);
    const double floor = bc::kFloorFirstChild + (n >= 2 ? bc::kFloorSecondChild : 0.0) + bc::kFloorOtherChild * others;
    // Both amounts are cut at the same rate from different thresholds, and the family gets
    // whichever is larger.
    return std::max(reduced(full, over(f.familyNetIncome, bc::kThreshold) * bc::kReductionRate),
                    reduced(floor, over(f.familyNetIncome, bc::kFloorThreshold) * bc::kReductionRate));
}

// The working part above 46,191 is left out: its reduction is not known.
double albertaChildFamilyBenefit(const BenefitFamily &f)
{
    namespace ab = pb::ab;
    // Children past ab::kChildren add nothing to either part.
    const int n = std::min(f.childrenUnder18(), ab::kChildren);
    if (n <= 0)
        return 0.0;
    const double income = f.familyNetIncome;
    double base = sumFirst(ab::kBase, n);
    if (income > ab::kBaseThreshold)
        base = cents(base * over(ab::kBaseNil, income) / (ab::kBaseNil - ab::kBaseThreshold));
    double working = 0.0;
    // The working part is phased in on working income above its floor, capped by the table's sum
    // for the children, and given only at a net income no higher than kWorkingThreshold.
    if (income <= ab::kWorkingThreshold)
        working = std::min(sumFirst(ab::kWorking, n),
                           cents(over(f.familyWorkingIncome, ab::kWorkingIncomeFloor) * ab::kWorkingPhaseInRate));
    return cents(base + working);
}

double saskatchewanLowIncomeCredit(const BenefitFamily &f)
{
    namespace sk = pb::sk;
    // A spouse or an eligible dependant counts as the second adult, and otherChildren then leaves
    // that child out: a single parent of three has two adults and two children.
    const int adults = 1 + (f.hasSpouse || hasEligibleDependant(f) ? 1 : 0);
    const int children = std::min(otherChildren(f), sk::kChildren);
    // The adults' and children's amounts together never exceed kFamilyMax.
    const double credit = std::min(sk::kFamilyMax, sk::kAdult * adults + sk::kChild * children);
    return reduced(credit, over(f.familyNetIncome, sk::kThreshold) * sk::kReductionRate);
}

double nbHstCredit(const BenefitFamily &f)
{
    namespace nb = pb::nb;
    const int adults = 1 + (f.hasSpouse || hasEligibleDependant(f) ? 1 : 0);
    return reduced(nb::kHstAdult * adults + nb::kHstChild * otherChildren(f),
                   over(f.familyNetIncome, nb::kHstThreshold) * nb::kHstReductionRate);
}

double nbChildTaxBenefit(const BenefitFamily &f)
{
    namespace nb = pb::nb;
    const int n = f.childrenUnder18();
    // One child and several children are reduced at different rates; with no children the amount
    // is 0 before any reduction.
    const double rate = n == 1 ? nb::kChildRateOne : nb::kChildRateMore;
    return reduced(nb::kChildBenefit * n, over(f.familyNetIncome, nb::kChildThreshold) * rate);
}

double nbWorkingIncomeSupplement(const BenefitFamily &f)
{
    namespace nb = pb::nb;
    if (f.childrenUnder18() <= 0)
        return 0.0;
    // Phased in on working income above the floor, capped at kWorkingMax, then reduced on net
    // income; only families with children under 18 qualify.
    const double earned = std::min(nb::kWorkingMax, over(f.familyWorkingIncome, nb::kWorkingIncomeFloor) * nb::kWorkingRate);
    return reduced(earned, over(f.familyNetIncome, nb::kWorkingThreshold) * nb::kWorkingReductionRate);
}

double nbSchoolSupplement(const BenefitFamily &f)
{
    namespace nb = pb::nb;
    // A flat amount for each school-age child, cut off entirely above the income limit with no
    // phasing out.
    return f.familyNetIncome <= nb::kSchoolIncomeLimit ? nb::kSchoolSupplement * f.schoolAgeChildren : 0.0;
}

// Nothing above 17,397, where its reduction is not known.
double nlChildBenefit(const BenefitFamily &f)
{
    namespace nl = pb::nl;
    const int n = f.childrenUnder18();
    if (n <= 0 || f.familyNetIncome > nl::kChildThreshold)
        return 0.0;
    const int columns = int(sizeof nl::kChildMonthly / sizeof nl::kChildMonthly[0]);
    // Children past the table's columns each get the last column's monthly amount: with four
    // columns and six children, the four entries plus twice the last.
    const double monthly = sumFirst(nl::kChildMonthly, n) + nl::kChildMonthly[columns - 1] * std::max(0, n - columns);
    return cents(monthly * 12.0);
}

// 150 a month a child under 5, to the families the child benefit is paid to in full.
double nlNutritionSupplement(const BenefitFamily &f)
{
    namespace nl = pb::nl;
    // Uses the child benefit's income limit, so the supplement stops exactly where the child
    // benefit does.
    if (f.childrenUnder5 <= 0 || f.familyNetIncome > nl::kChildThreshold)
        return 0.0;
    return cents(nl::kNutritionMonthly * 12.0 * f.childrenUnder5);
}

double nlIncomeSupplement(const BenefitFamily &f)
{
    namespace nl = pb::nl;
    // Phased in on net income above a floor and capped; it is then reduced on that same income
    // above the higher threshold.
    const double phaseIn = std::min(nl::kSupplementPhaseInMax,
                                    cents(over(f.familyNetIncome, nl::kSupplementPhaseInFloor) * nl::kSupplementPhaseInRate));
    const double credit = nl::kSupplementBasic + phaseIn + (f.hasSpouse ? nl::kSupplementSpouse : 0.0)
                          + nl::kSupplementChild * f.childrenUnder19() + nl::kSupplementDisability * f.disabledPersons;
    return reduced(credit, over(f.familyNetIncome, nl::kSupplementThreshold) * nl::kSupplementReductionRate);
}

double nlDisabilityBenefit(double familyNetIncome, int age, bool spouseAlsoDisabled)
{
    namespace nl = pb::nl;
    // Outside the ages kDisabilityMinAge to kDisabilityMaxAge nothing is paid.
    if (age < nl::kDisabilityMinAge || age > nl::kDisabilityMaxAge)
        return 0.0;
    // A spouse who also has the disability amount changes the reduction rate.
    const double rate = spouseAlsoDisabled ? nl::kDisabilityRateBoth : nl::kDisabilityRate;
    return reduced(nl::kDisabilityBenefit, over(familyNetIncome, nl::kDisabilityThreshold) * rate);
}

double nsChildBenefit(const BenefitFamily &f)
{
    namespace ns = pb::ns;
    const int n = f.childrenUnder18();
    // At or above kChildNil nothing; below kChildThreshold each child gets the full amount; in
    // between the first child keeps the full amount and the others get kChildBenefitOthers.
    if (n <= 0 || f.familyNetIncome >= ns::kChildNil)
        return 0.0;
    if (f.familyNetIncome < ns::kChildThreshold)
        return ns::kChildBenefit * n;
    return ns::kChildBenefit + ns::kChildBenefitOthers * (n - 1);
}

double nsAffordableLivingCredit(const BenefitFamily &f)
{
    namespace ns = pb::ns;
    return reduced(ns::kLivingCredit + ns::kLivingChild * f.childrenUnder19(),
                   over(f.familyNetIncome, ns::kLivingThreshold) * ns::kLivingReductionRate);
}

double peiChildBenefit(const BenefitFamily &f)
{
    namespace pe = pb::pe;
    if (f.familyNetIncome > pe::kChildNil)
        return 0.0;
    // No gradual reduction: a full or a reduced monthly amount by threshold, and nothing above
    // kChildNil.
    const double monthly = f.familyNetIncome < pe::kChildThreshold ? pe::kChildMonthly : pe::kChildMonthlyReduced;
    return monthly * 12.0 * f.childrenUnder18();
}

double peiSalesTaxCredit(const BenefitFamily &f)
{
    namespace pe = pb::pe;
    // Phased in on net income above the floor, capped at kSupplementMax; a spouse or an eligible
    // dependant adds kSalesTaxSpouse.
    const double supplement = std::min(pe::kSupplementMax,
                                       cents(over(f.familyNetIncome, pe::kSupplementFloor) * pe::kSupplementRate));
    const double credit = pe::kSalesTaxAdult + (f.hasSpouse || hasEligibleDependant(f) ? pe::kSalesTaxSpouse : 0.0)
                          + supplement;
    return reduced(credit, over(f.familyNetIncome, pe::kSalesTaxThreshold) * pe::kSalesTaxReductionRate);
}

double nwtChildBenefit(const BenefitFamily &f)
{
    namespace nt = pb::nt;
    // The under-6 and 6-to-17 children are looked up in separate tables, each with its own amount
    // for children beyond its columns.
    const double full = byChildren(nt::kUnder6, nt::kUnder6Each, f.childrenUnder6)
                        + byChildren(nt::k6To17, nt::k6To17Each, f.children6To17);
    // The reduction grows in proportion to the income above kThreshold and reaches the whole
    // amount at kNil: an income halfway between keeps half.
    return reduced(full, full * over(f.familyNetIncome, nt::kThreshold) / (nt::kNil - nt::kThreshold));
}

double provincialCreditsWithGstHst(int province, const BenefitFamily &f)
{
    // Provinces not listed, and those whose benefits are paid with the child benefit, give 0.
    switch (province) {
    case Province::Saskatchewan: return saskatchewanLowIncomeCredit(f);
    case Province::NewBrunswick: return nbHstCredit(f);
    case Province::NewfoundlandandLabrador: return nlIncomeSupplement(f);
    case Province::NovaScotia: return nsAffordableLivingCredit(f);
    case Province::PrinceEdwardIsland: return peiSalesTaxCredit(f);
    default: return 0.0;
    }
}

double provincialChildBenefits(int province, const BenefitFamily &f)
{
    switch (province) {
    case Province::Ontario: return ontarioChildBenefit(f);
    case Province::BritishColumbia: return bcFamilyBenefit(f);
    case Province::Alberta: return albertaChildFamilyBenefit(f);
    case Province::NewBrunswick:
        // New Brunswick's three parts are summed, then rounded to the cent as one amount.
        return cents(nbChildTaxBenefit(f) + nbWorkingIncomeSupplement(f) + nbSchoolSupplement(f));
    case Province::NewfoundlandandLabrador: return cents(nlChildBenefit(f) + nlNutritionSupplement(f));
    case Province::NovaScotia: return nsChildBenefit(f);
    case Province::PrinceEdwardIsland: return peiChildBenefit(f);
    case Province::NorthwestTerritories: return nwtChildBenefit(f);
    default: return 0.0;
    }
}

bool hasProvincialBenefitEstimate(int province)
{
    // These four provinces have no benefit estimated, and both switch functions give them 0.
    return province != Province::Manitoba && province != Province::Quebec && province != Province::Yukon &&
           province != Province::Nunavut;
}

bool readsFamilyWorkingIncome(int province)
{
    // Only Alberta's and New Brunswick's functions read familyWorkingIncome.
    return province == Province::Alberta || province == Province::NewBrunswick;
}
