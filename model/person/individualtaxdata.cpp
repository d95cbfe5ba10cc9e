/*
 * Holds one person's return as four entry lists plus a provincial plug-in manager, and clears,
 * copies, compares and re-provinces it. copyFrom loads the source's province plug-in before
 * rebuilding each entry through the add methods, so provincial forms come from that plug-in. clear
 * empties the lists before resetting the manager, so plug-in objects go back to their makers
 * first. setProvince drops the old province's forms and provincial wizard record, switches
 * plug-ins, then remakes the record and adds the new province's must-have forms.
 */
#include "individualtaxdata.h"
#include "cprovincialtaxmanager.h"
#include "ctaxdata_form.h"
#include "dependantinfostruct.h"
#include "formtables.h"
#include "sliptotals.h"
#include "taxdata_taxnote.h"

const char *const IndividualTaxData::kMarkerText = "BQ24R0tnFile7x2";

// The removal count starts at the shared record's current count, so removals made before this
// person existed are not followed; it is 0 without a dependants record.
IndividualTaxData::IndividualTaxData(int mode, DependantInfoStruct *dependants)
    : m_provinceManager(mode, dependants), m_removalsFollowed(dependants ? dependants->removalCount() : 0),
      m_dependants(dependants)
{
}

IndividualTaxData::~IndividualTaxData()
{
    // Entries are released here, before the manager member is destroyed; a plug-in object also
    // keeps its maker alive through its deleter.
    clear();
    m_password.clear();
    m_reservedStrings.clear();
}

void FormObjectDeleter::operator()(CTaxData_Form *object) const
{
    if (!object)
        return;
    // a plug-in's object goes back to the manager that made it
    if (maker && maker->releaseForm(object, true))
        return;
    // Reached for objects of the program's own factory, and when the maker's releaseForm declines
    // the object.
    delete object;
}

void IndividualTaxData::clear()
{
    m_forms.clear();
    m_notes.clear();
    m_slips.clear();
    // the provincial record goes back to its plug-in, still loaded here
    m_wizardData.clear();
    // Comes last: the lists above have already handed their plug-in objects back.
    m_provinceManager.reset();
}

IndividualTaxData &IndividualTaxData::copyFrom(const IndividualTaxData &other)
{
    // Without this guard, clear() would empty the source too.
    if (&other == this)
        return *this;
    clear();
    m_fileVersion = other.m_fileVersion;
    m_nextEntryId = other.m_nextEntryId;
    m_province = other.m_province;
    m_provinceManager.setCurrentProvince(m_province);
    // The province's plug-in is loaded and the others unloaded before any entry is added, so
    // provincial forms are made by the right manager.
    m_provinceManager.getManager(m_province, true);

    for (const FormEntry *o : other.m_forms) {
        // Ids and linked ids are kept as they are; copyAll then overwrites the prefilled data. An
        // entry whose form cannot be made is skipped.
        FormEntry *e = addForm(o->type, o->id, true, o->linkedId, true);
        if (e && e->object && o->object)
            e->object->copyAll(*o->object);
    }
    for (const FormEntry *o : other.m_slips) {
        FormEntry *e = addSlip(o->type, o->id, o->linkedId);
        if (e && e->object && o->object)
            e->object->copyAll(*o->object);
    }
    for (const NoteEntry *o : other.m_notes) {
        NoteEntry *e = addNote(o->id);
        if (e && e->note && o->note)
            e->note->copyAll(*o->note);
    }
    for (const WizardEntry *o : other.m_wizardData) {
        // Wizard records are rebuilt by type alone.
        WizardEntry *e = addWizardData(o->type);
        if (e && e->object && o->object)
            e->object->copyAll(*o->object);
    }
    return *this;
}

bool IndividualTaxData::copyHeaderAndCompare(const IndividualTaxData &other)
{
    // The version and counter are copied even when the comparison below fails.
    m_fileVersion = other.m_fileVersion;
    m_nextEntryId = other.m_nextEntryId;
    // Wizard records are neither compared nor copied.
    if (m_province != other.m_province || m_forms.count() != other.m_forms.count()
        || m_slips.count() != other.m_slips.count() || m_notes.count() != other.m_notes.count())
        return false;

    auto copyList = [](const EntryList<FormEntry> &mine, const EntryList<FormEntry> &theirs) {
        for (int i = 0; i < mine.count(); ++i) {
            FormEntry *m = mine.at(i);
            const FormEntry *t = theirs.at(i);
            // A type mismatch returns false after the earlier entries were already copied, so
            // false does not mean nothing changed.
            if (m->type != t->type)
                return false;
            if (m->object && t->object)
                m->object->copyAll(*t->object);
        }
        return true;
    };
    if (!copyList(m_forms, other.m_forms) || !copyList(m_slips, other.m_slips))
        return false;
    for (int i = 0; i < m_notes.count(); ++i) {
        NoteEntry *m = m_notes.at(i);
        const NoteEntry *t = other.m_notes.at(i);
        if (m->note && t->note)
            m->note->copyAll(*t->note);
    }
    return true;
}

