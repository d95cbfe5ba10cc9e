// The 428 lines found later: Prince Edward Island's refundable volunteer credit, and the lines of
// which only the maximum for each person is known, typed as worked on the form and held to it.
#include "provincetaxmanager.h"
#include "dependantinfostruct.h"
#include "formtables.h"
#include "taxdata_provtax428.h"
#include "taxdata_t1new.h"
#include "taxrates2024.h"

#include <QStringList>
#include <algorithm>

namespace {

using T1 = TaxData_T1New;
using F428 = TaxData_ProvTax428;
using tax2024::HeldLine;
using tax2024::Province;
constexpr int kAdultAge = 18;

struct Held
{
    HeldLine line;
    int typed;
    int claimed;
    const char *name;
    const char *code;
    const char *person;
};
constexpr Held kHeld[] = {
    {HeldLine::InfirmDependants, F428::F_InfirmDependantsClaimed, F428::F_InfirmDependants,
     "amount for infirm dependants age 18 or older", "line 58200", "dependant"},
    {HeldLine::DisabilitySupplement, F428::F_DisabilitySupplementClaimed, -1,
     "supplement to the disability amount for a person under 18", "lines 58440 and 58480", "person under 18"},
};

double typedAmount(const TaxData_ProvTax428 &form, int field)
{
    return std::max(0.0, tax2024::cents(form.amount(field)));
}

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace

// The household's infirm dependants 18 or older (one when the record lists none: a claim on the
// line is for at least one).
int ProvinceTaxManager::infirmAdultDependants() const
{
    int count = 0;
    if (depInfo())
        for (int i = 0; i < depInfo()->count(); ++i) {
            const DependantInfo &d = depInfo()->at(i);
            if (d.relation != DependantInfo::None && d.infirm && d.ageAtYearEnd() >= kAdultAge)
                ++count;
        }
    return std::max(1, count);
}

// The persons under 18 whose disability amount the return claims: the filer (self) on line 31600,
// and on line 31800 the household's children under 18 it claims for (at least one).
int ProvinceTaxManager::disabledMinors(const TaxData_T1New &t1, bool &self) const
{
    self = t1.dateOfBirth().isValid() && t1.GetAge() < kAdultAge && isAmountEntered(t1.amount(T1::F_31600));
    const double transfer = t1.amount(T1::F_31800);
    const int children = isAmountEntered(transfer) ? std::max(1, int(disabledChildrenClaimed(transfer).size())) : 0;
    return (self ? 1 : 0) + children;
}

void ProvinceTaxManager::laterLines(TaxData_ProvTax428 &form, const TaxData_T1New &t1) const
{
    using namespace tax2024;
    const auto province = static_cast<Province>(m_provinceId);
    // PE428 63510: a volunteer who claims the federal amount
    const bool volunteer = isAmountEntered(t1.amount(T1::F_31220)) || isAmountEntered(t1.amount(T1::F_31240));
    form.setAmount(F428::F_VolunteerRefundCredit, volunteer ? refundableVolunteerCredit428(province) : 0.0);

    for (const Held &h : kHeld) {
        const double maximum = heldLineMaximum(province, h.line);
        if (maximum <= 0.0 || h.line == HeldLine::DisabilitySupplement)
            continue;
        const double typed = typedAmount(form, h.typed);
        form.setAmount(h.claimed, std::min(typed, cents(maximum * infirmAdultDependants())));
    }
    supplementLines(form, t1);
}

// The supplement to the disability amount of a person under 18, the filer's own first (58440),
// the rest for the dependants (58480). Where only its maximum is known (SK, MB) the amount typed as
// worked on the form is held to it; elsewhere an amount typed stands in place of the one the
// province's figures give (AB, NT and the others that work it) or of none (NU).
void ProvinceTaxManager::supplementLines(TaxData_ProvTax428 &form, const TaxData_T1New &t1) const
{
    using namespace tax2024;
    const auto province = static_cast<Province>(m_provinceId);
    const double maximum = heldLineMaximum(province, HeldLine::DisabilitySupplement);
    const double typed = typedAmount(form, F428::F_DisabilitySupplementClaimed);
    if (maximum <= 0.0 && !isAmountEntered(typed))
        return;
    bool self = false;
    const int persons = disabledMinors(t1, self);
    const double claimed = maximum > 0.0 ? std::min(typed, cents(maximum * persons)) : typed;
    const double largest = maximum > 0.0 ? maximum : provincialDisabilitySupplement(province, 0.0);
    const double own = self ? (largest > 0.0 ? std::min(claimed, largest) : claimed) : 0.0;
    // the lines hold no worked supplement beside a typed one (fillFacts)
    form.setAmount(F428::F_Disability, cents(form.amount(F428::F_Disability) + own));
    form.setAmount(F428::F_DisabilityTransferred, cents(form.amount(F428::F_DisabilityTransferred) + claimed - own));
}

// A line typed over its maximum for the persons the return and the dependants list claim it for:
// the claim is held there, and the preparer confirms it before filing.
void ProvinceTaxManager::heldLineWarnings(const TaxData_ProvTax428 &form, const TaxData_T1New *t1,
                                          QStringList &texts) const
{
    const auto province = static_cast<Province>(m_provinceId);
    for (const Held &h : kHeld) {
        const double maximum = tax2024::heldLineMaximum(province, h.line);
        const double typed = typedAmount(form, h.typed);
        if (maximum <= 0.0 || typed < 0.005)
            continue;
        bool self = false;
        const int persons = h.line != HeldLine::DisabilitySupplement ? infirmAdultDependants()
                            : t1                                      ? disabledMinors(*t1, self)
                                                                      : 0;
        const double held = std::min(typed, tax2024::cents(maximum * persons));
        if (typed - held < 0.005)
            continue;
        texts << QStringLiteral("The %1 typed on form %2 for %3 (%4) is more than its 2024 maximum of %5 for "
                                "each %6 (%7 claimed for): %8 is claimed. Please confirm the amount worked on the "
                                "form and the persons in the dependants list.")
                     .arg(QLatin1String(h.name), formName(form.formType()), QLatin1String(h.code), money(typed),
                          money(maximum), QLatin1String(h.person), QString::number(persons), money(held));
    }
}
