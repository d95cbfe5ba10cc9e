// The New Return wizard's pages, the return window's save and close questions and
// the commands of the menus.
#include "bqtest.h"
#include "filingdocservices.h"
#include "creturnfile.h"
#include "ct1combobox.h"
#include "datanewreturnbasic.h"
#include "dlgmsgwithlink.h"
#include "actionshowreturn.h"
#include "form_return.h"
#include "guiinput.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "returnwindowhost.h"
#include "returncommand.h"
#include "folderview.h"
#include "formentry.h"
#include "formtypes.h"
#include "serviceswitches.h"
#include "taxdata_t1new.h"
#include "newreturnbasic_formoption.h"
#include "newreturnbasic_spouse.h"
#include "newreturnbasic_tab1.h"
#include "stringlineedit.h"
#include "styledcheckbox.h"
#include "tabwndapp.h"
#include "wizardbase.h"
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <cstdio>

namespace {
// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file and an
// empty file compare the same. The tests use it to snapshot a file's bytes before a save and
// compare them afterwards.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves a page under a name given beforehand, as the main window does after its save dialog.
class SavingHost : public ReturnWindowHost
{
public:
    explicit SavingHost(const QString &name) : m_name(name) {}
    // The host has no object of its own, and every callback here does nothing except the
    // rename-and-save one.
    QObject *hostObject() override { return nullptr; }
    void setResultText(const QString &) override {}
    void addContextActions(int, QMenu *) override {}
    // Points the page at the name given to the constructor and then saves it there without asking,
    // reporting only whether the save succeeded. fileChangedBehindTheProgram relies on this: after
    // the answer No, the window's full path must equal that name.
    bool saveReturnUnderNewName(ReturnDocument *page) override
    {
        const QFileInfo info(m_name);
        page->setFileInfo(&info);
        QString written;
        return page->saveReturn(written, false).ok();
    }
    void openReturnFile(const QString &) override {}
    void importPriorYearReturn(const QString &) override {}

private:
    QString m_name;
};
} // namespace

