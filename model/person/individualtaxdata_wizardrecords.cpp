#include "cwizdata_dependant.h"
#include "cwizdata_medexp.h"
#include "dependantinfostruct.h"
#include "individualtaxdata.h"
#include "taxdata_lastyearamounts.h"
#include "taxdata_rrspcontrib.h"
#include "taxdata_sch11.h"
#include "taxdata_sch7.h"
#include "taxdata_sch9.h"
#include "taxdata_t1212new.h"
#include "taxdata_t1new.h"
#include "taxdata_t929new.h"
#include "taxdata_wizard_general.h"
#include "utils.h"
#include <vector>

namespace {

using T1 = TaxData_T1New;
using G = TaxData_Wizard_General;
using L = TaxData_LastYearAmounts;
using D = CWizData_Dependant;
using M = CWizData_MedExp;
using R = TaxData_RRSPContrib;

// Text fields of the shared dependants record hold 80 bytes: at most 79 of UTF-8.
constexpr int kNameBytes = 79;

QString cutName(const QString &name)
{
    return QString::fromUtf8(truncateUtf8(name.toUtf8(), kNameBytes));
}

// The general answers that the T1 holds itself (flags).
struct FlagPair
{
    int record;
    int t1;
};
constexpr FlagPair kGeneralFlags[] = {
    {G::F_ElectionsCanada, T1::F_ElectionsCanada},
    {G::F_ForeignPropertyOver100K, T1::F_ForeignPropertyOver100K},
    {G::F_OrganDonor, T1::F_OrganDonor},
    {G::F_RuralSupplement, T1::F_RuralSupplement},
    {G::F_SelfEmployedJune15, T1::F_SelfEmployedJune15},
};

} // namespace

// Puts the answers of the person's wizard record of a type into the return;
// nothing happens when the person holds no record of the type. The result is
// the T1 for the dependants record, else the object touched last.
CTaxData_Form *IndividualTaxData::applyWizardRecord(int type)
{
    CTaxData_Form *record = findWizardData(type, false);
    if (!record)
        return nullptr;
    switch (type) {
    case WizardRecord::General: return applyGeneralRecord(record);
    case WizardRecord::LastYearAmounts: return applyLastYearRecord(record);
    case WizardRecord::Dependants: return applyDependantRecord(record);
    case WizardRecord::MedicalExpenses: return applyMedicalRecord(record);
    case WizardRecord::RrspContributions: return applyRrspRecord(record);
    case WizardRecord::Provincial: {
        // the plug-in puts the answers on its forms: one they need is made first
        double formType = 0.0;
        if (m_provinceManager.getProvincialValue(CProvincialTaxManager::kWizardRecordFormCode, formType)
            && formType > 0.0)
            findFormEntry(int(formType), 0, true);
        m_provinceManager.applyWizardData();
        return record;
    }
    default:
        return nullptr;
    }
}

CTaxData_Form *IndividualTaxData::applyGeneralRecord(CTaxData_Form *record)
{
    T1 *t = t1();
    if (!t)
        return nullptr;
    for (const FlagPair &p : kGeneralFlags)
        t->setFlag(p.t1, record->flag(p.record));
    t->setFlag(T1::F_PriorFiler, !record->flag(G::F_FirstTimeFiler));
    CTaxData_Form *touched = t;
    const double donations = record->amount(G::F_Donations);
    const double ecological = record->amount(G::F_EcologicalGifts);
    // Schedule 9 is made only for an amount to put on it; the calculation adds
    // the slips' donations to these
    if (hasForm(FormType::Schedule9) || isAmountEntered(donations) || isAmountEntered(ecological)) {
        if (CTaxData_Form *sch9 = getForm(FormType::Schedule9, 0, true)) {
            sch9->setAmount(TaxData_Sch9::F_WizardDonations, donations);
            sch9->setAmount(TaxData_Sch9::F_WizardEcologicalGifts, ecological);
            touched = sch9;
        }
    }
    t->setAmount(T1::F_47600, record->amount(G::F_Instalments));
    // line 13000 is the slips' other income and this
    t->setAmount(T1::F_OtherIncome, record->amount(G::F_OtherIncome));
    return touched;
}

