// The return window's province, de-couple, planning and optimise commands.
#include "form_return.h"
#include "waitcursor.h"
#include "ui_form_return.h"
#include "creturnfile.h"
#include "datadlgchangeprov.h"
#include "datashareamtdlg.h"
#include "dlgchangeprov_tab1.h"
#include "dlgdecouplereturn.h"
#include "dlgoptimizereturn.h"
#include "dlgtaxplanning.h"
#include "folderview.h"
#include "formentry.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "pensionsplitnote.h"
#include "shareamtdlg_tab1.h"
#include "taxdata_sch9.h"
#include "taxdata_t1032_new.h"
#include "wizardbase.h"
#include <QApplication>
#include <QComboBox>
#include <QLocale>

namespace {

using T1032 = TaxData_T1032_New;

// Lets CReturnFile fill the window's QComboBox through its PersonCombo interface; the combo is not
// owned and must outlive the adapter.
class PersonComboAdapter : public CReturnFile::PersonCombo
{
public:
    explicit PersonComboAdapter(QComboBox *combo) : m_combo(combo) {}
    void clear() override { m_combo->clear(); }
    void addItem(const QString &text, int data) override { m_combo->addItem(text, data); }
    void setCurrentIndex(int index) override { m_combo->setCurrentIndex(index); }

private:
    QComboBox *m_combo;
};

// True when somebody the change applies to lives in another province.
bool anyoneMoves(const CReturnFile &rf, int newProvince, bool both)
{
    // Only when both persons are to change and the return is coupled is the spouse checked too;
    // otherwise only the current person counts, and no current person counts as nobody moving.
    if (both && rf.isCoupled())
        return rf.self()->province() != newProvince || rf.spouse()->province() != newProvince;
    const IndividualTaxData *p = rf.currentPerson();
    return p && p->province() != newProvince;
}

double donationsClaimed(IndividualTaxData *p)
{
    // A missing form, or one that is not a Schedule 9, gives 0.0 claimed.
    auto *sch9 = dynamic_cast<TaxData_Sch9 *>(p->getForm(9, 0, false));
    return sch9 ? sch9->donationsClaimed() : 0.0;
}

// The T1032 of the person who transfers the pension; false when both persons
// have one and neither names its own person.
bool pensionSource(CReturnFile &rf, T1032 *&source)
{
    T1032 *mine = rf.self()->t1032();
    T1032 *theirs = rf.spouse()->t1032();
    source = nullptr;
    // A T1032 with F_Role 0 is the transferring person's.
    auto transfers = [](T1032 *f) { return f && f->intValue(T1032::F_Role) == 0; };
    // With two forms, the taxpayer's wins when both have role 0; when neither has it the result is
    // false.
    if (mine && theirs) {
        source = transfers(mine) ? mine : transfers(theirs) ? theirs : nullptr;
        return source != nullptr;
    }
    // With one form or none, true is returned: the source is that form if its role is 0, else null
    // (also when there is no form).
    T1032 *only = mine ? mine : theirs;
    source = transfers(only) ? only : nullptr;
    return true;
}

QString money(double v)
{
    // The English locale adds group separators, for example 1234.5 gives "1,234.50".
    return QLocale(QLocale::English).toString(v, 'f', 2);
}

// A family balance in words: a refund is below zero.
QString balanceText(double balance)
{
    // Amounts within half a cent of zero read "nil"; for example -12.3 gives "refund 12.30" and
    // 0.004 gives "nil".
    if (balance <= -0.005)
        return Form_Return::tr("refund %1").arg(money(-balance));
    if (balance >= 0.005)
        return Form_Return::tr("balance due %1").arg(money(balance));
    return Form_Return::tr("nil");
}

double familyBalance(const CReturnFile &rf)
{
    double self = 0.0, spouse = 0.0, family = 0.0;
    // Only the family total is used; the two per-person balances are discarded.
    rf.getBalances(self, spouse, family);
    return family;
}

QString fullName(IndividualTaxData *p)
{
    QString name;
    // Taxpayer text 17 is read as the full name; surrounding spaces are trimmed.
    p->getTaxpayerText(17, name);
    return name.trimmed();
}

// What the accepted optimisation did to the return, and what it left to the preparer.
struct OptimizeOutcome
{
    // Set only when both spouses have a T1032; without both, only the note of pensionSplitNote is
    // reported.
    bool bothT1032 = false;
    bool electedBefore = false;
    // The taxpayer's own T1032 split amount before the change; the spouse's is not read.
    double splitBefore = 0.0;
    double split = 0.0;
    double familyBefore = 0.0;
    double familyAfter = 0.0;
    double donation1 = 0.0;   // the proposed donation totals of the taxpayer and of the spouse
    double donation2 = 0.0;
    bool interestOrGains = false;

