/*
 * Manages a person's form, slip and note lists and the wizard records. Each add method makes an
 * object and wraps it in an entry with a type, an id and a linked id. The entry is appended to an
 * EntryList, which owns it from then on. Ids below 1 are replaced by the next value of the
 * entry-id counter. Lookups use the list's type and object indexes, so forms are found by type or
 * by address without scanning. Types that the shared factory cannot create fall back to the
 * province manager's plug-in, which also names prerequisite (partner) forms and takes back the
 * objects it made.
 */
#include "individualtaxdata.h"
#include "ctaxdata_form.h"
#include "cwizdata_dependant.h"
#include "cwizdata_medexp.h"
#include "formcast.h"
#include "formtables.h"
#include "taxdata_lastyearamounts.h"
#include "taxdata_rrspcontrib.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1new.h"
#include "taxdata_taxnote.h"
#include "taxdata_wizard_general.h"
#include "taxfactory.h"

// ---- forms

FormEntry *IndividualTaxData::addForm(int type, int id, bool insert, int linkedId, bool prefill)
{
    std::unique_ptr<FormEntry> made = makeFormEntry(type, id, insert, linkedId);
    if (!made)
        return nullptr;
    // an entry not inserted is the caller's
    FormEntry *entry = insert ? m_forms.append(std::move(made)) : made.release();
    // The prefill runs on the new object whether or not its entry was inserted.
    if (prefill)
        prefillForm(entry->object.get());
    return entry;
}

std::unique_ptr<FormEntry> IndividualTaxData::makeFormEntry(int type, int id, bool insert, int linkedId)
{
    // The two retired types never get an entry; callers receive null, which readFormRecord reports
    // as 253.
    if (type == FormType::Retired177 || type == FormType::Retired178)
        return nullptr;
    FormObjectPtr object;
    // A negative type skips the shared factory and goes straight to the province manager.
    if (type >= 0)
        object = createForm(unsigned(type));
    if (!object)
        object = m_provinceManager.createProvincialForm(type, insert);
    if (!object)
        return nullptr;
    // The coupled flag and the dependants are set before any data is read into the object.
    object->setCoupledReturn(m_coupled);
    if (FormUsesDependants(type))
        object->setDependants(m_dependants);

    auto entry = std::make_unique<FormEntry>();
    entry->type = type;
    entry->id = id < 1 ? nextEntryId() : id;
    entry->linkedId = linkedId;
    entry->object = std::move(object);
    return entry;
}

FormEntry *IndividualTaxData::findFormEntry(int type, int id, bool create)
{
    // An entry with the exact id wins. Otherwise a lone entry of the type is returned whatever its
    // id. With several entries and no id match the result is null, even when create is true. A new
    // form is made only when the type has no entry at all.
    const QVector<FormEntry *> &ofType = m_forms.withKey(type);
    if (id > 0)
        for (FormEntry *e : ofType)
            if (e->id == id)
                return e;
    if (ofType.size() == 1)
        return ofType.first();
    if (ofType.size() > 1)
        return nullptr;   // the caller must name the id
    if (create)
        return addForm(type, nextEntryId(), true, 0, true);
    return nullptr;
}

CTaxData_Form *IndividualTaxData::getForm(int type, int id, bool create)
{
    FormEntry *e = findFormEntry(type, id, create);
    return e ? e->object.get() : nullptr;
}

TaxData_T1New *IndividualTaxData::t1() const
{
    const QVector<FormEntry *> &ofType = m_forms.withKey(FormType::T1);
    // The result is null when there are no T1 entries or more than one.
    if (ofType.size() != 1)
        return nullptr;
    return formAs<TaxData_T1New>(ofType.first()->object.get(), FormType::T1);
}

TaxData_T1032_New *IndividualTaxData::t1032() const
{
    return singleFormAs<TaxData_T1032_New>(FormType::T1032);
}

void IndividualTaxData::collectForms(int type, QList<FormEntry *> &list) const
{
    for (FormEntry *e : m_forms.withKey(type))
        list.append(e);
}

int IndividualTaxData::collectForeignTaxCreditForms(QList<CTaxData_Form *> &list) const
{
    for (FormEntry *e : m_forms.withKey(FormType::T2209))
        if (e->object)
            list.append(e->object.get());
    // The result is always 0; entries without an object are skipped.
    return 0;
}

