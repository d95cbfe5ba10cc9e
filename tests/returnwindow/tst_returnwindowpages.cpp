// The return window over a coupled return: the tree, the item commands and
// their dialogs, the form pages and their input, the look and the pane layout.
#include "addtaxformdlg.h"
#include "basetaxpage.h"
#include "bqtest.h"
#include "creturnfile.h"
#include "ct1combobox.h"
#include "ctaxdata_form.h"
#include "datanewreturnbasic.h"
#include "dlgchangeformorder.h"
#include "filingdocservices.h"
#include "folderview.h"
#include "form_return.h"
#include "formentry.h"
#include "guiinput.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "myevent.h"
#include "newreturnbasic_tab1.h"
#include "returnbuilder.h"
#include "rowlisteditor.h"
#include "scrolltaxform.h"
#include "tabwndapp.h"
#include "cwizdata_dependant.h"
#include "cwizdata_medexp.h"
#include "dependantinfostruct.h"
#include "taxdata_rrspcontrib.h"
#include "taxdata_sch7.h"
#include "taxdata_sch9.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1013new.h"
#include "taxdata_t1new.h"
#include "utils.h"
#include "formtypes.h"
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QHeaderView>
#include <QScrollBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A coupled Ontario return: self with a T4, the spouse with a T5 shared with self.
std::unique_ptr<CReturnFile> coupledReturn()
{
    // The first person becomes self and the second the spouse: self's branch later shows "T4 -
    // ACME", and the spouse's first slip is the T5 that sharedSlipLabel shares. Self's T4 has box
    // 22 of 6,000 as tax deducted, the figure resultPage weighs against the tax payable.
    const char *description = R"({"persons": [
      {"firstName": "Sam", "lastName": "Whitfield", "sin": "046454286", "birthDate": "1980-05-17",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 1, "fields": {"Payer": "ACME", "Province": 9, "Box14": 50000, "Box16": 2766.75, "Box22": 6000}}]},
      {"firstName": "Robin", "lastName": "Whitfield", "sin": "130692544", "birthDate": "1982-03-04",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 8, "fields": {"Payer": "Bank", "Box13": 5000}}]}]})";
    QString error;
    // A malformed text makes fromJson give a null document, whose object() is empty, so build sees
    // an empty description; build returns null on refusal and leaves its reason in error.
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(description).object(), &error));
    if (!file)
        qWarning() << error;
    else
        returnbuilder::recalculate(*file);
    return file;
}

// A coupled Ontario return of two seniors: Pat splits part of a T4A pension with Lou.
std::unique_ptr<CReturnFile> pensionSplitReturn()
{
    // Pat's T4A has box 16 of 24,000 and box 22 of 3,600, with the election typed on Pat's form
    // (Role 0, split 9,455.10 for 12 months). Lou's form carries only Role 1; the T1032 tests read
    // these roles as pensioner for self and transferee for the spouse.
    const char *description = R"({"persons": [
      {"firstName": "Pat", "lastName": "Okafor", "sin": "046454286", "birthDate": "1955-04-02",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 2, "fields": {"Box16": 24000, "Box22": 3600}}],
       "forms": [{"type": 118, "fields": {"Role": 0, "SplitAmount": 9455.10, "Months": 12, "Elected": true}}]},
      {"firstName": "Lou", "lastName": "Okafor", "sin": "130692544", "birthDate": "1956-08-20",
       "province": 9, "maritalStatus": 0,
       "forms": [{"type": 118, "fields": {"Role": 1}}]}]})";
    QString error;
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(description).object(), &error));
    if (!file)
        qWarning() << error;
    else
        returnbuilder::recalculate(*file);
    return file;
}

// The Okafors again, Lou with a T4A pension of her own (box 16 6,000).
std::unique_ptr<CReturnFile> pensionSplitBothPensionsReturn()
{
    // This matches pensionSplitReturn except that Lou has a T4A of her own, which the transferee's
    // OtherPension row shows as 6000.00. No error string is passed, so a refused description gives
    // a null return without a warning.
    const char *description = R"({"persons": [
      {"firstName": "Pat", "lastName": "Okafor", "sin": "046454286", "birthDate": "1955-04-02",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 2, "fields": {"Box16": 24000, "Box22": 3600}}],
       "forms": [{"type": 118, "fields": {"Role": 0, "SplitAmount": 9455.10, "Months": 12, "Elected": true}}]},
      {"firstName": "Lou", "lastName": "Okafor", "sin": "130692544", "birthDate": "1956-08-20",
       "province": 9, "maritalStatus": 0,
       "slips": [{"type": 2, "fields": {"Box16": 6000}}],
       "forms": [{"type": 118, "fields": {"Role": 1}}]}]})";
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(description).object()));
    if (file)
        returnbuilder::recalculate(*file);
    return file;
}

// A single Ontario return whose T4 has the given pension plan box: 16 (CPP) or 17 (QPP).
std::unique_ptr<CReturnFile> singleReturn(int pensionBox)
{
    // A QString rather than a raw char pointer so that arg can put the box number into the key:
    // "Box%1" with 16 gives Box16, with 17 gives Box17. Only one person is described.
    const QString description = QStringLiteral(R"({"persons": [
      {"firstName": "Sam", "lastName": "Whitfield", "sin": "046454286", "birthDate": "1980-05-17",
       "province": 9, "maritalStatus": 5,
       "slips": [{"type": 1, "fields": {"Payer": "ACME", "Province": 9, "Box14": 50000, "Box26": 50000,
                                        "Box%1": 2766.75}}]}]})").arg(pensionBox);
    // fromJson takes bytes, hence toUtf8.
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(description.toUtf8()).object()));
    if (file)
        returnbuilder::recalculate(*file);
    return file;
}

// The table of the form's first row list among its pages.
RowListEditor *rowTable(const QList<BaseTaxPage *> &pages)
{
    // Pages are searched in their order and the first editor for row list 0 wins; sectionedForms
    // shows that one section's page at most carries it.
    for (BaseTaxPage *page : pages)
        if (RowListEditor *rows = page->rowListEditor(0))
            return rows;
    return nullptr;
}

// Types text into a cell through its editor and presses Enter; false when the cell has no editor.
bool typeIntoCell(RowListEditor *rows, int row, int column, const QString &text)
{
    // setCurrentCell before editItem, so the editor opens on the cell the caller names and
    // currentIndex below points at it.
    QTableWidget *table = rows->table();
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    // A cell whose editor is not a line edit (a coded column's combo, for one) fails the cast, and
    // the helper reports false instead of typing elsewhere.
    auto *line = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
    if (!line)
        return false;
    // selectAll makes the typed text replace what the cell held rather than add to it.
    line->selectAll();
    QTest::keyClicks(line, text);
    // Enter ends the edit so the delegate hands the text to the row list, and processEvents lets
    // anything posted by that commit run before the caller checks the data.
    QTest::keyClick(line, Qt::Key_Enter);
    QCoreApplication::processEvents();
    return true;
}

// Titles keep the pages' order, so comparisons against a QStringList check the tab order as well
// as the names.
QStringList tabTitles(const QList<BaseTaxPage *> &pages)
{
    QStringList titles;
    for (BaseTaxPage *page : pages)
        titles << page->getTitle();
    return titles;
}

// Takes a FolderView section or a plain index: the tests use 2 for the Express Wizard section and
// 5 for Result, as their checks of item texts confirm.
QTreeWidgetItem *root(Form_Return &w, int section)
{
    return w.folderView()->root(section);
}

// Returns the first open page with that title, or null when none has it.
BaseTaxPage *pageTitled(Form_Return &w, const QString &title)
{
    for (BaseTaxPage *page : w.openPages())
        if (page->getTitle() == title)
            return page;
    return nullptr;
}

// Every Express Wizard item's name fits in the tree, in the bold of a selected item.
bool wizardNamesWhole(Form_Return &w)
{
    // Both the caption check and the width check read the tree's own font and viewport, so the
    // result follows the font size and splitter width in force.
    FolderView *tree = w.folderView();
    QFont bold = tree->font();
    // Measured in bold, the look of the selected item, so a name passes only if it would still fit
    // while selected.
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QTreeWidgetItem *wizard = tree->root(FolderView::Wizard);
    for (int i = 0; i < wizard->childCount(); ++i) {
        QTreeWidgetItem *item = wizard->child(i);
        // visualItemRect already includes the item's indentation and any horizontal scroll, so
        // left() is where the row starts on screen; the 4 pixels are added on top.
        const int textStart = tree->visualItemRect(item).left() + 4;   // the item's padding
        // The limit is the viewport, not the whole tree, so a frame or scroll bar takes from the
        // room. Example: text starting at 24 with an advance of 250 ends at 274 and fails in a
        // 260-pixel viewport.
        if (textStart + metrics.horizontalAdvance(item->text(0)) > tree->viewport()->width()) {
            // The warning names the cut item and the width, so a failing leftPane or
            // leftPaneShowsWholeNames says which name is too long.
            qWarning() << item->text(0) << "cut at" << tree->viewport()->width();
            return false;
        }
    }
    return true;
}

// Every test calls this after a selection or command so it reads the pages that are now shown, not
// the ones being replaced.
void settle()
{
    // DeferredDelete is sent first because processEvents does not run deleteLater requests posted
    // at the current loop level; without it, replaced pages would still exist when tests inspect
    // children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Then the other posted events run, among them the EventForwardEdit the go-to-form tests post.
    QCoreApplication::processEvents();
}
} // namespace

// QtTest fixture: each private slot is a test run in order, init clears the scripted messages
// before each, and cleanup drops the window after each, so every test starts from the window it
// builds itself.
class TestFormReturn : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    // Owns the window of the current test. window() replaces it, and the pension and single-return
    // tests reset it directly, so file() and person() always reach the most recent window's
    // return.
    std::unique_ptr<Form_Return> m_window;

    // Each call destroys any earlier window through reset and builds a new one over a fresh
    // coupled return; a reference from an earlier call must not be used afterwards.
    Form_Return &window()
    {
        // The last argument is the font size: fontSizeReachesPages sets 12 again and expects the
        // pages to stay as they are.
        m_window.reset(new Form_Return(nullptr, coupledReturn(), nullptr, nullptr, 1, -1, 12));
        return *m_window;
    }
    // Valid only once a window exists; the return is read through the window, so it is whichever
    // return the window was built over.
    CReturnFile &file() { return *m_window->returnFile(); }
    // currentPerson follows the person selector and setCurrentPerson, so the same call gives
    // self's or the spouse's data depending on what the test switched last.
    IndividualTaxData &person() { return *file().currentPerson(); }
    // The person's form of the type, added when the return has none.
    CTaxData_Form *formOfType(int type)
    {
        // The false flag asks for an existing form only; when there is none, the current person
        // gets a new one and its entry's object is returned.
        CTaxData_Form *form = file().getForm(type, 0, false);
        return form ? form : person().addForm(type, 0, true, 0, true)->object.get();
    }
    void select(int category, int id)
    {
        // Selection goes through the tree by category and id, as a click would, so the window
        // opens the pages itself.
        m_window->folderView()->selectItem(category, id);
        // Settled at once so the pages for the new selection are built and the old ones deleted
        // before the caller looks.
        settle();
    }