    QString pensionPart(CReturnFile &rf) const
    {
        // Without both T1032 the return was not touched, so only the note is returned and the
        // family results are not shown.
        if (!bothT1032)
            return Form_Return::tr("Nothing was changed in the return. %1").arg(pensionSplitNote(rf));
        QStringList changes;
        if (!electedBefore)
            changes << Form_Return::tr("the election to split pension income is made");
        // A split that moved by less than half a cent counts as unchanged.
        if (qAbs(split - splitBefore) >= 0.005)
            changes << Form_Return::tr("the pension split goes from %1 to %2").arg(money(splitBefore), money(split));
        const QString family = Form_Return::tr("Family result: %1 (before: %2).")
                                   .arg(balanceText(familyAfter), balanceText(familyBefore));
        if (changes.isEmpty())
            return Form_Return::tr("Nothing was changed: both spouses' T1032 already hold the election with a "
                                   "pension split of %1.\n%2")
                .arg(money(split), family);
        return Form_Return::tr("Changed in both spouses' T1032: %1.\n%2").arg(changes.join(QStringLiteral("; ")), family);
    }

    QString text(CReturnFile &rf) const
    {
        QStringList parts{pensionPart(rf)};
        // Donation advice appears only when the proposed totals together reach 0.009.
        if (donation1 + donation2 >= 0.009)
            parts << Form_Return::tr("The donations are not moved: to claim them as proposed, enter on each spouse's "
                                     "Schedule 9 the donations of %1 (%2) and of %3 (%4).")
                         .arg(fullName(rf.self()), money(donation1), fullName(rf.spouse()), money(donation2));
        if (interestOrGains)
            parts << Form_Return::tr("The shares of bank interest and capital gains are not moved: each spouse's "
                                     "slips keep them as entered.");
        return parts.join(QStringLiteral("\n\n"));
    }
};

bool anyShared(const DataShareAmtDlg &s)
{
    // Any of the three bank-interest or three capital-gain amounts at 0.009 or more counts as
    // shared.
    for (double v : {s.fld_BankInterest_1.value(), s.fld_BankInterest_2.value(), s.fld_BankInterest_3.value(),
                     s.fld_CapGain_1.value(), s.fld_CapGain_2.value(), s.fld_CapGain_3.value()})
        if (v >= 0.009)
            return true;
    return false;
}

} // namespace

// Opens the current person's T1 in a tree rebuilt from scratch.
void Form_Return::reopenAfterReturnChange()
{
    // The guard is raised while the tree is rebuilt and its first item selected, and lowered
    // before the T1 opens; changeProvince and deCoupleReturn raise it earlier and rely on this
    // method to lower it.
    m_rebuildGuard = true;
    refreshTree(true, true);
    int category = 0;
    ui->treeFolderView->selectItem(category, 0);
    m_rebuildGuard = false;
    // With no T1 entry no form is opened; the summary is still refreshed, the string itself
    // unused.
    if (FormEntry *t1 = m_return->findFormEntry(1, 0, false))
        openForm(-1, t1->object.get());
    QString summary;
    updateSummary(summary);
}

