// British Columbia's renter's tax credit (BC479 lines 60575 and 60576): 400 less 2 % of the
// adjusted family net income over 63,000, for at least six months of rent of a principal
// residence in British Columbia; a couple claims it once, for both. Manitoba's renters tax
// credit, education property tax credit and school tax credit for homeowners (MB479): one
// claim for a couple's home.
#include "provincetaxmanager.h"
#include "dependantinfostruct.h"
#include "taxdata_provcredits479.h"
#include "taxdata_t1new.h"
#include "taxrates2024.h"

#include <QStringList>

namespace {

using T1 = TaxData_T1New;
using C = TaxData_ProvCredits479;
constexpr int kMonthsInYear = 12;
constexpr int kAdultAge = 19;
constexpr int kMinorMaxAge = 17;

} // namespace

// The person's 479 holds rent that gives a renter's credit: in British Columbia, paid for at least
// six months of the year; in Manitoba, any.
bool ProvinceTaxManager::rentsForRentersCredit() const
{
    const auto *credits = ownForm<C>();
    if (!credits || !isAmountEntered(credits->amount(C::F_RentPaid)))
        return false;
    if (m_provinceId == static_cast<int>(tax2024::Province::MB))
        return true;
    return m_provinceId == static_cast<int>(tax2024::Province::BC) &&
           credits->intValue(C::F_RentMonths) >= tax2024::bc479::kRentersMinMonths;
}

// The person's MB479 holds the school taxes of a home (or the advance on them).
bool ProvinceTaxManager::claimsSchoolTaxes() const
{
    const auto *credits = ownForm<C>();
    return m_provinceId == static_cast<int>(tax2024::Province::MB) && credits &&
           (isAmountEntered(credits->amount(C::F_SchoolTaxes)) ||
            isAmountEntered(credits->amount(C::F_SchoolTaxAdvance)));
}

// Of a couple renting or owning in the same province, the partner's own claims (made on the
// partner's 479).
void ProvinceTaxManager::notePartnersRentersClaim(CProvincialTaxManager *partner)
{
    const auto *other = dynamic_cast<const ProvinceTaxManager *>(partner);
    const bool same = other && other->m_provinceId == m_provinceId;
    m_partnerClaimsRent = same && other->rentsForRentersCredit();
    m_partnerClaimsSchoolTaxes = same && other->claimsSchoolTaxes();
}

// The credit of a person 19 or older, a parent or one with a spouse on December 31; when both
// spouses rented, the one who claims the family's credits claims it for both.
double ProvinceTaxManager::bcRentersCredit(const TaxData_T1New &t1, double adjustedNetIncome) const
{
    if (m_provinceId != static_cast<int>(tax2024::Province::BC) || !rentsForRentersCredit())
        return 0.0;
    const bool parent = depInfo() && depInfo()->GetDepChildrenNumberBetweenAges(0, kMinorMaxAge) > 0;
    if (t1.dateOfBirth().isValid() && t1.GetAge() < kAdultAge && !parent && !t1.HasSpouse())
        return 0.0;
    double spouseNet = 0.0;
    if (!claimsForFamily(t1, spouseNet) && m_partnerClaimsRent)
        return 0.0;
    const double spouseAdjusted =
        t1.HasSpouse() ? tax2024::costOfLivingAdjustedNetIncome(spouseNet, t1.amount(T1::F_SpouseUCCB),
                                                                t1.amount(T1::F_SpouseRDSPIncome),
                                                                t1.amount(T1::F_SpouseUCCBRepayment))
                       : 0.0;
    return tax2024::bcRentersTaxCredit(adjustedNetIncome + spouseAdjusted);
}

// Manitoba's credits of the home, on the 479's rent, months and school taxes: the renters tax
// credit by the months rented (blank: all twelve), the education property tax credit and the
// school tax credit for homeowners 55 or older; when both spouses typed them, the one who
// claims the family's credits claims them.
double ProvinceTaxManager::manitobaHomeCredits(const TaxData_T1New &t1, TaxData_ProvCredits479 &credits) const
{
    namespace mb = tax2024::manitoba479;
    if (m_provinceId != static_cast<int>(tax2024::Province::MB))
        return 0.0;
    double spouseNet = 0.0;
    const bool claimant = claimsForFamily(t1, spouseNet);
    const int age = t1.dateOfBirth().isValid() ? t1.GetAge() : -1;
    const bool rents = rentsForRentersCredit() && (claimant || !m_partnerClaimsRent);
    const int months = credits.intValue(C::F_RentMonthsMB) > 0 ? credits.intValue(C::F_RentMonthsMB) : kMonthsInYear;
    const double renters = rents ? tax2024::manitobaRentersCredit(months, age >= mb::kRentersSeniorAge) : 0.0;
    credits.setAmount(C::F_RentersCreditMB, renters);

    const bool owns = claimsSchoolTaxes() && (claimant || !m_partnerClaimsSchoolTaxes);
    const tax2024::ManitobaSchoolTaxLines l = tax2024::manitobaSchoolTaxLines(
        owns ? credits.amount(C::F_SchoolTaxes) : 0.0, owns ? credits.amount(C::F_SchoolTaxAdvance) : 0.0,
        credits.amount(C::F_SeniorsSchoolTaxRebate), age >= mb::kSchoolTaxCreditAge,
        t1.amount(T1::F_23600) + spouseNet);
    credits.setAmount(C::F_SchoolTaxTotal, l.total);
    credits.setAmount(C::F_SchoolTaxShare, l.share);
    credits.setAmount(C::F_EducationPropertyCredit, l.educationCreditClaimed);
    credits.setAmount(C::F_SchoolTaxCreditBase, l.schoolTaxBase);
    credits.setAmount(C::F_SchoolTaxCredit, l.schoolTaxCredit);
    return tax2024::cents(renters + l.educationCreditClaimed + l.schoolTaxCredit);
}

// The months of rent are those of one year.
void ProvinceTaxManager::rentersCreditChecks(QStringList &messages) const
{
    const auto *credits = ownForm<C>();
    if (!credits)
        return;
    const bool bc = m_provinceId == static_cast<int>(tax2024::Province::BC);
    const bool mb = m_provinceId == static_cast<int>(tax2024::Province::MB);
    const int months = bc ? credits->intValue(C::F_RentMonths) : mb ? credits->intValue(C::F_RentMonthsMB) : 0;
    if (months > kMonthsInYear || months < 0)
        messages << (bc ? QStringLiteral("The number of months of rent on the BC479 (line 60575) must be from 0 to 12.")
                        : QStringLiteral("The number of months of rent on the MB479 must be from 0 to 12."));
}