// onlyEmpty (a form just made): the record fills only the amounts still empty,
// and the forms take the T1's amounts, so what the preparer typed stays.
CTaxData_Form *IndividualTaxData::applyLastYearRecord(CTaxData_Form *record, bool onlyEmpty)
{
    T1 *t = t1();
    if (!t)
        return nullptr;
    auto put = [onlyEmpty](CTaxData_Form *form, int field, double value) {
        if (!onlyEmpty || !isAmountEntered(form->amount(field)))
            form->setAmount(field, value);
    };
    CTaxData_Form *touched = t;
    put(t, T1::F_LYFedTuition, record->amount(L::F_FedUnusedTuition));
    put(t, T1::F_LYProvTuition, record->amount(L::F_ProvUnusedTuition));
    put(t, T1::F_LYRRSPLimit, record->amount(L::F_RRSPDeductionLimit));
    put(t, T1::F_LYUnusedRRSP, record->amount(L::F_UnusedRRSPContrib));
    put(t, T1::F_HBPRepayment, record->amount(L::F_HBPRepayment));
    put(t, T1::F_LLPRepayment, record->amount(L::F_LLPRepayment));
    put(t, T1::F_LYT1212Balance, record->amount(L::F_T1212Balance));
    put(t, T1::F_LYNetCapitalLosses, record->amount(L::F_NetCapitalLosses));
    put(t, T1::F_LYNonCapitalLosses, record->amount(L::F_NonCapitalLosses));
    put(t, T1::F_LYTrainingCreditLimit, record->amount(L::F_CanadaTrainingCreditLimit));
    if (CTaxData_Form *sch7 = singleForm(FormType::Schedule7)) {
        put(sch7, TaxData_Sch7::F_DeductionLimit, t->amount(T1::F_LYRRSPLimit));
        put(sch7, TaxData_Sch7::F_UnusedContributions, t->amount(T1::F_LYUnusedRRSP));
        touched = sch7;
    }
    if (CTaxData_Form *sch11 = singleForm(FormType::Schedule11)) {
        put(sch11, TaxData_Sch11::F_CarriedForward, t->amount(T1::F_LYFedTuition));
        put(sch11, TaxData_Sch11::F_TrainingCreditLimit, t->amount(T1::F_LYTrainingCreditLimit));
        touched = sch11;
    }
    constexpr int code = CProvincialTaxManager::kUnusedTuitionCode;
    double provincial = 0.0;
    if (!onlyEmpty || !m_provinceManager.getProvincialValue(code, provincial))
        m_provinceManager.setProvincialAmount(code, t->amount(T1::F_LYProvTuition));
    if (CTaxData_Form *t1212 = singleForm(FormType::T1212)) {
        put(t1212, TaxData_T1212New::F_BalanceLastYear, t->amount(T1::F_LYT1212Balance));
        touched = t1212;
    }
    return touched;
}

CTaxData_Form *IndividualTaxData::applyDependantRecord(CTaxData_Form *record)
{
    auto *deps = dynamic_cast<D *>(record);
    if (deps && m_dependants) {
        if (m_dependants->count() < D::kSlots)
            m_dependants->AllocData(D::kSlots);
        // the rows are the slots; a slot without a row is emptied
        std::vector<DependantInfo> next(static_cast<size_t>(D::kSlots));
        for (int i = 0; i < D::kSlots && i < deps->rows().count(); ++i)
            next[size_t(i)] = dependantOf(deps->slot(i));
        followDependantRemovals();
        const int removed = removedSlot(next);
        keepIdentities(next, removed);
        for (int i = 0; i < D::kSlots; ++i)
            m_dependants->at(i) = next[size_t(i)];
        // a dependant typed in a new row gets its identity
        m_dependants->assignIds();
        // a removed dependant's medical expenses go with it, for both spouses
        if (removed >= 0) {
            m_dependants->noteRemoved(removed);
            followDependantRemovals();
        }
    }
    return t1();
}

void IndividualTaxData::followDependantRemovals()
{
    if (!m_dependants)
        return;
    const int count = m_dependants->removalCount();
    // a record replaced whole (a scratch copy accepted) starts a journal of its own
    if (m_removalsFollowed > count)
        m_removalsFollowed = count;
    for (; m_removalsFollowed < count; ++m_removalsFollowed)
        removeMedicalRow(m_dependants->removedSlotAt(m_removalsFollowed));
}

