#include "taxdata_provcredits479.h"
#include "fieldcaptions.h"
#include "formtypes.h"
#include "taxrates2024.h"

#include <algorithm>

namespace {

const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_PROVCREDITS479_FIELDS)};
    return table;
}

// A fitness or arts amount typed on the 479 is a credit there only where the province's 428
// has no such line (Manitoba's fitness and arts, Yukon's arts are on the 428).
double typedAmount(const CTaxData_Form &form, tax2024::Province province, tax2024::TypedAmount line, int field)
{
    return tax2024::provincialTypedAmountLimit(province, line) ? 0.0 : form.amount(field);
}

} // namespace

TaxData_ProvCredits479::TaxData_ProvCredits479(int province, int formType) : CTaxData_Form(formFields(), KindForm, formType)
{
    setMainTaxProvince(province);
}

void TaxData_ProvCredits479::Calculate01()
{
    using namespace tax2024;
    using tax2024::Province;
    const auto province = static_cast<Province>(getMainTaxProvince());
    const double costOfLiving = territorialCostOfLivingCredit(province, amount(F_AdjustedNetIncome));
    setAmount(F_CostOfLiving, costOfLiving);
    const bool ontario = province == Province::ON;
    const int age = intValue(F_Age);
    setAmount(F_TransitCredit, ontario ? ontarioSeniorsTransitCredit(amount(F_TransitCosts), age) : 0.0);
    setAmount(F_CareCredit,
              ontario ? ontarioSeniorsCareAtHomeCredit(amount(F_CareExpenses), amount(F_FamilyNetIncome), age) : 0.0);
    const double typedAmounts = typedAmount(*this, province, TypedAmount::Fitness, F_FitnessAmount) +
                                typedAmount(*this, province, TypedAmount::Arts, F_ChildrenArts);
    const double childCare = ontario ? ontarioChildCareCredit(amount(F_ChildCareDeduction),
                                                              amount(F_ChildCareFamilyIncome))
                                     : 0.0;
    setAmount(F_ChildCareRate, ontario ? cents(100.0 * ontarioChildCareRate(amount(F_ChildCareFamilyIncome))) : 0.0);
    setAmount(F_ChildCareCredit, childCare);
    setAmount(F_Total, cents(costOfLiving + amount(F_TransitCredit) + amount(F_CareCredit) + amount(F_SpouseCredit) +
                             typedAmounts + amount(F_OtherCredits) + amount(F_VolunteerCredit) + childCare +
                             amount(F_CommunityEnterpriseRefund) + amount(F_EmployeeShareRefund)));
    // NU479: the political contribution credit, up to the tax the cost of living credit leaves
    const double taxLeft =
        std::max(0.0, cents(amount(F_TerritorialTax) - costOfLiving - amount(F_CreditsWorkedOutside)));
    const double contributions = amount(F_PoliticalContributions);
    const double political =
        province == Province::NU ? std::min(taxLeft, politicalContributionCredit(province, contributions)) : 0.0;
    setAmount(F_PoliticalCredit, political);
    setAmount(F_Total, cents(amount(F_Total) + political));
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T479 = TaxData_ProvCredits479;

// Form 479 – provincial or territorial credits: the rows the provinces' forms share
#define BQ_479_HOME_ROWS \
    {T479::F_RentPaid, "Rent paid in 2024", 0, nullptr, 0}, \
    {T479::F_PropertyTax, "Property tax paid in 2024", 0, nullptr, 0}, \
    {T479::F_Age, "Age on December 31, 2024", 0, nullptr, FieldCaption::Calculated}, \
    {T479::F_SpouseCredit, "Credit for the spouse or common-law partner", 0, nullptr, 0}
#define BQ_479_OTHER_ROWS \
    {T479::F_OtherCredits, "Other provincial or territorial credits", 0, nullptr, 0}, \
    {T479::F_AdjustedNetIncome, "Adjusted net income", 0, nullptr, FieldCaption::Calculated}
#define BQ_479_FITNESS_ROW {T479::F_FitnessAmount, "Fitness amount", 0, nullptr, 0}
#define BQ_479_COMMON_ROWS \
    BQ_479_HOME_ROWS, \
    BQ_479_FITNESS_ROW, \
    {T479::F_ChildrenArts, "Children's arts amount", 0, nullptr, 0}, \
    BQ_479_OTHER_ROWS
#define BQ_479_CHILD_CARE_INTERNAL_ROWS \
    {T479::F_ChildCareDeduction, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_ChildCareFamilyIncome, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_ChildCareRate, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_ChildCareCredit, "", 0, nullptr, FieldCaption::Internal}
#define BQ_479_SHARE_CREDIT_INTERNAL_ROWS \
    {T479::F_CommunityEnterpriseRefund, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_EmployeeShareRefund, "", 0, nullptr, FieldCaption::Internal}
#define BQ_479_TERRITORY_ROWS \
    {T479::F_CostOfLiving, "Cost of living tax credit", 0, nullptr, FieldCaption::Calculated}, \
    {T479::F_TransitCosts, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_TransitCredit, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_CareExpenses, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_CareCredit, "", 0, nullptr, FieldCaption::Internal}, \
    {T479::F_FamilyNetIncome, "", 0, nullptr, FieldCaption::Internal}, \
    BQ_479_CHILD_CARE_INTERNAL_ROWS, \
    {T479::F_Total, "Provincial or territorial credits", 0, nullptr, FieldCaption::Calculated}
// ON479 – Ontario credits: the common rows and the seniors' credits
const Caption<T479::Field> kON479[] = {
    BQ_479_COMMON_ROWS,
    {T479::F_CostOfLiving, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TransitCosts, "Ontario seniors' public transit tax credit – eligible transit costs (65 or older)",
     0, nullptr, 0},
    {T479::F_TransitCredit, "Ontario seniors' public transit tax credit", 0, nullptr, FieldCaption::Calculated},
    {T479::F_CareExpenses, "Ontario seniors care at home tax credit – eligible medical expenses (70 or older)",
     0, nullptr, 0},
    {T479::F_CareCredit, "Ontario seniors care at home tax credit", 0, nullptr, FieldCaption::Calculated},
    {T479::F_FamilyNetIncome, "Family net income", 0, nullptr, FieldCaption::Calculated},
    {T479::F_ChildCareDeduction, "Schedule ON479-A: your child care expenses deduction (line 21400)", 0, nullptr,
     FieldCaption::Calculated},
    {T479::F_ChildCareFamilyIncome,
     "Schedule ON479-A: adjusted family income (net income plus lines 21400 and 23500, yours and your spouse's "
     "when your spouse lived in Ontario at the end of 2024)",
     0, nullptr, FieldCaption::Calculated},
    {T479::F_ChildCareRate, "Schedule ON479-A: rate (%) for that income (75 % up to $20,000; nil over $150,000)", 0,
     nullptr, FieldCaption::Calculated},
    {T479::F_ChildCareCredit, "Ontario childcare access and relief from expenses (CARE) tax credit", 0, nullptr,
     FieldCaption::Calculated},
    {T479::F_Total, "Provincial or territorial credits", 0, nullptr, FieldCaption::Calculated},
    {T479::F_VolunteerCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalContributions, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TerritorialTax, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CreditsWorkedOutside, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentMonths, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentersCredit, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_SHARE_CREDIT_INTERNAL_ROWS,
};
// BC479 – British Columbia credits: the common rows and the renter's tax credit
const Caption<T479::Field> kBC479[] = {
    {T479::F_RentPaid, "Rent paid in 2024", 0, nullptr, 0},
    {T479::F_RentMonths, "Number of months in 2024 you paid rent for your principal residence in British Columbia",
     0, nullptr, 0},
    {T479::F_PropertyTax, "Property tax paid in 2024", 0, nullptr, 0},
    {T479::F_Age, "Age on December 31, 2024", 0, nullptr, FieldCaption::Calculated},
    {T479::F_SpouseCredit, "Credit for the spouse or common-law partner", 0, nullptr, 0},
    BQ_479_FITNESS_ROW,
    {T479::F_ChildrenArts, "Children's arts amount", 0, nullptr, 0},
    BQ_479_OTHER_ROWS,
    {T479::F_CostOfLiving, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TransitCosts, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TransitCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CareExpenses, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CareCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_FamilyNetIncome, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentersCredit, "Renter's tax credit (at least six months of rent; one claim for a couple)", 0,
     nullptr, FieldCaption::Calculated},
    BQ_479_CHILD_CARE_INTERNAL_ROWS,
    {T479::F_Total, "Provincial or territorial credits", 0, nullptr, FieldCaption::Calculated},
    {T479::F_VolunteerCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalContributions, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TerritorialTax, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CreditsWorkedOutside, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_SHARE_CREDIT_INTERNAL_ROWS,
};
// NL479, NT479 and SK479 – the common rows and the territories' credits
const Caption<T479::Field> kT479[] = {
    BQ_479_COMMON_ROWS,
    BQ_479_TERRITORY_ROWS,
    {T479::F_VolunteerCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalContributions, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TerritorialTax, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CreditsWorkedOutside, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentMonths, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentersCredit, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_SHARE_CREDIT_INTERNAL_ROWS,
};
// NS479 – Nova Scotia credits: the common rows and the volunteer credit
const Caption<T479::Field> kNS479[] = {
    BQ_479_COMMON_ROWS,
    BQ_479_TERRITORY_ROWS,
    {T479::F_VolunteerCredit, "Volunteer firefighters and ground search and rescue tax credit", 0, nullptr,
     FieldCaption::Calculated},
    {T479::F_PoliticalContributions, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TerritorialTax, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CreditsWorkedOutside, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentMonths, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentersCredit, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_SHARE_CREDIT_INTERNAL_ROWS,
};
// NU479 – Nunavut credits: the common rows and the political contribution tax credit
const Caption<T479::Field> kNU479[] = {
    BQ_479_COMMON_ROWS,
    BQ_479_TERRITORY_ROWS,
    {T479::F_VolunteerCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalContributions, "Nunavut political contributions made in 2024", 0, nullptr, 0},
    {T479::F_PoliticalCredit,
     "Nunavut political contribution tax credit (up to the tax less the cost of living credit)",
     0, nullptr, FieldCaption::Calculated},
    {T479::F_TerritorialTax, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CreditsWorkedOutside, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentMonths, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentersCredit, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_SHARE_CREDIT_INTERNAL_ROWS,
};
// MB479 – Manitoba credits: its fitness and arts amounts are on the MB428
const Caption<T479::Field> kMB479[] = {
    BQ_479_HOME_ROWS,
    {T479::F_FitnessAmount, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_ChildrenArts, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_OTHER_ROWS,
    {T479::F_CommunityEnterpriseRefund,
     "Manitoba community enterprise development tax credit (refundable part, form T224 / T1256)", 0, nullptr,
     FieldCaption::Calculated},
    {T479::F_EmployeeShareRefund,
     "Manitoba employee share purchase tax credit (refundable part, form T225 / T1256-2)", 0, nullptr,
     FieldCaption::Calculated},
    BQ_479_TERRITORY_ROWS,
    {T479::F_VolunteerCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalContributions, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TerritorialTax, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CreditsWorkedOutside, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentMonths, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentersCredit, "", 0, nullptr, FieldCaption::Internal},
};
// YT479 – Yukon credits: its arts amount is on the YT428
const Caption<T479::Field> kYT479[] = {
    BQ_479_HOME_ROWS,
    BQ_479_FITNESS_ROW,
    {T479::F_ChildrenArts, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_OTHER_ROWS,
    BQ_479_TERRITORY_ROWS,
    {T479::F_VolunteerCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalContributions, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_PoliticalCredit, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_TerritorialTax, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_CreditsWorkedOutside, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentMonths, "", 0, nullptr, FieldCaption::Internal},
    {T479::F_RentersCredit, "", 0, nullptr, FieldCaption::Internal},
    BQ_479_SHARE_CREDIT_INTERNAL_ROWS,
};

const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::ON479, formFields, captionRows(kON479)},
    {CTaxData_Form::KindForm, FormType::BC479, formFields, captionRows(kBC479)},
    {CTaxData_Form::KindForm, FormType::NL479, formFields, captionRows(kT479)},
    {CTaxData_Form::KindForm, FormType::NT479, formFields, captionRows(kT479)},
    {CTaxData_Form::KindForm, FormType::SK479, formFields, captionRows(kT479)},
    {CTaxData_Form::KindForm, FormType::NS479, formFields, captionRows(kNS479)},
    {CTaxData_Form::KindForm, FormType::NU479, formFields, captionRows(kNU479)},
    {CTaxData_Form::KindForm, FormType::MB479, formFields, captionRows(kMB479)},
    {CTaxData_Form::KindForm, FormType::YT479, formFields, captionRows(kYT479)},
});
} // namespace
