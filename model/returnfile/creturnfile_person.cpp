// Texts of the return file and the operations forwarded to the current person.
#include "creturnfile.h"
#include "ctaxdata_form.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "taxdata_t1new.h"

namespace {

// Formats with exactly two decimals and no grouping separators, so 1234.5 becomes "1234.50"; every
// amount text below goes through here.
QString amountText(double v)
{
    return QString::number(v, 'f', 2);
}

// Only a balance above zero reads as due; zero or a negative balance reads as a refund of the
// negated amount, so -50 gives "Name [Refund: 50.00]" and 0 gives "Name [Refund: 0.00]".
QString balanceText(const QString &name, double balance)
{
    if (balance > 0)
        return QStringLiteral("%1 [Bal. Due: %2]").arg(name, amountText(balance));
    return QStringLiteral("%1 [Refund: %2]").arg(name, amountText(0.0 - balance));
}

// Falls back to 0 both when there is no person and when getAmount reports failure, so callers can
// add the results of two people without checking either.
double amountOf(const IndividualTaxData *p, int code)
{
    double v = 0.0;
    return p && p->getAmount(code, v) ? v : 0.0;
}

// The sign test here differs from balanceText: only a negative balance reads as a refund, so a
// zero balance gives "[Balance Due]=0.00".
QString summaryLine(double total, double net, double taxable, double balance)
{
    const QString head = QStringLiteral("[Total Income]=%1 [Net Income]=%2 [Taxable Income]=%3 ")
                             .arg(amountText(total), amountText(net), amountText(taxable));
    if (balance < 0)
        return head + QStringLiteral("[Refund]=%1").arg(amountText(-balance));
    return head + QStringLiteral("[Balance Due]=%1").arg(amountText(balance));
}

} // namespace

// ---- texts and amounts

void CReturnFile::getFullNames(QString &selfName, QString &spouseName) const
{
    // Both outputs are emptied first, so a single-person return always hands back an empty spouse
    // name, whatever the caller passed in.
    selfName.clear();
    spouseName.clear();
    // Text kind 17 is the same kind fillPersonCombo uses for the combo labels.
    self()->getTaxpayerText(17, selfName);
    if (isCoupled())
        spouse()->getTaxpayerText(17, spouseName);
}

// The self text is always filled; the spouse and family texts stay empty unless the return is
// coupled.
void CReturnFile::balanceSummaries(QString &selfText, QString &spouseText, QString &familyText) const
{
    selfText.clear();
    spouseText.clear();
    familyText.clear();
    QString name;
    // This uses text kind 11, not the kind 17 that getFullNames and fillPersonCombo read.
    self()->getTaxpayerText(11, name);
    const double mine = amountOf(self(), 483);
    selfText = balanceText(name, mine);
    if (!isCoupled())
        return;
    // The buffer is reused, so it is emptied before the spouse's text is fetched into it.
    name.clear();
    spouse()->getTaxpayerText(11, name);
    const double theirs = amountOf(spouse(), 483);
    spouseText = balanceText(name, theirs);
    // The family figure is the plain sum of both balances: 200 due for self and a refund of 350
    // for the spouse give -150, shown as "Family [Refund: 150.00]".
    familyText = balanceText(QStringLiteral("Family"), mine + theirs);
}

void CReturnFile::getBalances(double &selfBalance, double &spouseBalance, double &familyBalance) const
{
    // All three start at zero, which is what a coupled return gets back when either person lacks a
    // T1.
    selfBalance = spouseBalance = familyBalance = 0.0;
    if (isCoupled()) {
        if (!self()->t1() || !spouse()->t1())
            return;
        selfBalance = amountOf(self(), 483);
        spouseBalance = amountOf(spouse(), 483);
        familyBalance = selfBalance + spouseBalance;
        return;
    }
    // A single return does not check for a T1 here; amountOf already yields 0 when the amount is
    // missing, and the family balance equals self's.
    selfBalance = familyBalance = amountOf(self(), 483);
}

// Appends to out without clearing it; a person who has no T1, or whose T1 is accepted, adds
// nothing, so the text can stay as the caller passed it.
void CReturnFile::titleText(QString &out) const
{
    auto append = [&out](const IndividualTaxData *p) {
        const TaxData_T1New *t1 = p->t1();
        if (!t1)
            return;
        if (t1->acceptedByCra())
            return;
        out += t1->ConstructFullName();
        // Filing status 2 is labelled amended; every other status that is not accepted is labelled
        // not filed/unknown.
        out += t1->filingStatus() == 2 ? QStringLiteral(": (amended)") : QStringLiteral(": (not filed/unknown)");
        out += QStringLiteral("  ");
    };
    append(self());
    if (isCoupled())
        append(spouse());
}

