// The identities of the dependants in the return file, and the dependants a coupling
// brings from the other return.
#include "creturnfile.h"
#include "cwizdata_medexp.h"
#include "formentry.h"
#include "formtypes.h"
#include "individualtaxdata.h"
#include "taxdata_t1new.h"
#include "taxdata_t778new.h"
#include <vector>

namespace {

using M = CWizData_MedExp;
using T1 = TaxData_T1New;
using T778 = TaxData_T778New;

QList<T778 *> t778Forms(const IndividualTaxData &person)
{
    QList<T778 *> forms;
    for (const FormEntry *e : person.forms().withKey(FormType::T778))
        if (auto *f = dynamic_cast<T778 *>(e->object.get()))
            forms.append(f);
    return forms;
}

QString nameOf(const DependantInfo &d)
{
    return (d.firstName + QLatin1Char(' ') + d.lastName).simplified();
}

int freeSlot(const DependantInfoStruct &record)
{
    for (int i = 0; i < record.count(); ++i)
        if (!record.at(i).isUsed())
            return i;
    return -1;
}

int slotOfPerson(const DependantInfoStruct &record, const DependantInfo &d)
{
    for (int i = 0; i < record.count(); ++i)
        if (record.at(i).isUsed() && DependantInfoStruct::samePerson(record.at(i), d))
            return i;
    return -1;
}

// The rows of a list kept by dependant slot, moved to the slots of the map (their slot to
// this file's); a slot no row moves to is empty.
void moveSlotRows(FieldRowList &rows, const QMap<int, int> &slots)
{
    const std::vector<FieldRecord> before = [&rows] {
        std::vector<FieldRecord> kept;
        for (int r = 0; r < rows.count(); ++r)
            kept.push_back(rows.row(r));
        return kept;
    }();
    for (int r = 0; r < rows.count(); ++r)
        rows.row(r).reset();
    for (auto it = slots.cbegin(); it != slots.cend(); ++it)
        if (it.key() < int(before.size()) && it.value() < rows.count())
            rows.row(it.value()) = before[size_t(it.key())];
}

} // namespace

// Read from a file: each slot takes the identity the T1 kept for it (self's, else the
// spouse's); the identities the payments name are never handed out again; a file written
// before the identities (or a slot without one) gets new ones.
void CReturnFile::takeDependantIds()
{
    for (IndividualTaxData *person : {self(), spouse()})
        for (const T778 *form : t778Forms(*person))
            for (int id : form->childIds())
                m_dependants.noteIdInUse(id);
    for (int i = 0; i < m_dependants.count(); ++i) {
        DependantInfo &d = m_dependants.at(i);
        if (!d.isUsed())
            continue;
        for (IndividualTaxData *person : {self(), spouse()})
            if (d.id <= 0)
                d.id = person->keptDependantId(i, d);
        m_dependants.noteIdInUse(d.id);
    }
    m_dependants.assignIds();
}

// To be written: each person's T1 keeps the identities.
void CReturnFile::keepDependantIds()
{
    m_dependants.assignIds();
    self()->keepDependantIds();
    if (isCoupled())
        spouse()->keepDependantIds();
}

// The other return's dependants this file lacks (the same first name, last name and date
// of birth are one dependant) go into its free slots; the spouse's medical rows and child
// care payments (a copy of the other return's) follow them.
void CReturnFile::bringDependants(const DependantInfoStruct &theirs, CoupledDependants *brought)
{
    if (m_dependants.count() < DependantInfoStruct::kSlots)
        m_dependants.AllocData(DependantInfoStruct::kSlots);
    m_dependants.assignIds();
    QMap<int, int> ids;
    QMap<int, int> slots;
    for (int j = 0; j < theirs.count(); ++j) {
        const DependantInfo &d = theirs.at(j);
        if (!d.isUsed())
            continue;
        int mine = slotOfPerson(m_dependants, d);
        if (mine < 0) {
            mine = freeSlot(m_dependants);
            if (mine < 0) {
                if (brought)
                    brought->notAdded << nameOf(d);
                continue;
            }
            m_dependants.at(mine) = d;
            m_dependants.at(mine).id = m_dependants.newId();
            if (brought)
                brought->added << nameOf(d);
        }
        if (d.id > 0)
            ids.insert(d.id, m_dependants.at(mine).id);
        slots.insert(j, mine);
    }
    // a payment for a dependant left out names one this file does not hold
    for (T778 *form : t778Forms(*spouse()))
        form->renameChildIds(ids, [this] { return m_dependants.newId(); });
    if (T1 *t = spouse()->t1(); t && t->hasDependantMedical())
        moveSlotRows(t->rows(T1::kDependantMedicalList), slots);
    if (auto *page = dynamic_cast<M *>(spouse()->findWizardData(WizardRecord::MedicalExpenses, false)))
        moveSlotRows(page->rows(), slots);
}
