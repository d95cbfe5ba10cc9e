// The main window in step with its return: opening and closing a stored return
// changes nothing, and every command that changes the return sets the title's
// modified mark (and, for a new return, the title) at once.
#include "bqtest.h"
#include "modalwindows.h"
#include "creturnfile.h"
#include "ct1combobox.h"
#include "datanewreturnbasic.h"
#include "filingdocservices.h"
#include "folderview.h"
#include "form_return.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "mainwindow.h"
#include "mainwindow_returnfiles.h"
#include "messages.h"
#include "tabwndapp.h"
#include "taxdata_t1032_new.h"
#include "taxdata_t1new.h"
#include "formtypes.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QWizard>
#include <functional>
#include <memory>

namespace {

using T1032 = TaxData_T1032_New;
// Folder of stored returns, set at build time through BQ_R24_FILES; each .r24 file in it becomes
// one row of storedReturnsOpenUnmodified.
const QString kFolder = QStringLiteral(BQ_R24_FILES);
// Scripted as the input answer before a stored return is opened, so a return kept under a password
// can be opened too.
const QString kPassword = QStringLiteral("Pw-1");

using bqtest::finishWizard;
using bqtest::onModal;

// Adds one slip of the given type to the person and sets one box on it. QVERIFY returns only from
// this helper, so a failure is recorded but the caller goes on.
void addSlip(IndividualTaxData *p, int type, int box, double amount)
{
    FormEntry *e = p->addSlip(type, 0, 0);
    QVERIFY(e && e->object);
    e->object->setValueByCode(box, amount);
}

// A couple with a pension to split, a T1013 and a T2125, different addresses,
// and (when asked) set for ReFile; saved under name in the test's home.
QString savedCouple(const QString &name, bool reFile)
{
    // Filled as the new-return data would be: self and spouse in the same province, with
    // fld_Coupled set so one file holds both persons.
    DataNewReturnBasic data;
    data.fld_FirstName = CString("Ann");
    data.fld_LastName = CString("Roy");
    data.fld_TaxPronv = Province::Ontario;
    data.fld_MaritalStatus = 0;
    data.fld_dob = QDate(1950, 1, 1);
    data.fld_FirstNameSpouse = CString("Ben");
    data.fld_LastNameSpouse = CString("Roy");
    data.fld_dobSpouse = QDate(1952, 1, 1);
    data.fld_Coupled = true;
    data.fld_TaxPronvSpouse = Province::Ontario;
    CReturnFile r(0);
    r.applyNewReturnData(data);
    // Self's two slips and the spouse's smaller one leave the two incomes far apart, which gives
    // the optimizer and the T1032 something to work on.
    addSlip(r.self(), SlipType::T4, 14, 150000.0);
    addSlip(r.self(), SlipType::T4A, 16, 40000.0);
    addSlip(r.spouse(), SlipType::T4, 14, 12000.0);
    // The T1032 is made for both persons, with role 0 for self and role 1 for the spouse, so each
    // side of the election exists before the optimize command runs.
    r.self()->getForm(FormType::T1032, 0, true)->setIntValue(T1032::F_Role, 0);
    r.spouse()->getForm(FormType::T1032, 0, true)->setIntValue(T1032::F_Role, 1);
    // The T1013 and T2125 are made here so that the representative and business-address rows can
    // later find them with getForm(..., false).
    r.self()->getForm(FormType::T1013, 0, true);
    r.self()->getForm(FormType::T2125, 0, true);
    // The two cities differ, so the spouse-address button has a different address to bring over.
    r.self()->t1()->setText(TaxData_T1New::F_City, QStringLiteral("Ottawa"));
    r.spouse()->t1()->setText(TaxData_T1New::F_City, QStringLiteral("Kingston"));
    // Only the "Un-set ReFile" row passes true, which gives that command a flag to clear.
    r.self()->t1()->setReFile(reFile);
    // Figures are computed before the save, so the stored file already holds them; the test relies
    // on the opened page starting unmodified.
    r.recalculate(-1, nullptr);
    const QString path = QDir(bqtest::isolatedHome().path()).filePath(name);
    // An empty string stands for any failed save; callers check it with QVERIFY before they open
    // the path.
    return r.save(path, 1) == 0 ? path : QString();
}

// QCoreApplication::sendEvent delivers the event synchronously, so the page has handled the
// button's event by the time this returns and the modified check right after sees its effect.
void postPageEvent(Form_Return *page, int type)
{
    QEvent event(QEvent::Type(type + 0));
    QCoreApplication::sendEvent(page, &event);
}

// Looks the action up by its objectName among the window's children; the names passed in must
// match the window's action names exactly.
QAction *action(MainWindow &w, const char *name)
{
    return w.findChild<QAction *>(QLatin1String(name));
}

// A single return that has never been saved and so has no file; closing it must ask the save
// question.
std::unique_ptr<CReturnFile> newReturn()
{
    DataNewReturnBasic data;
    data.fld_FirstName = CString("Cy");
    data.fld_LastName = CString("New");
    data.fld_TaxPronv = Province::Ontario;
    data.fld_MaritalStatus = 5;
    auto r = std::make_unique<CReturnFile>(0);
    r->applyNewReturnData(data);
    r->recalculate(-1, nullptr);
    return r;
}

using Command = std::function<void(MainWindow &, Form_Return *)>;

} // namespace

