// The province's benefits paid from July 2025 to June 2026 on the 2024 return, on the summary:
// those paid with the GST/HST credit where that credit is estimated, those paid with the Canada
// child benefit where it is, Ontario's Trillium Benefit and senior homeowners' grant, and
// Newfoundland and Labrador's disability benefit. Each payment counts the children at the start
// of its month.
#include "provincetaxmanager.h"
#include "dependantinfostruct.h"
#include "formtypes.h"
#include "provincetaxmanager_checks.h"
#include "provincialbenefits.h"
#include "taxdata_provbenefitapp.h"
#include "taxdata_t1ksnew.h"
#include "taxdata_t1new.h"
#include "taxrates2024.h"
#include "utils.h"

namespace {

using KS = TaxData_T1KSNew;
using T1 = TaxData_T1New;
namespace by = tax2024::benefityear;

bool hasDisabilityAmount(const T1 *t)
{
    return t && isAmountEntered(t->amount(T1::F_31600));
}

// New Brunswick's school supplement counts children of school age by their year of birth.
int schoolAgeChildren(const DependantInfoStruct *deps)
{
    namespace nb = tax2024::provbenefits::nb;
    int n = 0;
    if (deps)
        for (int i = 0; i < deps->count(); ++i) {
            const DependantInfo &d = deps->at(i);
            const int age = d.ageAtYearEnd();
            n += d.relation == DependantInfo::Child && age >= nb::kSchoolFirstAge && age <= nb::kSchoolLastAge ? 1 : 0;
        }
    return n;
}

// Dependants of any relation and age with the disability amount.
int infirmDependants(const DependantInfoStruct *deps)
{
    int n = 0;
    if (deps)
        for (int i = 0; i < deps->count(); ++i)
            n += deps->at(i).relation != DependantInfo::None && deps->at(i).infirm ? 1 : 0;
    return n;
}

// The family through the year; its children are set for each payment.
BenefitFamily familyOfYear(int province, const T1 &t, const ProvBenefitFacts &facts, const DependantInfoStruct *deps)
{
    namespace pb = tax2024::provbenefits;
    BenefitFamily f;
    f.familyNetIncome = facts.adjustedFamilyNetIncome;
    f.hasSpouse = t.HasSpouse();
    if (readsFamilyWorkingIncome(province))
        f.familyWorkingIncome = facts.workingIncome + (f.hasSpouse ? facts.partnerWorkingIncome : 0.0);
    f.senior = t.GetAge() >= pb::on::kSeniorAge || (f.hasSpouse && t.GetSpouseAge() >= pb::on::kSeniorAge);
    f.schoolAgeChildren = schoolAgeChildren(deps);
    f.disabledPersons = (hasDisabilityAmount(&t) ? 1 : 0) + (f.hasSpouse && hasDisabilityAmount(facts.partnerT1) ? 1 : 0)
                        + infirmDependants(deps);
    return f;
}

BenefitFamily withChildren(BenefitFamily f, const by::ChildrenAt &c)
{
    f.childrenUnder6 = c.under6;
    f.childrenUnder5 = c.under5;
    f.children6To17 = c.from6To17;
    f.children18 = c.aged18;
    return f;
}

// A benefit of the family summed over its payments.
template <size_t N, class Benefit>
double overPayments(const std::array<QDate, N> &days, const BenefitFamily &year, const DependantInfoStruct *deps,
                    Benefit benefit)
{
    return by::overPayments(days, deps, [&](const by::ChildrenAt &c) { return benefit(withChildren(year, c)); });
}

bool applies(const OntarioHousing &h)
{
    return h.appliesEnergyProperty || h.appliesNorthern;
}

OntarioHousing housingOf(const TaxData_ProvBenefitApp *app)
{
    using App = TaxData_ProvBenefitApp;
    OntarioHousing h;
    if (!app)
        return h;
    h.appliesEnergyProperty = appliesFor(app, ProvinceTaxManager::kEnergyPropertyApplicationCode);
    h.appliesNorthern = appliesFor(app, ProvinceTaxManager::kNorthernEnergyApplicationCode);
    h.rent = app->amount(App::F_RentPaid);
    h.propertyTax = app->amount(App::F_PropertyTax);
    h.reserveEnergy = app->amount(App::F_EnergyCosts);
    h.longTermCare = app->amount(App::F_LongTermCare);
    h.studentResidence = app->flag(App::F_Student);
    return h;
}

bool partnerAppliesForHousing(CProvincialTaxManager *partner)
{
    double energyProperty = 0.0, northern = 0.0;
    if (!partner)
        return false;
    partner->getProvincialValue(ProvinceTaxManager::kEnergyPropertyApplicationCode, energyProperty);
    partner->getProvincialValue(ProvinceTaxManager::kNorthernEnergyApplicationCode, northern);
    return energyProperty != 0.0 || northern != 0.0;
}

} // namespace

