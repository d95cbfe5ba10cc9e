// Checks across forms: the amounts transferred from the dependants (lines 31800 and 32400)
// against what the Dependants page gives, and the clergy office of the T1223.
#include "ctaxdata_t1223.h"
#include "dependantinfostruct.h"
#include "filingeligibility.h"
#include "individualtaxdata.h"
#include "personchecks_p.h"
#include "taxdata_slip_t4.h"
#include "taxdata_t1new.h"
#include "taxrates2024.h"

namespace personchecks {
namespace {

using T = TaxData_T1New;

// The amount is shown with two decimals and no thousands separator, so 9872 shows as "9872.00".
QString money(double v)
{
    return QString::number(v, 'f', 2);
}

// The disability amounts the dependants can transfer: the dependants marked infirm (every
// dependant when none is), 9,872 each with, under 18, the supplement less the child care the
// family deducts for the dependant over 3,373.
double transferableDisabilityAmounts(const DependantInfoStruct &deps)
{
    // If any dependant is marked infirm, only the marked ones count. If none is marked, every
    // dependant with a relation counts.
    const bool marked = deps.HasInfirmDependant();
    double total = 0.0;
    for (int i = 0; i < deps.count(); ++i) {
        const DependantInfo &d = deps.at(i);
        // Slots whose relation is None are empty and are skipped.
        if (d.relation == DependantInfo::None || (marked && !d.infirm))
            continue;
        const int age = d.ageAtYearEnd();
        // Only an age of 0 to 17 takes the under-18 supplement, so a negative age gets none. The
        // child care deducted for that dependant is passed along for the reduction.
        total += tax2024::federalDisabilityAmount(age >= 0 && age < 18, deps.careDeducted(i));
    }
    return tax2024::cents(total);
}

// Every slot with a relation counts, whatever its student status.
int usedSlots(const DependantInfoStruct &deps)
{
    int used = 0;
    for (int i = 0; i < deps.count(); ++i)
        if (deps.at(i).relation != DependantInfo::None)
            ++used;
    return used;
}

} // namespace

void checkTransferredAmounts(const Context &c)
{
    const DependantInfoStruct *deps = c.person.dependants();
    const double disability = line(c, T::F_31800);
    const double disabilityMost = deps ? transferableDisabilityAmounts(*deps) : 0.0;
    if (exceeds(disability, disabilityMost))
        c.messages.append(CString(QStringLiteral(
            "Line 31800 of T1 (%1) is more than the disability amounts the dependants on the Dependants page can "
            "transfer (%2: 9,872 each, with the supplement for a dependant under 18 less the child care deducted "
            "for that dependant over 3,373). Please correct the line, or the dependants and their infirmity mark.")
                                      .arg(money(disability), money(disabilityMost))));
    const double tuition = line(c, T::F_32400);
    // The limit is one kTuitionTransferMax per used slot; with two used slots it is twice that
    // amount.
    const double tuitionMost = (deps ? usedSlots(*deps) : 0) * tax2024::fed::kTuitionTransferMax;
    if (exceeds(tuition, tuitionMost))
        c.messages.append(CString(QStringLiteral(
            "Line 32400 of T1 (%1) is more than the 5,000 each student child or grandchild on the Dependants page "
            "can transfer (%2). Please correct the line or the Dependants page.")
                                      .arg(money(tuition), money(tuitionMost))));
}

void checkClergyResidence(const Context &c)
{
    // The check needs exactly one T1223 whose object is a CTaxData_T1223.
    const auto *t1223 = single<CTaxData_T1223>(c.person, T1223);
    if (!t1223)
        return;
    int slips = 0;
    int named = 0;
    // slips counts T4 entries that have an object, and named counts those whose payer isEmployer
    // matches.
    for (const FormEntry *e : c.person.slips().withKey(SlipT4)) {
        if (!e->object)
            continue;
        ++slips;
        if (t1223->isEmployer(e->object->text(TaxData_Slip_T4::F_Payer)))
            ++named;
    }
    // Without an employer name, one T4 slip is enough and gives no message, while several ask for
    // the name. With a name, no matching slip asks for it to be corrected.
    if (!t1223->employerNamed() && slips > 1)
        appendMessage(c.messages, "Form T1223: the return holds several T4 slips. Please enter the name of the "
                                  "employer of the clergy office (Part A) as its T4 slip gives it: the deduction is "
                                  "worked on that office's remuneration only.");
    else if (t1223->employerNamed() && named == 0)
        c.messages.append(CString(QStringLiteral("Form T1223: no T4 slip names the employer \"%1\" of the clergy "
                                                 "office, so its remuneration is 0. Please enter the name as its T4 "
                                                 "slip gives it.")
                                      .arg(t1223->text(CTaxData_T1223::F_Employer).simplified())));
}

} // namespace personchecks