private slots:
    void initTestCase()
    {
        // The application must initialize to 0 before any window is built; QCOMPARE ends the run
        // here otherwise.
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        // Installed once for the whole run: every message the window shows goes to m_messages,
        // where tests script answers and read the texts.
        setMessageHandler(&m_messages);
    }
    // Cleared before each test, so texts() holds only what the current test caused.
    void init() { m_messages.clear(); }
    void cleanup()
    {
        // The window goes first and settle then deletes its deferred children, so nothing of it is
        // left when the next test builds another.
        m_window.reset();
        settle();
    }

    // ---- tree

    void reuseWalk_data()
    {
        // Each row sets the starting slip count, the final count and whether the Slips branch is
        // collapsed during the refresh.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("collapsed");
        // Growing and shrinking are both covered, with the branch open and closed, so item reuse
        // does not depend on the items being visible.
        QTest::newRow("3 to 5") << 3 << 5 << false;
        QTest::newRow("5 to 3") << 5 << 3 << false;
        QTest::newRow("3 to 5, collapsed") << 3 << 5 << true;
        QTest::newRow("5 to 3, collapsed") << 5 << 3 << true;
    }
    void reuseWalk()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, collapsed);
        Form_Return &w = window();
        // Adds T4 slips, or removes slips from the end, until the current person has exactly n.
        // Self starts with one T4, so from 3 adds two and going back to 3 from 5 removes the last
        // two, never the first.
        auto setSlips = [&](int n) {
            while (person().slips().count() < n)
                file().addSlip(SlipType::T4, 0, 0);
            while (person().slips().count() > n)
                file().removeSlip(person().slips().at(person().slips().count() - 1)->object.get());
        };
        setSlips(from);
        // The first refresh builds the starting branch; first keeps the item object itself, not
        // its text.
        w.folderView()->refreshSlips();
        QTreeWidgetItem *slips = root(w, FolderView::Slips);
        slips->setExpanded(!collapsed);
        QTreeWidgetItem *first = slips->child(0);
        setSlips(to);
        // The second refresh must fit the branch to the new count without rebuilding it.
        w.folderView()->refreshSlips();
        QCOMPARE(slips->childCount(), to);
        // The same pointer after the refresh shows the tree reused the item; a branch built anew
        // would hand back a new item.
        QCOMPARE(slips->child(0), first);   // rewritten in place
        // Each item must point at the FormEntry now at its position, so reused items were
        // rewritten to their new entries and not left on the old ones.
        for (int i = 0; i < to; ++i)
            QCOMPARE(static_cast<TreeItem *>(slips->child(i))->data(), static_cast<void *>(person().slips().at(i)));
    }

    void sharedSlipLabel()
    {
        Form_Return &w = window();
        // The T5 belongs to the spouse, so the spouse is made current to share it; switching back
        // shows self's branch, where the shared copy appears.
        file().setCurrentPerson(CReturnFile::kSpouse);
        FormEntry *t5 = person().slips().at(0);
        file().shareSlipWithSpouse(t5->object.get(), 0);
        file().setCurrentPerson(CReturnFile::kSelf);
        w.folderView()->refreshSlips();
        QStringList labels;
        for (int i = 0; i < root(w, FolderView::Slips)->childCount(); ++i)
            labels << root(w, FolderView::Slips)->child(i)->text(0);
        // Self's own T4 keeps its plain label and exactly one label contains S-T5; the labels
        // joined with | are the failure text.
        QVERIFY2(labels.contains(QStringLiteral("T4 - ACME")), qPrintable(labels.join('|')));
        QVERIFY2(labels.filter(QStringLiteral("S-T5")).size() == 1, qPrintable(labels.join('|')));
    }

    // The Result root is reported as category 99 with no entry; an item whose
    // entry has no object counts as nothing selected.
    void selectionOfRootsAndEmptyEntries()
    {
        Form_Return &w = window();
        // A section root, not an item within a section, is made current.
        w.folderView()->setCurrentItem(root(w, FolderView::Result));
        int category = 0, type = 0, id = 0;
        // getSelection returns the selected entry, null here, and reports category, type and id
        // through its references.
        QCOMPARE(w.folderView()->getSelection(category, type, id), nullptr);
        QCOMPARE(category, 99);
        QCOMPARE(type, FormType::T1Summary);

        // A FormEntry on the stack with no object, hung into the tree inside a TreeItem, gives an
        // item whose entry has no form.
        FormEntry orphan;
        orphan.type = SlipType::T4;
        orphan.id = 999;
        auto *item = new TreeItem(&orphan);
        root(w, FolderView::Slips)->addChild(item);
        w.folderView()->setCurrentItem(item);
        QCOMPARE(w.folderView()->getSelection(category, type, id), nullptr);
        // Category -1 is the nothing-selected answer, the case the commands below meet.
        QCOMPARE(category, -1);
        m_messages.clear();
        // Removal and sharing on such a selection must do nothing at all, not even show a message,
        // which isEmpty checks.
        w.removeSelected();
        w.shareSlip();
        QVERIFY(m_messages.shown().isEmpty());
        // The item refers to the stack entry, which ends with this function, so it is deleted
        // here; deleting a QTreeWidgetItem takes it out of its parent.
        delete item;
    }

    // Un-sharing a slip whose copy claims a part says that the copy stays in the other
    // return as a slip of its own; sharing it again links that copy, no second is made.
    void unshareSaysTheCopyStays()
    {
        Form_Return &w = window();
        QComboBox *combo = w.personCombo();
        // The spouse is chosen through the selector, so the window's own person switch runs and
        // the tree shows the spouse's slips.
        combo->setCurrentIndex(combo->findData(CReturnFile::kSpouse));
        settle();
        FormEntry *t5 = person().slips().at(0);
        // The spouse claims 60 %, so the copy in self's return keeps the other 40 %, the figure
        // the message quotes.
        t5->object->setValueByKey(QStringLiteral("SharePercent"), QStringLiteral("60"));
        // The T5 is selected by id again before every command, so each acts on it whatever the
        // previous command left selected.
        select(1, t5->id);
        w.shareSlip();
        // Sharing put exactly one T5 among self's slips.
        QCOMPARE(file().self()->slips().withKey(SlipType::T5).size(), 1);
        m_messages.clear();
        select(1, t5->id);
        w.unshareSlip();
        QCOMPARE(m_messages.texts(),
                 QStringList{QStringLiteral("Tax slip is unshared from spouse's return.\n\nThe spouse's return keeps its "
                                            "copy of the slip as a slip of its own, with a share of 40%: remove it "
                                            "there if the spouse does not claim this slip. Sharing the slip again "
                                            "links that copy.")});
        // Unsharing leaves self's copy in place: still one T5.
        QCOMPARE(file().self()->slips().withKey(SlipType::T5).size(), 1);
        select(1, t5->id);
        w.shareSlip();
        // Sharing again makes no second copy: the count stays at one.
        QCOMPARE(file().self()->slips().withKey(SlipType::T5).size(), 1);
        // The spouse's T5 is linked to the copy that stayed, by that copy's id.
        QCOMPARE(t5->linkedId, file().self()->slips().withKey(SlipType::T5).first()->id);
    }

    // After a rebuild puts another entry on the selected position, its pages show.
    void rebuildReopensMovedSelection()
    {
        Form_Return &w = window();
        // The person now has a T4 then a T5; the T5, at position 1, is selected.
        file().addSlip(SlipType::T5, 0, 0);
        w.folderView()->refreshSlips();
        select(1, person().slips().at(1)->id);
        CTaxData_Form *second = person().slips().at(1)->object.get();
        QCOMPARE(w.currentForm(), second);
        // Trace: the slips are T4 a, T5 b; adding T4 c gives a, b, c; removing a gives b, c, so
        // position 1, still selected in the tree, now holds c.
        file().addSlip(SlipType::T4, 0, 0);
        // the first slip goes without the tree being told; the rebuild moves the rest up
        file().removeSlip(person().slips().at(0)->object.get());
        // The two flags are passed as they stand; this is the rebuild that finds another entry on
        // the selected position.
        w.refreshTree(false, true);
        // The pages reopen for c, the entry now at position 1, not for the T5 that moved up to
        // position 0.
        QCOMPARE(w.currentForm(), person().slips().at(1)->object.get());
        // Every open page is bound to the new entry, none still to the T5.
        for (BaseTaxPage *page : w.openPages())
            QCOMPARE(page->data(), person().slips().at(1)->object.get());
    }

    void selectionRestoredPerPerson()
    {
        Form_Return &w = window();
        // The id is taken before the switch because person() follows the current person.
        const int slipId = person().slips().at(0)->id;
        select(1, slipId);
        QComboBox *combo = w.personCombo();
        combo->setCurrentIndex(combo->findData(CReturnFile::kSpouse));
        settle();
        // Read after switching, so this is the spouse's first slip, selected in the spouse's tree.
        const int spouseSlip = person().slips().at(0)->id;
        select(1, spouseSlip);
        combo->setCurrentIndex(combo->findData(CReturnFile::kSelf));
        settle();
        int category = -1, type = 0, id = 0;
        // After switching back the tree must report self's earlier selection, restored and not
        // reset.
        w.folderView()->getSelection(category, type, id);
        QCOMPARE(category, 1);
        QCOMPARE(id, slipId);
        // The shown form is self's T4 again, not the spouse's T5 selected last.
        QCOMPARE(w.currentForm(), person().slips().at(0)->object.get());
    }

    // The wheel turned over the person selector switches the person only while
    // the selector has the focus, as in the other choice lists.
    void personSelectorTakesWheelWithFocus()
    {
        // The window lives inside a shown, active top window so focus and wheel events behave as
        // on screen; the window is deleted by hand at the end, before top's destructor would.
        QWidget top;
        auto *w = new Form_Return(nullptr, coupledReturn(), nullptr, &top, 1, -1, 12);
        top.resize(1000, 700);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        QComboBox *combo = w->personCombo();
        // Focus is put on the tree, so the three wheel turns below reach a selector that does not
        // have focus.
        w->folderView()->setFocus();
        // Turns both ways and past the ends of the two-person list; with focus elsewhere none of
        // them may change the person.
        for (int notches : {-1, 1, -3})
            bqtest::turnWheel(combo, notches);
        settle();
        // The return and the selector both still show self.
        QCOMPARE(w->returnFile()->currentPersonIndex(), int(CReturnFile::kSelf));
        QCOMPARE(combo->currentData().toInt(), int(CReturnFile::kSelf));
        // With focus on the selector, one notch down must move to the spouse.
        combo->setFocus();
        QVERIFY(combo->hasFocus());
        bqtest::turnWheel(combo, -1);   // down: the next person
        settle();
        QCOMPARE(w->returnFile()->currentPersonIndex(), int(CReturnFile::kSpouse));
        delete w;
    }

    // ---- events and commands

    void goToFormAnsweredNo()
    {
        Form_Return &w = window();
        // The answer is scripted before the event is posted, because the question is asked while
        // settle processes the event.
        m_messages.scriptAnswer(MsgButton::No);
        // Posted, not sent, so nothing happens before settle runs the queue.
        QCoreApplication::postEvent(&w, new EventForwardEdit(FormType::Schedule9));
        settle();
        // The question names the form in brackets; all texts are joined so the match holds
        // wherever it stands among them.
        QVERIFY(m_messages.texts().join('|').contains(QStringLiteral("Do you want to go to form [Schedule 9]")));
        // No leaves the return without the form.
        QVERIFY(!file().hasForm(FormType::Schedule9));
    }

    void goToFormAnsweredYes()
    {
        Form_Return &w = window();
        m_messages.scriptAnswer(MsgButton::Yes);
        QCoreApplication::postEvent(&w, new EventForwardEdit(FormType::Schedule9));
        settle();
        // Yes adds the form and opens it, so the current form is Schedule 9.
        QVERIFY(file().hasForm(FormType::Schedule9));
        QCOMPARE(int(w.currentForm()->formType()), FormType::Schedule9);
    }

    void addFormOpensItAndRefusesDuplicate()
    {
        Form_Return &w = window();
        w.addFormOfType(FormType::Schedule9);
        // When the add is refused, the message texts become the failure text.
        QVERIFY2(file().hasForm(FormType::Schedule9), qPrintable(m_messages.texts().join('|')));
        QVERIFY(w.currentForm());
        QCOMPARE(int(w.currentForm()->formType()), FormType::Schedule9);
        int category = -1, type = 0, id = 0;
        w.folderView()->getSelection(category, type, id);
        // Forms are reported in category 0, slips in category 1, as select uses elsewhere in the
        // file.
        QCOMPARE(category, 0);
        QCOMPARE(type, FormType::Schedule9);
        m_messages.clear();
        w.addFormOfType(FormType::Schedule9);
        // A second add of the same type is refused with this one message and adds nothing.
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("This tax form already exists in the tax return.")});
        QCOMPARE(file().currentPerson()->countForms(FormType::Schedule9), 1);
    }

    void addFormDialog()
    {
        // Four types, two by name and two by plain number; the counts below depend on how their
        // names read.
        QList<int> types{FormType::Schedule9, 11, FormType::T2125, 7};
        // filterText is static and outlives each dialog (the second block relies on this), so it
        // is cleared first so that an earlier test cannot narrow the list.
        AddTaxFormDlg::filterText().clear();
        {
            AddTaxFormDlg dlg(types);
            auto *filter = dlg.findChild<QLineEdit *>(QStringLiteral("edtFilter"));
            auto *combo = dlg.findChild<CT1ComboBox *>(QStringLiteral("cmbTaxForms"));
            QCOMPARE(combo->count(), 4);
            // keyClicks appends, so the filter reads sched here and schedule 9 after the next
            // call: three matches, then one.
            QTest::keyClicks(filter, QStringLiteral("sched"));
            QCOMPARE(combo->count(), 3);
            QTest::keyClicks(filter, QStringLiteral("ule 9"));
            QCOMPARE(combo->count(), 1);
            // With a single match, that form is the dialog's choice.
            QCOMPARE(dlg.selectedFormType(), FormType::Schedule9);
            // The filter then reads schedule 9zz, which matches nothing: no form is chosen and Ok
            // is disabled.
            QTest::keyClicks(filter, QStringLiteral("zz"));
            QCOMPARE(dlg.selectedFormType(), 0);
            QVERIFY(!dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
            // The text is set outright, so the next dialog must open with exactly schedule 9.
            filter->setText(QStringLiteral("schedule 9"));
        }
        {   // the filter survives reopening
            AddTaxFormDlg dlg(types);
            QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("edtFilter"))->text(), QStringLiteral("schedule 9"));
            QCOMPARE(dlg.findChild<CT1ComboBox *>(QStringLiteral("cmbTaxForms"))->count(), 1);
            // Clear empties the filter and all four types come back.
            QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnClear")), Qt::LeftButton);
            QCOMPARE(dlg.findChild<CT1ComboBox *>(QStringLiteral("cmbTaxForms"))->count(), 4);
        }
        {   // a quick-add button answers its type whatever the list shows
            AddTaxFormDlg dlg(types);
            // The click accepts the dialog at once with the button's type.
            QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnAddT2125")), Qt::LeftButton);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(dlg.selectedFormType(), FormType::T2125);
        }
    }

    // Enter in the filter adds the form the drop-down shows, and nothing (no
    // quick-add form either) while the filter matches nothing.
    void addFormDialogEnter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("type");
        QTest::newRow("matching one form") << "schedule 9" << true << int(FormType::Schedule9);
        QTest::newRow("matching nothing") << "zz" << false << 0;
    }
    void addFormDialogEnter()
    {
        QFETCH(QString, filter);
        QList<int> types{FormType::Schedule9, 11, FormType::T2125, 7};
        AddTaxFormDlg::filterText().clear();
        AddTaxFormDlg dlg(types);
        // Shown and active so the click, the typing and Enter reach the filter as a user's would.
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto *edit = dlg.findChild<QLineEdit *>(QStringLiteral("edtFilter"));
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, filter);
        // Return rather than a button: the row's expected result is what Enter alone does.
        QTest::keyClick(edit, Qt::Key_Return);
        // QTEST takes the expected value from the named column of the current data row.
        QTEST(dlg.result() == QDialog::Accepted, "accepted");
        QTEST(dlg.selectedFormType(), "type");
        // Cleared again, so the text typed here does not reach later tests' dialogs.
        AddTaxFormDlg::filterText().clear();
    }

    // Each form offered is listed once, the self-employment forms too.
    void addFormDialogListsEachFormOnce()
    {
        QList<int> types;
        // The same province code the test returns use; types receives what the add-form dialog
        // offers there.
        listAvailableForms({9}, types);
        QCOMPARE(types.count(FormType::T2125), 1);   // a federal form and a self-employment form, listed once
        AddTaxFormDlg::filterText().clear();
        AddTaxFormDlg dlg(types);
        auto *combo = dlg.findChild<CT1ComboBox *>(QStringLiteral("cmbTaxForms"));
        QSet<int> listed;
        for (int i = 0; i < combo->count(); ++i)
            listed.insert(combo->itemData(i).toInt());
        // A set as large as the combo means no type is listed twice.
        QCOMPARE(listed.size(), combo->count());
        // The same set as types means none is left out or added.
        QCOMPARE(listed, QSet<int>(types.begin(), types.end()));
    }

    void changeFormOrder_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void changeFormOrder()
    {
        QFETCH(bool, accept);
        window();
        // Two schedules give the list rows to move around the result form.
        file().addForm(FormType::Schedule9, 0, true, 0, false);
        file().addForm(FormType::Schedule11, 0, true, 0, false);
        const QList<FormEntry *> before = person().forms().items();
        // The result form's position is recorded because it must not change with either button.
        const int resultAt = before.indexOf(person().forms().firstWithKey(FormType::T1Summary));
        QVERIFY(resultAt >= 0);
        DlgChangeFormOrder dlg(&person());
        auto *list = dlg.findChild<QListWidget *>(QStringLiteral("listFormsWgt"));
        // The last row is moved up twice.
        list->setCurrentRow(list->count() - 1);
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnUp")), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnUp")), Qt::LeftButton);
        auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        const QList<FormEntry *> after = person().forms().items();
        // The result form keeps its index whether the dialog is accepted or cancelled.
        QCOMPARE(after.indexOf(person().forms().firstWithKey(FormType::T1Summary)), resultAt);
        // Ok changes the person's order; Cancel leaves it exactly as before.
        if (accept)
            QVERIFY(after != before);
        else
            QCOMPARE(after, before);
    }

    // Up and Down move nothing while no row is selected, though the list has a current row.
    void changeFormOrderNeedsASelection()
    {
        window();
        file().addForm(FormType::Schedule9, 0, true, 0, false);
        const QList<FormEntry *> before = person().forms().items();
        DlgChangeFormOrder dlg(&person());
        auto *list = dlg.findChild<QListWidget *>(QStringLiteral("listFormsWgt"));
        // NoUpdate makes row 0 current without selecting it.
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);   // as focusing the list leaves it
        const QString first = list->item(0)->text();
        // Down, Up and Down with nothing selected must leave the first row where it is.
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnDown")), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnUp")), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("btnDown")), Qt::LeftButton);
        QCOMPARE(list->item(0)->text(), first);
        // Even Ok then leaves the person's forms in their former order.
        dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(person().forms().items(), before);
    }

    // ---- pages and input

    void t1Sections()
    {
        Form_Return &w = window();
        QStringList titles;
        for (int i = 0; i < w.formTabs()->count(); ++i)
            titles << w.formTabs()->tabText(i);
        // The T1's tab titles, in order, as the window opens the return.
        QCOMPARE(titles, (QStringList{"Identification", "Income", "Deductions", "Credits", "Refund"}));
        BaseTaxPage *income = pageTitled(w, QStringLiteral("Income"));
        // The Income page is not built yet; editorFor builds it when asked.
        QVERIFY(!income->isBuilt());   // made when first shown
        auto *employment = qobject_cast<QLineEdit *>(income->editorFor(QStringLiteral("10100")));
        QVERIFY(employment);
        auto *total = qobject_cast<QLineEdit *>(income->editorFor(QStringLiteral("15000")));
        QVERIFY(total && total->isReadOnly());
        BaseTaxPage *identification = pageTitled(w, QStringLiteral("Identification"));
        QVERIFY(qobject_cast<CT1ComboBox *>(identification->editorFor(QStringLiteral("MaritalStatus"))));
        QVERIFY(!identification->editorFor(QStringLiteral("FilingStatus")));   // kept by the program
    }

    void amountRefusedVisibly()
    {
        Form_Return &w = window();
        BaseTaxPage *income = pageTitled(w, QStringLiteral("Income"));
        // The key is the line number as a string; the field table maps it to the index used to
        // read the stored amount.
        auto *line = qobject_cast<QLineEdit *>(income->editorFor(QStringLiteral("10105")));
        const int field = person().t1()->fieldTable().indexOf(QStringLiteral("10105"));
        const double before = person().t1()->amount(field);
        line->clear();
        // The x never reaches the text; what is left, 12,3, is still not an amount the page takes,
        // so a message stands.
        QTest::keyClicks(line, QStringLiteral("12,3x"));
        QCOMPARE(line->text(), QStringLiteral("12,3"));
        QVERIFY(!BaseTaxPage::inputMessage(line).isEmpty());
        // The commit writes nothing: the stored amount stays as it was.
        income->commitPage();
        QCOMPARE(person().t1()->amount(field), before);
        QCOMPARE(line->text(), QStringLiteral("12,3"));   // kept for the user to mend
        // A thousands comma is accepted: 1,234.50 is stored as 1234.5 and the message goes.
        line->setText(QStringLiteral("1,234.50"));
        income->commitPage();
        QCOMPARE(person().t1()->amount(field), 1234.5);
        QVERIFY(BaseTaxPage::inputMessage(line).isEmpty());
    }

    void sinFlag_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<bool>("flagged");
        // The two numbers differ only in the last digit, so only the check digit decides the flag.
        QTest::newRow("good") << "046 454 286" << false;
        QTest::newRow("wrong check digit") << "046 454 287" << true;
    }
    void sinFlag()
    {
        QFETCH(QString, sin);
        QFETCH(bool, flagged);
        Form_Return &w = window();
        BaseTaxPage *identification = pageTitled(w, QStringLiteral("Identification"));
        auto *line = qobject_cast<QLineEdit *>(identification->editorFor(QStringLiteral("SIN")));
        // Even the flagged number is written, with its spaces removed; the flag warns and does not
        // refuse.
        line->setText(sin);
        identification->commitPage();
        QCOMPARE(BaseTaxPage::inputMessage(line).isEmpty(), !flagged);
        QCOMPARE(person().t1()->text(TaxData_T1New::F_SIN), QString(sin).remove(' '));

        // the new-return wizard flags it too and still accepts the page
        DataNewReturnBasic data;
        // The new-return wizard's first tab over an empty data object, with no parent; its SIN
        // editor carries the message as a dynamic property named inputMessage.
        NewReturnBasic_tab1 tab(&data, nullptr);
        auto *edit = tab.findChild<QLineEdit *>(QStringLiteral("fld_sin"));
        edit->setText(sin);
        QCOMPARE(edit->property("inputMessage").toString().isEmpty(), !flagged);
    }

    // A line typed over what the 2024 form allows: the line holds the maximum, and the field
    // typed is flagged with what the line holds as its tip; typed within it, the flag goes.
    void typedOverMaximumFlagged()
    {
        Form_Return &w = window();
        BaseTaxPage *credits = pageTitled(w, QStringLiteral("Credits"));
        QVERIFY(credits);
        auto *claim = qobject_cast<QLineEdit *>(credits->editorFor(QStringLiteral("Claim31270")));
        QVERIFY(claim);
        claim->clear();
        // Typed and ended with Enter, so the page takes the value as a user's entry.
        QTest::keyClicks(claim, QStringLiteral("12000"));
        QTest::keyClick(claim, Qt::Key_Enter);
        settle();
        QCOMPARE(person().t1()->amount(TaxData_T1New::F_Claim31270), 12000.0);
        QCOMPARE(person().t1()->amount(TaxData_T1New::F_31270), 10000.0);
        QCOMPARE(BaseTaxPage::fieldState(claim), QStringLiteral("flagged"));
        QCOMPARE(BaseTaxPage::inputMessage(claim),
                 QStringLiteral("Line 31270 holds 10000.00 of the 12000.00 typed: at most 10,000 on the 2024 form."));
        claim->clear();
        // 8,000 is within the limit: the line takes all of it, the state turns valid and the
        // message goes.
        QTest::keyClicks(claim, QStringLiteral("8000"));
        QTest::keyClick(claim, Qt::Key_Enter);
        settle();
        QCOMPARE(person().t1()->amount(TaxData_T1New::F_31270), 8000.0);
        QCOMPARE(BaseTaxPage::fieldState(claim), QStringLiteral("valid"));
        QVERIFY(BaseTaxPage::inputMessage(claim).isEmpty());
    }

    // An editor's state follows its input, and the page's style sheet gives
    // each state its ground: refused input red, a flagged S.I.N. amber, what
    // the program works out grey; mended input is plain again.
    void fieldStateFollowsInput_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("key");
        // An empty typed value leaves the shown value, as the calculated row needs.
        QTest::addColumn<QString>("typed");   // empty: the shown value is left
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("ground");   // empty: the editor's own
        QTest::addColumn<QString>("mended");   // typed afterwards; empty: nothing
        QTest::newRow("amount accepted") << "Income" << "10105" << "1,234.50" << "valid" << "" << "";
        // The x is refused at the keyboard, leaving 12,3, which is refused as a whole; 12.30 typed
        // after it is taken.
        QTest::newRow("amount refused") << "Income" << "10105" << "12,3x" << "invalid" << "#fdecea" << "12.30";
        QTest::newRow("S.I.N. with a wrong check digit")
            << "Identification" << "SIN" << "046 454 287" << "flagged" << "#fff8e1" << "046 454 286";
        QTest::newRow("total income, calculated") << "Income" << "15000" << "" << "calculated" << "#dde3e8" << "";
    }
    void fieldStateFollowsInput()
    {
        QFETCH(QString, page);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, state);
        QFETCH(QString, ground);
        QFETCH(QString, mended);
        Form_Return &w = window();
        auto *line = qobject_cast<QLineEdit *>(pageTitled(w, page)->editorFor(key));
        QVERIFY(line);
        line->ensurePolished();   // as shown: a new state must polish it again
        // The base colour of a fresh, unstyled QLineEdit is the editor's own ground, used whenever
        // ground is empty.
        const QColor own = QLineEdit().palette().color(QPalette::Base);
        if (!typed.isEmpty()) {
            line->clear();
            QTest::keyClicks(line, typed);
        }
        QCOMPARE(BaseTaxPage::fieldState(line), state);
        // A given ground must equal the hex colour QColor parses from it.
        QCOMPARE(line->palette().color(QPalette::Base), ground.isEmpty() ? own : QColor(ground));
        if (mended.isEmpty())
            return;
        line->clear();
        QTest::keyClicks(line, mended);
        // Mended input is valid, on the editor's own ground, and the tool tip is empty again.
        QCOMPARE(BaseTaxPage::fieldState(line), QStringLiteral("valid"));
        QCOMPARE(line->palette().color(QPalette::Base), own);
        QVERIFY(line->toolTip().isEmpty());
    }

    // A recalculation rewrites the fields it changed and leaves the others
    // alone: no new look, palette or tool tip for a field whose value and
    // state stayed.
    void refreshLeavesUnchangedFieldsAlone()
    {
        Form_Return &w = window();
        BaseTaxPage *deductions = pageTitled(w, QStringLiteral("Deductions"));
        auto *dues = qobject_cast<QLineEdit *>(deductions->editorFor(QStringLiteral("DuesPaid")));
        auto *duesTotal = qobject_cast<QLineEdit *>(deductions->editorFor(QStringLiteral("21200")));
        auto *lossDeduction = qobject_cast<QLineEdit *>(deductions->editorFor(QStringLiteral("21700")));
        auto *rrsp = qobject_cast<QLineEdit *>(deductions->editorFor(QStringLiteral("20800")));
        QVERIFY(dues && duesTotal && lossDeduction && rrsp);
        // Counts style, palette, font and tool-tip change events reaching the watched editors; the
        // filter returns false, so every event goes on as usual and is only observed.
        struct Restyles : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                const QEvent::Type t = e->type();
                count += t == QEvent::StyleChange || t == QEvent::PaletteChange || t == QEvent::FontChange
                         || t == QEvent::ToolTipChange;
                return false;
            }
        } restyles;
        // Polished first, so the polish itself is not counted; only fields whose value stays are
        // watched.
        for (QLineEdit *unchanged : {lossDeduction, rrsp}) {
            unchanged->ensurePolished();
            unchanged->installEventFilter(&restyles);
        }
        dues->setText(QStringLiteral("100"));
        deductions->commitPage();
        // The recalculation for the current form, with -1 passed as it stands, is what rewrites
        // the fields.
        w.onSignalCalc(w.currentForm(), -1);
        // line 21200: the T4's box 44 (none) plus the dues paid by receipt, 100
        QCOMPARE(duesTotal->text(), QStringLiteral("100.00"));
        // Both watched fields keep 0.00, and no change event reached them.
        QCOMPARE(lossDeduction->text(), QStringLiteral("0.00"));
        QCOMPARE(rrsp->text(), QStringLiteral("0.00"));
        QCOMPARE(restyles.count, 0);
    }

    // An edit that changes amounts and the result lines but no caption lays
    // the shown page out no more: its rows stay where they are. (The first
    // edit after the page is shown may still settle its scroll bar.)
    void editLaysNoPageOut()
    {
        Form_Return &w = window();
        // Shown at a fixed size so the layout the counts refer to is a real one.
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        BaseTaxPage *deductions = pageTitled(w, QStringLiteral("Deductions"));
        // The tab index is taken from the page's place in openPages.
        w.formTabs()->setCurrentIndex(w.openPages().indexOf(deductions));
        settle();
        auto *dues = qobject_cast<QLineEdit *>(deductions->editorFor(QStringLiteral("DuesPaid")));
        auto *duesTotal = qobject_cast<QLineEdit *>(deductions->editorFor(QStringLiteral("21200")));
        auto *result = w.findChild<QLabel *>(QStringLiteral("lblResultLine1"));
        QVERIFY(dues && duesTotal && result && dues->isVisible());
        dues->setFocus();
        // This first edit is not counted, since the comment above lets it settle the scroll bar.
        QTest::keyClicks(dues, QStringLiteral("1000"));
        QTest::keyClick(dues, Qt::Key_Return);
        settle();
        QCOMPARE(duesTotal->text(), QStringLiteral("1000.00"));

        // Counts layout requests posted to the object it watches; it returns false, so nothing is
        // blocked.
        struct LayoutRequests : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                count += e->type() == QEvent::LayoutRequest;
                return false;
            }
        } layouts;
        // Installed on the page itself, so only requests sent to the page count, not those of its
        // child widgets.
        deductions->installEventFilter(&layouts);
        const QString resultBefore = result->text();
        const QRect captionBefore = deductions->findChildren<QLabel *>().first()->geometry();
        QTest::keyClicks(dues, QStringLiteral("2500"));
        QTest::keyClick(dues, Qt::Key_Return);
        settle();
        // line 21200: the union dues paid by receipt, 2,500, and no T4 box 44
        QCOMPARE(duesTotal->text(), QStringLiteral("2500.00"));
        // The result line changed, so the edit reached the results while the page was not laid out
        // again.
        QVERIFY(result->text() != resultBefore);
        QCOMPARE(layouts.count, 0);
        // The first caption's geometry is unchanged, the visible side of the same claim.
        QCOMPARE(deductions->findChildren<QLabel *>().first()->geometry(), captionBefore);
    }

    // A schedule's page: captioned rows with their line numbers, its results
    // read-only, its planning amounts on no page.
    void schedulePage()
    {
        Form_Return &w = window();
        FormEntry *entry = person().addForm(FormType::Schedule9, 0, true, 0, true);
        QVERIFY(entry && entry->object);
        QWidget parent;
        QList<BaseTaxPage *> pages;
        // Pages built outside the window, owned by parent, which deletes them when this function
        // returns.
        createPages(entry->object.get(), pages, &parent);
        QCOMPARE(pages.size(), 1);
        BaseTaxPage *page = pages.first();
        auto *gifts = qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("CulturalGifts")));
        QVERIFY(gifts && !gifts->isReadOnly());
        auto *credit = qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("Credit")));
        QVERIFY(credit && credit->isReadOnly());
        // The page's first layout item is the form layout of captioned rows; the other page checks
        // in this file reach rows the same way.
        auto *form = qobject_cast<QFormLayout *>(page->layout()->itemAt(0)->layout());
        auto *label = form ? qobject_cast<QLabel *>(form->labelForField(credit)) : nullptr;
        QVERIFY(label);
        // The caption is the line number, then the words.
        QCOMPARE(label->text(), QStringLiteral("34900 Donations and gifts credit"));
        // Planning amounts and inputs the schedule takes from elsewhere get no editor.
        QVERIFY(!page->editorFor(QStringLiteral("PlannedDonations")));
        QVERIFY(!page->editorFor(QStringLiteral("TaxableIncome")));
        // The window is built only for the return behind person().
        Q_UNUSED(w);
    }

    // The result page: captions in words (never the key), choices by their
    // labels, the worked-out amounts read-only: a refund typed over is not taken.
    void resultPage()
    {
        Form_Return &w = window();
        w.folderView()->setCurrentItem(root(w, FolderView::Result));
        settle();
        // The result root opens four pages in this order.
        QCOMPARE(tabTitles(w.openPages()), (QStringList{"Result", "Identification", "Benefits and next year", "Schedules"}));
        for (BaseTaxPage *page : w.openPages()) {
            page->editorFor(QString());   // builds the page
            auto *rows = qobject_cast<QFormLayout *>(page->layout()->itemAt(0)->layout());
            QVERIFY(rows && rows->rowCount() > 0);
            for (int r = 0; r < rows->rowCount(); ++r) {
                auto *label = qobject_cast<QLabel *>(rows->itemAt(r, QFormLayout::LabelRole)->widget());
                // Field editors are named fld_ and the key, so mid(4) leaves the key.
                const QString key = rows->itemAt(r, QFormLayout::FieldRole)->widget()->objectName().mid(4);
                QVERIFY(label);
                // a key of words run together ("MaritalStatus", "CAIFlag", "Instalment1") is never shown;
                // one that is a word ("Refund") is never the whole caption
                static const QRegularExpression runTogether(QStringLiteral("[a-z][A-Z]|[A-Z]{2}[a-z]|[0-9]"));
                // A caption that starts with a line number is taken from its second word: "34900
                // Donations and gifts credit" gives "Donations and gifts credit".
                const QString caption = label->text().section(QLatin1Char(' '), label->text().at(0).isDigit() ? 1 : 0);
                // The caption is never just the key, and a run-together key never appears in it at
                // all.
                QVERIFY2(caption != key && !(runTogether.match(key).hasMatch() && label->text().contains(key)),
                         qPrintable(label->text()));
            }
        }
        BaseTaxPage *result = pageTitled(w, QStringLiteral("Result"));
        auto *province = qobject_cast<CT1ComboBox *>(result->editorFor(QStringLiteral("Province")));
        // The province shows by name but cannot be changed here.
        QVERIFY(province && !province->isEnabled());
        QCOMPARE(province->currentText(), QStringLiteral("Ontario"));
        auto *refund = qobject_cast<QLineEdit *>(result->editorFor(QStringLiteral("Refund")));
        QVERIFY(refund && refund->isReadOnly());
        // T4: tax deducted 6,000.00 against 4,745.67 payable (the T1's own lines)
        QCOMPARE(refund->text(), QString::number(person().t1()->valueByCode(48400), 'f', 2));
        QTest::keyClicks(refund, QStringLiteral("999"));
        result->commitPage();
        QCOMPARE(refund->text(), QString::number(person().t1()->valueByCode(48400), 'f', 2));
        BaseTaxPage *identification = pageTitled(w, QStringLiteral("Identification"));
        auto *marital = qobject_cast<CT1ComboBox *>(identification->editorFor(QStringLiteral("MaritalStatus")));
        // The coupled return's marital status 0 shows as its label, Married.
        QVERIFY(marital && marital->currentText() == QStringLiteral("Married"));
        auto *password = qobject_cast<QLineEdit *>(identification->editorFor(QStringLiteral("Password")));
        QVERIFY(password && !password->isReadOnly());
        BaseTaxPage *benefits = pageTitled(w, QStringLiteral("Benefits and next year"));
        // The three benefit flags can be set from this page.
        for (const char *flag : {"CAIFlag", "CCBFlag", "GSTCreditFlag"})
            QVERIFY(benefits->editorFor(QString::fromLatin1(flag))->isEnabled());
    }

    // Values a form page shows in words or as what they are: a code not given
    // is blank, a month by its name, the T1135 filer by its kind; Schedule 7's
    // contributions of 2024 before those of 2025.
    void valuesAsTheFormHasThem_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("T1, Yukon First Nation not given") << int(FormType::T1) << "YukonFirstNation" << "";
        QTest::newRow("Schedule 8, election month") << int(FormType::Schedule8) << "Line50372" << "March";
        QTest::newRow("T1135, filer type") << int(FormType::T1135) << "Kind" << "Individual";
    }
    void valuesAsTheFormHasThem()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        window();
        CTaxData_Form *form = formOfType(type);
        // Schedule 8's election month is set to 3 in the data, which the page must show as March.
        if (type == FormType::Schedule8)
            form->setAmount(form->fieldTable().indexOf(key), 3);
        QWidget parent;
        QList<BaseTaxPage *> pages;
        createPages(form, pages, &parent);
        QWidget *editor = nullptr;
        // The first page that has an editor for the key is used.
        for (BaseTaxPage *page : pages)
            if (!editor)
                editor = page->editorFor(key);
        QVERIFY(editor);
        // A choice is compared by its shown label, anything else by its text.
        if (auto *combo = qobject_cast<CT1ComboBox *>(editor))
            QCOMPARE(combo->currentText(), shown);
        else
            QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), shown);
    }

    // The T1013's level of authorization is the preparer's choice, 1 or 2: kept
    // through the recalculation and filed as chosen.
    void t1013LevelChosen()
    {
        // Installed before the window is built, which the T1013 file built below relies on.
        installFilingDocServices();
        Form_Return &w = window();
        w.addFormOfType(FormType::T1013);
        BaseTaxPage *page = w.openPages().first();
        auto *combo = qobject_cast<CT1ComboBox *>(page->editorFor(QStringLiteral("Level")));
        QVERIFY(combo);
        QVERIFY(combo->isEnabled());
        // The item data are the codes the form stores, so the list must hold exactly 1 and 2.
        QList<int> levels;
        for (int i = 0; i < combo->count(); ++i)
            levels << combo->itemData(i).toInt();
        QCOMPARE(levels, (QList<int>{1, 2}));
        QCOMPARE(combo->currentData().toInt(), 1);   // a new authorization starts at level 1
        // SetCurSelData chooses by item data, not by row.
        combo->SetCurSelData(2);
        page->commitPage();
        CTaxData_Form *t1013 = w.currentForm();
        QCOMPARE(t1013->intValue(TaxData_T1013New::F_Level), 2);
        // A recalculation of the whole return must keep the chosen level in the form and in the
        // open combo.
        file().recalculate(-1, nullptr);
        QCOMPARE(t1013->intValue(TaxData_T1013New::F_Level), 2);
        QCOMPARE(combo->currentData().toInt(), 2);

        // Representative fields filled so the file can be built.
        t1013->setText(TaxData_T1013New::F_RepId, QStringLiteral("A1B2C3D"));
        t1013->setText(TaxData_T1013New::F_RepFirstName, QStringLiteral("Jo"));
        t1013->setText(TaxData_T1013New::F_RepLastName, QStringLiteral("Tremblay"));
        // signed today, for the CRA must receive it within six months
        const QDate today = GetCurTime().date();
        t1013->setDate(TaxData_T1013New::F_SignDate, today);
        // Expiry two years after signing, taken from the same date.
        t1013->setDate(TaxData_T1013New::F_Expiry, today.addYears(2));
        CT1AppConfig &config = TabWndApp::instance()->config();
        // The configured e-file number is swapped in only for the build and put back before any
        // check, so a failed comparison cannot leave it changed for later tests.
        const QString efiler = config.BusinessEFileNum;
        config.BusinessEFileNum = QStringLiteral("X1234");
        CString document;
        const int built = file().buildT1013Xml(document);
        config.BusinessEFileNum = efiler;
        // 0 means the file was built.
        QCOMPARE(built, 0);
        // The level appears in the document as chosen; the document is the failure text.
        QVERIFY2(document.contains(QLatin1String("<tris:AuthorizationLevelCode>2</tris:AuthorizationLevelCode>")),
                 qPrintable(document));
    }

    void schedule7RowsInTheFormsOrder()
    {
        window();
        // The true flag creates Schedule 7 when the person has none.
        CTaxData_Form *sch7 = person().getForm(FormType::Schedule7, 0, true);
        QVERIFY(sch7);
        QWidget parent;
        QList<BaseTaxPage *> pages;
        createPages(sch7, pages, &parent);
        BaseTaxPage *page = pages.first();
        QWidget *contributions2024 = page->editorFor(QStringLiteral("ContribRestOfYear"));
        QWidget *contributions2025 = page->editorFor(QStringLiteral("ContribFirst60Days"));
        auto *rows = qobject_cast<QFormLayout *>(page->layout()->itemAt(0)->layout());
        int of2024 = -1, of2025 = -1;
        // The role out-parameter is required by getWidgetPosition and is not checked.
        QFormLayout::ItemRole role;
        rows->getWidgetPosition(contributions2024, &of2024, &role);
        rows->getWidgetPosition(contributions2025, &of2025, &role);
        QVERIFY(of2024 >= 0 && of2025 >= 0);
        // The 2024 contributions sit on a row above those of 2025.
        QVERIFY(of2024 < of2025);
    }

    // ---- row lists

    // A donation typed into a new row of the Schedule 9 page reaches the T1's
    // line 34900 through the recalculation, and the page shows the new credit.
    void donationRowRecalculates()
    {
        Form_Return &w = window();
        w.addFormOfType(FormType::Schedule9);
        BaseTaxPage *page = w.openPages().first();
        // Schedule 9's first row list holds the donations.
        RowListEditor *rows = page->rowListEditor(0);
        QVERIFY(rows);
        QCOMPARE(person().t1()->valueByCode(34900), 0.0);
        // Add Row puts one empty row into the form's first row list at once.
        QTest::mouseClick(rows->findChild<QPushButton *>(QStringLiteral("btnAddRow")), Qt::LeftButton);
        CTaxData_Form *sch9 = w.currentForm();
        QCOMPARE(sch9->rows(0).count(), 1);
        // The thousands comma is accepted and the amount stored as 1000.
        QVERIFY(typeIntoCell(rows, 0, rows->columnOf(QStringLiteral("Amount")), QStringLiteral("1,000")));
        QCOMPARE(sch9->rows(0).row(0).number(TaxData_Sch9::C_Amount), 1000.0);
        // 15 % of the first 200, 29 % of the other 800
        QCOMPARE(person().t1()->valueByCode(34900), 262.0);
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("Credit")))->text(), QStringLiteral("262.00"));
        // The cell is rewritten in the stored format.
        QCOMPARE(rows->table()->item(0, rows->columnOf(QStringLiteral("Amount")))->text(), QStringLiteral("1000.00"));
        // The row edit marks the return modified.
        QVERIFY(w.isModified());
    }

    // ---- Express Wizard records

    // The Express Wizard section lists the six records in the table's order, for
    // both persons, and each opens its page under the record's name.
    void expressWizardSection()
    {
        Form_Return &w = window();
        const QStringList names{"General Information", "Last Year's Amounts", "Dependants", "Medical Expenses",
                                "RRSP Contributions", "Provincial Information"};
        // Section 2 is the Express Wizard section.
        QTreeWidgetItem *section = root(w, 2);
        QCOMPARE(section->childCount(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(section->child(i)->text(0), names[i]);
            w.folderView()->setCurrentItem(section->child(i));
            settle();
            // Records are numbered from 1 in the tree's order, so child i opens record i + 1.
            QCOMPARE(w.currentForm(), person().findWizardData(i + 1, false));
            QCOMPARE(tabTitles(w.openPages()), QStringList{names[i]});
            // The form description label names the record.
            QVERIFY(w.findChild<QLabel *>(QStringLiteral("lblFormDesc"))->text() == names[i]);
        }
        // The spouse has a record for each item, six in all.
        QCOMPARE(file().spouse()->wizardData().count(), names.size());
    }

    // The family typed into the Dependants page of self reaches the record both
    // spouses share, the spouse's Dependants record and the child benefit
    // estimate; a removed row takes the child out again; the saved file keeps it.
    void dependantsPageFamily()
    {
        Form_Return &w = window();
        // Reads CCBEstimate from the person's T1Summary by key.
        auto ccb = [this](IndividualTaxData *p) {
            const CTaxData_Form *ks = p->getForm(FormType::T1Summary, 0, false);
            return ks->amount(ks->fieldTable().indexOf(QStringLiteral("CCBEstimate")));
        };
        QCOMPARE(ccb(file().self()), 0.0);
        // the Dependants item of the Express Wizard section, as the preparer picks it
        QTreeWidgetItem *item = root(w, 2)->child(2);
        QCOMPARE(item->text(0), QStringLiteral("Dependants"));
        w.folderView()->setCurrentItem(item);
        settle();
        QCOMPARE(w.currentForm(), person().findWizardData(WizardRecord::Dependants, false));
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows);
        // The table has 12 rows and hides those of unused dependant slots, so the first row is
        // hidden before anything is added.
        QCOMPARE(rows->table()->rowCount(), 12);
        QVERIFY(rows->table()->isRowHidden(0));
        // Add Row shows the first slot only; the next stays hidden.
        QTest::mouseClick(rows->findChild<QPushButton *>(QStringLiteral("btnAddRow")), Qt::LeftButton);
        QVERIFY(!rows->table()->isRowHidden(0) && rows->table()->isRowHidden(1));
        // 50 two-byte letters are 100 bytes: the record keeps 39 of them (78 bytes)
        const QString longName(50, QChar(0x00E9));
        // Set on the item directly, not typed through an editor.
        rows->table()->item(0, rows->columnOf(QStringLiteral("FirstName")))->setText(longName);
        QVERIFY(typeIntoCell(rows, 0, rows->columnOf(QStringLiteral("LastName")), QStringLiteral("Whitfield")));
        QVERIFY(typeIntoCell(rows, 0, rows->columnOf(QStringLiteral("BirthDate")), QStringLiteral("2021-04-30")));
        QTableWidget *table = rows->table();
        table->setCurrentCell(0, rows->columnOf(QStringLiteral("Relation")));
        table->editItem(table->currentItem());
        // The Relation column edits with a combo, so typeIntoCell cannot be used here.
        auto *combo = qobject_cast<CT1ComboBox *>(table->indexWidget(table->currentIndex()));
        QVERIFY(combo);
        combo->SetCurSelData(DependantInfo::Child);
        // commitEditor writes the open combo's choice; without it the relation would still be only
        // in the editor.
        rows->commitEditor();
        settle();

        // file().dependants() is the family list the spouses share.
        const DependantInfo &child = file().dependants().at(0);
        QCOMPARE(child.firstName, QString(39, QChar(0x00E9)));
        QCOMPARE(child.lastName, QStringLiteral("Whitfield"));
        QCOMPARE(child.birthDate, QDate(2021, 4, 30));
        QCOMPARE(child.relation, int(DependantInfo::Child));
        // the page and the spouse's record show what the shared record keeps
        QCOMPARE(table->item(0, rows->columnOf(QStringLiteral("FirstName")))->text(), child.firstName);
        auto *spouseRecord = static_cast<CWizData_Dependant *>(file().spouse()->findWizardData(WizardRecord::Dependants, false));
        QCOMPARE(spouseRecord->slot(0).text(CWizData_Dependant::C_FirstName), child.firstName);
        QCOMPARE(spouseRecord->slot(0).date(CWizData_Dependant::C_BirthDate), QDate(2021, 4, 30));
        // one child under 6: the estimate is no longer nil, the same for both spouses' family
        QVERIFY(ccb(file().self()) > 0.0);
        auto *medical = static_cast<CWizData_MedExp *>(person().findWizardData(WizardRecord::MedicalExpenses, false));
        // The medical expenses row names the child by first and last name, joined with a space.
        QCOMPARE(medical->rows().row(0).text(CWizData_MedExp::C_Name), child.firstName + QStringLiteral(" Whitfield"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("family.r24"));
        // Saved into a temporary folder that is removed when dir goes out of scope; 0 means saved.
        QCOMPARE(file().save(path, 1), 0);
        int code = -1;
        std::unique_ptr<CReturnFile> read(CReturnFile::load(path, code, 1));
        // A code of 0 means the file was read.
        QVERIFY(read && code == 0);
        QVERIFY(read->dependants().at(0) == child);
        // The loaded self's record is read after a recalculation of the loaded return.
        returnbuilder::recalculate(*read);
        QCOMPARE(static_cast<CWizData_Dependant *>(read->self()->findWizardData(WizardRecord::Dependants, false))->slot(0).text(
                     CWizData_Dependant::C_FirstName), child.firstName);

        // Row 0 is made current so Remove Row acts on the child.
        table->setCurrentCell(0, 0);
        QTest::mouseClick(rows->findChild<QPushButton *>(QStringLiteral("btnRemoveRow")), Qt::LeftButton);
        settle();
        // The slot becomes unused and its row hidden, and the estimate drops back to nil.
        QVERIFY(!file().dependants().at(0).isUsed());
        QVERIFY(table->isRowHidden(0));
        QCOMPARE(ccb(file().self()), 0.0);
    }

    // The Medical Expenses page names its rows by the family's dependants and puts a
    // child's expenses with the person's (line 33099); the RRSP Contributions page
    // makes Schedule 7 for a contribution.
    void medicalAndRrspPages()
    {
        Form_Return &w = window();
        // Noah is written straight into the shared list, then the return is recalculated, so the
        // pages open with him already in place.
        DependantInfo &noah = file().dependants().at(0);
        noah.firstName = QStringLiteral("Noah");
        noah.lastName = QStringLiteral("Whitfield");
        noah.birthDate = QDate(2021, 4, 30);
        noah.relation = DependantInfo::Child;
        returnbuilder::recalculate(file());
        // Opens the Express Wizard item at the given position: 3 is Medical Expenses, 4 RRSP
        // Contributions.
        auto open = [&w](int child) {
            w.folderView()->setCurrentItem(root(w, 2)->child(child));
            settle();
            return w.openPages().first();
        };
        // setText does not emit editingFinished, so it is emitted here as leaving the field would.
        auto typeInto = [](BaseTaxPage *page, const char *key, const QString &text) {
            auto *line = qobject_cast<QLineEdit *>(page->editorFor(QString::fromLatin1(key)));
            QVERIFY(line);
            line->setText(text);
            emit line->editingFinished();
            settle();
        };

        BaseTaxPage *medical = open(3);
        QCOMPARE(medical->getTitle(), QStringLiteral("Medical Expenses"));
        RowListEditor *rows = medical->rowListEditor(0);
        QVERIFY(rows);
        QCOMPARE(rows->table()->item(0, rows->columnOf(QStringLiteral("Name")))->text(), QStringLiteral("Noah Whitfield"));
        // Only Noah's row is shown; the next slot stays hidden.
        QVERIFY(!rows->table()->isRowHidden(0) && rows->table()->isRowHidden(1));
        QVERIFY(typeIntoCell(rows, 0, rows->columnOf(QStringLiteral("Expenses")), QStringLiteral("500")));
        settle();
        // The pages are fetched afresh after the cell edit rather than through medical.
        typeInto(w.openPages().first(), "SelfExpenses", QStringLiteral("1000"));
        // 1,000 of the person and 500 of Noah (3) on line 33099
        QCOMPARE(person().t1()->medicalAmount(0, TaxData_T1New::M_Expenses), 1500.0);
        QCOMPARE(person().t1()->valueByCode(33099), 1500.0);
        // the T1's medical table is then worked from the page: it takes no typing
        w.goToForm(1);
        settle();
        RowListEditor *lines = nullptr;
        for (BaseTaxPage *page : w.openPages())
            if (!lines)
                lines = page->rowListEditor(0);
        QVERIFY(lines);
        QTableWidgetItem *paid = lines->table()->item(0, lines->columnOf(QStringLiteral("Expenses")));
        QVERIFY(paid);
        QCOMPARE(paid->text(), QStringLiteral("1500.00"));
        // The cell cannot be edited and the column takes no input at all.
        QVERIFY(!(paid->flags() & Qt::ItemIsEditable));
        QVERIFY(!lines->takesInput(lines->columnOf(QStringLiteral("Expenses"))));

        // There is no Schedule 7 before the contribution is typed.
        QVERIFY(!person().hasForm(FormType::Schedule7));
        BaseTaxPage *rrsp = open(4);
        QCOMPARE(rrsp->getTitle(), QStringLiteral("RRSP Contributions"));
        typeInto(rrsp, "ContribRestOfYear", QStringLiteral("5000"));
        const CTaxData_Form *sch7 = person().getForm(FormType::Schedule7, 0, false);
        QVERIFY(sch7);
        // Typing the contribution on the page made Schedule 7 and carried the amount onto the T1.
        QCOMPARE(sch7->amount(TaxData_Sch7::F_ContribRestOfYear), 5000.0);
        QCOMPARE(person().t1()->amount(TaxData_T1New::F_RRSPContribRest), 5000.0);
    }

    // Pictures for a look under Xvfb (BQ_SHOT_DIR set): the result page, the
    // family typed into the Dependants page, and the result page after it.
    void dependantsPictures()
    {
        const QString folder = qEnvironmentVariable("BQ_SHOT_DIR");
        // Pictures are taken only when BQ_SHOT_DIR names a folder; otherwise the test is skipped.
        if (folder.isEmpty())
            QSKIP("BQ_SHOT_DIR not set");
        Form_Return &w = window();
        w.resize(1280, 800);
        w.show();
        // Selects a section root (child below 0) or one of its items, shows the third tab when the
        // pages have more than two, and saves a picture of the window.
        auto shoot = [&w, &folder](int section, int child, const QString &name) {
            QTreeWidgetItem *item = child < 0 ? root(w, section) : root(w, section)->child(child);
            w.folderView()->setCurrentItem(item);
            settle();
            if (auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("tabForm")); tabs && tabs->count() > 2)
                tabs->setCurrentIndex(2);   // the benefit estimates
            // The pause lets the window paint before grab.
            QTest::qWait(200);
            return w.grab().save(folder + QLatin1Char('/') + name);
        };
        QVERIFY(shoot(5, -1, QStringLiteral("result-before.png")));
        w.folderView()->setCurrentItem(root(w, 2)->child(2));
        settle();
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        // Each row gives a first name, a date of birth and the relation code 1.
        const char *family[][3] = {{"Noah", "2021-04-30", "1"}, {"Zoe", "2014-09-09", "1"}};
        for (int r = 0; r < 2; ++r) {
            QVERIFY(rows->addRow());
            QVERIFY(typeIntoCell(rows, r, rows->columnOf(QStringLiteral("FirstName")), QLatin1String(family[r][0])));
            QVERIFY(typeIntoCell(rows, r, rows->columnOf(QStringLiteral("LastName")), QStringLiteral("Whitfield")));
            QVERIFY(typeIntoCell(rows, r, rows->columnOf(QStringLiteral("BirthDate")), QLatin1String(family[r][1])));
            QTableWidgetItem *relation = rows->table()->item(r, rows->columnOf(QStringLiteral("Relation")));
            // The relation code is put into the cell's UserRole data directly, without the combo.
            relation->setData(Qt::UserRole, QString::fromLatin1(family[r][2]).toInt());
            settle();
        }
        QTest::qWait(200);
        QVERIFY(w.grab().save(folder + QStringLiteral("/dependants.png")));
        QVERIFY(shoot(5, -1, QStringLiteral("result-after.png")));
        QVERIFY(shoot(2, 3, QStringLiteral("medical.png")));
        QVERIFY(shoot(2, 4, QStringLiteral("rrsp.png")));
        QVERIFY(shoot(2, 0, QStringLiteral("general.png")));
    }

    // Add row leaves the new row's first name open for typing: what is typed next is the name.
    void addRowTakesTyping()
    {
        Form_Return &w = window();
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window is activated, so the focus the Add Row click leaves can be checked.
        w.activateWindow();
        w.folderView()->setCurrentItem(root(w, 2)->child(2));
        settle();
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows);
        for (const QString &name : {QStringLiteral("Sofia"), QStringLiteral("Lucas")}) {
            QTest::mouseClick(rows->findChild<QPushButton *>(QStringLiteral("btnAddRow")), Qt::LeftButton);
            settle();
            // After Add Row the focus is a line edit inside the table, so typing goes into the new
            // row's first name.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus && qobject_cast<QLineEdit *>(focus));
            QVERIFY(rows->table()->isAncestorOf(focus));
            QTest::keyClicks(focus, name);
            // Tab ends the edit so the name is written.
            QTest::keyClick(focus, Qt::Key_Tab);
            settle();
        }
        // The two names land in the first two slots, in the order added.
        QCOMPARE(file().dependants().at(0).firstName, QStringLiteral("Sofia"));
        QCOMPARE(file().dependants().at(1).firstName, QStringLiteral("Lucas"));
    }

    // Remove row of a dependant with medical expenses (typed on either person's Medical
    // Expenses page) asks first, naming the dependant and the amount; No keeps the row.
    // A dependant without expenses goes unasked.
    void removeDependantWithMedicalExpenses_data()
    {
        QTest::addColumn<bool>("spouseTyped");
        QTest::addColumn<int>("answer");
        QTest::newRow("self's expenses, No") << false << int(MsgButton::No);
        QTest::newRow("self's expenses, Yes") << false << int(MsgButton::Yes);
        QTest::newRow("spouse's expenses, No") << true << int(MsgButton::No);
    }
    void removeDependantWithMedicalExpenses()
    {
        QFETCH(bool, spouseTyped);
        QFETCH(int, answer);
        Form_Return &w = window();
        // Lucas, the second child, takes slot 1, the slot the expenses are typed against below.
        const char *family[][2] = {{"Sofia", "2020-06-10"}, {"Lucas", "2015-02-20"}};
        for (int i = 0; i < 2; ++i) {
            DependantInfo &d = file().dependants().at(i);
            d.firstName = QLatin1String(family[i][0]);
            d.lastName = QStringLiteral("Roy");
            d.birthDate = QDate::fromString(QLatin1String(family[i][1]), Qt::ISODate);
            d.relation = DependantInfo::Child;
        }
        returnbuilder::recalculate(file());
        IndividualTaxData *typedBy = spouseTyped ? file().spouse() : file().self();
        // The true flag creates the record when needed; the person typing depends on the data row.
        auto *medical = static_cast<CWizData_MedExp *>(typedBy->findWizardData(WizardRecord::MedicalExpenses, true));
        // 3,000 of expenses set on dependant 1 (Lucas).
        medical->setDependantAmount(1, CWizData_MedExp::C_Expenses, 3000.0);
        w.folderView()->setCurrentItem(root(w, 2)->child(2));
        settle();
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows);
        QTableWidget *table = rows->table();
        auto *remove = rows->findChild<QPushButton *>(QStringLiteral("btnRemoveRow"));

        // Lucas's row is made current before Remove Row.
        table->setCurrentCell(1, 0);
        m_messages.scriptAnswer(answer);
        QTest::mouseClick(remove, Qt::LeftButton);
        settle();
        // Exactly one question is asked, naming Lucas and his expenses as 3,000.00.
        QCOMPARE(m_messages.texts().size(), 1);
        const QString question = m_messages.texts().first();
        QVERIFY2(question.startsWith(QStringLiteral("Lucas Roy has medical expenses of 3,000.00")), qPrintable(question));
        QVERIFY2(question.endsWith(QStringLiteral("Remove Lucas Roy?")), qPrintable(question));
        const bool removed = answer == int(MsgButton::Yes);
        // Yes frees the slot and clears the expenses; No keeps both.
        QCOMPARE(file().dependants().at(1).isUsed(), !removed);
        QCOMPARE(medical->dependantAmount(1, CWizData_MedExp::C_Expenses), removed ? 0.0 : 3000.0);

        // Sofia has no expenses: no question
        m_messages.clear();
        // Sofia has no expenses, so removing her asks nothing.
        table->setCurrentCell(0, 0);
        QTest::mouseClick(remove, Qt::LeftButton);
        settle();
        QVERIFY(m_messages.texts().isEmpty());
        // Trace: with Lucas removed, Sofia's removal leaves slot 0 empty; with Lucas kept, the
        // list closes up and Lucas moves into slot 0.
        QCOMPARE(file().dependants().at(0).firstName, removed ? QString() : QStringLiteral("Lucas"));
    }

    // The table's columns share the page's width when it is wider than they need
    // (no sideways scrolling); a narrower page keeps their widths and scrolls.
    void dependantColumnsFillThePage_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("fits");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
        QTest::newRow("800x600") << QSize(800, 600) << false;
    }
    void dependantColumnsFillThePage()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, fits);
        Form_Return &w = window();
        w.resize(screen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.folderView()->setCurrentItem(root(w, 2)->child(2));
        settle();
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows);
        QTableWidget *table = rows->table();
        // Settled again after the table is shown, so the column widths are final before they are
        // summed.
        settle();
        int sum = 0;
        for (int c = 0; c < table->columnCount(); ++c)
            sum += table->columnWidth(c);
        if (fits) {
            // On a wide screen the columns fill the viewport exactly, and the table cannot scroll
            // sideways.
            QCOMPARE(sum, table->viewport()->width());
            QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
            // the page around the table does not scroll sideways either
            auto *scroll = qobject_cast<QScrollArea *>(w.formTabs()->currentWidget());
            QVERIFY(scroll);
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        } else {
            // On a narrow screen the columns keep widths wider than the viewport, and the table
            // scrolls.
            QVERIFY(sum > table->viewport()->width());
            QVERIFY(table->horizontalScrollBar()->maximum() > 0);
        }
        // every caption is whole in its column, each of its lines in the bold of the current column
        QFont bold = table->horizontalHeader()->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int c = 0; c < table->columnCount(); ++c)
            for (const QString &line : table->horizontalHeaderItem(c)->text().split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line) < table->columnWidth(c), qPrintable(line));
    }

    // At 1280x800 the left pane shows the selector's caption and every Express Wizard
    // item whole, selected (bold) or not.
    void leftPaneShowsWholeNames()
    {
        Form_Return &w = window();
        w.resize(1280, 800);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        settle();
        // label_3 is the caption over the person selector.
        auto *caption = w.findChild<QLabel *>(QStringLiteral("label_3"));
        QVERIFY(caption);
        QVERIFY(caption->isVisible());
        // At least the height its wrapped text needs, so no wrapped line is cut off.
        QVERIFY(caption->height() >= caption->heightForWidth(caption->width()));
        // Wide enough for the words of the caption on one line.
        QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(QStringLiteral("Switch tax return by")));
        QCOMPARE(root(w, 2)->childCount(), 6);
        QVERIFY(wizardNamesWhole(w));
    }

    // A Re-File status under the result lines leaves the tree room: "Result" is within
    // the tree's reach (scrolled to, it shows whole), and the status shows whole too.
    void resultReachableWithReFileStatus()
    {
        Form_Return &w = window();
        for (IndividualTaxData *p : {file().self(), file().spouse()}) {
            // The filing fields are set on both persons, whatever the current person, so the
            // Re-File status appears.
            p->t1()->setIntValue(TaxData_T1New::F_FilingStatus, 3);
            p->t1()->setText(TaxData_T1New::F_FilingTime, QStringLiteral("2025-03-05 14:05:10"));
            p->t1()->setText(TaxData_T1New::F_ConfirmationNumber, QStringLiteral("ABC123456789"));
        }
        w.resize(1280, 720);   // what a 1280x800 screen leaves beside the menu, tool and status bars
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString summary;
        // updateSummary fills summary and the filing state label.
        w.updateSummary(summary);
        settle();
        QLabel *state = w.filingStateLabel();
        QVERIFY(state->isVisible());
        // The status label is tall enough for its wrapped text.
        QVERIFY(state->height() >= state->heightForWidth(state->width()));
        FolderView *tree = w.folderView();
        QTreeWidgetItem *result = root(w, 5);
        QCOMPARE(result->text(0), QStringLiteral("Result"));
        tree->scrollToItem(result);
        settle();
        const QRect shown = tree->visualItemRect(result);
        QVERIFY(shown.isValid());
        // Once scrolled to, the Result item lies wholly inside the viewport.
        QVERIFY(tree->viewport()->rect().contains(shown));
        // The tree keeps room for at least four rows of that height.
        QVERIFY(tree->viewport()->height() >= 4 * shown.height());
    }

    // The T1032 shows the tax that moves with the split (what line 43700 of each
    // person takes and gives), and the role is chosen by name.
    void t1032TaxTransferredAndRole()
    {
        m_window.reset(new Form_Return(nullptr, pensionSplitReturn(), nullptr, nullptr, 1, -1, 12));
        Form_Return &w = *m_window;
        // 3,600.00 deducted on the pension x 9,455.10 split / 24,000.00 eligible = 1,418.27
        QCOMPARE(file().self()->t1()->valueByCode(43700), 3600.00 - 1418.27);
        QCOMPARE(file().spouse()->t1()->valueByCode(43700), 1418.27);
        // comboBox is the person selector; its index 0 is self and 1 the spouse.
        auto *persons = w.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(persons && persons->count() == 2);
        // each spouse's own T1032, as the preparer opens it: the person, then the form
        auto openElection = [&](int personIndex) {
            persons->setCurrentIndex(personIndex);
            settle();
            w.goToForm(FormType::T1032);
            settle();
            return w.openPages().value(0);
        };
        auto editor = [](BaseTaxPage *page, const char *key) { return page->editorFor(QString::fromLatin1(key)); };
        const QStringList roles{QStringLiteral("Pensioner"), QStringLiteral("Pension transferee")};
        for (int side = 0; side < 2; ++side) {
            BaseTaxPage *page = openElection(side);
            // The page is bound to the current person's own T1032.
            QVERIFY(page && page->data() == person().getForm(FormType::T1032, 0, false));
            auto *transferred = qobject_cast<QLineEdit *>(editor(page, "F5344"));
            QVERIFY(transferred && transferred->isReadOnly());
            auto *form = qobject_cast<QFormLayout *>(page->layout()->itemAt(0)->layout());
            auto *label = form ? qobject_cast<QLabel *>(form->labelForField(transferred)) : nullptr;
            QVERIFY(label);
            QCOMPARE(label->text(), QStringLiteral("68050 Income tax deducted that is transferred"));
            // Both sides show the same 1418.27 that moves.
            QCOMPARE(transferred->text(), QStringLiteral("1418.27"));
            auto *role = qobject_cast<CT1ComboBox *>(editor(page, "Role"));
            QVERIFY(role && role->isEnabled());
            QCOMPARE(role->count(), 2);
            // The stored role is 0 on self's copy and 1 on the spouse's.
            QCOMPARE(role->GetCurSelData(), side);
            QCOMPARE(role->currentText(), roles[side]);
        }

        // before any split nothing moves: the field shows nothing transferred
        BaseTaxPage *page = openElection(0);
        CTaxData_Form *election = page->data();
        // The split is set to 0 by key and recalculated.
        election->setAmount(election->fieldTable().indexOf(QStringLiteral("SplitAmount")), 0.0);
        w.onSignalCalc(election, -1);
        settle();
        // The page is fetched again after the recalculation and must still be the same election.
        page = w.openPages().value(0);
        QVERIFY(page && page->data() == election);
        QCOMPARE(qobject_cast<QLineEdit *>(editor(page, "F5344"))->text(), QStringLiteral("0.00"));
        QCOMPARE(file().self()->t1()->valueByCode(43700), 3600.00);

        // the role is stored as its code, as files of earlier versions hold it
        auto *role = qobject_cast<CT1ComboBox *>(editor(page, "Role"));
        // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's
        // choice would send it.
        role->setCurrentIndex(1);
        emit role->activated(1);
        settle();
        // The stored value is the role's code, 1.
        QCOMPARE(election->intValue(election->fieldTable().indexOf(QStringLiteral("Role"))), 1);
    }

    // Each spouse's T1032 shows its own side's lines: the pensioner's the election as typed
    // with the split it gives beside it (line 21000) and fields 68026 to 68050, the pension
    // transferee's line 11600, its own pension and the tax that moves, with the election's
    // facts read-only (they are typed on the pensioner's copy). Pat (pensioner): T4A box 16
    // 24,000, box 22 3,600, elects 9,455.10 for 12 months; Lou: a T4A pension of 6,000.
    void t1032EachSpouseOwnLines_data()
    {
        QTest::addColumn<int>("side");   // 0 the pensioner (self), 1 the transferee (spouse)
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("typed");   // takes typing
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        // Empty label and text for rows that are not shown; those rows never reach their
        // comparison.
        const QString none;
        // maximum 24,000 x 50 % x 12 / 12 = 12,000: the 9,455.10 elected is the split
        QTest::newRow("pensioner: eligible pension") << 0 << "EligiblePension" << true << false
                                                     << "11500 Eligible pension income" << "24000.00";
        QTest::newRow("pensioner: maximum") << 0 << "MaxSplit" << true << false << "Maximum amount that can be split"
                                            << "12000.00";
        QTest::newRow("pensioner: the election, typed") << 0 << "SplitAmount" << true << true
                                                        << "Split-pension amount elected" << "9455.10";
        QTest::newRow("pensioner: line 21000") << 0 << "SplitDeducted" << true << false
                                               << "21000 Deduction for elected split-pension amount" << "9455.10";
        // Rows of the other side exist as editors but are not shown.
        QTest::newRow("pensioner: no line 11600") << 0 << "SplitReceived" << false << false << none << none;
        QTest::newRow("pensioner: no pension of the transferee") << 0 << "OtherPension" << false << false << none
                                                                 << none;
        // Field 68026 takes typing on the pensioner's copy and starts at 0.00.
        QTest::newRow("pensioner: field 68026, typed")
            << 0 << "Line68026" << true << true << "68026 Pension income split included on line 13000" << "0.00";
        QTest::newRow("pensioner: field 68040")
            << 0 << "TaxDeductedTransferred" << true << false
            << "68040 Income tax deducted on the eligible pension income" << "3600.00";
        // 3,600 x 9,455.10 / 24,000 = 1,418.27
        QTest::newRow("pensioner: field 68050") << 0 << "F5344" << true << false
                                                << "68050 Income tax deducted that is transferred" << "1418.27";
        QTest::newRow("pensioner: months, typed") << 0 << "Months" << true << true
                                                  << "Months married or living common-law in 2024" << "12";
        QTest::newRow("transferee: line 11600") << 1 << "SplitReceived" << true << false
                                                << "11600 Elected split-pension amount" << "9455.10";
        QTest::newRow("transferee: own pension")
            << 1 << "OtherPension" << true << false << "11500 Pension transferee's own eligible pension income"
            << "6000.00";
        QTest::newRow("transferee: the tax that moves") << 1 << "F5344" << true << false
                                                        << "68050 Income tax deducted that is transferred" << "1418.27";
        // The months are shown on the transferee's copy but typed on the pensioner's, so the
        // pensioner's 12 shows read-only.
        QTest::newRow("transferee: months, the pensioner's") << 1 << "Months" << true << false
                                                             << "Months married or living common-law in 2024" << "12";
        // The six pensioner-only keys, each expected absent from the transferee's copy.
        for (const char *key : {"EligiblePension", "MaxSplit", "SplitAmount", "SplitDeducted", "Line68026",
                                "TaxDeductedTransferred"})
            QTest::newRow(qPrintable(QStringLiteral("transferee: no %1").arg(QLatin1String(key))))
                << 1 << key << false << false << none << none;
    }
    void t1032EachSpouseOwnLines()
    {
        QFETCH(int, side);
        QFETCH(QString, key);
        QFETCH(bool, shown);
        QFETCH(bool, typed);
        QFETCH(QString, label);
        QFETCH(QString, text);
        m_window.reset(new Form_Return(nullptr, pensionSplitBothPensionsReturn(), nullptr, nullptr, 1, -1, 12));
        Form_Return &w = *m_window;
        auto *persons = w.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(persons && persons->count() == 2);
        // The side index is also the person selector's index.
        persons->setCurrentIndex(side);
        settle();
        w.goToForm(FormType::T1032);
        settle();
        BaseTaxPage *page = w.openPages().value(0);
        QVERIFY(page && page->data() == person().getForm(FormType::T1032, 0, false));
        QWidget *editor = page->editorFor(key);
        QVERIFY(editor);
        // Shown rows are visible editors; the others are hidden.
        QCOMPARE(!editor->isHidden(), shown);
        auto *form = qobject_cast<QFormLayout *>(page->layout()->itemAt(0)->layout());
        QVERIFY(form);
        int row = -1;
        QFormLayout::ItemRole role;
        form->getWidgetPosition(editor, &row, &role);
        // A row not shown is not in the form layout at all, so getWidgetPosition leaves -1.
        QCOMPARE(row >= 0, shown);
        if (!shown)
            return;
        auto *caption = qobject_cast<QLabel *>(form->labelForField(editor));
        QVERIFY(caption && !caption->isHidden());
        QCOMPARE(caption->text(), label);
        auto *line = qobject_cast<QLineEdit *>(editor);
        QVERIFY(line);
        // Only the fields marked typed accept input.
        QCOMPARE(!line->isReadOnly(), typed);
        QCOMPARE(line->text(), text);
    }

    // An open T1032 page whose role changes takes out the other side's rows and puts its
    // own back in their places, each row with its caption, and again when it changes back.
    void t1032RowsFollowTheRole()
    {
        m_window.reset(new Form_Return(nullptr, pensionSplitBothPensionsReturn(), nullptr, nullptr, 1, -1, 12));
        Form_Return &w = *m_window;
        w.goToForm(FormType::T1032);
        settle();
        BaseTaxPage *page = w.openPages().value(0);
        QVERIFY(page && page->data() == person().getForm(FormType::T1032, 0, false));
        CTaxData_Form *election = page->data();
        auto *form = qobject_cast<QFormLayout *>(page->layout()->itemAt(0)->layout());
        QVERIFY(form);
        // The field index of Role in the election's table, set directly below.
        const int role = election->fieldTable().indexOf(QStringLiteral("Role"));
        // the keys of the rows in the form, top to bottom, each with its own caption
        auto rowKeys = [&] {
            QStringList keys;
            for (int row = 0; row < form->rowCount(); ++row) {
                QWidget *editor = form->itemAt(row, QFormLayout::FieldRole)->widget();
                auto *caption = qobject_cast<QLabel *>(form->itemAt(row, QFormLayout::LabelRole)->widget());
                if (!caption || caption->buddy() != editor || editor->isHidden() || caption->isHidden())
                    return QStringList{QStringLiteral("row %1 out of place").arg(row)};
                keys << editor->objectName().mid(4);
            }
            return keys;
        };
        const QStringList pensioner = rowKeys();
        QVERIFY(pensioner.contains(QStringLiteral("SplitDeducted"))
                && !pensioner.contains(QStringLiteral("SplitReceived")));
        // The role is changed in the data, and syncData makes the open page follow it.
        election->setIntValue(role, TaxData_T1032_New::Receiver);
        page->syncData();
        const QStringList transferee = rowKeys();
        QVERIFY(transferee.contains(QStringLiteral("SplitReceived"))
                && !transferee.contains(QStringLiteral("SplitDeducted")));
        // The transferee's rows keep their places: Role stays above SplitReceived.
        QVERIFY(transferee.indexOf(QStringLiteral("Role")) < transferee.indexOf(QStringLiteral("SplitReceived")));
        election->setIntValue(role, TaxData_T1032_New::Pensioner);
        page->syncData();
        // Back to the pensioner, the rows are exactly the first list, in order.
        QCOMPARE(rowKeys(), pensioner);
    }

    // The election typed over the maximum stays as typed, the split beside it is the
    // maximum; a pension raised later gives the whole election again.
    void t1032ElectionKeptAsTyped()
    {
        m_window.reset(new Form_Return(nullptr, pensionSplitBothPensionsReturn(), nullptr, nullptr, 1, -1, 12));
        Form_Return &w = *m_window;
        w.goToForm(FormType::T1032);
        settle();
        BaseTaxPage *page = w.openPages().value(0);
        QVERIFY(page);
        auto *election = qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("SplitAmount")));
        QVERIFY(election && !election->isReadOnly());
        // 15,000 is over the maximum of 12,000; editingFinished is emitted by hand because setText
        // does not.
        election->setText(QStringLiteral("15000"));
        emit election->editingFinished();
        settle();
        // The page is fetched again after the edit.
        page = w.openPages().value(0);
        // the maximum 12,000 (24,000 x 50 %) is the split; 15,000 stays elected
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("SplitAmount")))->text(),
                 QStringLiteral("15000.00"));
        QCOMPARE(qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("SplitDeducted")))->text(),
                 QStringLiteral("12000.00"));
        QCOMPARE(file().self()->t1()->valueByCode(21000), 12000.0);
        QCOMPARE(file().spouse()->t1()->valueByCode(11600), 12000.0);
        // the pension raised to 40,000: a maximum of 20,000 gives the 15,000 elected
        CTaxData_Form *t4a = file().self()->slips().at(0)->object.get();
        // Box 16 of the T4A raised to 40,000 gives a maximum of 20,000, more than the 15,000
        // elected.
        t4a->setValueByCode(16, 40000);
        // The slip's recalculation is what carries the raise to the election.
        w.onSignalCalc(t4a, -1);
        settle();
        QCOMPARE(file().self()->t1()->valueByCode(21000), 15000.0);
        QCOMPARE(file().spouse()->t1()->valueByCode(11600), 15000.0);
    }

    // The T4's box 45 is chosen from the CRA's codes; box 50 takes a registration number as typed.
    void t4DentalCodeAndRegistrationNumber()
    {
        Form_Return &w = window();
        w.folderView()->setCurrentItem(root(w, FolderView::Slips)->child(0));
        settle();
        CTaxData_Form *t4 = w.currentForm();
        QVERIFY(t4 && t4->kind() == CTaxData_Form::KindSlip && t4->formType() == SlipType::T4);
        BaseTaxPage *page = w.openPages().first();
        auto *dental = qobject_cast<CT1ComboBox *>(page->editorFor(QStringLiteral("Box45")));
        QVERIFY(dental);
        // Six choices; the item text at index 2 shows the code, then its label.
        QCOMPARE(dental->count(), 6);
        QCOMPARE(dental->itemText(2), QStringLiteral("2 - Payee only"));
        // activated is emitted by hand after setCurrentIndex; index 3 is stored as 3.
        dental->setCurrentIndex(3);
        emit dental->activated(3);
        settle();
        QCOMPARE(t4->intValue(t4->fieldTable().indexOf(QStringLiteral("Box45"))), 3);
        auto *number = qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("Box50")));
        QVERIFY(number);
        // The leading zero is kept, both stored and shown: box 50 is kept as text.
        number->setText(QStringLiteral("0345678"));
        emit number->editingFinished();
        settle();
        QCOMPARE(t4->text(t4->fieldTable().indexOf(QStringLiteral("Box50"))), QStringLiteral("0345678"));
        QCOMPARE(number->text(), QStringLiteral("0345678"));
    }

    // A command that commits the page (saving, printing) takes a cell still being edited.
    void openCellCommittedWithPage()
    {
        Form_Return &w = window();
        w.addFormOfType(FormType::Schedule9);
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows->addRow());
        QTableWidget *table = rows->table();
        table->setCurrentCell(0, rows->columnOf(QStringLiteral("Amount")));
        table->editItem(table->currentItem());
        auto *line = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
        QVERIFY(line);
        // Typed without Enter, so the cell is still being edited.
        QTest::keyClicks(line, QStringLiteral("40"));
        // Committing the page writes the open cell before the command goes on.
        w.commitCurrentPage();
        QCOMPARE(w.currentForm()->rows(0).row(0).number(TaxData_Sch9::C_Amount), 40.0);
        QCOMPARE(person().t1()->valueByCode(34900), 6.0);
    }

    // A coded column stores the chosen code and shows its label; a flag column its check.
    void choiceAndFlagCells()
    {
        window();
        FormEntry *entry = person().addForm(FormType::T5013Schedule, 0, true, 0, true);
        QWidget parent;
        QList<BaseTaxPage *> pages;
        createPages(entry->object.get(), pages, &parent);
        RowListEditor *rows = rowTable(pages);
        QVERIFY(rows && rows->addRow());
        QTableWidget *table = rows->table();
        // A reference into the form's first row, read again after each edit.
        const FieldRecord &record = entry->object->rows(0).row(0);
        const int kind = rows->columnOf(QStringLiteral("Kind"));
        table->setCurrentCell(0, kind);
        table->editItem(table->currentItem());
        auto *combo = qobject_cast<CT1ComboBox *>(table->indexWidget(table->currentIndex()));
        QVERIFY(combo);
        // Code 3 is chosen; the cell then shows its label, Farming.
        combo->SetCurSelData(3);
        rows->commitEditor();
        QCOMPARE(record.number(record.table().indexOf(QStringLiteral("Kind"))), 3.0);
        QCOMPARE(table->item(0, kind)->text(), QStringLiteral("Farming"));
        // Checking the box stores 1 in the row.
        table->item(0, rows->columnOf(QStringLiteral("IsSFD")))->setCheckState(Qt::Checked);
        QCOMPARE(record.number(record.table().indexOf(QStringLiteral("IsSFD"))), 1.0);
    }

    // Text a column does not accept is marked and nothing is written: a number stays
    // in the cell as typed, a date's cell goes back to the stored date (here none).
    void badCellInputRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The x is refused at the keyboard, leaving 12,3, which the column refuses.
        QTest::newRow("Schedule 9 amount") << int(FormType::Schedule9) << "Amount" << "12,3x" << "12,3";
        // Only the minus sign is left after the x is refused, and it is not a line number.
        QTest::newRow("T1-ADJ line number") << int(FormType::T1_ADJ) << "Line" << "-x" << "-";
        // Month 13 does not exist, so the cell goes back to the stored date, which is none.
        QTest::newRow("T5013 fiscal start") << int(FormType::T5013Schedule) << "FiscalStart" << "2024-13" << "";
    }
    void badCellInputRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        window();
        FormEntry *entry = person().addForm(type, 0, true, 0, true);
        QVERIFY(entry && entry->object);
        QWidget parent;
        QList<BaseTaxPage *> pages;
        createPages(entry->object.get(), pages, &parent);
        RowListEditor *rows = rowTable(pages);
        QVERIFY(rows && rows->addRow());
        const int column = rows->columnOf(key);
        QVERIFY(column >= 0);
        const FieldRecord &record = entry->object->rows(0).row(0);
        const int field = record.table().indexOf(key);
        // The stored text before typing, to show nothing is written.
        const QString before = record.valueText(field);
        QVERIFY(typeIntoCell(rows, 0, column, typed));
        QCOMPARE(record.valueText(field), before);
        QCOMPARE(rows->table()->item(0, column)->text(), kept);
        // The cell has a message, and the label under the table says the input was not written.
        QVERIFY(!rows->cellMessage(0, column).isEmpty());
        auto *message = rows->findChild<QLabel *>(QStringLiteral("rowMessage"));
        QVERIFY(message && !message->isHidden() && message->text().contains(QStringLiteral("not written")));
    }

    // A date typed the wrong way round ("15/08/2023": the slashes are refused, the
    // digits run on into "1508-20-23") is not left in a dependant's Date of birth
    // cell as if it were a date: the cell shows the stored date, or stays empty.
    void mistypedDateNotShown_data()
    {
        QTest::addColumn<QDate>("stored");
        QTest::newRow("a date stored") << QDate(2021, 4, 30);
        QTest::newRow("none stored") << QDate();
    }
    void mistypedDateNotShown()
    {
        QFETCH(QDate, stored);
        Form_Return &w = window();
        DependantInfo &noah = file().dependants().at(0);
        noah.firstName = QStringLiteral("Noah");
        noah.lastName = QStringLiteral("Whitfield");
        noah.birthDate = stored;
        noah.relation = DependantInfo::Child;
        returnbuilder::recalculate(file());
        w.folderView()->setCurrentItem(root(w, 2)->child(2));
        settle();
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows);
        const int column = rows->columnOf(QStringLiteral("BirthDate"));
        QVERIFY(column >= 0);
        // typeIntoCell needs only an editor to open; the wrong date is refused after it is typed.
        QVERIFY(typeIntoCell(rows, 0, column, QStringLiteral("15/08/2023")));
        settle();
        // The stored date is unchanged, and the cell shows it in ISO form or stays empty.
        QCOMPARE(file().dependants().at(0).birthDate, stored);
        QCOMPARE(rows->table()->item(0, column)->text(), stored.isValid() ? QStringLiteral("2021-04-30") : QString());
        auto *message = rows->findChild<QLabel *>(QStringLiteral("rowMessage"));
        QVERIFY(message && !message->isHidden());
        // The message names the row, the column and the digits as they ran on.
        QCOMPARE(message->text(), QStringLiteral("Row 1, Date of birth: The date 1508-20-23 does not exist: there is "
                                                 "no month 20; a date is YYYY-MM-DD (not written)"));
        // a date typed as asked is taken and the mark goes
        QVERIFY(typeIntoCell(rows, 0, column, QStringLiteral("2023-08-15")));
        settle();
        QCOMPARE(file().dependants().at(0).birthDate, QDate(2023, 8, 15));
        QCOMPARE(rows->table()->item(0, column)->text(), QStringLiteral("2023-08-15"));
        QVERIFY(message->isHidden());
    }

    // A dependant's date of birth says what is wrong with it under the table: a date
    // that is not on the calendar is not written; one after 2024 is written and named.
    void dependantBirthDateNamed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<QString>("message");   // empty: none shown
        const QDate before(2021, 4, 30);
        QTest::newRow("February 31") << "2021-02-31" << before
                                     << "Row 1, Date of birth: The date 2021-02-31 does not exist: February 2021 has "
                                        "28 days (not written)";
        // 2024 is a leap year, so February has 29 days and the 30th does not exist.
        QTest::newRow("February 30 of a leap year")
            << "2024-02-30" << before
            << "Row 1, Date of birth: The date 2024-02-30 does not exist: February 2024 has 29 days (not written)";
        QTest::newRow("April 31") << "2021-04-31" << before
                                  << "Row 1, Date of birth: The date 2021-04-31 does not exist: April 2021 has 30 days "
                                     "(not written)";
        QTest::newRow("month 13") << "2021-13-05" << before
                                  << "Row 1, Date of birth: The date 2021-13-05 does not exist: there is no month 13; a "
                                     "date is YYYY-MM-DD (not written)";
        // A date after the tax year is written and flagged.
        QTest::newRow("born after the tax year")
            << "2025-06-01" << QDate(2025, 6, 1)
            << "Row 1, Date of birth: Born after 2024, the tax year of this return: verify the date";
        // The last day of the tax year raises no message.
        QTest::newRow("born on the last day of the tax year") << "2024-12-31" << QDate(2024, 12, 31) << "";
    }
    void dependantBirthDateNamed()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, stored);
        QFETCH(QString, message);
        Form_Return &w = window();
        DependantInfo &noah = file().dependants().at(0);
        noah.firstName = QStringLiteral("Noah");
        noah.lastName = QStringLiteral("Whitfield");
        noah.birthDate = QDate(2021, 4, 30);
        noah.relation = DependantInfo::Child;
        returnbuilder::recalculate(file());
        w.folderView()->setCurrentItem(root(w, 2)->child(2));
        settle();
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QVERIFY(rows);
        const int column = rows->columnOf(QStringLiteral("BirthDate"));
        QVERIFY(typeIntoCell(rows, 0, column, typed));
        settle();
        QCOMPARE(file().dependants().at(0).birthDate, stored);
        // The cell always shows the stored date in ISO form.
        QCOMPARE(rows->table()->item(0, column)->text(), stored.toString(Qt::ISODate));
        auto *label = rows->findChild<QLabel *>(QStringLiteral("rowMessage"));
        QVERIFY(label);
        QCOMPARE(label->isHidden() ? QString() : label->text(), message);
        // a date written keeps its flag when the page is shown again
        if (message.endsWith(QLatin1String("(not written)")))
            return;
        w.refreshPages();
        QCOMPARE(label->isHidden() ? QString() : label->text(), message);
    }

    // The T1's dates of birth say the same where they are typed.
    void t1BirthDateNamed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("message");
        QTest::newRow("own, not on the calendar")
            << "DateOfBirth" << "1980-02-30" << "invalid" << "The date 1980-02-30 does not exist: February 1980 has 29 days";
        QTest::newRow("own, after the tax year")
            << "DateOfBirth" << "2025-06-01" << "flagged" << "Born after 2024, the tax year of this return: verify the date";
        QTest::newRow("own, in the tax year") << "DateOfBirth" << "2024-03-01" << "valid" << "";
    }
    void t1BirthDateNamed()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, state);
        QFETCH(QString, message);
        Form_Return &w = window();
        BaseTaxPage *identification = pageTitled(w, QStringLiteral("Identification"));
        auto *line = qobject_cast<QLineEdit *>(identification->editorFor(key));
        QVERIFY(line);
        line->clear();
        QTest::keyClicks(line, typed);
        identification->commitPage();
        QCOMPARE(BaseTaxPage::fieldState(line), state);
        QCOMPARE(BaseTaxPage::inputMessage(line), message);
        // Invalid input writes nothing, so there is nothing to show again.
        if (state == QLatin1String("invalid"))
            return;
        // what was written keeps its flag when the page is shown again
        w.onSignalCalc(w.currentForm(), -1);
        QCOMPARE(BaseTaxPage::fieldState(line), state);
        QCOMPARE(BaseTaxPage::inputMessage(line), message);
    }

    void removeRow()
    {
        Form_Return &w = window();
        w.addFormOfType(FormType::Schedule9);
        CTaxData_Form *sch9 = w.currentForm();
        // Two rows appended straight into the data, 100 and 300.
        for (double amount : {100.0, 300.0})
            sch9->rows(0).append().setNumber(TaxData_Sch9::C_Amount, amount);
        // The recalculation fills the open table, which then shows both rows.
        w.onSignalCalc(sch9, -1);
        RowListEditor *rows = w.openPages().first()->rowListEditor(0);
        QCOMPARE(rows->table()->rowCount(), 2);
        // Row 0, the 100, is removed.
        rows->table()->setCurrentCell(0, 0);
        QTest::mouseClick(rows->findChild<QPushButton *>(QStringLiteral("btnRemoveRow")), Qt::LeftButton);
        QCOMPARE(sch9->rows(0).count(), 1);
        QCOMPARE(sch9->rows(0).row(0).number(TaxData_Sch9::C_Amount), 300.0);
        // Only the 300 stays and the total follows.
        QCOMPARE(sch9->amount(TaxData_Sch9::F_Total), 300.0);
        QCOMPARE(rows->table()->rowCount(), 1);
    }

    // After the recalculation a calculated column shows its new value, read-only.
    void calculatedColumnRefreshed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("calculated");
        QTest::addColumn<QString>("shown");
        // Proceeds of 5,000 with nothing else entered give a gain of 5,000.
        QTest::newRow("Schedule 3 gain") << int(FormType::Schedule3) << "Proceeds" << "5,000" << "GainOrLoss" << "5000.00";
        // A change of 250 gives a revised amount of 250.
        QTest::newRow("T1-ADJ revised amount") << int(FormType::T1_ADJ) << "Change" << "250" << "RevisedAmount" << "250.00";
    }
    void calculatedColumnRefreshed()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, calculated);
        QFETCH(QString, shown);
        Form_Return &w = window();
        w.addFormOfType(type);
        QCOMPARE(int(w.currentForm()->formType()), type);
        RowListEditor *rows = rowTable(w.openPages());
        QVERIFY(rows && rows->addRow());
        QVERIFY(typeIntoCell(rows, 0, rows->columnOf(key), typed));
        QTableWidgetItem *result = rows->table()->item(0, rows->columnOf(calculated));
        QCOMPARE(result->text(), shown);
        // The calculated cell takes no typing.
        QVERIFY(!(result->flags() & Qt::ItemIsEditable));
    }

    // Larger forms show one page per section of the printed form; the row list
    // sits on its section's page.
    void sectionedForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("rowsOn");
        QTest::newRow("Schedule 3") << int(FormType::Schedule3)
            << QStringList{"Properties disposed of", "Slips and reserves", "Principal residence", "Taxable capital gain"}
            << "Properties disposed of";
        QTest::newRow("T2125") << int(FormType::T2125)
            << QStringList{"Identification", "Internet business", "Income", "Expenses", "Net income", "Partners"}
            << "Expenses";
        QTest::newRow("T776") << int(FormType::T776)
            << QStringList{"Identification", "Co-owners and partners", "Income", "Expenses", "Net income"} << "Expenses";
        QTest::newRow("T1135") << int(FormType::T1135)
            << QStringList{"Identification", "Part A – Simplified method", "Part B – Detailed method", "Certification"}
            << "Part B – Detailed method";
        // An empty rowsOn, so no Schedule 8 page may carry a row list.
        QTest::newRow("Schedule 8") << int(FormType::Schedule8)
            << QStringList{"Election", "Employment income", "Self-employment"} << QString();
    }
    void sectionedForms()
    {
        QFETCH(int, type);
        QFETCH(QStringList, titles);
        QFETCH(QString, rowsOn);
        window();
        CTaxData_Form *form = formOfType(type);
        QWidget parent;
        QList<BaseTaxPage *> pages;
        createPages(form, pages, &parent);
        QCOMPARE(tabTitles(pages), titles);
        for (BaseTaxPage *page : pages)
            QCOMPARE(page->rowListEditor(0) != nullptr, page->getTitle() == rowsOn);
    }

    // The RC381 page shows captions, not keys; on it and on Schedule 8 each
    // line numbered as a T1 line shows that line's amount.
    void cppFormLines_data()
    {
        QTest::addColumn<int>("pensionBox");
        QTest::addColumn<int>("type");
        QTest::newRow("Schedule 8, CPP") << 16 << int(FormType::Schedule8);
        QTest::newRow("RC381, QPP") << 17 << int(FormType::RC381);
    }
    void cppFormLines()
    {
        QFETCH(int, pensionBox);
        QFETCH(int, type);
        // The window over a single return whose T4 reports CPP or QPP.
        m_window.reset(new Form_Return(nullptr, singleReturn(pensionBox), nullptr, nullptr, 1, -1, 12));
        // No form is added here; the recalculation of the built return must have made it.
        CTaxData_Form *form = file().getForm(type, 0, false);
        QVERIFY(form);
        QWidget parent;
        QList<BaseTaxPage *> pages;
        createPages(form, pages, &parent);
        QCOMPARE(tabTitles(pages), (QStringList{"Election", "Employment income", "Self-employment"}));
        int lines = 0;
        for (BaseTaxPage *page : pages) {
            // Built first, so the rows exist to be read.
            page->editorFor(QString());   // builds the page
            auto *rowsLayout = qobject_cast<QFormLayout *>(page->layout()->itemAt(0)->layout());
            QVERIFY(rowsLayout);
            for (int r = 0; r < rowsLayout->rowCount(); ++r) {
                auto *label = qobject_cast<QLabel *>(rowsLayout->itemAt(r, QFormLayout::LabelRole)->widget());
                QWidget *field = rowsLayout->itemAt(r, QFormLayout::FieldRole)->widget();
                auto *editor = qobject_cast<QLineEdit *>(field);
                const QString key = field->objectName().mid(4);   // "fld_<key>"
                // Every row has a caption and a key, and the caption never contains the key.
                QVERIFY2(label && !key.isEmpty() && !label->text().contains(key), qPrintable(label->text()));
                // a T1 line: five digits from 20000 to 49999
                const int line = label->text().section(QLatin1Char(' '), 0, 0).toInt();
                if (!editor || line < 20000 || line > 49999)
                    continue;
                // Each T1 line shows the T1's amount with two decimals.
                QCOMPARE(editor->text(), QString::number(person().t1()->valueByCode(line), 'f', 2));
                ++lines;
            }
        }
        QVERIFY(lines >= 5);
        QVERIFY(person().t1()->valueByCode(30800) > 0);
    }

    // ---- removals while pages are open (run under AddressSanitizer)

    void removeShownForm()
    {
        Form_Return &w = window();
        w.addFormOfType(FormType::Schedule9);
        QCOMPARE(int(w.currentForm()->formType()), FormType::Schedule9);
        BaseTaxPage *page = w.openPages().first();
        // The first field's editor is built, so the page has live widgets when the form goes.
        QVERIFY(page->editorFor(QString::fromLatin1(page->data()->fieldTable().spec(0).key)));
        w.removeSelected();
        settle();
        QVERIFY(!file().hasForm(FormType::Schedule9));
        // Afterwards another form is shown, or the window has at most one tab.
        QVERIFY(w.currentForm() != nullptr || w.formTabs()->count() <= 1);
    }

    void recalculationDropsShownForm()
    {
        Form_Return &w = window();
        QVERIFY(file().hasForm(FormType::Schedule8));   // CPP on the T4
        int category = 0;
        // Category 0: the Schedule 8 entry among the forms.
        w.folderView()->selectItem(category, person().forms().firstWithKey(FormType::Schedule8)->id);
        settle();
        CTaxData_Form *sch8 = w.currentForm();
        QCOMPARE(int(sch8->formType()), FormType::Schedule8);
        // the T4 now holds QPP instead of CPP contributions: Schedule 8 gives way to the RC381
        CTaxData_Form *t4 = person().slips().at(0)->object.get();
        t4->setValueByCode(16, 0);
        t4->setValueByCode(17, 2766.75);
        BaseTaxPage *page = w.openPages().first();
        // Emitted from the page, as an edit on it would.
        emit page->signalCalc(sch8, 0);
        settle();
        // The recalculation dropped Schedule 8; neither the current form nor any open page is
        // still bound to it.
        QVERIFY(!file().hasForm(FormType::Schedule8));
        QVERIFY(w.currentForm() != sch8);
        for (BaseTaxPage *open : w.openPages())
            QVERIFY(open->data() != sch8);
    }

    void focusLeavesEditedFieldOfRemovedForm_data()
    {
        QTest::addColumn<bool>("rowCell");
        QTest::newRow("page field") << false;
        QTest::newRow("row cell") << true;
    }
    void focusLeavesEditedFieldOfRemovedForm()
    {
        QFETCH(bool, rowCell);
        QWidget top;
        Form_Return *w = new Form_Return(nullptr, coupledReturn(), nullptr, &top, 1, -1, 12);
        top.resize(1000, 700);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        w->addFormOfType(FormType::Schedule9);
        BaseTaxPage *page = w->openPages().first();
        // The page's first line edit, or the amount cell's editor in the row-cell case.
        QLineEdit *line = page->findChild<QLineEdit *>();
        if (rowCell) {
            RowListEditor *rows = page->rowListEditor(0);
            QVERIFY(rows->addRow());
            QTableWidget *table = rows->table();
            table->setCurrentCell(0, rows->columnOf(QStringLiteral("Amount")));
            table->editItem(table->currentItem());
            line = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
        }
        QVERIFY(line);
        // Focused and typed into, so an edit is still open when the form is removed.
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("5"));
        w->removeSelected();
        // Focus moves away after the removal, and settle deletes the replaced pages.
        top.setFocus();
        settle();
        // The form is gone from the return.
        QVERIFY(!w->returnFile()->hasForm(FormType::Schedule9));
        delete w;
    }

    // ---- look and layout

    void fontSizeReachesPages()
    {
        Form_Return &w = window();
        BaseTaxPage *before = w.openPages().first();
        w.setFontSize(12);
        QCOMPARE(w.openPages().first(), before);   // an equal size changes nothing
        w.setFontSize(16);
        // A new size reaches the pages and the tree through their style sheets.
        QVERIFY(w.openPages().first()->styleSheet().contains(QStringLiteral("font-size: 16pt")));
        QVERIFY(w.folderView()->styleSheet().contains(QStringLiteral("font-size: 16pt")));
    }

    void theme_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("tabText");
        QTest::newRow("dark grey") << "#202020" << "#CCCCCC";
        QTest::newRow("light grey") << "#F0F0F0" << "#2C5AA0";
        // An empty colour gives the same tab text colour as light grey.
        QTest::newRow("empty") << "" << "#2C5AA0";
    }
    void theme()
    {
        QFETCH(QString, color);
        QFETCH(QString, tabText);
        // Set before the window is built and read from the tab bar's style sheet.
        TabWndApp::instance()->config().BKColor = color;
        Form_Return &w = window();
        QVERIFY(w.formTabs()->styleSheet().contains(QStringLiteral("color: %1;").arg(tabText)));
        // a page button keeps its light face, so its text stays dark in either theme
        BaseTaxPage *identification = pageTitled(w, QStringLiteral("Identification"));
        identification->editorFor(QString());
        auto *button = identification->findChild<QPushButton *>();
        QVERIFY(button);
        button->ensurePolished();
        // The button's text stays dark (lightness under 128) whatever the background.
        QVERIFY(button->palette().color(QPalette::ButtonText).lightness() < 128);
        // Cleared so later windows use the default colour.
        TabWndApp::instance()->config().BKColor.clear();
    }

    void leftPane_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        // -1: the 270 pixels, widened to what the Express Wizard's names need at this font
        QTest::newRow("too narrow a setting") << 1000 << "5" << -1;
        QTest::newRow("wider than the window") << 1000 << "5000" << -1;
        QTest::newRow("narrower than the names") << 1000 << "280" << -1;
        QTest::newRow("kept") << 1000 << "360" << 360;
        // In a 250-pixel window the stored setting gives a left pane 1 pixel wide.
        QTest::newRow("small window") << 250 << "5" << 1;
    }
    void leftPane()
    {
        QFETCH(int, width);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        // The stored left pane width the window reads when it is built.
        TabWndApp::instance()->config().LeftPaneSize = stored;
        Form_Return &w = window();
        // The minimum size is lifted so the window can be 250 pixels wide.
        w.setMinimumSize(0, 0);
        w.resize(width, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<int> sizes = w.splitter()->sizes();
        if (expected >= 0) {
            QCOMPARE(sizes.first(), expected);
        } else {
            // Between 270 and two fifths of the width (400 at 1000), wide enough for every Express
            // Wizard name.
            QVERIFY(sizes.first() > 270 && sizes.first() <= width * 2 / 5);
            QVERIFY(wizardNamesWhole(w));
        }
        if (width >= 1000) {
            // The first toggle collapses the left pane to 1 pixel and returns false; the second
            // restores a width over 270 that still fits the names.
            QVERIFY(!w.toggleMaximizeView());
            QCOMPARE(w.splitter()->sizes().first(), 1);
            QVERIFY(w.toggleMaximizeView());
            QVERIFY(w.splitter()->sizes().first() > 270);
            QVERIFY(wizardNamesWhole(w));
            // The left pane's widget keeps a minimum width of 10.
            QCOMPARE(w.splitter()->widget(0)->minimumWidth(), 10);
        }
    }

    void helpPageIsLocalFile()
    {
        Form_Return &w = window();
        w.folderView()->setCurrentItem(root(w, FolderView::Start));
        settle();
        // The start page has no form.
        QCOMPARE(w.currentForm(), nullptr);
        auto *scroll = qobject_cast<ScrollTaxForm *>(w.formTabs()->widget(0));
        auto *browser = scroll ? qobject_cast<QTextBrowser *>(scroll->getCtntWgt()) : nullptr;
        QVERIFY(browser);
        QVERIFY(browser->source().isLocalFile());
        // The page is a local help file, and its text mentions Tax Slips.
        QVERIFY(browser->source().toLocalFile().endsWith(QStringLiteral("/help/bkqx_start.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Tax Slips")));
    }
};

int main(int argc, char **argv)
{
    // Called before the application is created.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // The test object lives in its own scope, so it goes before the application is deleted.
        TestFormReturn tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_returnwindowpages.moc"
