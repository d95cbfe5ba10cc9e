// British Columbia's renter's tax credit (BC479 lines 60575 and 60576): 400 less 2 % of the
// adjusted family net income over 63,000, for at least six months of rent of a principal
// residence in British Columbia; a couple claims it once, for both.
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

// The person's 479 holds rent paid for at least six months of the year.
bool ProvinceTaxManager::rentsForRentersCredit() const
{
    if (m_provinceId != static_cast<int>(tax2024::Province::BC))
        return false;
    const auto *credits = ownForm<C>();
    return credits && isAmountEntered(credits->amount(C::F_RentPaid)) &&
           credits->intValue(C::F_RentMonths) >= tax2024::bc479::kRentersMinMonths;
}

// Of a couple renting in British Columbia, the partner's own claim (made on the partner's 479).
void ProvinceTaxManager::notePartnersRentersClaim(CProvincialTaxManager *partner)
{
    const auto *other = dynamic_cast<const ProvinceTaxManager *>(partner);
    m_partnerClaimsRent = other && other->m_provinceId == m_provinceId && other->rentsForRentersCredit();
}

// The credit of a person 19 or older, a parent or one with a spouse on December 31; when both
// spouses rented, the one who claims the family's credits claims it for both.
double ProvinceTaxManager::bcRentersCredit(const TaxData_T1New &t1, double adjustedNetIncome) const
{
    if (!rentsForRentersCredit())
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

// The months of rent are those of one year.
void ProvinceTaxManager::rentersCreditChecks(QStringList &messages) const
{
    const auto *credits = ownForm<C>();
    if (m_provinceId == static_cast<int>(tax2024::Province::BC) && credits &&
        (credits->intValue(C::F_RentMonths) > kMonthsInYear || credits->intValue(C::F_RentMonths) < 0))
        messages << QStringLiteral("The number of months of rent on the BC479 (line 60575) must be from 0 to 12.");
}
