/*
 * Shows one return's current person as a tree with fixed top-level sections (start, slips, wizard,
 * notes, forms, result) whose root items are members of the view, not heap items. Child items are
 * TreeItem objects whose data pointer is a FormEntry, NoteEntry or WizardEntry, depending on the
 * section. The refresh methods fill them through visitor objects handed to the person's forEach
 * calls, and the clear methods delete them. Selection queries map an item back to its section by
 * comparing its parent with the roots; objectOf then turns the entry into its tax-data object.
 */
#include "folderview.h"
#include "creturnfile.h"
#include "ctaxdata_form.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "cpoptreeobjs.h"
#include "formentry.h"
#include "returncommand.h"
#include "returnwindowhost.h"
#include "taxdata_taxnote.h"
#include <QMenu>

namespace {
// The entry's data object when it has one.
CTaxData_Form *objectOf(int section, void *data)
{
    // Items without an entry have no object.
    if (!data)
        return nullptr;
    // The section decides how the untyped pointer is cast, so callers must pass the section the
    // item actually sits in; forms and slips share FormEntry.
    switch (section) {
    case FolderView::Forms:
    case FolderView::Slips:
        return static_cast<FormEntry *>(data)->object.get();
    case FolderView::Notes:
        return static_cast<NoteEntry *>(data)->note.get();
    case FolderView::Wizard:
        return static_cast<WizardEntry *>(data)->object.get();
    default:
        return nullptr;
    }
}
} // namespace

FolderView::FolderView(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    // Right clicks raise customContextMenuRequested, handled by ShowContextMenu, instead of Qt's
    // default actions menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // selectedItem and getSelection rely on at most one selected item.
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

FolderView::~FolderView()
{
    // The roots are members: take them out of the view before they die, last first.
    if (selectionModel())
        selectionModel()->blockSignals(true);
    // QTreeWidget deletes the items it still holds when it dies, so each root is emptied (its
    // children are heap items) and then taken out, leaving no member object for the tree to
    // delete.
    for (int i = SectionCount - 1; i >= 0; --i) {
        clearSection(m_roots[i]);
        const int index = indexOfTopLevelItem(&m_roots[i]);
        if (index >= 0)
            takeTopLevelItem(index);
    }
}

void FolderView::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
}

void FolderView::setTaxData(CReturnFile *returnFile)
{
    // Kept even when null, so later refreshes see no person and clear their sections.
    m_return = returnFile;
    if (!returnFile)
        return;
    QFont bold;
    // 75 is Qt's bold weight value.
    bold.setWeight(75);
    // Indexed by the Section enum, so the order must match it.
    static const char *const texts[SectionCount] = {"Start", "Tax Slips", "Express Wizard", "Tax Notes", "Tax Forms",
                                                    "Result"};
    for (int i = 0; i < SectionCount; ++i) {
        m_roots[i].setText(0, tr(texts[i]));
        m_roots[i].setFont(0, bold);
        if (i == Slips)
            m_roots[i].setToolTip(0, tr("Right click to add more tax slips"));
        // setTaxData can run again; the check adds each root only once.
        if (indexOfTopLevelItem(&m_roots[i]) < 0)
            addTopLevelItem(&m_roots[i]);
        // Notes is index 3 and Forms index 4, so when refreshAll runs, every root but Result is
        // already in the tree; notes are refreshed twice on a first call.
        if (i == Notes)
            refreshNotes();
        if (i == Forms)
            refreshAll();
    }
    // treeWidget() is non-null only for roots already added; Start and Result stay collapsed.
    for (int i : {Slips, Wizard, Notes, Forms})
        if (m_roots[i].treeWidget())
            m_roots[i].setExpanded(true);
}

void FolderView::clearSection(QTreeWidgetItem &root)
{
    // Taken from the end, so the indexes of the remaining children do not shift.
    for (int i = root.childCount() - 1; i >= 0; --i)
        delete root.takeChild(i);
}

void FolderView::clearForms() { clearSection(m_roots[Forms]); }
void FolderView::clearSlips() { clearSection(m_roots[Slips]); }
void FolderView::clearNotes() { clearSection(m_roots[Notes]); }