void IndividualTaxData::removeMedicalRow(int slot)
{
    auto *med = dynamic_cast<M *>(findWizardData(WizardRecord::MedicalExpenses, false));
    if (!med || slot < 0 || slot >= med->rows().count())
        return;
    med->rows().removeAt(slot);
    med->rows().append();
    applyMedicalRecord(med);
}

DependantInfo IndividualTaxData::dependantOf(const FieldRecord &r)
{
    DependantInfo d;
    d.firstName = cutName(r.text(D::C_FirstName));
    d.lastName = cutName(r.text(D::C_LastName));
    d.relation = int(r.number(D::C_Relation));
    d.infirm = r.number(D::C_Infirm) != 0.0;
    d.birthDate = r.date(D::C_BirthDate);
    d.netIncome = r.number(D::C_NetIncome);
    d.sin = r.text(D::C_SIN);
    return d;
}

namespace {
// The same dependant facts, whatever the identities say (a row of a page not yet
// refreshed holds none).
bool sameFacts(DependantInfo a, DependantInfo b)
{
    a.id = b.id = 0;
    return a == b;
}
} // namespace

// The slot taken out when the new slots are the shared ones with one dependant
// removed and the later ones moved up; -1 for any other change.
int IndividualTaxData::removedSlot(const std::vector<DependantInfo> &next) const
{
    const int n = qMin(m_dependants->count(), int(next.size()));
    int k = 0;
    while (k < n && sameFacts(m_dependants->at(k), next[size_t(k)]))
        ++k;
    if (k >= n || !m_dependants->at(k).isUsed())
        return -1;
    for (int i = k; i < n; ++i) {
        const DependantInfo moved = i + 1 < m_dependants->count() ? m_dependants->at(i + 1) : DependantInfo();
        if (!sameFacts(moved, next[size_t(i)]))
            return -1;
    }
    return k;
}

// A page row is the dependant of the slot it comes from (the one after it when a dependant
// before it was removed), as its medical row is: it keeps that dependant's identity.
void IndividualTaxData::keepIdentities(std::vector<DependantInfo> &next, int removed) const
{
    for (int i = 0; i < int(next.size()); ++i) {
        if (next[size_t(i)].id > 0)
            continue;
        const int from = removed >= 0 && i >= removed ? i + 1 : i;
        if (from < m_dependants->count() && m_dependants->at(from).isUsed())
            next[size_t(i)].id = m_dependants->at(from).id;
    }
}

// The Medical Expenses page into the return: the T1 keeps what the page typed (the
// person's amounts and each dependant's row), which the record is refilled from, and
// the T1's medical table is worked from it.
CTaxData_Form *IndividualTaxData::applyMedicalRecord(CTaxData_Form *record)
{
    T1 *t = t1();
    auto *med = dynamic_cast<M *>(record);
    if (!t || !med)
        return nullptr;
    t->setAmount(T1::F_33099, med->amount(M::F_SelfExpenses));
    t->setAmount(T1::F_SlipPart33099, 0.0);   // the slips' premiums are added again by the calculation
    t->setAmount(T1::F_MedicalSelfExpenses, med->amount(M::F_SelfExpenses));
    t->setAmount(T1::F_MedicalSelfReimbursed, med->amount(M::F_SelfReimbursed));
    applyDisabilitySupports(med->amount(M::F_DisabilitySupports));
    if (!m_dependants)
        return t;
    keepTypedMedicalRows(*t, *med);
    workMedicalLines(*t);
    t->setIntValue(T1::F_MedicalFromPage, t->medicalTypedOnPage() ? 1 : 0);
    return t;
}

void IndividualTaxData::followDependantsInMedicalLines()
{
    T1 *t = t1();
    if (!t || !m_dependants)
        return;
    // a T1 of a file written before the mark: the page's entries it kept made its table
    if (t->intValue(T1::F_MedicalFromPage) < 0)
        t->setIntValue(T1::F_MedicalFromPage, t->hasDependantMedical() && t->medicalTypedOnPage() ? 1 : 0);
    if (t->intValue(T1::F_MedicalFromPage) > 0)
        workMedicalLines(*t);
}

