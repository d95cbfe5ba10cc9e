// Validation of the return against the filing rules.
#include "creturnfile.h"
#include "filingeligibility.h"
#include "filingseams.h"
#include "form_return.h"
#include "messages.h"
#include "validationmessagegroup.h"
#include <memory>

namespace {
const int kReFileMark = 2;

// The result lists of both persons, with their names.
struct GroupLists
{
    QList<ValidationMessageGroup> a, b;
    QString nameA, nameB;
};

// The kind of group the cross-form checks of one person fill.
constexpr int kCrossFormGroup = 4;

// Takes the S.I.N. rule's message out of the cross-form groups; a group left
// empty goes too. Gives the number of groups that went.
int withoutSinStartingWithZero(QList<ValidationMessageGroup> &groups)
{
    const CString sinMessage(kSinStartsWithZero);
    int dropped = 0;
    for (auto it = groups.begin(); it != groups.end();) {
        ValidationMessageGroup &g = *it;
        if (g.kind == kCrossFormGroup && g.messages.removeAll(sinMessage) > 0 && g.messages.isEmpty()) {
            it = groups.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}
} // namespace

int Form_Return::validateReturn(int edition, bool askWarnings, bool askErrors)
{
    return validateReturn(edition, askWarnings, askErrors, false);
}

// Filing: a S.I.N. starting with 0 stops only its own person's filing, which the
// eligibility check has already done; the other person's is not this filing's error.
int Form_Return::validateReturn(int edition, bool askWarnings, bool askErrors, bool filing)
{
    if (!m_return)
        return 0;
    GroupLists lists;
    const bool coupled = m_return->isCoupled();
    int count;
    if (coupled) {
        // the current person first, with the couple checks; the other without
        const bool spouseCurrent = m_return->currentPersonIndex() == CReturnFile::kSpouse;
        count = m_return->checkForFiling(edition, lists.a, lists.nameA, spouseCurrent, true);
        count += m_return->checkForFiling(edition, lists.b, lists.nameB, !spouseCurrent, false);
        if (filing)
            count -= withoutSinStartingWithZero(lists.b);
    } else {
        count = m_return->checkForFiling(edition, lists.a, lists.nameA, false, false);
    }
    if (count < 1) {
        if (askWarnings
            && gMsgYesNo(tr("This tax return passes validation check, there are no errors found.\n\nDo you want to "
                            "view the warning message?"))) {
            int mark = 0;
            m_return->getIntValue(kReFileMark, mark);
            m_return->confirmBeforeFiling(1, mark != 0);
        }
        return 0;
    }
    if (askErrors
        && !gMsgYesNo(tr("This return contains validation errors. Do you want to view the validation errors?")))
        return count;
    runValidationDialog(this, lists.nameA, lists.a, coupled, lists.nameB, lists.b);
    return count;
}