// The Trillium Benefit goes to the spouse who applies for its housing credits on the ON-BEN;
// without an application, its sales tax credit goes with the GST/HST credit. The senior
// homeowners' grant goes to the person 64 or older whose ON-BEN shows the property tax.
double ProvinceTaxManager::ontarioHousingBenefits(const T1 &t, const BenefitFamily &year, const ProvBenefitFacts &facts,
                                                  CProvincialTaxManager *partner) const
{
    namespace on = tax2024::provbenefits::on;
    const int age = t.GetAge();
    const OntarioHousing housing = housingOf(benefitApplication());
    bool gstCreditComputed = facts.gstCreditComputed;
    if (!applies(housing) && year.hasSpouse && partnerAppliesForHousing(partner))
        gstCreditComputed = false;
    const double grant = age >= on::kSeniorAge ? ontarioSeniorHomeownersGrant(year, housing.propertyTax) : 0.0;
    const bool salesTax = gstCreditComputed || (applies(housing) && facts.eligibleForGstHstCredit);
    const double credits = overPayments(by::monthlyPayments(), year, depInfo(), [&](const BenefitFamily &f) {
        OntarioHousing h = housing;
        // the housing credits are for a person 18 or older, a spouse or a parent
        if (age < 18 && !f.isFamily())
            h.appliesEnergyProperty = h.appliesNorthern = false;
        return ontarioTrilliumCredits(f, h, salesTax, grant);
    });
    return ontarioTrilliumPaid(credits) + grant;
}

double ProvinceTaxManager::provincialBenefits(const T1 &t, const ProvBenefitFacts &facts, bool childBenefits,
                                              CProvincialTaxManager *partner) const
{
    const BenefitFamily year = familyOfYear(m_provinceId, t, facts, depInfo());
    const int province = m_provinceId;
    double total = 0.0;
    if (facts.gstCreditComputed)
        total += overPayments(by::gstHstQuarters(), year, depInfo(),
                              [province](const BenefitFamily &f) { return provincialCreditsWithGstHst(province, f); });
    auto childBenefit = [province](const BenefitFamily &f) { return provincialChildBenefits(province, f); };
    if (childBenefits && province == Province::Alberta)
        total += overPayments(by::albertaQuarters(), year, depInfo(), childBenefit);
    else if (childBenefits)
        total += overPayments(by::monthlyPayments(), year, depInfo(), childBenefit);
    if (province == Province::Ontario)
        total += ontarioHousingBenefits(t, year, facts, partner);
    if (province == Province::NewfoundlandandLabrador && hasDisabilityAmount(&t))
        total += nlDisabilityBenefit(year.familyNetIncome, t.GetAge(), hasDisabilityAmount(facts.partnerT1));
    return roundToCent(total);
}

void ProvinceTaxManager::estimateProvincialBenefits(TaxData_T1New *t1, CTaxData_Form *t1ks,
                                                    const ProvBenefitFacts &facts, CProvincialTaxManager *partner)
{
    // another province's plug-in still loaded (after a change of province) estimates nothing
    if (!t1 || !t1ks || t1ks->formType() != FormType::T1Summary || !hasProvincialBenefitEstimate(m_provinceId) ||
        !ownsReturn(t1))
        return;
    // the provincial child benefits are estimated with the Canada child benefit
    const bool childBenefits = !t1ks->flag(KS::F_CCBFlag) && depInfo();
    const double estimate = provincialBenefits(*t1, facts, childBenefits, partner);
    t1ks->setAmount(KS::F_ProvincialBenefitEstimate, t1ks->amount(KS::F_ProvincialBenefitEstimate) + estimate);
}