void Form_Return::changeProvince()
{
    if (!m_return)
        return;
    DataDlgChangeProv data;
    int result;
    {
        // The wizard lives in its own scope so it is gone before the return is changed; the data
        // object outlives it.
        WizardBase wizard(this, tr("Change Tax Province"));
        wizard.addPage(new DlgChangeProv_tab1(&data, &wizard));
        wizard.initUI(770, 640);
        result = wizard.exec();
    }
    if (result != QDialog::Accepted)
        return;
    const int newProvince = data.fld_NewTaxProv.value();
    // A value of 0 in fld_ChgBoth means the change applies to both persons.
    const bool both = data.fld_ChgBoth.value() == 0;
    if (!anyoneMoves(*m_return, newProvince, both)) {
        gMsgInformation(tr("Tax return province is not changed!"), this);
        return;
    }
    // Checked after the move test, so an unchanged province reports "not changed" even when
    // unsupported.
    if (!CMultiProvsTaxMgr::canLoadProvince(newProvince)) {
        gMsgInformation(tr("Tax Province is not supported!"), this);
        return;
    }
    if (!confirmFormsLeftBehind(newProvince, both))
        return;
    {
        // Tabs are cleared and the tree detached before setProvince, so no open page or tree item
        // still refers to a form the change removes; the tree is given the return again only after
        // recalculation.
        WaitCursor wait;
        // the old province's forms go away with their pages
        m_rebuildGuard = true;
        clearFormTabs();
        ui->treeFolderView->setTaxData(nullptr);
        ui->treeFolderView->refreshAll();
        m_return->setProvince(newProvince, both);
        m_return->recalculate(-1, nullptr);
        ui->treeFolderView->setTaxData(m_return.get());
        reopenAfterReturnChange();
    }
    modifiedChanged();
    gMsgInformation(tr("Tax return file is changed to the new province, you need to save file the confirm the changes."),
                    this);
}

// The forms a change of province removes, named before it: Cancel keeps everything.
bool Form_Return::confirmFormsLeftBehind(int newProvince, bool both)
{
    // Each entry becomes a line such as "(no name) (province): form, form" when the person's name
    // is empty.
    const QList<CReturnFile::LeftBehind> left = m_return->formsLeftBehind(newProvince, both);
    if (left.isEmpty())
        return true;
    QStringList lines;
    for (const CReturnFile::LeftBehind &l : left)
        lines << tr("%1 (%2): %3")
                     .arg(l.person.isEmpty() ? tr("(no name)") : l.person, provinceName(l.province),
                          l.forms.join(QStringLiteral(", ")));
    const QString text =
        tr("Moving to %1 removes these forms of the province left behind, with everything typed on them:\n\n"
           "%2\n\nPress OK to change the province, or Cancel to keep the return as it is.")
            .arg(provinceName(newProvince), lines.join(QLatin1Char('\n')));
    // Cancel is the default button, so only an explicit OK changes the province.
    return gMsgQuestion(text, MsgButton::Ok | MsgButton::Cancel, MsgButton::Cancel, this) == MsgButton::Ok;
}

void Form_Return::deCoupleReturn()
{
    if (!m_return || !m_return->isCoupled())
        return;
    DlgDeCoupleReturn dialog(m_return.get(), this);
    dialog.setWindowTitle(tr("De-Couple Tax Return"));
    // nothing of the window may point into a person while the split is applied
    dialog.setBeforeSplit([this] {
        m_rebuildGuard = true;
        clearFormTabs();
        ui->treeFolderView->setTaxData(nullptr);
        ui->treeFolderView->refreshAll();
    });
    if (dialog.exec() != QDialog::Accepted) {
        m_rebuildGuard = false;
        return;
    }
    WaitCursor wait;
    // After acceptance the return is recalculated, the tabs cleared again and the person combo
    // refilled before the tree gets the return back.
    m_rebuildGuard = true;
    m_return->recalculate(-1, nullptr);
    clearFormTabs();
    PersonComboAdapter combo(personCombo());
    m_return->fillPersonCombo(combo, false);
    ui->treeFolderView->setTaxData(m_return.get());
    reopenAfterReturnChange();
    // the window now holds a new return: its title and the next save's name follow
    setFileInfo(nullptr);
}

