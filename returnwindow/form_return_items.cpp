// The return window's item commands: going to, adding, removing and sharing
// forms, slips and notes.
#include "form_return.h"
#include "waitcursor.h"
#include "addtaxformdlg.h"
#include "dlgchangeformorder.h"
#include "creturnfile.h"
#include "ctaxdata_form.h"
#include "cwizdata_dependant.h"
#include "cwizdata_medexp.h"
#include "folderview.h"
#include "formentry.h"
#include "formtables.h"
#include "formtypes.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "tabwndapp.h"
#include "taxdata_slipbase.h"
#include "taxdata_taxnote.h"
#include "ui_form_return.h"
#include <QLocale>
#include <cmath>

namespace {
// The two coupled-only texts differ in wording: sharingSelection shows the slip text for slips and
// the form text for forms. All three texts go through tr at run time.
const char kCoupledOnlyForm[] = "Sharing tax form/slip can only be processed in a coupled return file.";
const char kCoupledOnlySlip[] = "Sharing tax form/slip can only be done in a coupled return file.";
const char kShared[] = "Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly.";

// What un-sharing a slip says of the copy the spouse's return keeps; nothing when it went.
QString keptCopyNote(const CTaxData_Form *kept)
{
    // Only a slip has a share percent. Any other kept object, or null when no copy stayed, adds no
    // note.
    const auto *copy = dynamic_cast<const TaxData_SlipBase *>(kept);
    if (!copy)
        return QString();
    const double share = copy->sharePercent();
    return QCoreApplication::translate("Form_Return",
                                       "\n\nThe spouse's return keeps its copy of the slip as a slip of its own, with a "
                                       "share of %1%: remove it there if the spouse does not claim this slip. Sharing "
                                       "the slip again links that copy.")
        .arg(QLocale(QLocale::English).toString(share, 'f', std::floor(share) == share ? 0 : 2));
}
} // namespace

void Form_Return::goToForm(int formType)
{
    if (formType == 0 || !m_return)
        return;
    WaitCursor wait;
    const int pre = m_return->prerequisiteForm(formType);
    // A form whose prerequisite form has no entry is not shown, and nothing is recalculated.
    if (pre != 0 && !m_return->findFormEntry(pre, 0, true))
        return;
    FormEntry *entry = m_return->findFormEntry(formType, 0, true);
    if (!entry)
        return;
    // The id is read from the entry before the recalculation and tree refresh, and the refreshed
    // tree is then searched by that id.
    const int id = entry->id;
    // the new forms show calculated values and the result lines follow them
    onSignalCalc(nullptr, -1);
    refreshTree(true, false);
    // Category 0 is the forms section, 1 the slips and 3 the notes, the same numbering
    // removeSelected and sharingSelection use.
    int category = 0;
    ui->treeFolderView->selectItem(category, id);
}

void Form_Return::addSlip(int slipType)
{
    if (!m_return)
        return;
    FormEntry *entry = m_return->addSlip(slipType, 0, 0);
    // The slip list is refreshed, and the return marked modified, even when addSlip returns null.
    ui->treeFolderView->refreshSlips();
    if (entry) {
        int category = 1;
        ui->treeFolderView->selectItem(category, entry->id);
    }
    modifiedChanged();
}

void Form_Return::addTaxNote()
{
    if (!m_return)
        return;
    NoteEntry *entry = m_return->addNote(0);
    ui->treeFolderView->refreshNotes();
    if (entry) {
        int category = 3;
        ui->treeFolderView->selectItem(category, entry->id);
    }
    modifiedChanged();
}