// The T1's medical table: its first row holds the person, the spouse and the
// children under 18 (line 33099); each other dependant has a row of its own
// after it, with its net income for the threshold (line 33199). A dependant's
// expenses are the page's row of the same slot; who the dependant is (a child
// under 18 or not, the net income) is the dependants record as it now is.
void IndividualTaxData::workMedicalLines(T1 &t) const
{
    for (int r = 0; r < T1::kMedicalRows; ++r)
        for (int c = 0; c < T1::M_ColumnCount; ++c)
            t.setMedicalAmount(r, c, 0.0);
    t.ensureDependantMedicalRows();
    double familyPaid = t.amount(T1::F_MedicalSelfExpenses);
    double familyReimbursed = t.amount(T1::F_MedicalSelfReimbursed);
    int next = 1;
    for (int i = 0; i < T1::kMedicalRows && i < m_dependants->count(); ++i) {
        const DependantInfo &d = m_dependants->at(i);
        if (!d.isUsed())
            continue;
        const FieldRecord &kept = t.dependantMedical(i);
        const double paid = kept.number(T1::D_Expenses);
        const double reimbursed = kept.number(T1::D_Reimbursed);
        if (isFamilyChild(d)) {
            familyPaid += paid;
            familyReimbursed += reimbursed;
        } else if (next < T1::kMedicalRows) {
            t.setMedicalAmount(next, T1::M_Expenses, paid);
            t.setMedicalAmount(next, T1::M_Reimbursed, reimbursed);
            t.setMedicalAmount(next, T1::M_Other1, d.netIncome);
            t.setMedicalAmount(next, T1::M_Other2, kept.number(T1::D_Other2));
            ++next;
        }
    }
    t.setMedicalAmount(0, T1::M_Expenses, familyPaid);
    t.setMedicalAmount(0, T1::M_Reimbursed, familyReimbursed);
}

// Each used slot's row as the page typed it; an empty slot keeps nothing.
void IndividualTaxData::keepTypedMedicalRows(T1 &t, const M &med) const
{
    t.ensureDependantMedicalRows();
    for (int i = 0; i < T1::kMedicalRows; ++i) {
        FieldRecord &kept = t.dependantMedical(i);
        const DependantInfo *d = m_dependants && i < m_dependants->count() ? &m_dependants->at(i) : nullptr;
        const bool used = d && d->isUsed() && i < med.rows().count();
        kept.setText(T1::D_Name, used ? (d->firstName + QLatin1Char(' ') + d->lastName).trimmed() : QString());
        kept.setNumber(T1::D_Expenses, used ? med.dependantAmount(i, M::C_Expenses) : 0.0);
        kept.setNumber(T1::D_Reimbursed, used ? med.dependantAmount(i, M::C_Reimbursed) : 0.0);
        kept.setNumber(T1::D_Other2, used ? med.dependantAmount(i, M::C_Other2) : 0.0);
    }
}

void IndividualTaxData::keepDependantIds()
{
    T1 *t = t1();
    if (!t || !m_dependants)
        return;
    bool any = false;
    for (int i = 0; i < m_dependants->count(); ++i)
        any = any || m_dependants->at(i).isUsed();
    if (!any && !t->hasDependantMedical())
        return;
    // a T1 read from a file written before the rows gives them its medical lines first
    if (!t->hasDependantMedical())
        takeMedicalLines(*t);
    t->ensureDependantMedicalRows();
    for (int i = 0; i < T1::kMedicalRows; ++i) {
        const DependantInfo d = i < m_dependants->count() ? m_dependants->at(i) : DependantInfo();
        FieldRecord &row = t->dependantMedical(i);
        row.setText(T1::D_Name, d.isUsed() ? (d.firstName + QLatin1Char(' ') + d.lastName).trimmed() : QString());
        row.setNumber(T1::D_DependantId, d.isUsed() ? d.id : 0);
    }
}

int IndividualTaxData::keptDependantId(int slot, const DependantInfo &d) const
{
    const T1 *t = t1();
    if (!t || slot < 0 || slot >= T1::kMedicalRows || slot >= t->rows(T1::kDependantMedicalList).count())
        return 0;
    const FieldRecord &row = t->dependantMedical(slot);
    const QString name = (d.firstName + QLatin1Char(' ') + d.lastName).trimmed();
    return row.text(T1::D_Name).simplified() == name.simplified() ? int(row.number(T1::D_DependantId)) : 0;
}

