// Checks and confirmations of the return file before filing.
#include "creturnfile.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "taxdata_t1new.h"
#include "validationmessagegroup.h"

namespace {

// Title shared by the shared-slip, caregiver and Schedule 6 warnings; the DCN prompt uses its own
// title.
const QString kWarningTitle = QStringLiteral("Brackenquill Warning Message");

// Working income for the couple's Schedule 6 test is fields 10100 and 10400 of the T1 plus
// self-employment income. For example, 20000 + 5000 + 3000 gives 28000.
double workingIncome(const IndividualTaxData &p, const TaxData_T1New &t)
{
    return t.amount(TaxData_T1New::F_10100) + t.amount(TaxData_T1New::F_10400) + p.totalSelfEmploymentIncome();
}

} // namespace

// The spouse-return group is appended even when it holds no message; the result is
// the number of groups of the person checks plus the number of couple messages.
int CReturnFile::checkForFiling(int edition, QList<ValidationMessageGroup> &messages, QString &names,
                                bool spouseSide, bool withCouple)
{
    // A single-person file asked for the spouse side returns 0 before spouse() is reached.
    const bool coupled = isCoupled();
    if (spouseSide && !coupled)
        return 0;
    IndividualTaxData *p = spouseSide ? spouse() : self();
    QString name;
    // names receives the chosen person's text even when no couple check follows.
    p->getTaxpayerText(17, name);
    names = name;
    const int groups = p->checkForFiling(edition, messages);
    // Without a spouse, or when withCouple is false, no couple group is appended and only the
    // person's group count is returned.
    if (!coupled || !withCouple)
        return groups;
    ValidationMessageGroup group(5, 0);
    // The couple messages are counted, not their group. For example, 2 person groups and 3 couple
    // messages return 5.
    const int coupleMessages = checkCoupledReturns(edition, group.messages, spouseSide);
    appendGroup(messages, std::move(group));
    return groups + coupleMessages;
}

// The chosen side is checked against the other, so spouseSide swaps the two roles. A file without
// a spouse returns 0 and leaves messages as it was.
int CReturnFile::checkCoupledReturns(int edition, QList<CString> &messages, bool spouseSide)
{
    if (!isCoupled())
        return 0;
    if (spouseSide)
        return spouse()->checkCoupledReturns(edition, messages, *self());
    return self()->checkCoupledReturns(edition, messages, *spouse());
}

// Prompts run in a fixed order: DCN, shared slips, caregiver, Schedule 6, then the person's own
// confirmation. The first one declined returns false and none after it are shown. A true
// dcnConfirmed skips only the DCN prompt and is still passed on to the person.
bool CReturnFile::confirmBeforeFiling(int edition, bool dcnConfirmed)
{
    const QString title = QStringLiteral("Brackenquill 2024");
    if (!dcnConfirmed
        && !CYesNoContinueDlg::warnYesNoMsg(nullptr, title,
                                            QStringLiteral("Each return must be efiled with a unique DCN? Please "
                                                           "confirm this return has a unique DCN in form T183 "
                                                           "and proceed.")))
        return false;

    const bool coupled = isCoupled();
    // The shared-slip warning applies only to a file without a spouse.
    if (!coupled && self()->hasSharedSlip()
        && !CYesNoContinueDlg::warnYesNoMsg(nullptr, kWarningTitle,
                                            QStringLiteral("This single return file has shared tax slips or tax "
                                                           "forms. Make sure other returns claim the rest of the "
                                                           "shared part.")))
        return false;

    // Answers only whether getAmount succeeds for item 367; the amount it reads is discarded.
    auto claims367 = [](const IndividualTaxData *p) {
        double v = 0.0;
        return p->getAmount(367, v);
    };
    const QString onePerChild = QStringLiteral("As married or common-law, each child eligible for field 30500 can "
                                               "only be claimed by one person.");
    QString caregiver;
    // At most one caregiver text is chosen. A couple is warned when both claim. A single person
    // with status 0 or 1 is warned when claiming. Any other status gets the suggestion only when
    // not claiming and the dependants count from that call is at least one.
    if (coupled) {
        if (claims367(self()) && claims367(spouse()))
            caregiver = onePerChild;
    } else {
        const int status = self()->maritalStatus();
        if (status == 0 || status == 1) {
            if (claims367(self()))
                caregiver = onePerChild;
        } else if (!claims367(self()) && m_dependants.GetDepChildrenNumberBetweenAges_Infirm(0, 17, true) >= 1) {
            caregiver = QStringLiteral("You may be eligible to claim Canada caregiver amount for infirm children "
                                       "under age 18 at field 30500.");
        }
    }
    if (!caregiver.isEmpty() && !CYesNoContinueDlg::warnYesNoMsg(nullptr, kWarningTitle, caregiver))
        return false;

    if (suggestsSchedule6()
        && !CYesNoContinueDlg::warnYesNoMsg(nullptr, kWarningTitle,
                                            QStringLiteral("You may want to include Schedule 6 to calculate Canada "
                                                           "Workers Benefit. Press 'OK' button to skip Schedule 6.")))
        return false;

    IndividualTaxData *p = currentPerson();
    // With no current person, passing the earlier prompts is enough to confirm.
    return p ? p->confirmPersonBeforeFiling(edition, dcnConfirmed) : true;
}

// The suggestion is false when there is no current person or Schedule 6 is already present. A
// single person uses their own test. A couple needs both T1s; their combined working income must
// reach the threshold for self's province, and their combined adjusted net income must not exceed
// the limit. For example, with threshold 3000 and limit 45000, working incomes 28000 and 0 and net
// incomes 30000 and 10000 give 40000, so the result is true.
bool CReturnFile::suggestsSchedule6() const
{
    const IndividualTaxData *p = currentPerson();
    if (!p || p->hasForm(FormType::Schedule6))
        return false;
    if (!isCoupled())
        return p->passesCwbIncomeTest();
    const TaxData_T1New *mine = self()->t1();
    const TaxData_T1New *theirs = spouse()->t1();
    if (!mine || !theirs)
        return false;
    double threshold = 0.0;
    double limit = 0.0;
    IndividualTaxData::cwbFamilyDisabilityRow(self()->province(), threshold, limit);
    const double working = workingIncome(*self(), *mine) + workingIncome(*spouse(), *theirs);
    if (threshold > working)
        return false;
    return mine->cwbAdjustedNetIncome() + theirs->cwbAdjustedNetIncome() <= limit;
}

int CReturnFile::checkNetfileEligibility(quint8 edition, QList<CString> &messages)
{
    IndividualTaxData *p = currentPerson();
    // With no current person, the count of messages already in the list is returned unchanged; the
    // refile checks below do the same.
    return p ? p->checkNetfileEligibility(edition, messages) : messages.size();
}

int CReturnFile::checkRefileBankruptcy(quint8 edition, QList<CString> &messages)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->checkRefileBankruptcy(edition, messages) : messages.size();
}

int CReturnFile::checkRefileChanges(QList<CString> &messages)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->checkRefileChanges(messages) : messages.size();
}

int CReturnFile::takeReFileSnapshot()
{
    IndividualTaxData *p = currentPerson();
    // The result is -1 when there is no current person, unlike the 0 from clearReFileMark.
    return p ? p->takeReFileSnapshot() : -1;
}

int CReturnFile::clearReFileMark()
{
    IndividualTaxData *p = currentPerson();
    return p ? p->clearReFileMark() : 0;
}