void FolderView::refreshAll()
{
    refreshNotes();
    refreshWizard();
    refreshForms();
    refreshSlips();
}

void FolderView::refreshForms()
{
    // Without a return or person the branch is emptied; otherwise the visitor gets it as it
    // stands.
    IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr;
    if (!person) {
        clearForms();
        return;
    }
    CPopFormObj visitor(m_return->isCoupled(), person);
    person->forEachForm(&visitor, this);
}

void FolderView::refreshSlips()
{
    IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr;
    if (!person) {
        clearSlips();
        return;
    }
    CPopSlipObj visitor(m_return->isCoupled());
    person->forEachSlip(&visitor, this);
}

void FolderView::refreshNotes()
{
    // Notes and wizard data are cleared before repopulating, unlike forms and slips, which go
    // straight to their visitors.
    clearNotes();
    if (IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr) {
        CPopNoteObj visitor;
        person->forEachNote(&visitor, this);
    }
}

void FolderView::refreshWizard()
{
    clearSection(m_roots[Wizard]);
    if (IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr) {
        CPopWizObj visitor;
        person->forEachWizardData(&visitor, this);
    }
}

void FolderView::updateFormLabels()
{
    // Relabels in place without rebuilding, so the items and the selection stay.
    QTreeWidgetItem &root = m_roots[Forms];
    for (int i = 0; i < root.childCount(); ++i) {
        auto *item = static_cast<TreeItem *>(root.child(i));
        auto *entry = static_cast<FormEntry *>(item->data());
        // Without a return or person every label stays as it was.
        IndividualTaxData *person = m_return ? m_return->currentPerson() : nullptr;
        if (entry && person) {
            CString label;
            person->formDisplayName(m_return->isCoupled(), entry, label);
            item->setText(0, label);
        }
    }
}

void FolderView::updateSlipAndNoteLabels()
{
    // A null return counts as not coupled.
    const bool coupled = m_return && m_return->isCoupled();
    QTreeWidgetItem &slips = m_roots[Slips];
    for (int i = 0; i < slips.childCount(); ++i) {
        auto *item = static_cast<TreeItem *>(slips.child(i));
        if (auto *entry = static_cast<FormEntry *>(item->data())) {
            QString label;
            buildSlipLabel(coupled, entry, label);
            item->setText(0, label);
        }
    }
    QTreeWidgetItem &notes = m_roots[Notes];
    for (int i = 0; i < notes.childCount(); ++i) {
        auto *item = static_cast<TreeItem *>(notes.child(i));
        auto *entry = static_cast<NoteEntry *>(item->data());
        // A note entry without a note keeps its old text.
        if (entry && entry->note) {
            CString description;
            entry->note->getDescription(description);
            item->setText(0, description);
        }
    }
}

// category picks the section: 0 forms, 1 slips, 3 notes; any other value searches nothing. The
// first child whose entry id equals id wins. When none matches, the first form is selected, and an
// empty forms branch clears the selection. Example: category 1 with id 7 absent selects the first
// form item.
void FolderView::selectItem(int &category, int id)
{
    QTreeWidgetItem *target = nullptr;
    // Generic lambda: each section supplies its own way to read the id from its entry type.
    auto find = [&](Section section, auto idOf) {
        QTreeWidgetItem &root = m_roots[section];
        for (int i = 0; i < root.childCount() && !target; ++i) {
            auto *item = static_cast<TreeItem *>(root.child(i));
            if (item->data() && idOf(item->data()) == id)
                target = item;
        }
    };
    if (category == 0)
        find(Forms, [](void *d) { return static_cast<FormEntry *>(d)->id; });
    else if (category == 1)
        find(Slips, [](void *d) { return static_cast<FormEntry *>(d)->id; });
    else if (category == 3)
        find(Notes, [](void *d) { return static_cast<NoteEntry *>(d)->id; });
    if (!target)
        target = m_roots[Forms].child(0);
    if (target)
        setCurrentItem(target);
    else
        setCurrentItem(nullptr);
}