// Form T929 takes the disability supports expenses (line 21500 is its deduction);
// it is made only for an amount to put on it.
void IndividualTaxData::applyDisabilitySupports(double expenses)
{
    if (!hasForm(FormType::T929) && !isAmountEntered(expenses))
        return;
    if (CTaxData_Form *t929 = getForm(FormType::T929, 0, true))
        t929->setAmount(TaxData_T929New::F_Expenses, expenses);
}

bool IndividualTaxData::isFamilyChild(const DependantInfo &d)
{
    const int age = d.ageAtYearEnd();
    return d.relation == DependantInfo::Child && age >= 0 && age < 18;
}

CTaxData_Form *IndividualTaxData::applyRrspRecord(CTaxData_Form *record)
{
    T1 *t = t1();
    auto *rrsp = dynamic_cast<R *>(record);
    if (!t || !rrsp)
        return nullptr;
    // Schedule 7 is made for any amount it takes (a repayment alone included)
    if (!rrsp->hasSchedule7Amounts() && !hasForm(FormType::Schedule7)) {
        t->setAmount(T1::F_RRSPContribRest, rrsp->amount(R::F_ContribRestOfYear));
        return t;
    }
    CTaxData_Form *sch7 = getForm(FormType::Schedule7, 0, true);
    if (sch7) {
        sch7->setAmount(TaxData_Sch7::F_UnusedContributions, rrsp->amount(R::F_UnusedContributions));
        sch7->setAmount(TaxData_Sch7::F_HBPRepayment, rrsp->amount(R::F_HBPRepayment));
        sch7->setAmount(TaxData_Sch7::F_LLPRepayment, rrsp->amount(R::F_LLPRepayment));
        sch7->setAmount(TaxData_Sch7::F_SpousalCurrent, rrsp->amount(R::F_SpousalContrib));
        sch7->setAmount(TaxData_Sch7::F_ContribFirst60Days, rrsp->amount(R::F_ContribFirst60Days));
        sch7->setAmount(TaxData_Sch7::F_ContribRestOfYear, rrsp->amount(R::F_ContribRestOfYear));
    }
    t->setAmount(T1::F_RRSPContribFirst60, rrsp->amount(R::F_ContribFirst60Days));
    t->setAmount(T1::F_RRSPContribRest, rrsp->amount(R::F_ContribRestOfYear));
    return sch7 ? sch7 : t;
}

// Refills every wizard record from the return.
void IndividualTaxData::refreshWizardRecords(bool)
{
    if (CTaxData_Form *r = findWizardData(WizardRecord::Dependants, false))
        refreshDependantRecord(r);
    if (CTaxData_Form *r = findWizardData(WizardRecord::MedicalExpenses, false))
        refreshMedicalRecord(r);
    m_provinceManager.fillWizardData();
    if (CTaxData_Form *r = findWizardData(WizardRecord::General, false))
        refreshGeneralRecord(r);
    if (CTaxData_Form *r = findWizardData(WizardRecord::LastYearAmounts, false))
        refreshLastYearRecord(r);
    if (CTaxData_Form *r = findWizardData(WizardRecord::RrspContributions, false))
        refreshRrspRecord(r);
    // the T1 keeps who the dependant of each slot is, as the file will hold it
    keepDependantIds();
}

void IndividualTaxData::refreshDependantRecord(CTaxData_Form *record)
{
    auto *deps = dynamic_cast<D *>(record);
    if (!deps || !m_dependants)
        return;
    const int slots = qMin(m_dependants->count(), deps->rows().count());
    for (int i = 0; i < slots; ++i) {
        const DependantInfo &d = m_dependants->at(i);
        FieldRecord &r = deps->slot(i);
        r.setText(D::C_FirstName, d.firstName);
        r.setText(D::C_LastName, d.lastName);
        r.setNumber(D::C_Relation, d.relation);
        r.setNumber(D::C_Infirm, d.infirm ? 1 : 0);
        r.setDate(D::C_BirthDate, d.birthDate);
        r.setNumber(D::C_NetIncome, d.netIncome);
        r.setText(D::C_SIN, d.sin);
    }
}