void IndividualTaxData::removeForm(CTaxData_Form *object, bool unlink, bool withPartner)
{
    if (!object)
        return;
    if (!unlink) {
        // a listed entry stays, without its object
        if (FormEntry *e = m_forms.holding(object)) {
            // The object index is dropped before the object is freed, so holding() cannot return
            // this entry for a freed address.
            m_forms.forgetObject(object);
            e->object.reset();
        } else if (!m_provinceManager.releaseForm(object, true)) {
            // a bare object: a loaded plug-in takes back what it made, the rest goes the owner's road
            FormObjectDeleter{}(object);
        }
        return;
    }
    // The partner is looked up before anything is removed, because partnerForm finds the entry
    // through holding().
    CTaxData_Form *partner = withPartner ? partnerForm(object) : nullptr;
    for (CTaxData_Form *o : {object, partner}) {
        if (!o)
            continue;
        // remove deletes an owned entry, and its object with it.
        if (FormEntry *e = m_forms.holding(o))
            m_forms.remove(e);
    }
}

int IndividualTaxData::prerequisiteForm(int type)
{
    return m_provinceManager.prerequisiteForm(type);
}

CTaxData_Form *IndividualTaxData::partnerForm(CTaxData_Form *object)
{
    if (!object)
        return nullptr;
    const FormEntry *e = m_forms.holding(object);
    // The entry's type is preferred over the object's own formType, which can differ, for example
    // on the prior-year summary.
    const int partnerType = m_provinceManager.prerequisiteForm(e ? e->type : object->formType());
    if (partnerType == 0)
        return nullptr;
    // getForm with id 0 and no create gives null when the partner type has no entries, or has
    // several.
    return getForm(partnerType, 0, false);
}

bool IndividualTaxData::setFormLinkedId(CTaxData_Form *object, int linkedId)
{
    FormEntry *e = m_forms.holding(object);
    if (!e)
        return false;
    e->linkedId = linkedId;
    return true;
}

int IndividualTaxData::formEntryId(const CTaxData_Form *object) const
{
    const FormEntry *e = m_forms.holding(object);
    // An object that is not in the list gives id 0; formLinkedId does the same.
    return e ? e->id : 0;
}

int IndividualTaxData::formLinkedId(const CTaxData_Form *object) const
{
    const FormEntry *e = m_forms.holding(object);
    return e ? e->linkedId : 0;
}

void IndividualTaxData::formDisplayName(bool sharedPrefix, const FormEntry *entry, CString &text) const
{
    if (!entry)
        return;
    // The "S-" prefix replaces the text; without it, the name is appended to whatever text already
    // held.
    if (sharedPrefix && entry->linkedId > 0)
        text = QStringLiteral("S-");
    const QString name = formName(entry->type);
    if (IsMultipleForm(entry->type)) {
        CString description;
        if (entry->object)
            entry->object->getDescription(description);
        // With name N, description D and id 12, the result is "N - D (12)"; an empty description
        // leaves just the name.
        if (description.isEmpty())
            text += name;
        else
            text += QStringLiteral("%1 - %2 (%3)").arg(name, description, QString::number(entry->id));
        return;
    }
    text += name;
}

void IndividualTaxData::moveT1KSFirst()
{
    // The first T1Summary in list order is moved to the front.
    if (FormEntry *e = m_forms.firstWithKey(FormType::T1Summary))
        m_forms.moveToFront(e);
}

bool IndividualTaxData::isObsoleteForm(int type) const
{
    switch (type) {
    case FormType::T2032Old:
    case FormType::T2124Old:
    case FormType::T2032Old2:
        // These older types are obsolete only for tax years after 2007.
        return m_taxYear > 2007;
    case FormType::Obsolete100:
    case FormType::Obsolete114:
    case FormType::Obsolete115:
    case FormType::Obsolete120:
    case FormType::Obsolete134:
    case FormType::Obsolete141:
        return true;
    default:
        // Every other type is obsolete exactly when IsFormExpired(type, 0) says so.
        return IsFormExpired(type, 0);
    }
}

// ---- slips

