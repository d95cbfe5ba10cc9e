#include "taxdata_provcredits479.h"
#include "fieldcaptions.h"
#include "formtables.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVCREDITS479_FIELDS)};
    return table;
}

using C = TaxData_ProvCredits479;

constexpr unsigned bit(int province) { return 1u << province; }
constexpr unsigned BC = bit(2), MB = bit(3), NL = bit(5), NT = bit(6), NS = bit(7), NU = bit(8), ON = bit(9),
                   SK = bit(12), YT = bit(13);
constexpr unsigned ALL = BC | MB | NL | NT | NS | NU | ON | SK | YT;

// The rows a preparer types that the 2024 forms count only in some provinces: no form has a
// credit for the spouse; the fitness amount is the fees of NL's physical activity credit, SK's
// active families benefit and YT's children's fitness credit, the arts amount SK's (MB's fitness
// and arts and YT's arts are 428 lines); the medical expenses typed for Ontario's seniors care at
// home credit gave way to the ON428's.
struct CountedRow
{
    int field;
    unsigned provinces;
};
constexpr CountedRow kCountedRows[] = {
    {C::F_SpouseCredit, 0u}, {C::F_FitnessAmount, NL | SK | YT}, {C::F_ChildrenArts, SK}, {C::F_CareExpenses, 0u}};

// Credits reduced to the tax: what the tax left leaves of a credit, and the tax then left.
double claimUpTo(double &taxLeft, double credit)
{
    const double used = std::min(std::max(0.0, taxLeft), std::max(0.0, credit));
    taxLeft = tax2024::cents(taxLeft - used);
    return used;
}

} // namespace

TaxData_ProvCredits479::TaxData_ProvCredits479(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}

bool TaxData_ProvCredits479::countsRow(int province, int field)
{
    for (const CountedRow &r : kCountedRows)
        if (r.field == field)
            return province > 0 && province < 32 && (r.provinces & bit(province));
    return true;
}

void TaxData_ProvCredits479::Calculate01()
{
    using namespace tax2024;
    using tax2024::Province;
    const int provinceId = getMainTaxProvince();
    const auto province = static_cast<Province>(provinceId);
    const double costOfLiving = territorialCostOfLivingCredit(province, amount(F_AdjustedNetIncome));
    setAmount(F_CostOfLiving, costOfLiving);
    const bool ontario = province == Province::ON;
    const int age = intValue(F_Age);
    setAmount(F_TransitCredit, ontario ? ontarioSeniorsTransitCredit(amount(F_TransitCosts), age) : 0.0);
    setAmount(F_CareCredit, ontario ? ontarioSeniorsCareAtHomeCredit(amount(F_CareMedicalExpenses),
                                                                     amount(F_FamilyNetIncome), age)
                                    : 0.0);
    const double childCare = ontario ? ontarioChildCareCredit(amount(F_ChildCareDeduction),
                                                              amount(F_ChildCareFamilyIncome))
                                     : 0.0;
    setAmount(F_ChildCareRate, ontario ? cents(100.0 * ontarioChildCareRate(amount(F_ChildCareFamilyIncome))) : 0.0);
    setAmount(F_ChildCareCredit, childCare);
    setAmount(F_FlowThroughCredit, ontario ? ontarioFlowThroughCredit(amount(F_FlowThroughExpenses)) : 0.0);
    double fees = 0.0;
    for (int f : {F_FitnessAmount, F_ChildrenArts})
        fees += countsRow(provinceId, f) ? std::max(0.0, amount(f)) : 0.0;
    setAmount(F_ActivityCredit,
              activityCredit(province, fees, intValue(F_ActivityChildren), amount(F_FamilyNetIncome)));
    const double refundable = costOfLiving + amount(F_TransitCredit) + amount(F_CareCredit) + amount(F_OtherCredits) +
                              amount(F_VolunteerCredit) + childCare + amount(F_FlowThroughCredit) +
                              amount(F_ActivityCredit) +
                              amount(F_CommunityEnterpriseRefund) + amount(F_EmployeeShareRefund);
    setAmount(F_Total, cents(refundable));
    nonRefundableCredits(provinceId);
}