// Shared fixture for every slot. m_messages is installed as the message handler in initTestCase
// and records or answers every message. m_dir is the return folder (RetPath) that saves and the
// slip summary write into.
class TestReturnWindow : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    // Removed with its contents when the test object is destroyed at the end of main. Data rows
    // share it, so tests delete leftover files themselves.
    QTemporaryDir m_dir;

    // Builds a one-person return through the same DataNewReturnBasic the wizard fills. Marital
    // status 5 is the value the "single" row of taxpayerPage_data uses. The last name is a
    // parameter so fileChangedBehindTheProgram can tell its two files apart.
    static std::unique_ptr<CReturnFile> newReturn(const QString &last = QStringLiteral("Smith"))
    {
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Ann");
        data.fld_LastName = CString(last);
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = 5;
        data.fld_dob = QDate(1980, 1, 1);
        auto r = std::make_unique<CReturnFile>(0);
        r->applyNewReturnData(data);
        return r;
    }
    // Full path of a file name inside the temporary return folder.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    static void setFile(Form_Return &w, const QString &p)
    {
        const QFileInfo info(p);
        w.setFileInfo(&info);
    }
    // A change the saved copy does not hold.
    static void edit(Form_Return &w) { w.returnFile()->addSlip(SlipType::T4, 0, 0); }
    // Accepts the next file dialog with the given name.
    static void answerFileDialog(const QString &name)
    {
        // Fires once, 50 ms later, when a modal file dialog is expected to be open. It types into
        // the dialog's own name field when it has one, otherwise it uses selectFile, and then
        // accepts through the meta-object. If no file dialog is active at that moment it does
        // nothing.
        QTimer::singleShot(50, [name] {
            if (auto *dlg = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                if (auto *edit = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    edit->setText(name);
                else
                    dlg->selectFile(name);
                QMetaObject::invokeMethod(dlg, "accept");
            }
        });
    }

    // How a command's return window is prepared.
    enum class Setup {
        // Only the first five setups use a one-person return. commandsRunTheirOperation treats
        // Coupled, and every value from CoupledSlipSelected on, as coupled, so a new coupled setup
        // must go after CoupledSlipSelected.
        Single,
        SlipSelected,
        ReFileMarked,
        EfileOff,
        Coupled,
        CoupledSlipSelected,
        CoupledSharedSlipSelected,
        CoupledFormSelected,
        CoupledSharedFormSelected,
    };
    // A coupled Ontario return of two spouses. Status 0 is the value the "married" row of
    // taxpayerPage_data uses, so the return has a spouse for the share and de-couple commands.
    static std::unique_ptr<CReturnFile> coupledReturn()
    {
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Ann");
        data.fld_LastName = CString("Roy");
        data.fld_TaxPronv = Province::Ontario;
        data.fld_MaritalStatus = 0;
        data.fld_dob = QDate(1970, 1, 1);
        data.fld_FirstNameSpouse = CString("Ben");
        data.fld_LastNameSpouse = CString("Roy");
        data.fld_dobSpouse = QDate(1972, 1, 1);
        data.fld_Coupled = true;
        data.fld_TaxPronvSpouse = Province::Ontario;
        auto r = std::make_unique<CReturnFile>(0);
        r->applyNewReturnData(data);
        return r;
    }
    // A T5 slip (category 1) or a T776 form (category 0) of self, shared with
    // the spouse when asked, and selected in the tree; its object.
    static CTaxData_Form *selectNew(Form_Return &w, int category, bool shared)
    {
        CReturnFile *r = w.returnFile();
        FormEntry *entry = category == 1 ? r->self()->addSlip(SlipType::T5, 0, 0)
                                         : r->addForm(FormType::T776, 0, true, 0, true);
        if (!entry)
            return nullptr;
        // Sharing follows the category: slips use the slip call and forms use the form call.
        // signOfCommand later checks both share states, whichever kind this is.
        if (shared && category == 1)
            r->shareSlipWithSpouse(entry->object.get());
        else if (shared)
            r->shareFormWithSpouse(entry->object.get());
        // The tree is rebuilt before selecting, because selectItem finds the item by category and
        // id and the new entry would otherwise not be in the tree yet.
        w.refreshTree(true, true);
        w.folderView()->selectItem(category, entry->id);
        return entry->object.get();
    }
    // Single, EfileOff and Coupled change nothing here. EfileOff is applied by the caller through
    // efileFilingAvailable. Only the selecting setups give an object; ReFileMarked sets the mark
    // and gives null because nothing is selected.
    static CTaxData_Form *prepare(Form_Return &w, Setup how)
    {
        switch (how) {
        case Setup::SlipSelected:
        case Setup::CoupledSlipSelected:
            return selectNew(w, 1, false);
        case Setup::CoupledSharedSlipSelected:
            return selectNew(w, 1, true);
        case Setup::CoupledFormSelected:
            return selectNew(w, 0, false);
        case Setup::CoupledSharedFormSelected:
            return selectNew(w, 0, true);
        case Setup::ReFileMarked:
            w.returnFile()->self()->t1()->setReFile(true);
            return nullptr;
        default:
            return nullptr;
        }
    }
    // Runs the command and tells what it did: the change it made to the
    // return (a slip or note added, the selected slip removed, the selected
    // entry shared or unshared, the ReFile mark cleared), or else the first
    // modal dialog it showed (its class and title) or the first message.
    QString signOfCommand(Form_Return &w, const ReturnCommand &command, CTaxData_Form *selected)
    {
        // slips is a reference to the live list, so the counts read after runCommand show what the
        // command did against the snapshots taken here.
        CReturnFile *r = w.returnFile();
        const EntryList<FormEntry> &slips = r->self()->slips();
        const int slipCount = slips.count();
        const int noteCount = r->self()->notes().count();
        // Both share states are checked because the selected object may be a slip or a form.
        // Example: for CoupledSharedSlipSelected this starts true, and "unshared" is reported when
        // it becomes false.
        const bool wasShared = selected && (r->isSlipShared(selected) || r->isFormShared(selected));
        const bool wasReFile = r->self()->t1()->isReFile();
        QStringList dialogs;
        // This repeating timer is what lets a command with dialogs finish. Its events are
        // processed inside each dialog's own event loop, so every 10 ms any visible modal widget
        // is recorded and dismissed.
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&dialogs] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            const QString title = modal->windowTitle();
            // Records the class name, plus ": title" unless the title is empty or the default
            // "Dialog". Example: "AddTaxFormDlg: Add a Tax Form", but just "DlgChangeFormOrder".
            dialogs << QString::fromLatin1(modal->metaObject()->className())
                    + (title.isEmpty() || title == QLatin1String("Dialog") ? QString() : QStringLiteral(": ") + title);
            // A QDialog is rejected, so the command takes its cancel path. Any other modal widget
            // is only closed.
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        cancel.start(10);
        w.runCommand(command);
        // Stopped before returning, so the lambda never runs after dialogs, which it holds by
        // reference, goes out of scope.
        cancel.stop();
        // The order of checks sets which sign wins. A change to the return outranks a dialog, and
        // a dialog outranks a message. For an added slip the new entry is read at the old count,
        // that is, the last one.
        if (slips.count() == slipCount + 1)
            return QStringLiteral("slip added, type %1").arg(slips.at(slipCount)->object->formType());
        if (slips.count() == slipCount - 1)
            return QStringLiteral("slip removed");
        if (r->self()->notes().count() == noteCount + 1)
            return QStringLiteral("note added");
        if (selected && wasShared != (r->isSlipShared(selected) || r->isFormShared(selected)))
            return wasShared ? QStringLiteral("unshared") : QStringLiteral("shared");
        if (wasReFile && !r->self()->t1()->isReFile())
            return QStringLiteral("ReFile mark cleared");
        if (!dialogs.isEmpty())
            return QStringLiteral("dialog ") + dialogs.first();
        // The handler was cleared in init, so its first text is the first message this command
        // showed.
        if (!m_messages.texts().isEmpty())
            return QStringLiteral("message ") + m_messages.texts().first();
        // An empty result means the command changed nothing observed and showed nothing.
        return QString();
    }

    // The wizard's taxpayer page on data, shown and active; null when the window never became active.
    static NewReturnBasic_tab1 *showTaxpayerPage(WizardBase &wizard, DataNewReturnBasic &data)
    {
        // The page is parented to the wizard, which owns it. The wizard must be active for clicks,
        // typing and wheel events to reach the page, so callers QVERIFY the result before using
        // it.
        auto *page = new NewReturnBasic_tab1(&data, nullptr, &wizard);
        wizard.addPage(page);
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        return QTest::qWaitForWindowActive(&wizard) ? page : nullptr;
    }