namespace {
// Whether two objects hold the same data; the other's object compares itself.
bool sameObject(const CTaxData_Form *mine, const CTaxData_Form *theirs)
{
    // Two nulls match; one null against an object does not.
    if (!mine || !theirs)
        return mine == theirs;
    // The other's object decides through its own differs.
    return !theirs->differs(*mine);
}
} // namespace

bool IndividualTaxData::equals(const IndividualTaxData &other) const
{
    if (m_forms.count() != other.m_forms.count() || m_slips.count() != other.m_slips.count()
        || m_notes.count() != other.m_notes.count())
        return false;

    for (const FormEntry *o : other.m_forms) {
        // the same quantity of every type, also of types that should occur once
        if (m_forms.countKey(o->type) != other.m_forms.countKey(o->type))
            return false;
        const FormEntry *match = nullptr;
        // A multiple form is matched by id; a single form by the first of its type, ids ignored.
        if (IsMultipleForm(o->type)) {
            for (const FormEntry *e : m_forms.withKey(o->type))
                if (e->id == o->id) {
                    match = e;
                    break;
                }
        } else {
            match = m_forms.firstWithKey(o->type);
        }
        if (!match || !sameObject(match->object.get(), o->object.get()))
            return false;
    }
    for (const FormEntry *o : other.m_slips) {
        if (m_slips.countKey(o->type) != other.m_slips.countKey(o->type))
            return false;
        const FormEntry *match = nullptr;
        // Slips are always matched by id.
        for (const FormEntry *e : m_slips.withKey(o->type))
            if (e->id == o->id) {
                match = e;
                break;
            }
        if (!match || !sameObject(match->object.get(), o->object.get()))
            return false;
    }
    for (const NoteEntry *o : other.m_notes) {
        const NoteEntry *match = m_notes.firstWithKey(o->id);
        if (!match || !sameObject(match->note.get(), o->note.get()))
            return false;
    }
    return true;
}

void IndividualTaxData::setProvince(int oldProvince, int newProvince)
{
    // Kept because m_province is overwritten before the wizard record check below.
    const int previous = m_province;
    m_province = newProvince;
    // Province 0 is the federal side: leaving "no province" removes nothing.
    if (oldProvince > Province::None) {
        // Collected first, so the list is not changed while it is walked.
        QList<FormEntry *> gone;
        for (FormEntry *e : m_forms)
            if (e->object && getFormProv(e->type) == oldProvince)
                gone.append(e);
        for (FormEntry *e : gone)
            m_forms.remove(e);
    }
    m_provinceManager.setCurrentProvince(newProvince);
    // The provincial wizard record is the old province's: it goes back to its
    // plug-in before that is unloaded, and the new province makes its own.
    bool remakeWizardRecord = false;
    WizardEntry *record = m_wizardData.firstWithKey(WizardRecord::Provincial);
    // Removed when the province changes, or stays but its plug-in is not loaded; this must precede
    // getManager, which unloads the other plug-ins.
    if (record && (previous != newProvince || !m_provinceManager.loadedManager(newProvince))) {
        m_wizardData.remove(record);
        remakeWizardRecord = true;
    }
    m_provinceManager.getManager(newProvince, true);
    if (remakeWizardRecord)
        findWizardData(WizardRecord::Provincial, true);
    // An out-of-range province has no row in the table, though its plug-in load was still tried.
    if (newProvince < Province::None || newProvince >= kProvinceCount)
        return;
    const ProvinceForms &rows = Province_Forms_Info[newProvince];
    for (int i = 0; i < rows.count; ++i)
        if (rows.rows[i].mustHave)
            findFormEntry(rows.rows[i].type, 0, true);
}

QStringList IndividualTaxData::formsLeftBehind(int newProvince) const
{
    QStringList names;
    // No previous province, or no move: nothing is left behind.
    if (m_province <= Province::None || m_province == newProvince)
        return names;
    for (const FormEntry *e : m_forms)
        if (e->object && getFormProv(e->type) == m_province && !names.contains(formName(e->type)))
            names.append(formName(e->type));
    if (m_wizardData.firstWithKey(WizardRecord::Provincial))
        names.append(QStringLiteral("the Provincial Information page"));
    return names;
}

void IndividualTaxData::setCoupled(bool coupled)
{
    m_coupled = coupled;
    // Only forms are told; slips keep their state.
    for (FormEntry *e : m_forms)
        if (e->object)
            e->object->setCoupledReturn(coupled);
}