QString CReturnFile::statusText() const
{
    // A single return uses self's own summary line, while a coupled return builds one from both
    // people's amounts.
    if (!isCoupled())
        return self()->resultSummaryLine();
    if (!self()->t1() || !spouse()->t1())
        return QStringLiteral("No tax return is opened.");
    auto sum = [this](int code) { return amountOf(self(), code) + amountOf(spouse(), code); };
    // The four codes fill summaryLine's total, net, taxable and balance slots in that order, each
    // summed over both spouses.
    return summaryLine(sum(150), sum(236), sum(260), sum(483));
}

// Returns how many entries were added (1, or 2 when coupled) and also sets m_current, so every
// forwarding method below then acts on the person selected here.
int CReturnFile::fillPersonCombo(PersonCombo &combo, bool spouseSelected)
{
    combo.clear();
    QString name;
    self()->getTaxpayerText(17, name);
    // A name that is empty or only whitespace is replaced by a placeholder label, so the combo
    // never shows a blank entry.
    combo.addItem(name.trimmed().isEmpty() ? QStringLiteral("(self)") : name, kSelf);
    int added = 1;
    if (isCoupled()) {
        name.clear();
        spouse()->getTaxpayerText(17, name);
        combo.addItem(name.trimmed().isEmpty() ? QStringLiteral("(spouse/common-law)") : name, kSpouse);
        ++added;
    }
    // A spouse request is honoured only when the spouse entry exists; otherwise the selection
    // falls back to self at index 0.
    if (spouseSelected && added > 1) {
        m_current = kSpouse;
        combo.setCurrentIndex(1);
    } else {
        m_current = kSelf;
        combo.setCurrentIndex(0);
    }
    return added;
}

QString CReturnFile::fileBaseName() const
{
    // Coupled returns join both names with an underscore, self first.
    QString name = self()->returnFileName();
    if (isCoupled())
        name += QLatin1Char('_') + spouse()->returnFileName();
    return name;
}

bool CReturnFile::hasPassword() const
{
    // Files of version 66033 or lower report no password, even when the password text is not
    // empty.
    return self()->fileVersion() > 66033 && !self()->password().isEmpty();
}

// ---- operations on the current person

int CReturnFile::formCount(int type) const
{
    // Every method from here forwards to currentPerson(), which may be null; each returns a
    // neutral value then (0, false, nullptr, an empty string) or does nothing.
    const IndividualTaxData *p = currentPerson();
    return p ? p->formCount(type) : 0;
}

bool CReturnFile::hasForm(int type) const
{
    const IndividualTaxData *p = currentPerson();
    return p && p->hasForm(type);
}

CTaxData_Form *CReturnFile::getForm(int type, int id, bool create)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->getForm(type, id, create) : nullptr;
}

FormEntry *CReturnFile::findFormEntry(int type, int id, bool create)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->findFormEntry(type, id, create) : nullptr;
}

FormEntry *CReturnFile::addForm(int type, int id, bool insert, int linkedId, bool prefill)
{
    IndividualTaxData *p = currentPerson();
    if (!p)
        return nullptr;
    // Only the current person's entry is returned; the partner's T1032 below is found or created
    // with id 0, and its result is not passed back.
    FormEntry *e = p->addForm(type, id, insert, linkedId, prefill);
    // the pension split needs the T1032 on both sides
    if (type == FormType::T1032 && isCoupled())
        if (IndividualTaxData *partner = otherPerson())
            partner->findFormEntry(FormType::T1032, 0, true);
    return e;
}

FormEntry *CReturnFile::addSlip(int type, int id, int linkedId)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->addSlip(type, id, linkedId) : nullptr;
}

NoteEntry *CReturnFile::addNote(int id)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->addNote(id) : nullptr;
}

void CReturnFile::removeNote(TaxData_TaxNote *note)
{
    if (IndividualTaxData *p = currentPerson())
        p->removeNote(note);
}

void CReturnFile::removeSlip(CTaxData_Form *slip)
{
    if (IndividualTaxData *p = currentPerson())
        p->removeSlip(slip);
}

void CReturnFile::removeForm(CTaxData_Form *form, bool alsoPartner)
{
    if (IndividualTaxData *p = currentPerson())
        p->removeForm(form, true, alsoPartner);
}