FormEntry *IndividualTaxData::addSlip(int type, int id, int linkedId)
{
    // A negative or unknown type gives null, which readSlipRecord reports as 252.
    std::unique_ptr<CTaxData_Form> object = type >= 0 ? createSlip(unsigned(type)) : nullptr;
    if (!object)
        return nullptr;
    auto entry = std::make_unique<FormEntry>();
    entry->type = type;
    entry->id = id < 1 ? nextEntryId() : id;
    entry->linkedId = linkedId;
    entry->object.reset(object.release());
    return m_slips.append(std::move(entry));
}

CTaxData_Form *IndividualTaxData::findSlip(int type, int id, bool create)
{
    // Unlike forms, slips match on the exact id only, with no lone-entry fallback; when created,
    // the given id is kept unless it is below 1.
    for (FormEntry *e : m_slips.withKey(type))
        if (e->id == id)
            return e->object.get();
    if (!create)
        return nullptr;
    FormEntry *e = addSlip(type, id, 0);
    return e ? e->object.get() : nullptr;
}

void IndividualTaxData::removeSlip(CTaxData_Form *object)
{
    FormEntry *e = m_slips.holding(object);
    if (!e)
        return;
    m_slips.remove(e);
}

bool IndividualTaxData::setSlipLinkedId(CTaxData_Form *object, int linkedId)
{
    FormEntry *e = m_slips.holding(object);
    if (!e)
        return false;
    e->linkedId = linkedId;
    return true;
}

int IndividualTaxData::slipEntryId(const CTaxData_Form *object) const
{
    const FormEntry *e = m_slips.holding(object);
    return e ? e->id : 0;
}

int IndividualTaxData::slipLinkedId(const CTaxData_Form *object) const
{
    const FormEntry *e = m_slips.holding(object);
    return e ? e->linkedId : 0;
}

bool IndividualTaxData::hasSharedSlip() const
{
    for (const FormEntry *e : m_slips)
        if (e->object && e->object->isShared())
            return true;
    return false;
}

// ---- notes

NoteEntry *IndividualTaxData::addNote(int id)
{
    TaxData_TaxNote *note = createTaxNote();
    if (!note)
        return nullptr;
    auto entry = std::make_unique<NoteEntry>();
    entry->id = id;
    entry->note.reset(note);
    return m_notes.append(std::move(entry));
}

TaxData_TaxNote *IndividualTaxData::findNote(int id, bool create)
{
    // Notes are keyed by id, so the first note with that id is returned.
    if (NoteEntry *e = m_notes.firstWithKey(id))
        return e->note.get();
    if (!create)
        return nullptr;
    NoteEntry *e = addNote(id);
    return e ? e->note.get() : nullptr;
}

void IndividualTaxData::removeNote(TaxData_TaxNote *note)
{
    NoteEntry *e = m_notes.holding(note);
    if (!e)
        return;
    m_notes.remove(e);
}

// ---- wizard data

WizardEntry *IndividualTaxData::addWizardData(int type)
{
    CTaxData_Form *object = nullptr;
    switch (type) {
    case WizardRecord::General: object = new TaxData_Wizard_General; break;
    case WizardRecord::LastYearAmounts: object = new TaxData_LastYearAmounts; break;
    case WizardRecord::Dependants: object = new CWizData_Dependant; break;
    case WizardRecord::MedicalExpenses: object = new CWizData_MedExp; break;
    case WizardRecord::RrspContributions: object = new TaxData_RRSPContrib; break;
    // The provincial record comes from the plug-in; any unknown type yields null and no entry.
    case WizardRecord::Provincial: object = m_provinceManager.createWizardData(); break;
    default: break;
    }
    if (!object)
        return nullptr;
    // the plug-in hands out its one record again: it keeps its one entry
    if (WizardEntry *holder = m_wizardData.holding(object))
        return holder;
    object->setCoupledReturn(m_coupled);
    auto entry = std::make_unique<WizardEntry>();
    entry->type = type;
    // the provincial record goes back to the plug-in that made it
    entry->object = type == WizardRecord::Provincial ? m_provinceManager.adoptWizardData(object) : FormObjectPtr(object);
    return m_wizardData.append(std::move(entry));
}

CTaxData_Form *IndividualTaxData::findWizardData(int type, bool create)
{
    if (WizardEntry *e = m_wizardData.firstWithKey(type))
        return e->object.get();
    if (!create)
        return nullptr;
    WizardEntry *e = addWizardData(type);
    return e ? e->object.get() : nullptr;
}