void Form_Return::addForm()
{
    if (!m_return)
        return;
    QList<int> provinces, types;
    m_return->listLoadedProvinces(provinces);
    // Only forms for the provinces the return has loaded are offered in the dialog.
    listAvailableForms(provinces, types);
    AddTaxFormDlg dlg(types, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    addFormOfType(dlg.selectedFormType());
}

// A recalculation may have dropped the shown form: show the selection instead.
void Form_Return::afterCommandRecalc()
{
    if (dropVanishedForm())
        openSelection(0);
    modifiedChanged();
}

// Adds a form the user chose and opens it, or says why not.
void Form_Return::addFormOfType(int type)
{
    if (type == 0 || !m_return)
        return;
    // A form type that may appear only once is refused when the return already has it.
    // Multiple-instance types may be added again.
    if (!IsMultipleForm(type) && m_return->hasForm(type)) {
        gMsgInformation(tr("This tax form already exists in the tax return."), this);
        return;
    }
    // inserted into the person's list (an entry made without it belongs to nobody)
    FormEntry *entry = m_return->addForm(type, 0, true, 0, true);
    if (!entry) {
        gMsgInformation(tr("Add form failed!"), this);
        return;
    }
    const int id = entry->id;
    onSignalCalc(nullptr, -1);
    refreshTree(true, false);
    int category = 0;
    ui->treeFolderView->selectItem(category, id);
}

int Form_Return::changeFormOrder()
{
    // With no return or no current person the dialog is not shown. The result is 0 in every case.
    IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr;
    if (!person)
        return 0;
    DlgChangeFormOrder dlg(person, this);
    if (dlg.exec() == QDialog::Accepted) {
        refreshTree(true, false);
        modifiedChanged();
    }
    return 0;
}

void Form_Return::removeSelected()
{
    if (!m_return)
        return;
    int category = -1, type = 0, id = 0;
    // category stays -1 when the tree has no selection, and the command then returns early.
    void *selected = ui->treeFolderView->getSelection(category, type, id);
    if (!selected || category == -1)
        return;
    if (category == 1) {
        CTaxData_Form *slip = static_cast<FormEntry *>(selected)->object.get();
        // A shared slip is unshared first, once the user agrees. A "no" leaves both the slip and
        // the return untouched.
        if (m_return->isSlipShared(slip)) {
            if (!gMsgYesNo(tr("The tax slip is shared with spouse's tax return. Do you want to un-share it and "
                              "continue removing the tax slip?")))
                return;
            m_return->unshareSlip(slip);
        }
        // The data object is removed only when the tree has removed its item. The form tabs are
        // cleared and m_currentForm reset before the data goes.
        if (ui->treeFolderView->removeSelectedItem()) {
            clearFormTabs();
            m_currentForm = nullptr;
            m_return->removeSlip(slip);
        }
    } else if (category == 3) {
        TaxData_TaxNote *note = static_cast<NoteEntry *>(selected)->note.get();
        if (ui->treeFolderView->removeSelectedItem()) {
            clearFormTabs();
            m_currentForm = nullptr;
            m_return->removeNote(note);
        }
    } else if (category == 0) {
        CTaxData_Form *form = static_cast<FormEntry *>(selected)->object.get();
        IndividualTaxData *person = m_return->currentPerson();
        // Removal is blocked for type 1, for a form mandatory in this edition and province, and
        // for a form the person needs. With no current person, province 0 is used and the need
        // check is skipped.
        const bool needed = type == 1 || IsFormMandatory(appEdition, person ? person->province() : 0, type)
            || (person && person->isFormNeeded(type));
        if (needed) {
            gMsgInformation(tr("This tax form can NOT be removed, because it's mandatory or necessary for other "
                               "tax slips/forms."),
                            this);
            return;
        }
        if (m_return->isFormShared(form)) {
            if (!gMsgYesNo(tr("The tax form is shared with spouse's tax return. Do you want to un-share it and "
                              "continue removing the tax form?"),
                           this))
                return;
            m_return->unshareForm(form);
        }
        if (ui->treeFolderView->removeSelectedItem()) {
            clearFormTabs();
            m_currentForm = nullptr;
            m_return->removeForm(form, true);
        }
    }
    // This runs even when the tree refused to remove the item. Only the user's "no" answers return
    // before it.
    const int changed = m_return->recalculate(-1, nullptr);
    const bool vanished = dropVanishedForm();
    // The first flag is set when the recalculation changed something or a form was removed; the
    // second is set when the item was a slip.
    refreshTree(changed != 0 || category == 0, category == 1);
    // the pages of whatever the tree now shows
    if (vanished || !m_currentForm)
        openSelection(0);
    QString summary;
    updateSummary(summary);
    modifiedChanged();
}

int Form_Return::shareForm()
{
    return changeSharing(0, true);
}

int Form_Return::unshareForm()
{
    return changeSharing(0, false);
}

int Form_Return::shareSlip()
{
    return changeSharing(1, true);
}

int Form_Return::unshareSlip()
{
    return changeSharing(1, false);
}

// The selected form (category 0) or slip (1) that the command may share or unshare;
// null, after saying why when there is something to say, for any other selection.
FormEntry *Form_Return::sharingSelection(int category, bool share)
{
    const bool slip = category == 1;
    if (!m_return)
        return nullptr;
    if (!m_return->isCoupled()) {
        if (share || slip)   // unsharing a form of a single return says nothing
            gMsgInformation(tr(slip ? kCoupledOnlySlip : kCoupledOnlyForm));
        return nullptr;
    }
    int selected = -1, type = 0, id = 0;
    auto *entry = static_cast<FormEntry *>(ui->treeFolderView->getSelection(selected, type, id));
    if (selected != category || !entry)
        return nullptr;
    if (!share)
        return (slip ? m_return->isSlipShared(entry->object.get()) : m_return->isFormShared(entry->object.get())) ? entry : nullptr;
    // A slip is refused when its type cannot be shared or its linkedId is positive. A form is
    // refused by its type here, and separately below with its own message when its linkedId is
    // nonzero.
    if (slip ? !IsSlipSharable(type) || entry->linkedId > 0 : !IsFormSharable(type)) {
        gMsgInformation(slip ? tr("This tax slip cannot be shared.") : tr("This tax form cannot be shared."));
        return nullptr;
    }
    if (!slip && entry->linkedId != 0) {
        gMsgInformation(tr("This tax form is already shared."));
        return nullptr;
    }
    return entry;
}

// Applies the share or unshare to the item sharingSelection returns, recalculates for that object,
// refreshes, and tells the user what happened. It always returns 0.
int Form_Return::changeSharing(int category, bool share)
{
    FormEntry *entry = sharingSelection(category, share);
    if (!entry)
        return 0;
    const bool slip = category == 1;
    QString keptCopy;
    if (share && slip) {
        m_return->shareSlipWithSpouse(entry->object.get(), 0);
    } else if (share) {
        m_return->shareFormWithSpouse(entry->object.get(), 0);
    } else if (slip) {
        // Unsharing a slip returns what the spouse's return keeps, and keptCopyNote turns that
        // into the text appended to the message below.
        keptCopy = keptCopyNote(m_return->unshareSlip(entry->object.get()));
    } else {
        m_return->unshareForm(entry->object.get());
    }
    const int changed = m_return->recalculate(category, entry->object.get());
    // a shared form adds the partner's copy to the tree; a shared slip may change the forms
    refreshTree(share && (!slip || changed != 0), slip);
    afterCommandRecalc();
    if (share)
        gMsgInformation(tr(kShared), slip ? nullptr : this);
    else
        gMsgInformation(slip ? tr("Tax slip is unshared from spouse's return.") + keptCopy
                             : tr("Tax form is unshared from spouse's return."));
    return 0;
}

QString Form_Return::rowRemovalQuestion(CTaxData_Form *data, int, int row) const
{
    const auto *dependants = dynamic_cast<const CWizData_Dependant *>(data);
    // An empty string means no question is asked. That happens for anything other than a
    // dependants page, or for a row outside its rows.
    if (!m_return || !dependants || row < 0 || row >= dependants->rows().count())
        return QString();
    // the medical rows are the dependants' slots, for both persons of a couple
    double expenses = 0.0;
    // The spouse is looked at only in a coupled return. A null person, or one with no
    // medical-expenses data, adds nothing.
    for (IndividualTaxData *person : {m_return->self(), m_return->isCoupled() ? m_return->spouse() : nullptr}) {
        const auto *medical = person ? dynamic_cast<const CWizData_MedExp *>(
                                           person->findWizardData(WizardRecord::MedicalExpenses, false))
                                     : nullptr;
        // A medical page with fewer rows than the dependant's row number adds nothing for that
        // person.
        if (medical && row < medical->rows().count())
            expenses += medical->dependantAmount(row, CWizData_MedExp::C_Expenses);
    }
    if (!isAmountEntered(expenses))
        return QString();
    const FieldRecord &slot = dependants->slot(row);
    QString name = (slot.text(CWizData_Dependant::C_FirstName) + QLatin1Char(' ')
                    + slot.text(CWizData_Dependant::C_LastName))
                       .trimmed();
    if (name.isEmpty())
        name = tr("The dependant of row %1").arg(row + 1);
    return tr("%1 has medical expenses of %2 on the Medical Expenses page. Removing %1 removes these expenses "
              "too.\n\nRemove %1?")
        .arg(name, QLocale(QLocale::English).toString(expenses, 'f', 2));
}