void IndividualTaxData::refreshMedicalRecord(CTaxData_Form *record)
{
    auto *med = dynamic_cast<M *>(record);
    if (!med || !m_dependants)
        return;
    med->setText(M::F_FirstName, firstName());
    med->setText(M::F_LastName, lastName());
    med->setText(M::F_SIN, sin());
    med->setDate(M::F_DateOfBirth, dateOfBirth());
    T1 *t = t1();
    if (!t)
        return;
    if (!t->hasDependantMedical())
        takeMedicalLines(*t);
    t->ensureDependantMedicalRows();
    med->setAmount(M::F_SelfExpenses, t->amount(T1::F_MedicalSelfExpenses));
    med->setAmount(M::F_SelfReimbursed, t->amount(T1::F_MedicalSelfReimbursed));
    const CTaxData_Form *t929 = singleForm(FormType::T929);
    med->setAmount(M::F_DisabilitySupports, t929 ? t929->amount(TaxData_T929New::F_Expenses) : 0.0);
    // each row is named by the dependant of its slot and holds what was typed
    // for it; an other dependant's allowable amount is its row of the T1's
    int next = 1;
    for (int i = 0; i < med->rows().count(); ++i) {
        FieldRecord &row = med->rows().row(i);
        const DependantInfo *d = i < m_dependants->count() ? &m_dependants->at(i) : nullptr;
        const bool used = d && d->isUsed();
        const FieldRecord *kept = i < T1::kMedicalRows ? &t->dependantMedical(i) : nullptr;
        row.setText(M::C_Name, used ? (d->firstName + QLatin1Char(' ') + d->lastName).trimmed() : QString());
        row.setNumber(M::C_Other1, used ? d->netIncome : 0.0);
        row.setNumber(M::C_Expenses, used && kept ? kept->number(T1::D_Expenses) : 0.0);
        row.setNumber(M::C_Reimbursed, used && kept ? kept->number(T1::D_Reimbursed) : 0.0);
        row.setNumber(M::C_Other2, used && kept ? kept->number(T1::D_Other2) : 0.0);
        if (used && !isFamilyChild(*d) && next < T1::kMedicalRows) {
            row.setNumber(M::C_Allowable, t->medicalAmount(next, T1::M_Allowable));
            ++next;
        } else {
            row.setNumber(M::C_Allowable, used ? qMax(0.0, row.number(M::C_Expenses) - row.number(M::C_Reimbursed)) : 0.0);
        }
    }
}

// A T1 written before it kept the typed amounts: its line rows give them, the
// person's row (with the children's) as the person's own.
void IndividualTaxData::takeMedicalLines(T1 &t) const
{
    t.ensureDependantMedicalRows();
    t.setAmount(T1::F_MedicalSelfExpenses, t.medicalAmount(0, T1::M_Expenses));
    t.setAmount(T1::F_MedicalSelfReimbursed, t.medicalAmount(0, T1::M_Reimbursed));
    int next = 1;
    for (int i = 0; i < m_dependants->count() && i < T1::kMedicalRows; ++i) {
        const DependantInfo &d = m_dependants->at(i);
        if (!d.isUsed() || isFamilyChild(d) || next >= T1::kMedicalRows)
            continue;
        FieldRecord &kept = t.dependantMedical(i);
        kept.setText(T1::D_Name, (d.firstName + QLatin1Char(' ') + d.lastName).trimmed());
        kept.setNumber(T1::D_Expenses, t.medicalAmount(next, T1::M_Expenses));
        kept.setNumber(T1::D_Reimbursed, t.medicalAmount(next, T1::M_Reimbursed));
        kept.setNumber(T1::D_Other2, t.medicalAmount(next, T1::M_Other2));
        ++next;
    }
}

void IndividualTaxData::refreshGeneralRecord(CTaxData_Form *record)
{
    const T1 *t = t1();
    if (!t)
        return;
    for (const FlagPair &p : kGeneralFlags)
        record->setFlag(p.record, t->flag(p.t1));
    record->setFlag(G::F_FirstTimeFiler, !t->flag(T1::F_PriorFiler));
    record->setAmount(G::F_Instalments, t->amount(T1::F_47600));
    record->setAmount(G::F_OtherIncome, t->amount(T1::F_OtherIncome));
    const CTaxData_Form *sch9 = singleForm(FormType::Schedule9);
    record->setAmount(G::F_Donations, sch9 ? sch9->amount(TaxData_Sch9::F_WizardDonations) : 0.0);
    record->setAmount(G::F_EcologicalGifts, sch9 ? sch9->amount(TaxData_Sch9::F_WizardEcologicalGifts) : 0.0);
}