// The credits of the 479 that are held to the provincial tax: Nunavut's and Ontario's political
// contribution credits (Nunavut's to the tax the cost of living credit leaves), British Columbia's
// venture capital credit.
void TaxData_ProvCredits479::nonRefundableCredits(int provinceId)
{
    using namespace tax2024;
    using tax2024::Province;
    const auto province = static_cast<Province>(provinceId);
    const bool nunavut = province == Province::NU;
    double taxLeft = std::max(0.0, cents(amount(F_TerritorialTax) -
                                         (nunavut ? amount(F_CostOfLiving) + amount(F_CreditsWorkedOutside) : 0.0)));
    const double political =
        nunavut ? claimUpTo(taxLeft, politicalContributionCredit(province, amount(F_PoliticalContributions))) : 0.0;
    setAmount(F_PoliticalCredit, political);
    const double ontario = province == Province::ON
                               ? claimUpTo(taxLeft, politicalContributionCredit(province,
                                                                                amount(F_PoliticalContributionsON)))
                               : 0.0;
    setAmount(F_PoliticalCreditON, ontario);
    const double typed = std::max(0.0, amount(F_VentureCapitalCredit)) + std::max(0.0, amount(F_VentureCapitalCredit2025));
    const double venture =
        province == Province::BC ? claimUpTo(taxLeft, std::min(cents(typed), kBcVentureCapitalMax)) : 0.0;
    setAmount(F_VentureCapitalClaimed, venture);
    setAmount(F_Total, cents(amount(F_Total) + political + ontario + venture));
}