// Registers Command as a metatype, so a std::function can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Command)

class TestMainWindowChanges : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    TabWndApp *app() const { return TabWndApp::instance(); }

    // Builds the title the window should show for a saved return. For example, a file x.r24 in
    // /tmp gives appTitle + " - /tmp/x.r24[*]". Qt shows the [*] placeholder as the modified mark
    // only while windowModified is set.
    QString expectedTitle(const QString &path) const
    {
        return appTitle + QStringLiteral(" - ") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())
            + QStringLiteral("[*]");
    }

    // Every tab of the shown form is committed, as moving through it would.
    void commitEveryTab(Form_Return *page)
    {
        // Each tab is made current and pending events are processed before commitCurrentPage. A
        // commit that wrote back a value different from the stored one would mark the page
        // modified.
        QTabWidget *tabs = page->formTabs();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            page->commitCurrentPage();
        }
    }

private slots:
    // The message handler is installed before initialize, so any message shown while the
    // application starts goes to the scripted handler and not to a real dialog.
    void initTestCase()
    {
        installFilingDocServices();
        setMessageHandler(&m_messages);
        QCOMPARE(app()->initialize(), 0);
        app()->config().MODEDEBUG = false;
    }
    // Each row starts with no scripted answers or recorded messages left from the row before.
    void init() { m_messages.clear(); }

    // Opening a stored return, looking through its T1 pages for each person and
    // closing it again leaves it unmodified: nothing is asked on closing.
    void storedReturnsOpenUnmodified_data()
    {
        // One row per .r24 file, sorted by name. Requiring single.r24 makes the test fail when the
        // folder is empty or wrong, instead of silently running no rows.
        QTest::addColumn<QString>("name");
        const QStringList names = QDir(kFolder).entryList({QStringLiteral("*.r24")}, QDir::Files, QDir::Name);
        QVERIFY(names.contains(QStringLiteral("single.r24")));
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void storedReturnsOpenUnmodified()
    {
        QFETCH(QString, name);
        // a copy: the stored file stays as it is whatever happens
        const QString path = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("stored-") + name);
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is
        // removed first.
        QFile::remove(path);
        QVERIFY(QFile::copy(kFolder + QLatin1Char('/') + name, path));
        MainWindow window(app());
        window.resize(1280, 800);
        window.show();
        m_messages.scriptInput(kPassword);
        window.openReturnFile(path);
        QCOMPARE(window.openReturnCount(), 1);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        QCOMPARE(window.windowTitle(), expectedTitle(path));
        QComboBox *persons = page->personCombo();
        // For each person in the combo, that person's T1 is opened and every tab is committed. A
        // field that did not round-trip would show up here as a modified page.
        for (int person = 0; person < persons->count(); ++person) {
            persons->setCurrentIndex(person);
            if (FormEntry *t1 = page->returnFile()->findFormEntry(FormType::T1, 0, false))
                page->openForm(0, t1->object.get());
            commitEveryTab(page);
            QVERIFY2(!page->isModified(), qPrintable(QStringLiteral("person %1").arg(person)));
            QVERIFY(!window.isWindowModified());
        }
        // Messages are cleared just before the close, so the empty comparison after it proves that
        // closing asked nothing.
        m_messages.clear();
        window.actionCloseReturn();
        QCOMPARE(window.openReturnCount(), 0);
        QCOMPARE(m_messages.texts(), QStringList());
    }

    // Each command that changes the return marks the window modified at once.
    void changingCommandsMarkTheWindow_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("reFile");
        QTest::addColumn<bool>("becomesUnsaved");
        // Every lambda takes the window and the opened page. Because the lambdas capture nothing,
        // the same data can be stored as a QVariant.
        QTest::newRow("Add T4 slip") << Command([](MainWindow &w, Form_Return *) {
            action(w, "actionAdd_T4_slip")->trigger();
        }) << false << false;
        QTest::newRow("Add a tax note") << Command([](MainWindow &w, Form_Return *) {
            action(w, "actionAdd_a_tax_note")->trigger();
        }) << false << false;
        QTest::newRow("Add a tax form") << Command([](MainWindow &w, Form_Return *) {
            // The dialog callback is registered before the trigger, because the trigger opens the
            // dialog modally and only returns once it is closed.
            onModal([](QWidget *d) { d->findChild<QPushButton *>(QStringLiteral("btnAddT2042"))->click(); });
            action(w, "actionAdd_a_Tax_Form")->trigger();
        }) << false << false;
        QTest::newRow("Remove a slip") << Command([](MainWindow &w, Form_Return *page) {
            // Selects self's first slip in the folder view under category 1; that is the T4 added
            // by savedCouple.
            int category = 1;
            page->folderView()->selectItem(category, page->returnFile()->self()->slips().at(0)->id);
            action(w, "actionRemove_Selected_Slip")->trigger();
        }) << false << false;
        QTest::newRow("Change Tax Province") << Command([](MainWindow &w, Form_Return *) {
            onModal([](QWidget *wz) {
                wz->findChild<CT1ComboBox *>(QStringLiteral("fld_NewTaxProv"))->SetCurSelData(Province::Alberta);
                finishWizard(wz);
            });
            // the forms left behind are named first: OK goes on
            static_cast<ScriptedMessages *>(messageHandler())->scriptAnswer(MsgButton::Ok);
            action(w, "actionChange_Tax_Province")->trigger();
        }) << false << false;
        QTest::newRow("Optimize, Set T1032 and Close") << Command([](MainWindow &w, Form_Return *) {
            onModal([](QWidget *wz) {
                // The inner callback is registered from inside the outer one, so it waits for the
                // dialog the wizard opens; the wizard is finished only after Optimize is clicked
                // there.
                onModal([](QWidget *d) { d->findChild<QPushButton *>(QStringLiteral("btnOptimize"))->click(); });
                finishWizard(wz);
            });
            action(w, "actionOptimize")->trigger();
        }) << false << false;
        QTest::newRow("Un-set ReFile") << Command([](MainWindow &w, Form_Return *) {
            action(w, "actionUn_set_Return_for_ReFile")->trigger();
        }) << true << false;
        QTest::newRow("T1013 representative button") << Command([](MainWindow &, Form_Return *page) {
            // The command needs a representative ID in the configuration. It is cleared again
            // after the command, so later rows do not see it.
            TabWndApp::instance()->config().T1013RepID = QStringLiteral("RABC123");
            page->openForm(0, page->returnFile()->self()->getForm(FormType::T1013, 0, false));
            postPageEvent(page, Form_Return::EventT1013Representative);
        }) << false << false;
        QTest::newRow("business address button") << Command([](MainWindow &, Form_Return *page) {
            page->openForm(0, page->returnFile()->self()->getForm(FormType::T2125, 0, false));
            postPageEvent(page, Form_Return::EventBusinessAddress);
        }) << false << false;
        QTest::newRow("spouse address button") << Command([](MainWindow &, Form_Return *page) {
            postPageEvent(page, Form_Return::EventSpouseAddress);
        }) << false << false;
        QTest::newRow("preparer button") << Command([](MainWindow &, Form_Return *page) {
            // A business name is set for the preparer button to use; it is cleared after the row,
            // like T1013RepID.
            TabWndApp::instance()->config().BusinessName = QStringLiteral("Roy Tax Services");
            postPageEvent(page, Form_Return::EventPreparer);
        }) << false << false;
        QTest::newRow("De-Couple") << Command([](MainWindow &w, Form_Return *) {
            onModal([](QWidget *d) {
                // De-coupling gives a return without a file, which is why this is the one row
                // whose title becomes "Untitled (unsaved)".
                d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            });
            action(w, "actionDe_Couple_Return_1to2")->trigger();
        }) << false << true;
    }
    void changingCommandsMarkTheWindow()
    {
        QFETCH(Command, command);
        QFETCH(bool, reFile);
        QFETCH(bool, becomesUnsaved);
        // Each row writes its own file, named after its data tag with spaces turned into dashes;
        // for example, "Add T4 slip" gives Add-T4-slip.r24.
        const QString path = savedCouple(QStringLiteral("%1.r24").arg(QTest::currentDataTag()).replace(' ', '-'), reFile);
        QVERIFY(!path.isEmpty());
        MainWindow window(app());
        window.openReturnFile(path);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        // Checked before the command, so a mark set afterwards can only come from the command.
        QVERIFY(!page->isModified());
        QVERIFY(!window.isWindowModified());

        command(window, page);

        QVERIFY(page->isModified());
        QVERIFY(window.isWindowModified());
        // A command that keeps the return's file leaves the title on its path; only the de-coupled
        // return loses it.
        QCOMPARE(window.windowTitle(), becomesUnsaved ? appTitle + QStringLiteral(" - Untitled (unsaved)[*]")
                                                      : expectedTitle(path));
        // Both configuration values are cleared whichever row ran, because the application's
        // configuration outlives the window.
        TabWndApp::instance()->config().T1013RepID.clear();
        TabWndApp::instance()->config().BusinessName.clear();
        // No is the answer to the save question, so the change is discarded and the row's file on
        // disk stays as saved.
        m_messages.scriptAnswer(MsgButton::No);
        window.actionCloseReturn();
        QCOMPARE(window.openReturnCount(), 0);
    }

    // Closing a return that was never saved asks the one save question: Yes
    // saves it under the name chosen, Cancel keeps it open, No discards it.
    void closingANewReturnSavesOnYes_data()
    {
        // MsgButton values are stored as int, so they fit a plain QTest column and compare with
        // the scripted answer.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Yes") << int(MsgButton::Yes) << true << true;
        QTest::newRow("Cancel") << int(MsgButton::Cancel) << false << false;
        QTest::newRow("No") << int(MsgButton::No) << true << false;
    }
    void closingANewReturnSavesOnYes()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        // One file per answer, named with the answer's int value, so the rows cannot see each
        // other's files.
        const QString path = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("new-%1.r24").arg(answer));
        // A file left by an earlier run would make the exists check pass whatever the Yes row did.
        QFile::remove(path);
        MainWindow window(app());
        window.openReturnPage(-1, nullptr, newReturn());
        m_messages.scriptAnswer(answer);
        // Only Yes leads on to the save dialog, so only that row needs something to fill it in.
        if (answer == MsgButton::Yes)
            onModal([path](QWidget *d) {
                auto *dialog = qobject_cast<QFileDialog *>(d);
                QVERIFY(dialog);
                // the name box keeps its text while it has the focus: the name goes into it
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(path);
                else
                    dialog->selectFile(path);
                // accept is invoked by name as a slot, which closes the dialog as if the user had
                // pressed the button.
                QMetaObject::invokeMethod(dialog, "accept");
            });
        window.actionCloseReturn();
        // Exactly one message: the file dialog is not a scripted message, and no second question
        // follows the answer.
        QCOMPARE(m_messages.texts(),
                 QStringList(QStringLiteral("Do you want to save changed data to return file before closing?\n\n"
                                            "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing")));
        QCOMPARE(window.openReturnCount(), closed ? 0 : 1);
        QCOMPARE(QFileInfo::exists(path), saved);
        // Cancel leaves the return open; it is closed with No so the window is destroyed with no
        // return open.
        if (!closed) {
            m_messages.scriptAnswer(MsgButton::No);
            window.actionCloseReturn();
        }
    }

    // The save of a return without a file (de-coupled, coupled, imported)
    // proposes no existing file's name, such as the filed original's.
    void saveProposesNoExistingFile()
    {
        const QString path = savedCouple(QStringLiteral("proposal.r24"), false);
        QVERIFY(!path.isEmpty());
        MainWindow window(app());
        const QString folder = QFileInfo(path).absolutePath();
        // RetPath is pointed at the saved return's folder, so the proposed name is looked for
        // there.
        app()->config().RetPath = folder;
        window.openReturnFile(path);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        // While no file of that name exists, the first proposal is the return's base name plus
        // .r24 in RetPath.
        const QString original = folder + QLatin1Char('/') + page->returnFile()->fileBaseName() + QStringLiteral(".r24");
        const MainWindowReturnFiles files(&window, app());
        QCOMPARE(files.proposedSaveFileName(page->returnFile()), original);
        // Once a file with the first proposed name exists, the next proposal must still be in the
        // same folder and must name a file that does not exist.
        QVERIFY(QFile::copy(path, original));
        const QString proposed = files.proposedSaveFileName(page->returnFile());
        QCOMPARE(QFileInfo(proposed).absolutePath(), folder);
        QVERIFY(proposed.endsWith(QStringLiteral(".r24")));
        QVERIFY2(!QFileInfo::exists(proposed), qPrintable(proposed));
        // The copy is removed so that later tests see RetPath as it was before.
        QFile::remove(original);
        window.actionCloseReturn();
    }

    // Help | Generate Print Files, only with EnableGenPrint: Yes writes the test
    // return into the documents folder, No the type tables (none without a folder).
    void generatePrintFiles()
    {
        {
            // Scoped, so this window is destroyed before the next one is made. Without
            // EnableGenPrint the window has no such action at all.
            MainWindow plain(app());
            QVERIFY(!plain.generatePrintFilesAction());
        }
        // The flag only matters while the window is being built: it is set just for this
        // construction and turned off again before anything can fail.
        app()->config().EnableGenPrint = true;
        MainWindow window(app());
        app()->config().EnableGenPrint = false;
        QAction *generate = window.generatePrintFilesAction();
        QVERIFY(generate);
        QCOMPARE(generate->text(), QStringLiteral("Generate Print Files"));
        QMenu *help = window.findChild<QMenu *>(QStringLiteral("menuHelp"));
        // The action is added at the end of the Help menu.
        QCOMPARE(help->actions().last(), generate);

        const QString testFile =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/testprint.r24");
        QFile::remove(testFile);
        // No comes first: the question is asked and nothing is written. Yes then writes the file.
        m_messages.scriptAnswer(MsgButton::No);
        generate->trigger();
        QCOMPARE(m_messages.texts(), QStringList(QStringLiteral("Creat test data file?")));
        QVERIFY(!QFileInfo::exists(testFile));
        m_messages.scriptAnswer(MsgButton::Yes);
        generate->trigger();
        QVERIFY(QFileInfo(testFile).size() > 0);
        int code = -1;
        // The generated file must load with code 0 and hold more than ten forms for self.
        std::unique_ptr<CReturnFile> reread(CReturnFile::load(testFile, code, 1));
        QCOMPARE(code, 0);
        QVERIFY(reread->self()->forms().count() > 10);
    }
};

int main(int argc, char **argv)
{
    // Called before the application object is made, so the application starts with the test's
    // isolated home.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // Scoped, so the test object, with its message handler, is destroyed before the
        // application is deleted.
        TestMainWindowChanges tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_mainwindowchanges.moc"