void IndividualTaxData::refreshLastYearRecord(CTaxData_Form *record)
{
    T1 *t = t1();
    if (!t)
        return;
    record->setAmount(L::F_HBPRepayment, t->amount(T1::F_HBPRepayment));
    record->setAmount(L::F_LLPRepayment, t->amount(T1::F_LLPRepayment));
    record->setAmount(L::F_NetCapitalLosses, t->amount(T1::F_LYNetCapitalLosses));
    record->setAmount(L::F_NonCapitalLosses, t->amount(T1::F_LYNonCapitalLosses));
    // a form's value wins and is kept on the T1 for when the form is gone
    if (const CTaxData_Form *sch7 = singleForm(FormType::Schedule7)) {
        t->setAmount(T1::F_LYRRSPLimit, sch7->amount(TaxData_Sch7::F_DeductionLimit));
        t->setAmount(T1::F_LYUnusedRRSP, sch7->amount(TaxData_Sch7::F_UnusedContributions));
    }
    record->setAmount(L::F_RRSPDeductionLimit, t->amount(T1::F_LYRRSPLimit));
    record->setAmount(L::F_UnusedRRSPContrib, t->amount(T1::F_LYUnusedRRSP));
    if (const CTaxData_Form *sch11 = singleForm(FormType::Schedule11)) {
        t->setAmount(T1::F_LYFedTuition, sch11->amount(TaxData_Sch11::F_CarriedForward));
        t->setAmount(T1::F_LYTrainingCreditLimit, sch11->amount(TaxData_Sch11::F_TrainingCreditLimit));
    }
    record->setAmount(L::F_FedUnusedTuition, t->amount(T1::F_LYFedTuition));
    record->setAmount(L::F_CanadaTrainingCreditLimit, t->amount(T1::F_LYTrainingCreditLimit));
    double provincial = 0.0;
    if (m_provinceManager.getProvincialValue(CProvincialTaxManager::kUnusedTuitionCode, provincial))
        t->setAmount(T1::F_LYProvTuition, provincial);
    record->setAmount(L::F_ProvUnusedTuition, t->amount(T1::F_LYProvTuition));
    if (const CTaxData_Form *t1212 = singleForm(FormType::T1212))
        t->setAmount(T1::F_LYT1212Balance, t1212->amount(TaxData_T1212New::F_BalanceLastYear));
    record->setAmount(L::F_T1212Balance, t->amount(T1::F_LYT1212Balance));
}

void IndividualTaxData::refreshRrspRecord(CTaxData_Form *record)
{
    // the limit is Schedule 7's, or last year's as the T1 keeps it
    const CTaxData_Form *limitFrom = singleForm(FormType::Schedule7);
    if (limitFrom)
        record->setAmount(R::F_DeductionLimit, limitFrom->amount(TaxData_Sch7::F_DeductionLimit));
    else if (const T1 *t = t1())
        record->setAmount(R::F_DeductionLimit, t->amount(T1::F_LYRRSPLimit));
    if (const CTaxData_Form *sch7 = limitFrom) {
        record->setAmount(R::F_UnusedContributions, sch7->amount(TaxData_Sch7::F_UnusedContributions));
        record->setAmount(R::F_HBPRepayment, sch7->amount(TaxData_Sch7::F_HBPRepayment));
        record->setAmount(R::F_LLPRepayment, sch7->amount(TaxData_Sch7::F_LLPRepayment));
        record->setAmount(R::F_SpousalContrib, sch7->amount(TaxData_Sch7::F_SpousalCurrent));
        record->setAmount(R::F_ContribFirst60Days, sch7->amount(TaxData_Sch7::F_ContribFirst60Days));
        record->setAmount(R::F_ContribRestOfYear, sch7->amount(TaxData_Sch7::F_ContribRestOfYear));
        return;
    }
    if (const T1 *t = t1()) {
        record->setAmount(R::F_ContribFirst60Days, t->amount(T1::F_RRSPContribFirst60));
        record->setAmount(R::F_ContribRestOfYear, t->amount(T1::F_RRSPContribRest));
    }
}