// What the pages show of the fields: one list of rows, each shown on the 479 of the provinces of
// its mask with that province's 2024 caption; the line beside a field is its code unless a row
// names another or none. A field no row shows for a province is kept internal there.
namespace {
using T479 = TaxData_ProvCredits479;
constexpr unsigned Calc = FieldCaption::Calculated;

struct Row
{
    unsigned provinces;
    Caption<T479::Field> caption;
};

const Row kRows[] = {
    // the home: rent (BC's renter's and MB's renters tax credits), property tax, school taxes (MB)
    {BC, {T479::F_RentPaid, "Rent paid in 2024", 0, nullptr, 0}},
    {MB, {T479::F_RentPaid, "Rent paid in 2024 for your principal residence in Manitoba", 0, nullptr,
          FieldCaption::NoLine}},
    {BC, {T479::F_RentMonths, "Number of months in 2024 you paid rent for your principal residence in British Columbia",
          0, nullptr, 0}},
    {MB, {T479::F_RentMonthsMB, "Number of months in 2024 you paid that rent (blank: all 12)", 0, nullptr, 0}},
    {MB, {T479::F_RentersCreditMB,
          "Renters tax credit (525 for the year, 300 more at 65 or older, by the months rented; one claim for a "
          "couple)",
          0, nullptr, Calc}},
    {ALL & ~MB, {T479::F_RentPaid, "Rent paid in 2024", 0, nullptr, 0}},
    {ALL & ~MB, {T479::F_PropertyTax, "Property tax paid in 2024", 0, nullptr, 0}},
    {MB, {T479::F_SchoolTaxes,
          "School taxes on your principal residence in Manitoba (2024 property tax statement, after the advance)", 0,
          nullptr, 0}},
    {MB, {T479::F_SchoolTaxAdvance, "Education property tax credit advance on the statement", 0, nullptr, 0}},
    {MB, {T479::F_SchoolTaxTotal, "Total school taxes", 0, nullptr, Calc}},
    {MB, {T479::F_SchoolTaxShare, "50 % of the total school taxes", 0, nullptr, Calc}},
    {MB, {T479::F_EducationPropertyCredit,
          "Education property tax credit (the lesser of that 50 % and 350, less the advance)", 0, nullptr, Calc}},
    {MB, {T479::F_SeniorsSchoolTaxRebate, "Seniors' school tax rebate received for 2024", 0, nullptr, 0}},
    {MB, {T479::F_SchoolTaxCreditBase,
          "School tax credit for homeowners 55 or older: 87.50 less 1 % of the family net income over 15,000", 0,
          nullptr, Calc}},
    {MB, {T479::F_SchoolTaxCredit,
          "School tax credit for homeowners (up to the school taxes the credits and the rebate leave)", 0, nullptr,
          Calc}},
    {MB, {T479::F_CommunityEnterpriseRefund,
          "Manitoba community enterprise development tax credit (refundable part, form T224 / T1256)", 0, nullptr,
          Calc}},
    {MB, {T479::F_EmployeeShareRefund,
          "Manitoba employee share purchase tax credit (refundable part, form T225 / T1256-2)", 0, nullptr, Calc}},
    {ALL, {T479::F_Age, "Age on December 31, 2024", 0, nullptr, Calc}},
    // the activity fees: NL's physical activity credit, SK's active families benefit, YT's fitness credit
    {NL, {T479::F_FitnessAmount, "Physical activity tax credit – eligible fees (up to 2,000 a family)", 0, nullptr,
          0}},
    {SK, {T479::F_FitnessAmount, "Active families benefit – fees of your children's sports and recreation", 0,
          nullptr, 0}},
    {SK, {T479::F_ChildrenArts, "Active families benefit – fees of your children's cultural activities", 0, nullptr,
          0}},
    {YT, {T479::F_FitnessAmount, "Children's fitness tax credit – eligible fees", 0, nullptr, 0}},
    {NL, {T479::F_ActivityCredit, "Physical activity tax credit (17.4 %)", 0, nullptr, Calc}},
    {SK, {T479::F_ActivityCredit,
          "Active families benefit (up to 150 a child under 18; family net income up to 60,000)", 0, nullptr, Calc}},
    {YT, {T479::F_ActivityCredit, "Children's fitness tax credit (6.4 %)", 0, nullptr, Calc}},
    {ALL, {T479::F_OtherCredits, "Other provincial or territorial credits", 0, nullptr, 0}},
    {ALL, {T479::F_AdjustedNetIncome, "Adjusted net income", 0, nullptr, Calc}},
    {ALL & ~ON & ~BC, {T479::F_CostOfLiving, "Cost of living tax credit", 0, nullptr, Calc}},
    // Ontario: the seniors' credits, CARE, political contributions and focused flow-through shares
    {ON, {T479::F_TransitCosts, "Ontario seniors' public transit tax credit – eligible transit costs (65 or older)",
          0, nullptr, 0}},
    {ON, {T479::F_TransitCredit, "Ontario seniors' public transit tax credit", 0, nullptr, Calc}},
    {ON, {T479::F_CareMedicalExpenses,
          "Ontario seniors care at home tax credit – allowable medical expenses (ON428 line 58769; 70 or older)", 0,
          nullptr, Calc}},
    {ON, {T479::F_CareCredit, "Ontario seniors care at home tax credit", 0, nullptr, Calc}},
    {ON, {T479::F_FamilyNetIncome, "Family net income", 0, nullptr, Calc}},
    {ON, {T479::F_ChildCareDeduction, "Schedule ON479-A: your child care expenses deduction (line 21400)", 0, nullptr,
          Calc}},
    {ON, {T479::F_ChildCareFamilyIncome,
          "Schedule ON479-A: adjusted family income (net income plus lines 21400 and 23500, yours and your spouse's "
          "when your spouse lived in Ontario at the end of 2024)",
          0, nullptr, Calc}},
    {ON, {T479::F_ChildCareRate, "Schedule ON479-A: rate (%) for that income (75 % up to $20,000; nil over $150,000)",
          0, nullptr, Calc}},
    {ON, {T479::F_ChildCareCredit, "Ontario childcare access and relief from expenses (CARE) tax credit", 0, nullptr,
          Calc}},
    {ON, {T479::F_PoliticalContributionsON, "Ontario political contributions made in 2024", 0, nullptr, 0}},
    {ON, {T479::F_PoliticalCreditON, "Ontario political contribution tax credit (up to 1,622.08 and the Ontario tax)",
          0, nullptr, Calc}},
    {ON, {T479::F_FlowThroughExpenses, "Ontario focused flow-through share tax credit – expenses from Form T1221", 0,
          nullptr, 0}},
    {ON, {T479::F_FlowThroughCredit, "Ontario focused flow-through share tax credit (5 % of the expenses)", 0,
          nullptr, Calc}},
    // British Columbia: the renter's tax credit and the venture capital tax credit
    {BC, {T479::F_RentersCredit, "Renter's tax credit (at least six months of rent; one claim for a couple)", 0,
          nullptr, Calc}},
    {BC, {T479::F_VentureCapitalCredit, "Venture capital tax credit – shares of 2024 (certificate SBVC 10)", 0,
          nullptr, 0}},
    {BC, {T479::F_VentureCapitalCredit2025,
          "Venture capital tax credit – shares bought in the first 60 days of 2025 (certificate SBVC 10)", 0, nullptr,
          0}},
    {BC, {T479::F_VentureCapitalClaimed,
          "Venture capital tax credit claimed (up to 120,000 and the British Columbia tax)", 0, nullptr, Calc}},
    // Nova Scotia's volunteer credit, Nunavut's political contribution credit
    {NS, {T479::F_VolunteerCredit, "Volunteer firefighters and ground search and rescue tax credit", 0, nullptr,
          Calc}},
    {NU, {T479::F_PoliticalContributions, "Nunavut political contributions made in 2024", 0, nullptr, 0}},
    {NU, {T479::F_PoliticalCredit,
          "Nunavut political contribution tax credit (up to the tax less the cost of living credit)", 0, nullptr,
          Calc}},
    {ALL, {T479::F_Total, "Provincial or territorial credits", 0, nullptr, Calc}},
};

// The rows of one province's form: the first row of each field shown there, every other field
// of the table kept internal.
std::vector<Caption<T479::Field>> rowsOf(int province)
{
    std::vector<Caption<T479::Field>> rows;
    std::set<int> listed;
    for (const Row &r : kRows)
        if ((r.provinces & bit(province)) && listed.insert(r.caption.field.index()).second)
            rows.push_back(r.caption);
    for (int f = 0; f < T479::F_Count; ++f)
        if (listed.insert(f).second)
            rows.push_back({static_cast<T479::Field>(f), "", 0, nullptr, FieldCaption::Internal});
    return rows;
}

bool is479(int type)
{
    const char *name = Global_Forms_Info[type].name;
    const size_t n = qstrlen(name);
    return n >= 3 && qstrcmp(name + n - 3, "479") == 0;
}

// The page of each 479 of the form table, with the rows of the province that makes it.
std::vector<PageCaptions> pagesOf479()
{
    static std::vector<Caption<T479::Field>> rows[kProvinceCount];
    std::vector<PageCaptions> pages;
    for (int type = 1; type < kFormTableSize; ++type) {
        const int p = Global_Forms_Info[type].province;
        if (!is479(type) || p <= 0 || p >= kProvinceCount || !(ALL & bit(p)))
            continue;
        rows[p] = rowsOf(p);
        pages.push_back({CTaxData_Form::KindForm, type, formFields, captionRows(rows[p].data(), int(rows[p].size()))});
    }
    return pages;
}

const CaptionRegistration kCaptions(pagesOf479());
} // namespace