QTreeWidgetItem *FolderView::selectedItem() const
{
    const QList<QTreeWidgetItem *> items = selectedItems();
    // Single selection mode makes the first item the only one.
    return items.isEmpty() ? nullptr : items.first();
}

int FolderView::sectionOf(const QTreeWidgetItem *item) const
{
    // Roots and null have no parent, so neither ever counts as an entry of a section.
    if (!item || !item->parent())
        return -1;
    for (int i = 0; i < SectionCount; ++i)
        if (item->parent() == &m_roots[i])
            return i;
    return -1;
}

void *FolderView::getSelection(int &category, int &type, int &id) const
{
    // The outputs are reset first, so every early return reports category -1, type 0, id 0.
    category = -1;
    type = 0;
    id = 0;
    QTreeWidgetItem *item = selectedItem();
    if (!item)
        return nullptr;
    // The Result root has no entry; it reports category 99 and type 93 with no data.
    if (item == &m_roots[Result]) {
        category = 99;
        type = 93;
        return nullptr;
    }
    const int section = sectionOf(item);
    void *data = static_cast<TreeItem *>(item)->data();
    // an entry without an object counts as nothing selected
    if (!objectOf(section, data))
        return nullptr;
    switch (section) {
    case Forms:
    case Slips: {
        auto *e = static_cast<FormEntry *>(data);
        category = section == Forms ? 0 : 1;
        type = e->type;
        id = e->id;
        return data;
    }
    case Notes:
        category = 3;
        id = static_cast<NoteEntry *>(data)->id;
        return data;
    // Wizard entries pass the object check but land here, reporting nothing selected with category
    // -1.
    default:
        return nullptr;
    }
}

CTaxData_Form *FolderView::selectedObject() const
{
    QTreeWidgetItem *item = selectedItem();
    const int section = sectionOf(item);
    // A null or root item gives section -1, before item is ever cast.
    return section < 0 ? nullptr : objectOf(section, static_cast<TreeItem *>(item)->data());
}

bool FolderView::removeSelectedItem()
{
    QTreeWidgetItem *item = selectedItem();
    const int section = sectionOf(item);
    // Roots and wizard items return false and leave the tree untouched.
    if (section != Forms && section != Slips && section != Notes)
        return false;
    // Taken from its parent before it is freed, so the tree holds no dangling child.
    delete item->parent()->takeChild(item->parent()->indexOfChild(item));
    // An invalid-range dataChanged plus a viewport update makes the view repaint after the
    // removal.
    dataChanged(QModelIndex(), QModelIndex());
    viewport()->update();
    return true;
}

void FolderView::ShowContextMenu(const QPoint &pos)
{
    // The menu follows the selected item, not the item under pos.
    QTreeWidgetItem *item = selectedItem();
    if (!item || !m_host)
        return;
    TreeMenu kind;
    QString title;
    // Roots are checked before sectionOf, because roots have no parent; the Start, Wizard and
    // Result roots and wizard items get no menu.
    if (item == &m_roots[Slips]) {
        kind = TreeMenu::SlipsRoot;
        title = tr("Slips menu");
    } else if (item == &m_roots[Forms]) {
        kind = TreeMenu::FormsRoot;
        title = tr("Forms menu");
    } else if (item == &m_roots[Notes]) {
        kind = TreeMenu::NotesRoot;
        title = tr("Note menu");
    } else {
        switch (sectionOf(item)) {
        case Slips: kind = TreeMenu::Slip; title = tr("Slip menu"); break;
        case Forms: kind = TreeMenu::Form; title = tr("Form menu"); break;
        case Notes: kind = TreeMenu::Note; title = tr("Note menu"); break;
        default: return;
        }
    }
    QMenu menu(title, this);
    // The host fills the actions, keyed by the menu kind as an int.
    m_host->addContextActions(int(kind), &menu);
    // pos arrives in viewport coordinates, so it is mapped through the viewport.
    menu.exec(viewport()->mapToGlobal(pos));
}