void Form_Return::taxPlanning()
{
    if (!m_return)
        return;
    // Planning runs on a copy, so nothing done in the planning dialog reaches the open return; the
    // copy is cleared once the dialog is destroyed.
    CReturnFile scratch(m_return->mode());
    scratch.assign(*m_return);
    {
        DlgTaxPlanning dialog(&scratch, this);
        dialog.exec();
    }
    scratch.clear();
}

void Form_Return::optimizeReturn()
{
    if (!m_return)
        return;
    if (!m_return->isCoupled()) {
        gMsgInformation(tr("Right now, optimize function is only targeted coupled tax return for married/common-law "
                           "tax returns."),
                        this);
        return;
    }
    DataShareAmtDlg shares;
    // The claimed donations of both spouses are prefilled, 0.0 for a spouse without a Schedule 9.
    shares.fld_Donation_1_Claimed = donationsClaimed(m_return->self());
    shares.fld_Donation_2_Claimed = donationsClaimed(m_return->spouse());
    T1032 *source = nullptr;
    if (!pensionSource(*m_return, source)) {
        gMsgInformation(tr("Please answer who is the pension transferer in form T1032 first."), this);
        return;
    }
    // With no transferring T1032 the pension fields keep their defaults; otherwise both spouses'
    // fields get the same used split and maximum.
    if (source) {
        shares.fld_Pension_1_Claimed = shares.fld_Pension_2_Claimed = source->splitUsed();
        shares.fld_Pension_1 = shares.fld_Pension_2 = source->amount(T1032::F_MaxSplit);
    }
    int result;
    {
        WizardBase wizard(this, tr("Identify Shareable Amounts"));
        wizard.addPage(new ShareAmtDlg_tab1(&shares, m_return.get(), &wizard));
        wizard.initUI(930, 540);
        wizard.setButtonText(QWizard::FinishButton, tr("Optimize"));
        result = wizard.exec();
    }
    if (result != QDialog::Accepted)
        return;
    // The entered shares are checked only after the wizard is accepted.
    shares.checkData();

    // The optimiser works on a copy under a wait cursor; the open return changes only after the
    // result dialog is accepted.
    CReturnFile scratch(m_return->mode());
    scratch.assign(*m_return);
    OptimizeOutcome outcome;
    {
        WaitCursor wait;
        scratch.optimize(shares);
    }
    {
        DlgOptimizeReturn dialog(&scratch, &shares, this);
        result = dialog.exec();
        // The best split and donations are read while the dialog still exists; only the split is
        // applied later.
        outcome.split = dialog.m_bestPensionSplit;
        outcome.donation1 = dialog.bestDonation1();
        outcome.donation2 = dialog.bestDonation2();
    }
    scratch.clear();
    if (result != QDialog::Accepted)
        return;

    WaitCursor wait;
    T1032 *mine = m_return->self()->t1032();
    T1032 *theirs = m_return->spouse()->t1032();
    outcome.bothT1032 = mine && theirs;
    // The before values are taken from the open return before the split is applied, so the message
    // can compare them.
    outcome.familyBefore = familyBalance(*m_return);
    outcome.interestOrGains = anyShared(shares);
    if (outcome.bothT1032) {
        outcome.electedBefore = mine->flag(T1032::F_Elected) && theirs->flag(T1032::F_Elected);
        outcome.splitBefore = mine->amount(T1032::F_SplitAmount);
    }
    // the optimiser judged its ties on what this leaves in the return
    if (!m_return->setPensionSplit(outcome.split))
        m_return->recalculate(-1, nullptr);
    outcome.familyAfter = familyBalance(*m_return);
    refreshPages();
    QString summary;
    updateSummary(summary);
    modifiedChanged();
    // The wait cursor is released before the message box, so the cursor is normal while the
    // message is read.
    wait.release();
    // only the pension split reaches the return: say what changed, and what the preparer does for the rest
    gMsgInformation(outcome.text(*m_return), this);
}