int CReturnFile::prerequisiteForm(int type) const
{
    IndividualTaxData *p = currentPerson();
    return p ? p->prerequisiteForm(type) : 0;
}

CString CReturnFile::resultSummaryLine(int kind) const
{
    // The kind argument has no effect; the current person's single summary line is returned for
    // any kind.
    Q_UNUSED(kind)
    const IndividualTaxData *p = currentPerson();
    return p ? p->resultSummaryLine() : CString();
}

bool CReturnFile::getTaxpayerText(int kind, QString &text) const
{
    const IndividualTaxData *p = currentPerson();
    return p && p->getTaxpayerText(kind, text);
}

bool CReturnFile::getAmount(int code, double &amount) const
{
    const IndividualTaxData *p = currentPerson();
    return p && p->getAmount(code, amount);
}

bool CReturnFile::getIntValue(int code, int &value) const
{
    const IndividualTaxData *p = currentPerson();
    return p && p->getIntValue(code, value);
}

bool CReturnFile::setValue(int code, bool flag, double amount)
{
    IndividualTaxData *p = currentPerson();
    if (!p)
        return false;
    // The returned result is the current person's only; the partner's setValue result for the
    // mirrored codes is ignored.
    const bool done = p->setValue(code, flag, amount);
    // both T1032s of a couple carry the election
    if ((code == 10321 || code == 10322) && isCoupled())
        if (IndividualTaxData *partner = otherPerson())
            partner->setValue(code, flag, amount);
    return done;
}

bool CReturnFile::setText(int code, const QString &text)
{
    IndividualTaxData *p = currentPerson();
    return p && p->setText(code, text);
}

CString CReturnFile::returnFileName() const
{
    const IndividualTaxData *p = currentPerson();
    return p ? p->returnFileName() : CString();
}

void CReturnFile::fillEfileHeaderVars(QMap<QString, QString> &vars, int requestKind)
{
    if (IndividualTaxData *p = currentPerson())
        p->fillEfileHeaderVars(vars, requestKind);
}

int CReturnFile::buildNetfileDocument(QString &text, int mode)
{
    IndividualTaxData *p = currentPerson();
    // Only the low byte of mode is passed on; no person yields -1.
    return p ? p->buildNetfileDocument(text, quint8(mode & 0xff)) : -1;
}

int CReturnFile::validatePad(int edition, QList<ValidationMessageGroup> &groups)
{
    IndividualTaxData *p = currentPerson();
    // edition is narrowed to quint8, so values above 255 wrap before they reach the person.
    return p ? p->validatePad(quint8(edition), groups) : 0;
}

int CReturnFile::getT185PadXml(CString &document, CString &summary)
{
    IndividualTaxData *p = currentPerson();
    // With no person, this and the two XML builders below return -100, unlike the -1 of
    // buildNetfileDocument and the 0 of the validation collectors.
    return p ? p->getT185PadXml(document, summary) : -100;
}

int CReturnFile::confirmPadWithdrawal(CString &text)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->confirmPadWithdrawal(text) : 0;
}

int CReturnFile::collectT1013Messages(int edition, QList<ValidationMessageGroup> &groups)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->collectT1013Messages(quint8(edition), groups) : 0;
}

int CReturnFile::collectT1135Messages(int edition, QList<ValidationMessageGroup> &groups)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->collectT1135Messages(quint8(edition), groups) : 0;
}

int CReturnFile::buildT1013Xml(CString &document)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->buildT1013Xml(document) : -100;
}

int CReturnFile::buildT1135Xml(QString &document)
{
    IndividualTaxData *p = currentPerson();
    return p ? p->buildT1135Xml(document) : -100;
}

void CReturnFile::fillNetfileRequestVars(QMap<QString, QString> &vars, int edition, QString *text, double *amount,
                                         int flag)
{
    if (IndividualTaxData *p = currentPerson())
        p->fillNetfileRequestVars(vars, edition, text, amount, flag);
}

void CReturnFile::markFilingStatus(int formType, int status, const QString &text, const QString &time)
{
    if (IndividualTaxData *p = currentPerson())
        p->markFilingStatus(formType, status, text, time);
}

int CReturnFile::writeSlipSummaryHtml(QTextStream &out)
{
    IndividualTaxData *p = currentPerson();
    // Returns -1 without writing anything when there is no current person.
    return p ? p->writeSlipSummaryHtml(out) : -1;
}
