// Manitoba's community enterprise development (form T224, the CRA's T1256) and employee
// share purchase (form T225, T1256-2) credits: the year's credits are refundable on the
// MB479, the rest is claimed against the Manitoba tax on the MB428.
#include "provincetaxmanager.h"
#include "taxdata_provcredits479.h"
#include "taxdata_provtax428.h"
#include "taxdata_t224.h"
#include "taxdata_t225.h"
#include "formtypes.h"
#include "taxrates2024.h"

namespace {

using F428 = TaxData_ProvTax428;
using C479 = TaxData_ProvCredits479;
constexpr int kManitoba = Province::Manitoba;

} // namespace

// The forms' credits, worked from what the preparer typed: the parts left for the MB428 go to
// its facts, the refundable parts to the MB479. Gives the refundable parts' sum; all 0 outside
// Manitoba or without the forms.
double ProvinceTaxManager::manitobaShareCreditFacts(TaxData_ProvTax428 &form, const ProvStageForms &forms)
{
    auto *ced = m_provinceId == kManitoba ? dynamic_cast<TaxData_T224 *>(forms.t224) : nullptr;
    auto *esp = m_provinceId == kManitoba ? dynamic_cast<TaxData_T225 *>(forms.t225) : nullptr;
    if (ced)
        ced->calculateCredits();
    if (esp)
        esp->calculateCredits();
    form.setAmount(F428::F_CommunityEnterpriseAvailable,
                   ced ? ced->amount(TaxData_T224::F_NonRefundableAvailable) : 0.0);
    form.setAmount(F428::F_EmployeeShareAvailable, esp ? esp->amount(TaxData_T225::F_NonRefundableAvailable) : 0.0);
    const double cedRefund = ced ? ced->amount(TaxData_T224::F_Refundable) : 0.0;
    const double espRefund = esp ? esp->amount(TaxData_T225::F_Refundable) : 0.0;
    if (auto *credits = ownForm<TaxData_ProvCredits479>()) {
        credits->setAmount(C479::F_CommunityEnterpriseRefund, cedRefund);
        credits->setAmount(C479::F_EmployeeShareRefund, espRefund);
    }
    return tax2024::cents(cedRefund + espRefund);
}

// The forms show the Manitoba tax each credit is claimed against and the part claimed.
void ProvinceTaxManager::giveShareCreditForms(const TaxData_ProvTax428 &form, const ProvStageForms &forms) const
{
    if (m_provinceId != kManitoba)
        return;
    if (auto *ced = dynamic_cast<TaxData_T224 *>(forms.t224)) {
        ced->setAmount(TaxData_T224::F_ManitobaTax, form.amount(F428::F_TaxBeforeCommunityEnterprise));
        ced->setAmount(TaxData_T224::F_NonRefundable, form.amount(F428::F_CommunityEnterpriseCredit));
    }
    if (auto *esp = dynamic_cast<TaxData_T225 *>(forms.t225)) {
        esp->setAmount(TaxData_T225::F_ManitobaTax, form.amount(F428::F_TaxBeforeEmployeeShare));
        esp->setAmount(TaxData_T225::F_NonRefundable, form.amount(F428::F_EmployeeShareCredit));
    }
}