private slots:
    // Order matters. The services are installed before the application is initialized, initialize
    // must return 0, and the handler is set before any test can show a message. Pointing RetPath
    // at the temporary folder keeps all written files inside it.
    void initTestCase()
    {
        installFilingDocServices();
        QVERIFY(m_dir.isValid());
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        TabWndApp::instance()->config().RetPath = m_dir.path();
    }
    // Runs before every test and every data row, so each row starts with no recorded messages and
    // with backups off. saveWithBackup switches backups on per row.
    void init()
    {
        m_messages.clear();
        TabWndApp::instance()->config().SaveBackup = 0;
    }

    // ---- wizard pages

    void taxpayerPage_data()
    {
        // next is the id of the page the wizard goes to after this one. Statuses 0 and 1 lead to
        // page 1, and every other status, including none, leads to page 2. A last name of only
        // spaces counts as blank.
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("next");
        QTest::newRow("married") << "Smith" << int(Province::Ontario) << 0 << true << 1;
        QTest::newRow("common-law") << "Smith" << int(Province::Ontario) << 1 << true << 1;
        QTest::newRow("single") << "Smith" << int(Province::Ontario) << 5 << true << 2;
        QTest::newRow("widowed") << "Smith" << int(Province::Ontario) << 2 << true << 2;
        QTest::newRow("no status") << "Smith" << int(Province::Ontario) << -1 << true << 2;
        QTest::newRow("blank last name") << "   " << int(Province::Ontario) << 5 << false << 2;
        QTest::newRow("no province") << "Smith" << int(Province::None) << 5 << false << 2;
    }
    void taxpayerPage()
    {
        QFETCH(QString, last);
        QFETCH(int, province);
        QFETCH(int, status);
        DataNewReturnBasic data;
        data.fld_dob = QDate(1980, 1, 1);
        WizardBase wizard(nullptr, QStringLiteral("t"));
        // The page is bound to data: each widget change is written straight into the field. That
        // is why data is compared right after each widget is set.
        auto *page = new NewReturnBasic_tab1(&data, nullptr, &wizard);
        wizard.addPage(page);
        QCOMPARE(page->findChild<QDateEdit *>("fld_dob")->date(), QDate(1980, 1, 1));
        page->findChild<StringLineEdit *>("fld_FirstName")->setText("Ann");
        page->findChild<StringLineEdit *>("fld_LastName")->setText(last);
        auto *combo = page->findChild<CT1ComboBox *>("fld_TaxPronv");
        // The province list has 14 entries, Province::None included, since that row can be
        // selected.
        QCOMPARE(combo->count(), 14);
        combo->SetCurSelData(province);
        QCOMPARE(data.fld_TaxPronv.value(), province);
        auto *group = qobject_cast<QButtonGroup *>(page->boundWidget("fld_MaritalStatus"));
        QVERIFY(group);
        // The group's button ids are the status values. With -1 no button is clicked and the field
        // keeps its starting -1.
        if (status >= 0)
            group->button(status)->click();
        QCOMPARE(data.fld_MaritalStatus.value(), status);
        QTEST(page->validatePage(), "valid");
        // validatePage leaves the first name as typed.
        QCOMPARE(data.fld_FirstName.value(), CString("Ann"));
        QTEST(page->nextId(), "next");
    }

    // The date of birth on the taxpayer page: a click into it and the date
    // typed gives the date; a click on a part of it while in it types over that part.
    void dateOfBirthTyped_data()
    {
        QTest::addColumn<QString>("clickOn");   // "year", "day" or "day, again"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("digits") << "day" << "19700523" << QDate(1970, 5, 23);
        QTest::newRow("with slashes") << "year" << "1970/05/23" << QDate(1970, 5, 23);
        QTest::newRow("a one-digit month") << "day" << "1970/5/23" << QDate(1970, 5, 23);
        // The second click on the day, while the field already has focus, selects just the day.
        // Typing 23 then replaces only it, so 1980-01-01 becomes 1980-01-23.
        QTest::newRow("the day alone") << "day, again" << "23" << QDate(1980, 1, 23);
    }
    void dateOfBirthTyped()
    {
        QFETCH(QString, clickOn);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        DataNewReturnBasic data;
        data.fld_dob = QDate(1980, 1, 1);
        WizardBase wizard(nullptr, QStringLiteral("t"));
        NewReturnBasic_tab1 *page = showTaxpayerPage(wizard, data);
        QVERIFY(page);
        auto *date = page->findChild<QDateEdit *>("fld_dob");
        QLineEdit *text = date->findChild<QLineEdit *>();
        // "1980/01/01": the year at the left, the day at the right
        const QPoint year(text->fontMetrics().horizontalAdvance(QStringLiteral("19")), text->height() / 2);
        const QPoint day(text->fontMetrics().horizontalAdvance(QStringLiteral("1980/01/0")), text->height() / 2);
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, clickOn == QLatin1String("year") ? year : day);
        if (clickOn == QLatin1String("day, again"))
            QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, day);
        // Keys go to the date edit itself, which passes them to its line edit.
        QTest::keyClicks(date, typed);
        QCOMPARE(date->date(), expected);
        // The bound field follows the edit as it is typed.
        QCOMPARE(data.fld_dob.value(), expected);
    }

    // The wheel turned over a choice list or a date it is not in changes nothing.
    void wheelChangesNoAnswer()
    {
        DataNewReturnBasic data;
        data.fld_dob = QDate(1980, 1, 1);
        data.fld_TaxPronv = 9;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        NewReturnBasic_tab1 *page = showTaxpayerPage(wizard, data);
        QVERIFY(page);
        // Focus is put on the first name, so neither the date nor the province list is the focused
        // widget when the wheel turns.
        page->findChild<StringLineEdit *>("fld_FirstName")->setFocus();
        // Both directions are tried, one notch down and three up, on each widget.
        for (int notches : {-1, 3}) {
            bqtest::turnWheel(page->findChild<QDateEdit *>("fld_dob"), notches);
            bqtest::turnWheel(page->findChild<CT1ComboBox *>("fld_TaxPronv"), notches);
        }
        QCOMPARE(data.fld_dob.value(), QDate(1980, 1, 1));
        QCOMPARE(data.fld_TaxPronv.value(), 9);
    }

    void spousePage()
    {
        // The spouse province is copied from the taxpayer's (1) when the page is initialized, both
        // into the data and into the combo box.
        DataNewReturnBasic data;
        data.fld_TaxPronv = 1;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        auto *page = new NewReturnBasic_Spouse(&data, nullptr, &wizard);
        wizard.addPage(page);
        page->initializePage();
        QCOMPARE(data.fld_TaxPronvSpouse.value(), 1);
        QCOMPARE(page->findChild<CT1ComboBox *>("fld_TaxPronvSpouse")->GetCurSelData(), 1);
        page->findChild<StringLineEdit *>("fld_FirstNameSpouse")->setText("Bob");
        // A first name alone is not enough; the spouse's last name is needed as well.
        QVERIFY(!page->validatePage());
        page->findChild<StringLineEdit *>("fld_LastNameSpouse")->setText("Smith");
        QVERIFY(page->validatePage());
        page->findChild<StyledCheckBox *>("fld_Coupled")->setChecked(true);
        QVERIFY(data.fld_Coupled.value());
        // Once the return is coupled, spouse province 0 makes the page invalid again.
        page->findChild<CT1ComboBox *>("fld_TaxPronvSpouse")->SetCurSelData(0);
        QVERIFY(!page->validatePage());
    }
    void formOptionPage()
    {
        DataNewReturnBasic data;
        WizardBase wizard(nullptr, QStringLiteral("t"));
        auto *page = new NewReturnBasic_FormOption(&data, nullptr, &wizard);
        // Each of these ten option fields must have a bound widget. The name is printed when one
        // is missing.
        const QStringList names = {"fld_bSch3", "fld_bSch4", "fld_bSch6", "fld_bSch7", "fld_bSch9",
                                   "fld_bSch11", "fld_bSch15", "fld_bT776", "fld_bT2125", "fld_bT1DD"};
        for (const QString &n : names)
            QVERIFY2(page->boundWidget(n), qPrintable(n));
        page->findChild<StyledCheckBox *>("fld_bSch7")->setChecked(true);
        QVERIFY(data.fld_bSch7.value());
        QVERIFY(!data.fld_bSch4.value());
        // The page is accepted with only one option checked and the rest left at their defaults.
        QVERIFY(page->validatePage());
    }

    // ---- the return window

    void closeUnsaved()
    {
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QCOMPARE(w.returnTitle(), QStringLiteral("Untitled (unsaved)"));
        QCOMPARE(w.showAction()->text(), QStringLiteral("Return 1 - Untitled (unsaved)"));
        // The return is not modified yet, but it has never been saved, so the close question is
        // still asked.
        QVERIFY(!w.isModified());
        QString p;
        // the question of a changed saved return: Yes saves, No discards
        m_messages.scriptAnswer(MsgButton::Cancel);
        // Cancel keeps the window open, and the recorded text shows it is the same question a
        // changed return gets.
        QVERIFY(!w.confirmClose(p));
        QCOMPARE(m_messages.texts().last(),
                 QStringLiteral("Do you want to save changed data to return file before closing?\n\n"
                                "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing"));
        // Yes with nobody to ask for a file name saves nothing: the window stays
        m_messages.scriptAnswer(MsgButton::Yes);
        // With no host (the third argument is null) there is no way to get a name, so Yes saves
        // nothing and the window stays open.
        QVERIFY(!w.confirmClose(p));
        m_messages.scriptAnswer(MsgButton::No);
        // No discards the never-saved return and lets the window close.
        QVERIFY(w.confirmClose(p));
    }
    void saveWithBackup_data()
    {
        // The backup name puts "_backup" before the first dot and keeps the rest, or appends it
        // when there is no dot. Example: a.b.r24 gives a_backup.b.r24, and Smith gives
        // Smith_backup.
        QTest::addColumn<bool>("backupOn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("backupName");
        QTest::newRow("SaveBackup on") << true << "a.b.r24" << "a_backup.b.r24";
        QTest::newRow("SaveBackup off") << false << "a.b.r24" << "a_backup.b.r24";
        QTest::newRow("name without suffix") << true << "Smith" << "Smith_backup";
    }
    void saveWithBackup()
    {
        QFETCH(bool, backupOn);
        QFETCH(QString, name);
        QFETCH(QString, backupName);
        TabWndApp::instance()->config().SaveBackup = backupOn ? 1 : 0;
        const QString file = path(name);
        const QString backup = path(backupName);
        // Leftovers from earlier rows are removed, because all rows share one folder and the first
        // save must find no file.
        QFile::remove(file);
        QFile::remove(backup);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        setFile(w, file);
        QString written;
        QVERIFY(w.saveReturn(written, true).ok());
        // Canonical paths are compared, so a differently spelled or symlinked path to the same
        // file still matches.
        QCOMPARE(QFileInfo(written).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
        QVERIFY(QFile::exists(file));
        QVERIFY(!QFile::exists(backup));   // the first save of a new file has nothing to back up
        edit(w);
        QVERIFY(w.isModified());
        // The second save overwrites an existing file, so a backup appears only when SaveBackup is
        // on, and the save clears the modified state.
        QVERIFY(w.saveReturn(written, true).ok());
        QVERIFY(!w.isModified());
        QCOMPARE(QFile::exists(backup), backupOn);
        // Example: for a.b.r24 the pattern is "a_backup*". Counting matches proves exactly one
        // backup was written, not one per save.
        const QString backups = name.section(QLatin1Char('.'), 0, 0) + QStringLiteral("_backup*");
        QCOMPARE(QDir(m_dir.path()).entryList({backups}).size(), backupOn ? 1 : 0);
        int code = -1;
        // Reloading proves the edit reached the disk: the new return had no slips, and edit added
        // one T4.
        std::unique_ptr<CReturnFile> reread(CReturnFile::load(file, code));
        QCOMPARE(code, 0);
        QCOMPARE(reread->self()->slips().count(), 1);
    }
    void closeModified_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("mayClose");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(MsgButton::Cancel) << false << false;
        QTest::newRow("no") << int(MsgButton::No) << true << false;
        QTest::newRow("yes") << int(MsgButton::Yes) << true << true;
    }
    void closeModified()
    {
        QFETCH(int, answer);
        const QString file = path(QStringLiteral("close.r24"));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        setFile(w, file);
        // Saving first gives the window a file and an unmodified state, so the first close check
        // needs no question.
        QVERIFY(w.save(false).ok());
        QString p;
        QVERIFY(w.confirmClose(p));      // saved and unchanged: no question
        QVERIFY(m_messages.shown().isEmpty());
        edit(w);
        m_messages.scriptAnswer(answer);
        QTEST(w.confirmClose(p), "mayClose");
        // Exactly one message means the answer produced no second message, even for Yes.
        QCOMPARE(m_messages.shown().size(), 1);
        QFETCH(bool, saved);
        // Only Yes, which saves, clears the modified state. No lets the window close but keeps the
        // changes unsaved.
        QCOMPARE(w.isModified(), !saved);
    }
    // The open file is replaced behind the program's back (another return copied
    // over it in place, moved over it, or only touched): saving asks first. Yes
    // replaces it, No saves under the name the host asks for and leaves it, Cancel
    // leaves it and saves nothing. The other program's bytes survive every answer
    // but Yes.
    void fileChangedBehindTheProgram_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("answer");
        QTest::newRow("copied over: Cancel") << "copy" << int(MsgButton::Cancel);
        QTest::newRow("copied over: Yes") << "copy" << int(MsgButton::Yes);
        QTest::newRow("copied over: No, another name") << "copy" << int(MsgButton::No);
        QTest::newRow("moved over: Cancel") << "move" << int(MsgButton::Cancel);
        QTest::newRow("touched: Cancel") << "touch" << int(MsgButton::Cancel);
    }
    void fileChangedBehindTheProgram()
    {
        QFETCH(QString, change);
        QFETCH(int, answer);
        const QString file = path(QStringLiteral("client.r24"));
        const QString other = path(QStringLiteral("another.r24"));
        const QString renamed = path(QStringLiteral("client-mine.r24"));
        // Files from an earlier row would change what is on disk, so all three are removed first.
        for (const QString &p : {file, other, renamed})
            QFile::remove(p);
        {
            std::unique_ptr<CReturnFile> client(newReturn(QStringLiteral("Client")));
            QCOMPARE(client->save(file, 1), 0);
            std::unique_ptr<CReturnFile> another(newReturn(QStringLiteral("Another")));
            another->addSlip(SlipType::T4, 0, 0);
            another->addSlip(SlipType::T4, 0, 0);
            QCOMPARE(another->save(other, 1), 0);
        }
        int code = -1;
        const QFileInfo info(file);
        SavingHost host(renamed);
        // Opens the window on the loaded file, with a host that saves under client-mine.r24 when
        // the window asks for a new name.
        Form_Return w(&info, std::unique_ptr<CReturnFile>(CReturnFile::load(file, code)), &host, nullptr, 1, -1, 12);
        QCOMPARE(code, 0);
        edit(w);
        QString p;
        // unchanged on disk: saved without a question, and again after that save
        QVERIFY(w.saveReturn(p, false).ok());
        edit(w);
        QVERIFY(w.saveReturn(p, false).ok());
        QVERIFY(m_messages.shown().isEmpty());

        // The other return's bytes are read before a move can take its file away.
        const QByteArray others = readBytes(other);
        if (change == QLatin1String("copy")) {
            // Copy: the same file is truncated and rewritten in place with the other return's
            // bytes.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(f.write(others), others.size());
        } else if (change == QLatin1String("move")) {
            // Move: rename puts the other file over the client's name, replacing the directory
            // entry rather than the contents.
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()) == 0);
        } else {
            // same bytes, a later time: another program wrote it again
            const timespec times[2] = {{0, UTIME_NOW}, {1700000000, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
        }
        // Snapshot of what the other program left. After No or Cancel the file must still hold
        // exactly these bytes.
        const QByteArray onDisk = readBytes(file);
        // The third edit brings the window's return to three T4 slips, which is the count checked
        // after Yes and No.
        edit(w);
        m_messages.scriptAnswer(answer);
        const ReturnFileResult status = w.saveReturn(p, false);
        // A single message is shown, and it names the file with native separators.
        QCOMPARE(m_messages.shown().size(), 1);
        QVERIFY(m_messages.texts().first().startsWith(
            QStringLiteral("The return file %1 was changed by another program").arg(QDir::toNativeSeparators(file))));
        // Yes overwrites the file with the window's return, so it reloads with three slips.
        if (answer == MsgButton::Yes) {
            QVERIFY(status.ok());
            std::unique_ptr<CReturnFile> mine(CReturnFile::load(file, code));
            QCOMPARE(mine->self()->slips().count(), 3);
            return;
        }
        QCOMPARE(readBytes(file), onDisk);
        if (answer == MsgButton::No) {
            QVERIFY(status.ok());
            // No goes through SavingHost: the window now points at client-mine.r24, which holds
            // the three slips, and the return is no longer modified.
            QCOMPARE(w.fullPath(), renamed);
            std::unique_ptr<CReturnFile> mine(CReturnFile::load(renamed, code));
            QCOMPARE(mine->self()->slips().count(), 3);
            QVERIFY(!w.isModified());
        } else {
            // Cancel gives kSaveDeclined, keeps the changes unsaved and writes nothing under the
            // new name.
            QCOMPARE(status.number(), int(Form_Return::kSaveDeclined));
            QVERIFY(w.isModified());
            QVERIFY(!QFile::exists(renamed));
        }
    }
    void failedSaveKeepsModified()
    {
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // The folder does not exist, so the write must fail.
        const QString file = path(QStringLiteral("missing/folder/x.r24"));
        setFile(w, file);
        edit(w);
        QString p;
        // A failed save records an error text and leaves the return modified.
        QVERIFY(!w.saveReturn(p, true).ok());
        QVERIFY(!w.lastSaveError().isEmpty());
        QVERIFY(w.isModified());
        // Yes on the close question with a failing save keeps the window open.
        m_messages.scriptAnswer(MsgButton::Yes);
        QVERIFY(!w.confirmClose(p));
        // The failure message names the file that could not be written.
        QVERIFY(m_messages.texts().last().contains(QDir::toNativeSeparators(file)));
    }
    // The slip summary is written whole and private, and linked; a failed write is
    // told, and no link is offered to a page that was never written.
    void slipSummaryWrite()
    {
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QString title, link;
        // A zero-delay shot runs once the event loop first turns, which happens inside the
        // dialog's own loop. It reads the dialog's title and link, then accepts it. If the active
        // modal widget is not that dialog, it leaves the strings empty.
        QTimer::singleShot(0, [&title, &link] {
            auto *dlg = qobject_cast<DlgMsgWithLink *>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            title = dlg->windowTitle();
            link = dlg->link();
            dlg->accept();
        });
        QCOMPARE(w.showSlipSummary(), 0);
        const QStringList pages = QDir(m_dir.path()).entryList({QStringLiteral("*_SlipSummary.html")}, QDir::Files);
        QCOMPARE(pages.size(), 1);
        const QString page = m_dir.filePath(pages.first());
        // The page must carry neither the group nor the other read permission.
        QCOMPARE(QFile::permissions(page) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(title, QStringLiteral("Tax Slips Summary"));   // the message with a link, not an information box
        // The link is a file URL that leads to the written page.
        QCOMPARE(QUrl(link).toLocalFile(), page);

        m_messages.clear();
        // Pointing RetPath at a missing folder makes the write fail. It is restored before any
        // comparison, so a failing QCOMPARE, which returns at once, cannot leave later tests
        // writing to the missing folder.
        TabWndApp::instance()->config().RetPath = m_dir.filePath(QStringLiteral("missing/folder"));
        QCOMPARE(w.showSlipSummary(), -1);
        TabWndApp::instance()->config().RetPath = m_dir.path();
        QCOMPARE(m_messages.shown().size(), 1);   // the failure alone: no link to a page never written
        QVERIFY(!m_messages.texts().last().contains(QStringLiteral("<a href=")));
    }

    // ---- the commands of the menus

    // Each command of the menus runs its own operation on the return window:
    // seen by what it changes, or else by the first dialog or message it shows
    // (every question refused, every dialog cancelled).
    void commandsRunTheirOperation_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("sign");
        // Each row's name is a command name. The test looks the command up by this data tag, so a
        // name must match a ReturnCommand exactly.
        auto row = [](const char *name, Setup setup, const QString &sign) {
            QTest::newRow(name) << int(setup) << sign;
        };
        // Each add-slip command paired with the slip type it must add. The expected sign carries
        // the type's number, which is compared with formType of the new slip.
        const std::pair<const char *, SlipType::Type> slips[] = {
            {"actionAdd_PRPP_slip", SlipType::PRPP},
            {"actionAdd_RC62_slip", SlipType::RC62},
            {"actionAdd_RC210_slip", SlipType::RC210},
            {"actionAdd_Manitoba_shelter_benefit_slip", SlipType::MBRentAssist},
            {"actionAdd_T3_slip", SlipType::T3},
            {"actionAdd_T4_slip", SlipType::T4},
            {"actionAdd_T4A_slip", SlipType::T4A},
            {"actionAdd_T4A_OAS_slip", SlipType::T4AOAS},
            {"actionAdd_T4A_P_slip", SlipType::T4AP},
            {"actionAdd_T4A_RCA_slip", SlipType::T4A_RCA},
            {"actionAdd_T4E_slip", SlipType::T4E},
            {"actionAdd_T4FHSA_slip", SlipType::T4FHSA},
            {"actionAdd_T4PS_slip", SlipType::T4PS},
            {"actionAdd_T4RIF_slip", SlipType::T4RIF},
            {"actionAdd_T4RSP_slip", SlipType::T4RSP},
            {"actionAdd_T5_slip", SlipType::T5},
            {"actionAdd_T1204_slip", SlipType::T1204},
            {"actionAdd_T2202_slip", SlipType::T2202},
            {"actionAdd_T5003_slip", SlipType::T5003},
            {"actionAdd_T5006_slip", SlipType::T5006},
            {"actionAdd_T5007", SlipType::T5007},
            {"actionAdd_T5013_slip", SlipType::T5013},
            {"actionAdd_NR4_slip", SlipType::NR4},
        };
        for (const auto &slip : slips)
            row(slip.first, Setup::Single, QStringLiteral("slip added, type %1").arg(slip.second));
        row("actionAdd_a_tax_note", Setup::Single, QStringLiteral("note added"));
        // both remove commands remove what the tree has selected
        row("actionRemove_Selected_Slip", Setup::SlipSelected, QStringLiteral("slip removed"));
        row("actionRemove_Selected_Form_Schedule", Setup::SlipSelected, QStringLiteral("slip removed"));
        row("actionShare_slip_with_spouse", Setup::CoupledSlipSelected, QStringLiteral("shared"));
        row("actionUn_share_slip_with_spouse", Setup::CoupledSharedSlipSelected, QStringLiteral("unshared"));
        row("actionShare_Form_to_Spouse", Setup::CoupledFormSelected, QStringLiteral("shared"));
        row("actionUn_share_form_with_spouse", Setup::CoupledSharedFormSelected, QStringLiteral("unshared"));
        row("actionUn_set_Return_for_ReFile", Setup::ReFileMarked, QStringLiteral("ReFile mark cleared"));
        // Commands that open a dialog are seen by the dialog's class and, when it has one, its own
        // title.
        row("actionAdd_a_Tax_Form", Setup::Single, QStringLiteral("dialog AddTaxFormDlg: Add a Tax Form"));
        row("actionArrange_Order_of_Tax_Forms", Setup::Single, QStringLiteral("dialog DlgChangeFormOrder"));
        row("actionTax_Planning", Setup::Single, QStringLiteral("dialog DlgTaxPlanning: Tax Planning"));
        row("actionChange_Tax_Province", Setup::Single, QStringLiteral("dialog WizardBase: Change Tax Province"));
        row("actionDe_Couple_Return_1to2", Setup::Coupled,
            QStringLiteral("dialog DlgDeCoupleReturn: De-Couple Tax Return"));
        row("actionSet_Return_for_ReFile", Setup::Single, QStringLiteral("dialog DlgFilingTerm: ReFile Restrictions"));
        row("actionSlip_summary", Setup::Single, QStringLiteral("dialog DlgMsgWithLink: Tax Slips Summary"));
        // errors shown without a question first
        row("actionValidate_Return", Setup::Single, QStringLiteral("dialog DlgValidationMsgs: Validation Result"));
        // E-filing is switched off for this row, so the command shows its link message instead of
        // filing.
        row("actionInternetFiling", Setup::EfileOff,
            QStringLiteral("dialog DlgMsgWithLink: Brackenquill pre-certified version"));
        row("actionGenerate_Print_pdf_Files", Setup::Single,
            QStringLiteral("message This return contains validation errors. Do you want to view the validation "
                           "errors?"));
        row("actionOptimize", Setup::Single,
            QStringLiteral("message Right now, optimize function is only targeted coupled tax return for "
                           "married/common-law tax returns."));
        row("actionSubmit_E_Auth_former_T1013", Setup::Single,
            QStringLiteral("message Please add E-Auth (T1013) form into tax return first!"));
        row("actionSubmit_PAD_Pre_authorized_Debit", Setup::Single,
            QStringLiteral("message Make sure that you completed form T185 in the return."));
        row("actionFile_T1135_Online", Setup::Single,
            QStringLiteral("message Please add form T1135 into tax return first!"));
        row("actionSend_T183_for_E_Signature", Setup::Single,
            QStringLiteral("message Please save tax return to a tax return file first by menu Start | Save or Start "
                           "| Save As."));
        row("actionSend_E_Auth_for_E_Signature", Setup::Single,
            QStringLiteral("message Form[T1013] is not in the tax return."));
    }
    void commandsRunTheirOperation()
    {
        QFETCH(int, setup);
        QFETCH(QString, sign);
        // Every command is scanned and the last one whose name equals the data tag is kept. With
        // no match the test fails at the QVERIFY.
        const ReturnCommand *command = nullptr;
        for (const ReturnCommand &c : returnCommands())
            if (QLatin1String(c.name) == QLatin1String(QTest::currentDataTag()))
                command = &c;
        QVERIFY(command);
        // Every question is answered with a refusal, so commands that ask first stop after their
        // first message.
        m_messages.setRefuseByDefault(true);
        const Setup how = Setup(setup);
        // A coupled return is used for Coupled and for every setup from CoupledSlipSelected on.
        const bool coupled = how == Setup::Coupled || how >= Setup::CoupledSlipSelected;
        Form_Return w(nullptr, coupled ? coupledReturn() : newReturn(), nullptr, nullptr, 1, -1, 12);
        CTaxData_Form *selected = prepare(w, how);
        // Global switch read by the e-filing command. It is restored right after the command runs.
        efileFilingAvailable = how != Setup::EfileOff;
        QString seen = signOfCommand(w, *command, selected);
        // Both switches are put back before the comparison, because a failing QCOMPARE returns at
        // once and would otherwise leave them set for the next row.
        efileFilingAvailable = true;
        m_messages.setRefuseByDefault(false);
        QCOMPARE(seen, sign);
    }
};

int main(int argc, char **argv)
{
    // Called before the application object is created.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestReturnWindow tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_returnwindow.moc"
