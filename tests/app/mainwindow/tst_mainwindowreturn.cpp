// The main window with the real return window and return-file commands.
#include "bqtest.h"
#include "filingdocservices.h"
#include "creturnfile.h"
#include "datanewreturnbasic.h"
#include "individualtaxdata.h"
#include "ct1appconfig.h"
#include "ctaxdata_form.h"
#include "formentry.h"
#include "form_return.h"
#include "mainwindow.h"
#include "messages.h"
#include "tabwndapp.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include "returnfileentriesmodel.h"
#include <QStackedWidget>
#include "mydatastream.h"
#include <memory>
#include <sys/stat.h>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "recoverycopy.h"
#include "formtypes.h"
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The exact text of the save question that closing or quitting shows for a return with unsaved
// work; it is compared word for word.
const QString kSaveQuestion = QStringLiteral("Do you want to save changed data to return file before closing?\n\n"
                                             "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing");
// Warnings collected while collectWarnings is installed; openCloseAndQuit searches them
// afterwards.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;
// Records warnings and passes every message on to the handler that was installed before.
// g_previous must be set before this handler is installed, because it is called unconditionally.
void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg)
        g_warnings << msg;
    g_previous(type, context, msg);
}

// Builds a single return with province code 9 and marital status 4, recalculated but not saved.
// The S.I.N. is empty unless one is given.
std::unique_ptr<CReturnFile> newReturn(const char *first, const char *last, const char *sin = "")
{
    DataNewReturnBasic data;
    data.fld_FirstName = CString(first);
    data.fld_LastName = CString(last);
    data.fld_sin = CString(sin);
    data.fld_TaxPronv = 9;
    data.fld_MaritalStatus = 4;
    auto file = std::make_unique<CReturnFile>();
    file->applyNewReturnData(data);
    file->recalculate(0, nullptr);
    return file;
}
// Saves a new return under name in the isolated home; the last name is always "Tester". An empty
// result means the save failed.
QString savedReturn(const QString &name, const char *first, const char *sin = "")
{
    const QString path = QDir(bqtest::isolatedHome().path()).filePath(name);
    std::unique_ptr<CReturnFile> file(newReturn(first, "Tester", sin));
    return file->save(path, 1) == 0 ? path : QString();
}

// Self's block holds its entry counter and then its province (Ontario here), both
// 32-bit little-endian; an unusual counter finds them in the saved bytes.
constexpr qint32 kMarkCounter = 0x31A7C0DE;
// Saving with an entry counter no real return would have lets withProvince find self's block among
// the saved bytes. It returns an empty array if the save or the read-back fails.
QByteArray savedReturnWithCounter(const QString &name)
{
    const QString path = QDir(bqtest::isolatedHome().path()).filePath(name);
    std::unique_ptr<CReturnFile> file(newReturn("Kim", "Tester"));
    file->self()->setEntryIdCounter(kMarkCounter);
    if (file->save(path, 1) != 0)
        return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// Searches for the 8 bytes "counter, then 9" and overwrites only the 4 bytes after the counter.
// For example, with province 14 the bytes at at+4 to at+7 become 14 and the counter stays as it
// was. If the pattern is not found, it returns an empty array.
QByteArray withProvince(QByteArray bytes, qint32 province)
{
    QByteArray counterThenOntario;
    MyDataStream ar(&counterThenOntario, true);
    ar << kMarkCounter << qint32(9);
    const int at = bytes.indexOf(counterThenOntario);
    if (at < 0)
        return QByteArray();
    QByteArray replaced;
    MyDataStream out(&replaced, true);
    out << province;
    bytes.replace(at + 4, 4, replaced);
    return bytes;
}

// True only when the file could be truncated and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// An empty array stands both for an empty file and for one that could not be opened.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reloads the start page's list with no filter and looks for an exact path match.
bool listed(const QString &path)
{
    ReturnFileEntriesModel *list = TabWndApp::instance()->reloadReturnList(QString());
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->pathAt(r) == path)
            return true;
    return false;
}


// Dated seconds before now, its link not followed: a file last written that long ago.
bool makeOlder(const QString &path, int seconds)
{
    // Sets both the access and modification times to now minus seconds. AT_SYMLINK_NOFOLLOW
    // changes the times of a symbolic link itself and not those of its target.
    const timespec then{::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Reads the City field of the first T1. The result is empty when the return has no T1 or the T1
// has no object.
QString cityOf(CReturnFile &file)
{
    FormEntry *t1 = file.findFormEntry(FormType::T1, 0, false);
    return t1 && t1->object ? t1->object->valueByKey(QStringLiteral("City")) : QString();
}

// Another program writes the return at path anew, with this city.
bool rewriteWithCity(const QString &path, const QString &city)
{
    // Each step runs only if the one before succeeded; a load error, a missing T1 or a refused
    // value all give false. The save gives the file a newer modification time than the one a
    // window saw when it opened the file.
    int code = -1;
    std::unique_ptr<CReturnFile> file(CReturnFile::load(path, code));
    FormEntry *t1 = file && code == 0 ? file->findFormEntry(FormType::T1, 0, false) : nullptr;
    return t1 && t1->object->setValueByKey(QStringLiteral("City"), city) && file->save(path, 1) == 0;
}

// The return at path with two T4 slips more, written as its recovery copy; the
// return itself dated an hour back (saved before the copy was written).
bool writeEditedCopy(const QString &path)
{
    // The copy must be newer than the return to be offered, so the return is dated an hour back
    // after the copy is saved. The && chain stops at the first failing step.
    int code = -1;
    std::unique_ptr<CReturnFile> edited(CReturnFile::load(path, code));
    return code == 0 && edited->addSlip(SlipType::T4, 0, 0) && edited->addSlip(SlipType::T4, 0, 0)
        && edited->save(path + QStringLiteral(".recovered"), 1) == 0 && makeOlder(path, 3600);
}

// Counts all of self's slips, which in these tests are only the T4s added. It returns -1 when the
// file cannot be read, so a missing file is not mistaken for a return with no slips.
int t4SlipsIn(const QString &path)
{
    int code = -1;
    std::unique_ptr<CReturnFile> file(CReturnFile::load(path, code));
    return file && code == 0 ? file->self()->slips().count() : -1;
}

QString returnsFolder()
{
    return QString(TabWndApp::instance()->config().RetPath);
}

// The exact message shown when a copy is set aside. Both paths use native separators, and the
// aside name is given in full.
QString setAsideText(const QString &path, const QString &reason, const QString &aside)
{
    return QStringLiteral("The recovery copy %1 was not offered as unsaved changes of the return %2: %3.\n\n"
                          "It was set aside as %4 and was not opened.")
        .arg(QDir::toNativeSeparators(path + QStringLiteral(".recovered")), QDir::toNativeSeparators(path), reason,
             QDir::toNativeSeparators(aside));
}

// A return of these persons, each {first name, last name, S.I.N.}; a spouse
// makes it a coupled return (none: single), in Ontario.
std::unique_ptr<CReturnFile> returnOf(const QStringList &self, const QStringList &spouse)
{
    // QStringList::value gives an empty string for a missing entry, so a list of two names gives
    // an empty S.I.N. An empty spouse list keeps the return single.
    DataNewReturnBasic data;
    data.fld_FirstName = CString(self.value(0));
    data.fld_LastName = CString(self.value(1));
    data.fld_sin = CString(self.value(2));
    data.fld_TaxPronv = 9;
    data.fld_MaritalStatus = 4;
    if (!spouse.isEmpty()) {
        data.fld_MaritalStatus = 0;
        data.fld_Coupled = true;
        data.fld_FirstNameSpouse = CString(spouse.value(0));
        data.fld_LastNameSpouse = CString(spouse.value(1));
        data.fld_sinSpouse = CString(spouse.value(2));
        data.fld_TaxPronvSpouse = 9;
    }
    auto file = std::make_unique<CReturnFile>();
    file->applyNewReturnData(data);
    file->recalculate(0, nullptr);
    return file;
}

// Last written at this local time, its link not followed.
bool writtenAt(const QString &path, const QDateTime &when)
{
    // The local time is turned into seconds since the epoch and set as both the access and the
    // modification time, without following a link.
    const timespec then{time_t(when.toSecsSinceEpoch()), 0};
    const timespec times[2] = {then, then};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// The exact offer question; written is the copy's time as the program formats it.
QString offerText(const QString &path, const QString &names, const QString &written)
{
    return QStringLiteral("The return file %1 of %2 had changes that were not saved when the program was ended. They "
                          "were kept in the recovery copy %3, written on %4.\n\n'Yes' to open the return with the "
                          "recovered changes (save it to keep them), 'No' to open the return as it was last saved and "
                          "delete the recovery copy, or 'Cancel' to open nothing.")
        .arg(QDir::toNativeSeparators(path), names, QDir::toNativeSeparators(path + QStringLiteral(".recovered")),
             written);
}
} // namespace

class TestMainWindowReturn : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    TabWndApp *app() const { return TabWndApp::instance(); }

private slots:
    void initTestCase()
    {
        installFilingDocServices();
        setMessageHandler(&m_messages);
        QCOMPARE(app()->initialize(), 0);
    }

    void openCloseAndQuit()
    {
        // Only the window's construction runs under the collecting handler, so that warnings from
        // Qt's automatic slot connection made during setup can be searched for afterwards.
        g_previous = qInstallMessageHandler(collectWarnings);
        MainWindow *window = createMainWindow();
        qInstallMessageHandler(g_previous);
        QVERIFY2(g_warnings.filter(QStringLiteral("connectSlotsByName")).isEmpty(), qPrintable(g_warnings.join('\n')));
        // Registered as the application's main window, so the application's commands reach this
        // window.
        app()->setMainWindow(window);

        window->openReturnPage(-1, nullptr, newReturn("Ann", "Smith"));
        Form_Return *page = qobject_cast<Form_Return *>(window->currentDocument());
        QVERIFY(page);
        QCOMPARE(window->windowTitle(), appTitle + QStringLiteral(" - Untitled (unsaved)[*]"));
        // The status label shows the return's first summary line as soon as the page opens.
        QCOMPARE(window->resultLabel()->text(), page->returnFile()->resultSummaryLine(0));
        QVERIFY(!window->resultLabel()->text().isEmpty());
        QVERIFY(window->findChild<QAction *>(QStringLiteral("actionSave_Return"))->isEnabled());
        // The show action belongs to the window and is listed in the Windows menu; it is taken off
        // that menu when the return closes.
        QCOMPARE(page->showAction()->parent(), window);
        const QMenu *windows = window->findChild<QMenu *>(QStringLiteral("menuWindows"));
        QVERIFY(windows->actions().contains(page->showAction()));
        // Switching to the welcome page and back through the show action checks that the page
        // stays open while it is hidden.
        window->actionShowWelcome();
        QCOMPARE(qobject_cast<Form_Return *>(window->currentDocument()), nullptr);
        page->showAction()->trigger(); // made by the return window's library
        QCOMPARE(qobject_cast<Form_Return *>(window->currentDocument()), page);

        // Quit asks about the return that was never saved; Cancel keeps the window, No discards.
        window->show();
        // Cancel stops the quit: the window stays visible and the return stays open after exactly
        // one question.
        m_messages.scriptAnswer(MsgButton::Cancel);
        window->findChild<QAction *>(QStringLiteral("actionQuit"))->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(window->openReturnCount(), 1);
        QCOMPARE(m_messages.texts(), QStringList{kSaveQuestion});
        // With No, the work is discarded, the window hides and the return's traces leave the menu
        // and the status label.
        m_messages.scriptAnswer(MsgButton::No);
        window->findChild<QAction *>(QStringLiteral("actionQuit"))->trigger();
        QVERIFY(!window->isVisible());
        QCOMPARE(window->openReturnCount(), 0);
        QVERIFY(!windows->actions().contains(page->showAction()));
        QVERIFY(window->resultLabel()->text().isEmpty());
        // The application's main window is cleared before the window is deleted, so the
        // application never refers to a deleted window.
        app()->setMainWindow<QWidget>(nullptr);
        delete window;
    }

    // A new return is saved, closed, found on the start page's list and opened
    // again from it, with its summary line shown.
    void saveCloseAndReopenFromStartPage()
    {
        m_messages.clear();
        MainWindow *window = createMainWindow();
        app()->setMainWindow(window);
        window->openReturnPage(-1, nullptr, newReturn("Bea", "Tremblay"));
        Form_Return *page = qobject_cast<Form_Return *>(window->currentDocument());
        QVERIFY(page);
        const QString path = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("bea.r24"));
        const QFileInfo info(path);
        // Giving the page a file path lets saveReturn write there without asking for a name.
        page->setFileInfo(&info);
        QString saved;
        // The saved return is no longer modified, and its summary is remembered so it can be
        // compared after reopening.
        QVERIFY(page->saveReturn(saved, false).ok());
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!page->isModified());
        const QString summary = window->resultLabel()->text();
        QVERIFY(!summary.isEmpty());
        window->actionCloseReturn();
        QCOMPARE(window->openReturnCount(), 0);
        QVERIFY(window->resultLabel()->text().isEmpty());

        // QFileInfo comparison lets the list's path match even if it is written differently from
        // the one saved.
        ReturnFileEntriesModel *list = app()->reloadReturnList(QString());
        int row = -1;
        for (int r = 0; r < list->rowCount(); ++r)
            if (QFileInfo(list->pathAt(r)) == info)
                row = r;
        QVERIFY2(row >= 0, "the saved return is on the start page's list");
        window->openReturnFile(list->pathAt(row));
        QCOMPARE(window->openReturnCount(), 1);
        QVERIFY(qobject_cast<Form_Return *>(window->currentDocument()));
        QVERIFY(!qobject_cast<Form_Return *>(window->currentDocument())->isModified());
        QCOMPARE(window->resultLabel()->text(), summary);
        // Yes is scripted in case closing asks anything; the reopened page was checked as
        // unmodified.
        m_messages.scriptAnswer(MsgButton::Yes);
        window->actionCloseReturn();
        app()->setMainWindow<QWidget>(nullptr);
        delete window;
    }

    // A file that is not opened: one message, headed by what failed, naming the file and the reason.
    void openFailureIsOneMessage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("reason");
        // Every row except the province row expects the same headline; only the reason after the
        // file's name changes.
        const QString failed = QStringLiteral("Open return file failed!");
        QTest::newRow("truncated") << "truncated" << failed << "the file is damaged";
        QTest::newRow("a text file renamed .r24") << "text" << failed << "it is not a return file";
        QTest::newRow("a later version") << "later" << failed << "it was prepared by a later version of Brackenquill";
        QTest::newRow("password refused") << "password" << failed << "the password was refused";
        QTest::newRow("a FIFO") << "fifo" << failed << "it is not a regular file";
        QTest::newRow("missing, not listed") << "missing" << failed
                                             << "the file is missing (it was moved, renamed or deleted)";
        // reading result 119
        QTest::newRow("province out of range") << "province" << "The return file is not meant for this version of software!"
                                               << "it is not meant for this version of the program";
    }
    // Each row starts from a good saved return and damages a copy of it, so a file that fails to
    // open differs from a good one only in the damage done.
    void openFailureIsOneMessage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, headline);
        QFETCH(QString, reason);
        m_messages.clear();
        MainWindow window(app());
        const QString good = savedReturn(QStringLiteral("good-%1.r24").arg(kind), "Gil");
        QVERIFY(!good.isEmpty());
        QByteArray bytes;
        {
            QFile f(good);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytes = f.readAll();
        }
        const QString path = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("bad-%1.r24").arg(kind));
        if (kind == QLatin1String("truncated")) {
            // Only the first third of the bytes is kept, so reading stops partway through.
            writeBytes(path, bytes.left(bytes.size() / 3));
        } else if (kind == QLatin1String("text")) {
            writeBytes(path, "Dear client,\nyour return is attached.\n");
        } else if (kind == QLatin1String("later")) {
            QByteArray later;
            MyDataStream ar(&later, true);
            // The first four bytes are replaced with 70000, which the row expects to be read as a
            // later version.
            ar << qint32(70000);
            writeBytes(path, later + bytes.mid(4));
        } else if (kind == QLatin1String("password")) {
            // The return is kept under a password and a different one is scripted, so the password
            // check refuses it.
            std::unique_ptr<CReturnFile> locked(newReturn("Hal", "Tester"));
            locked->self()->setPassword(QStringLiteral("Pw-1"));
            QCOMPARE(locked->save(path, 1), 0);
            m_messages.scriptInput(QStringLiteral("wrong"));
        } else if (kind == QLatin1String("fifo")) {
            // mkfifo makes a named pipe at the .r24 path; opening it must not block, and the
            // message gives the reason instead.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("province")) {
            // Province 14 is written into self's block of an otherwise good return; the row
            // expects it to be refused as out of range.
            writeBytes(path, withProvince(savedReturnWithCounter(QStringLiteral("counter.r24")), 14));
        }
        window.openReturnFile(path);
        QCOMPARE(window.openReturnCount(), 0);
        QStringList shown;
        // Only information and question messages count, so the password prompt of the password row
        // is left out of the comparison.
        for (const ScriptedMessages::Shown &m : m_messages.shown())
            if (m.kind == QLatin1String("information") || m.kind == QLatin1String("question"))
                shown << m.text;
        // One message: the headline, a newline, then a sentence giving the native path and the
        // reason.
        QCOMPARE(shown, QStringList(headline + QStringLiteral("\nThe return file %1 was not opened: %2.")
                                                   .arg(QDir::toNativeSeparators(path), reason)));
        // The bad file is removed, so the next row starts with a fresh name.
        QFile::remove(path);
    }

    // A recent file that is gone: the message says so and offers to take it off the list.
    void missingRecentFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("removed from the list") << int(MsgButton::Yes);
        QTest::newRow("kept on the list") << int(MsgButton::No);
    }
    void missingRecentFile()
    {
        QFETCH(int, answer);
        m_messages.clear();
        MainWindow window(app());
        const QString path = savedReturn(QStringLiteral("moved-%1.r24").arg(answer), "Ivy");
        // Putting the path on the list of return files makes it a recent file; it is then removed
        // from disk so that it is missing.
        QVERIFY(app()->saveReturnFileEntry(QStringLiteral("Ivy Tester"), QString(), path) > 0);
        QVERIFY(QFile::remove(path));
        m_messages.scriptAnswer(answer);
        window.openReturnFile(path);
        QCOMPARE(window.openReturnCount(), 0);
        QCOMPARE(m_messages.texts(),
                 QStringList(QStringLiteral("The return file %1 is missing: it was moved, renamed or deleted.\n\n"
                                            "Remove it from the list of return files?")
                                 .arg(QDir::toNativeSeparators(path))));
        // Yes takes the path off the list; No keeps it there.
        QCOMPARE(listed(path), answer != MsgButton::Yes);
    }

    // Opened (or saved) through the main window, a return is found on the start page by a S.I.N.
    void startPageFindsReturnBySin()
    {
        m_messages.clear();
        MainWindow window(app());
        const QString path = savedReturn(QStringLiteral("sin.r24"), "Jo", "046454286");
        window.openReturnFile(path);
        QCOMPARE(window.openReturnCount(), 1);
        // The same return is found by its whole S.I.N., by a spaced prefix of it and by first
        // name. Each filter gives exactly one row.
        for (const QString &filter : {QStringLiteral("046454286"), QStringLiteral("046 454"), QStringLiteral("Jo")}) {
            ReturnFileEntriesModel *list = app()->reloadReturnList(filter);
            QCOMPARE(list->rowCount(), 1);
            QCOMPARE(QFileInfo(list->pathAt(0)), QFileInfo(path));
        }
        // A different, well-formed S.I.N. finds nothing.
        QCOMPARE(app()->reloadReturnList(QStringLiteral("193456787"))->rowCount(), 0);
        m_messages.scriptAnswer(MsgButton::Yes);
        window.actionCloseReturn();
    }

    // What a termination signal runs: the changed return is written to
    // "<file>.recovered" beside it (owner-only, the return's own file untouched)
    // and the log names both without the S.I.N.; the unchanged one leaves nothing.
    void terminationKeepsUnsavedWork()
    {
        m_messages.clear();
        MainWindow window(app());
        const QString changed = savedReturn(QStringLiteral("changed.r24"), "Kim", "046454286");
        const QString unchanged = savedReturn(QStringLiteral("unchanged.r24"), "Lou");
        window.openReturnFile(changed);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        // Adding a slip straight to the return file is enough to mark the page modified; the
        // second return stays unmodified.
        QVERIFY(page->returnFile()->addSlip(SlipType::T4, 0, 0));
        QVERIFY(page->isModified());
        window.openReturnFile(unchanged);
        QCOMPARE(window.openReturnCount(), 2);
        // The return's own bytes before the termination path runs, compared afterwards to show it
        // was not written.
        const QByteArray before = readBytes(changed);

        // The count is of recovery copies written: 1, for the one changed return.
        QCOMPARE(window.keepUnsavedWork(), 1);
        const QString copy = changed + QStringLiteral(".recovered");
        struct stat st{};
        // lstat describes the copy itself, so a symbolic link at that name would fail the S_ISREG
        // check.
        QCOMPARE(::lstat(QFile::encodeName(copy).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        // Only the permission bits are compared: the owner may read and write, and nobody else has
        // any access.
        QCOMPARE(int(st.st_mode & 0777), 0600);
        int code = -1;
        std::unique_ptr<CReturnFile> kept(CReturnFile::load(copy, code));
        QCOMPARE(code, 0);
        QCOMPARE(kept->self()->slips().count(), 1);
        QCOMPARE(readBytes(changed), before);
        QVERIFY(!QFileInfo::exists(unchanged + QStringLiteral(".recovered")));
        const QByteArray log = readBytes(app()->logPath());
        QVERIFY2(log.contains(QStringLiteral("Unsaved changes of the return %1 kept in the recovery copy %2")
                                  .arg(QDir::toNativeSeparators(changed), copy)
                                  .toUtf8()),
                 log.constData());
        // The S.I.N. must appear neither as written nor in its spaced form.
        QVERIFY(!log.contains("046454286"));
        QVERIFY(!log.contains("046 454 286"));
        // The termination path writes and logs but shows no message.
        QVERIFY(m_messages.shown().isEmpty());

        // saved: the copy has served
        QString saved;
        // A successful save removes the copy, because its changes are now in the return itself.
        QVERIFY(page->saveReturn(saved, false).ok());
        QVERIFY(!QFileInfo::exists(copy));
        // Both returns are closed; the saved one and the unchanged one ask nothing.
        while (window.openReturnCount() > 0)
            window.actionCloseReturn();
    }

    // The program itself, ended by SIGTERM, SIGHUP or SIGINT once its handlers are
    // in place: it goes through its own ending (the log says so) and exits with
    // 128 + the signal's number, instead of being killed by it.
    void terminationSignalEndsTheProgram_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminationSignalEndsTheProgram()
    {
        QFETCH(int, signalNumber);
        // The program runs with a temporary HOME and its own XDG folders, so it writes no files of
        // the user's and its log can be read from the folder.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            env.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("XDG_RUNTIME_DIR"))));
        // The runtime folder is made owner-only, as Qt expects for XDG_RUNTIME_DIR.
        QFile::setPermissions(home.filePath(QStringLiteral("XDG_RUNTIME_DIR")), QFileDevice::ReadOwner
                                  | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // The offscreen platform lets the program start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // another copy of the program on this machine must not stop this one
        const QString run = home.filePath(QStringLiteral("XDG_DATA_HOME/Brackenquill/brackenquill2024/run"));
        QVERIFY(QDir().mkpath(run));
        QVERIFY(writeBytes(run + QStringLiteral("/gr_path.ini"), "Allow2nd=1\n"));

        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        // Standard input is the null device, so the program never waits for input.
        program.setStandardInputFile(QProcess::nullDevice());
        program.start(QStringLiteral(BQ_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        // the handler is in place once the process catches the signal
        const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
        // In /proc status, SigCgt is a hex mask of the signals with a handler, with signal n at
        // bit n-1. For example, SIGTERM (15) is bit 14, 0x4000.
        const quint64 bit = quint64(1) << (signalNumber - 1);
        bool caught = false;
        // Polls at most 1200 times, 50 ms apart, which is about a minute, and stops early once the
        // program has exited.
        for (int i = 0; i < 1200 && !caught && program.state() == QProcess::Running; ++i) {
            const QByteArray text = readBytes(status);
            const int at = text.indexOf("SigCgt:");
            // "SigCgt:" is 7 characters long; the next 17 hold a tab and 16 hex digits, which are
            // trimmed and parsed as hex.
            caught = at >= 0 && (text.mid(at + 7, 17).trimmed().toULongLong(nullptr, 16) & bit);
            if (!caught)
                QTest::qWait(50);
        }
        // A program that never caught the signal is killed, so the failed test leaves no process
        // behind.
        if (!caught) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(caught, "the program never caught the signal");
        QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
        // Waits up to 60 s for the program's own ending; a program still running after that is
        // killed so the test can fail cleanly.
        const bool finished = program.waitForFinished(60000);
        if (!finished)
            program.kill();
        QVERIFY(finished);
        // A process ended by the signal itself would be a crash exit. A normal exit with 128 + n
        // (143 for SIGTERM, 129 for SIGHUP, 130 for SIGINT) shows that the handler ran the ending.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 128 + signalNumber);
        // The log in the run folder must record the signal's number.
        QVERIFY(readBytes(run + QStringLiteral("/log2024.txt"))
                    .contains(QByteArray("Ending on signal ") + QByteArray::number(signalNumber)));
    }

    // The next open of a return with a recovery copy offers it: Yes opens the
    // recovered changes as unsaved work on the return's own file, No opens the
    // return as saved and deletes the copy, Cancel opens nothing and keeps it.
    void recoveryCopyOfferedOnOpen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes: the recovered changes") << int(MsgButton::Yes);
        QTest::newRow("No: as last saved") << int(MsgButton::No);
        QTest::newRow("Cancel: nothing") << int(MsgButton::Cancel);
    }
    void recoveryCopyOfferedOnOpen()
    {
        QFETCH(int, answer);
        m_messages.clear();
        MainWindow window(app());
        // The copy holds the saved return plus two T4 slips, so which one was opened shows in the
        // slip count: 2 or 0.
        const QString path = savedReturn(QStringLiteral("offered.r24"), "Oli");
        const QString copy = path + QStringLiteral(".recovered");
        {
            int code = -1;
            std::unique_ptr<CReturnFile> edited(CReturnFile::load(path, code));
            QCOMPARE(code, 0);
            QVERIFY(edited->addSlip(SlipType::T4, 0, 0) && edited->addSlip(SlipType::T4, 0, 0));
            QCOMPARE(edited->save(copy, 1), 0);
        }
        // the return was saved an hour before its copy was written
        QVERIFY(makeOlder(path, 3600));
        m_messages.scriptAnswer(answer);
        window.openReturnFile(path);
        // Exactly one message, the offer, whichever answer is scripted.
        QCOMPARE(m_messages.shown().size(), 1);
        QVERIFY2(m_messages.texts().first().startsWith(
                     QStringLiteral("The return file %1 of Oli Tester had changes that were not saved when the "
                                    "program was ended.")
                         .arg(QDir::toNativeSeparators(path))),
                 qPrintable(m_messages.texts().first()));
        if (answer == MsgButton::Cancel) {
            QCOMPARE(window.openReturnCount(), 0);
            QVERIFY(QFileInfo::exists(copy));
            return;
        }
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        // Whatever was loaded, the page is tied to the return's own path and not to the copy's.
        QCOMPARE(QFileInfo(page->fullPath()), QFileInfo(path));
        // No opens the return as saved, with no slips and unmodified, and deletes the copy.
        if (answer == MsgButton::No) {
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(!page->isModified());
            QCOMPARE(page->returnFile()->self()->slips().count(), 0);
            window.actionCloseReturn();
            return;
        }
        // Yes opens the two recovered slips as unsaved work, and the copy stays until the save.
        QVERIFY(page->isModified());
        QCOMPARE(page->returnFile()->self()->slips().count(), 2);
        QVERIFY(QFileInfo::exists(copy));
        QString saved;
        // Saving writes the recovered slips into the return and removes the copy.
        QVERIFY(page->saveReturn(saved, false).ok());
        QVERIFY(!page->isModified());
        QVERIFY(!QFileInfo::exists(copy));
        int code = -1;
        std::unique_ptr<CReturnFile> reread(CReturnFile::load(path, code));
        QCOMPARE(reread->self()->slips().count(), 2);
        window.actionCloseReturn();
    }

    // A return that cannot be read (damaged since) offers its copy without the choice of the
    // return as saved: any answer but Yes keeps the copy, the only readable one.
    void copyOfAnUnreadableReturnIsKept_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes: the recovered changes") << int(MsgButton::Yes);
        QTest::newRow("Cancel: nothing") << int(MsgButton::Cancel);
        QTest::newRow("No") << int(MsgButton::No);
    }
    void copyOfAnUnreadableReturnIsKept()
    {
        QFETCH(int, answer);
        m_messages.clear();
        MainWindow window(app());
        const QString path = savedReturn(QStringLiteral("damaged.r24"), "Oli");
        const QString copy = path + QStringLiteral(".recovered");
        {
            int code = -1;
            std::unique_ptr<CReturnFile> edited(CReturnFile::load(path, code));
            QCOMPARE(code, 0);
            QVERIFY(edited->addSlip(SlipType::T4, 0, 0) && edited->addSlip(SlipType::T4, 0, 0));
            QCOMPARE(edited->save(copy, 1), 0);
        }
        // The return is cut to its first 40 bytes, so it can no longer be read, and is then dated
        // an hour back, so the copy is the newer file.
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QVERIFY(damaged.resize(40));
        damaged.close();
        QVERIFY(makeOlder(path, 3600));
        m_messages.scriptAnswer(answer);
        window.openReturnFile(path);
        // The message begins by saying the return cannot be read, and names whose return the copy
        // holds.
        QVERIFY(!m_messages.shown().isEmpty());
        QVERIFY2(m_messages.texts().first().startsWith(
                     QStringLiteral("The return file %1 cannot be read (").arg(QDir::toNativeSeparators(path))),
                 qPrintable(m_messages.texts().first()));
        QVERIFY2(m_messages.texts().first().contains(QLatin1String("holds the return of Oli Tester")),
                 qPrintable(m_messages.texts().first()));
        // The copy remains after the open whatever the answer, because it is the only readable
        // form of the return.
        QVERIFY(QFileInfo::exists(copy));
        // With any answer but Yes, nothing is opened.
        if (answer != MsgButton::Yes) {
            QCOMPARE(window.openReturnCount(), 0);
            return;
        }
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        // Yes opens the copy's two slips as unsaved work.
        QVERIFY(page->isModified());
        QCOMPARE(page->returnFile()->self()->slips().count(), 2);
        window.actionCloseReturn();
    }

    // What a recovery copy must be to be offered as a return's unsaved changes:
    // a regular file of the user's own, owner-only, with one name, written after
    // the return's last write (any time when the return is missing).
    void recoveryCopyTrust_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("usersOwn");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("secondsAfterReturn");
        QTest::addColumn<bool>("returnExists");
        QTest::addColumn<QString>("distrust");
        const QString older = QStringLiteral("it is not newer than the return file, which was written after it");
        const QString others = QStringLiteral("other users may read or change it");
        QTest::newRow("own, owner-only, newer") << int(S_IFREG) << 0600 << true << 1 << 60 << true << QString();
        QTest::newRow("own, owner may only read") << int(S_IFREG) << 0400 << true << 1 << 60 << true << QString();
        QTest::newRow("the return is missing") << int(S_IFREG) << 0600 << true << 1 << -7200 << false << QString();
        QTest::newRow("another user's") << int(S_IFREG) << 0600 << false << 1 << 60 << true
                                        << QStringLiteral("it belongs to another user");
        QTest::newRow("open to all (0666)") << int(S_IFREG) << 0666 << true << 1 << 60 << true << others;
        QTest::newRow("group may read (0640)") << int(S_IFREG) << 0640 << true << 1 << 60 << true << others;
        QTest::newRow("a second name (hard link)") << int(S_IFREG) << 0600 << true << 2 << 60 << true
                                                   << QStringLiteral("it has another name as well (a hard link)");
        QTest::newRow("a symbolic link") << int(S_IFLNK) << 0777 << true << 1 << 60 << true
                                         << QStringLiteral("it is a symbolic link");
        QTest::newRow("a FIFO") << int(S_IFIFO) << 0600 << true << 1 << 60 << true
                                << QStringLiteral("it is not a regular file");
        QTest::newRow("two hours older than the return") << int(S_IFREG) << 0600 << true << 1 << -7200 << true << older;
        QTest::newRow("written in the same instant") << int(S_IFREG) << 0600 << true << 1 << 0 << true << older;
        QTest::newRow("planted: another user's, 0666, two hours older")
            << int(S_IFREG) << 0666 << false << 1 << -7200 << true << QStringLiteral("it belongs to another user");
    }
    void recoveryCopyTrust()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(bool, usersOwn);
        QFETCH(int, links);
        QFETCH(int, secondsAfterReturn);
        QFETCH(bool, returnExists);
        QFETCH(QString, distrust);
        // The copy's owner is either this user id or the next one up, which stands for another
        // user.
        const uid_t user = 1000;
        FileStamp returnFile;
        returnFile.known = returnExists;
        // The return's time has 500 nanoseconds, and so does the copy's. With 0 seconds after, the
        // two times are equal to the nanosecond, and the copy counts as not newer.
        returnFile.modifiedSecs = 1700000000;
        returnFile.modifiedNanos = 500;
        struct stat copy{};
        // The file type and permission bits are combined into st_mode, as lstat would report them.
        copy.st_mode = mode_t(type | mode);
        copy.st_uid = usersOwn ? user : user + 1;
        copy.st_nlink = nlink_t(links);
        copy.st_mtim.tv_sec = time_t(returnFile.modifiedSecs + secondsAfterReturn);
        copy.st_mtim.tv_nsec = 500;
        // Gives the reason for distrusting the copy, or an empty string when it may be offered.
        // The planted row shows that ownership is reported first, even when the mode and the age
        // would also fail.
        QCOMPARE(recoverycopy::distrust(copy, returnFile, user), distrust);
    }

    // A copy written, then a newer return written by another program (Hamilton):
    // opening it asks nothing, sets the copy aside and shows the newer return, and
    // a save keeps Hamilton.
    void copyOlderThanTheReturnIsSetAside()
    {
        m_messages.clear();
        const QString path = savedReturn(QStringLiteral("stale.r24"), "Sam");
        const QString copy = path + QStringLiteral(".recovered");
        {
            // The first window is scoped and its keepUnsavedWork writes the copy, as happens when
            // the program ends; the window is then gone.
            MainWindow first(app());
            first.openReturnFile(path);
            QVERIFY(qobject_cast<Form_Return *>(first.currentDocument())->returnFile()->addSlip(SlipType::T4, 0, 0));
            QCOMPARE(first.keepUnsavedWork(), 1);
            QCOMPARE(t4SlipsIn(copy), 1);
        } // the program ended
        // Another program writes the return after the copy, so the copy is now the older file.
        QVERIFY(rewriteWithCity(path, QStringLiteral("Hamilton")));

        MainWindow window(app());
        window.openReturnFile(path);
        const QString aside = copy + QStringLiteral(".set-aside");
        const QString reason = QStringLiteral("it is not newer than the return file, which was written after it");
        // The only message is the set-aside notice; the open asks no question.
        QCOMPARE(m_messages.texts(), QStringList{setAsideText(path, reason, aside)});
        QVERIFY(!QFileInfo::exists(copy));
        // The copy is renamed with .set-aside, keeping its one slip, and nothing remains under
        // .recovered.
        QCOMPARE(t4SlipsIn(aside), 1);   // set aside, not deleted
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        QVERIFY(!page->isModified());
        // The page shows the other program's version, unmodified; saving it keeps that city and
        // adds no slips.
        QCOMPARE(cityOf(*page->returnFile()), QStringLiteral("Hamilton"));
        QString saved;
        QVERIFY(page->saveReturn(saved, false).ok());
        int code = -1;
        std::unique_ptr<CReturnFile> reread(CReturnFile::load(path, code));
        QCOMPARE(cityOf(*reread), QStringLiteral("Hamilton"));
        QCOMPARE(reread->self()->slips().count(), 0);
        // The log gives both paths as they are, without native separators, along with the reason.
        QVERIFY(readBytes(app()->logPath()).contains(
            QStringLiteral("The recovery copy %1 of the return %2 was not offered: %3.").arg(copy, path, reason).toUtf8()));
        window.actionCloseReturn();
    }

    // A copy anyone could have planted or changed is never offered: it is set
    // aside (its other name stays), the return opens as saved and one save keeps it so.
    void untrustedCopyIsSetAside_data()
    {
        QTest::addColumn<QString>("flaw");
        QTest::addColumn<QString>("reason");
        QTest::newRow("open to all (0666)") << QStringLiteral("mode") << QStringLiteral("other users may read or change it");
        QTest::newRow("a second name (hard link)") << QStringLiteral("link")
                                                   << QStringLiteral("it has another name as well (a hard link)");
        QTest::newRow("a symbolic link") << QStringLiteral("symlink") << QStringLiteral("it is a symbolic link");
        QTest::newRow("another user's, 0666, two hours older")
            << QStringLiteral("owner") << QStringLiteral("it belongs to another user");
    }
    void untrustedCopyIsSetAside()
    {
        QFETCH(QString, flaw);
        QFETCH(QString, reason);
        m_messages.clear();
        const QString path = savedReturn(QStringLiteral("own-%1.r24").arg(flaw), "Una");
        const QString copy = path + QStringLiteral(".recovered");
        const QString elsewhere = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("elsewhere-%1.r24").arg(flaw));
        // The edited copy is moved away and a symbolic link with the copy's name points to it.
        if (flaw == QLatin1String("symlink")) {
            QVERIFY(writeEditedCopy(path));
            QVERIFY(QFile::rename(copy, elsewhere) && QFile::link(elsewhere, copy));
        } else {
            QVERIFY(writeEditedCopy(path));
        }
        // Each flaw is applied after the copy is written: world-readable and writable, a second
        // hard link, or another owner.
        if (flaw == QLatin1String("mode"))
            QCOMPARE(::chmod(QFile::encodeName(copy).constData(), 0666), 0);
        if (flaw == QLatin1String("link"))
            QCOMPARE(::link(QFile::encodeName(copy).constData(), QFile::encodeName(elsewhere).constData()), 0);
        if (flaw == QLatin1String("owner")) {
            // Giving a file to another user needs privilege; without it, the row is skipped.
            if (::chown(QFile::encodeName(copy).constData(), 65534, 65534) != 0)
                QSKIP("files of another user are made only by root here (the check itself: recoveryCopyTrust)");
            // The planted copy is also open to all and two hours older, so ownership must be the
            // reason given.
            QCOMPARE(::chmod(QFile::encodeName(copy).constData(), 0666), 0);
            QVERIFY(makeOlder(copy, 7200));
        }

        MainWindow window(app());
        window.openReturnFile(path);
        const QString aside = copy + QStringLiteral(".set-aside");
        QCOMPARE(m_messages.texts(), QStringList{setAsideText(path, reason, aside)});
        // QFileInfo::exists follows links, so isSymLink also rules out a dangling link left at the
        // copy's name.
        QVERIFY(!QFileInfo::exists(copy) && !QFileInfo(copy).isSymLink());
        QCOMPARE(t4SlipsIn(aside), 2);
        // Setting aside renames only the copy's own name; the file under its other name keeps both
        // slips.
        if (flaw == QLatin1String("link") || flaw == QLatin1String("symlink"))
            QCOMPARE(t4SlipsIn(elsewhere), 2);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        QVERIFY(!page->isModified());
        QCOMPARE(page->returnFile()->self()->slips().count(), 0);
        QString saved;
        QVERIFY(page->saveReturn(saved, false).ok());
        // Saving right after the open writes the return as it was saved, with no slips from the
        // copy.
        QCOMPARE(t4SlipsIn(path), 0);
        window.actionCloseReturn();
    }

    // A recovery copy is offered only when it holds the return's own persons:
    // self and, in a couple, the spouse, the same by S.I.N., or by name where a
    // S.I.N. is empty. The question names them and the time the copy was written;
    // a copy of other persons is set aside (not deleted), the log and the screen
    // say whose return it holds without a whole S.I.N., and the return opens and
    // is saved as it was.
    void copyOfOtherPersonsIsSetAside_data()
    {
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("savedSpouse");
        QTest::addColumn<QStringList>("copied");
        QTest::addColumn<QStringList>("copiedSpouse");
        QTest::addColumn<QString>("offeredFor");   // the names the question gives; empty: set aside
        QTest::addColumn<QString>("reason");
        const QStringList avery{"Avery", "Lindqvist", "130692544"};
        const QStringList mallory{"Mallory", "Stranger", "046454286"};
        const QStringList sam{"Sam", "Lindqvist", "527000145"};
        const QStringList averyNoSin{"Avery", "Lindqvist", ""};
        const QStringList none;
        QTest::newRow("same persons") << avery << none << avery << none << "Avery Lindqvist" << QString();
        QTest::newRow("another S.I.N.") << avery << none << mallory << none << QString()
                                        << "it holds the return of Mallory Stranger (S.I.N. ending in 286), not of "
                                           "Avery Lindqvist (S.I.N. ending in 544)";
        QTest::newRow("same S.I.N., last name corrected")
            << avery << none << QStringList{"Avery", "Lindquist", "130692544"} << none << "Avery Lindquist" << QString();
        QTest::newRow("no S.I.N., same names")
            << averyNoSin << none << QStringList{"avery", "LINDQVIST", ""} << none << "avery LINDQVIST" << QString();
        QTest::newRow("no S.I.N., other names")
            << averyNoSin << none << QStringList{"Mallory", "Stranger", ""} << none << QString()
            << "it holds the return of Mallory Stranger (no S.I.N.), not of Avery Lindqvist (no S.I.N.)";
        QTest::newRow("S.I.N. entered since, same names")
            << averyNoSin << none << avery << none << "Avery Lindqvist" << QString();
        QTest::newRow("couple, same persons")
            << avery << sam << avery << sam << "Avery Lindqvist and Sam Lindqvist" << QString();
        QTest::newRow("couple whose spouse differs")
            << avery << sam << avery << mallory << QString()
            << "it holds the return of Avery Lindqvist (S.I.N. ending in 544) and Mallory Stranger (S.I.N. ending in "
               "286), not of Avery Lindqvist (S.I.N. ending in 544) and Sam Lindqvist (S.I.N. ending in 145)";
    }
    void copyOfOtherPersonsIsSetAside()
    {
        QFETCH(QStringList, saved);
        QFETCH(QStringList, savedSpouse);
        QFETCH(QStringList, copied);
        QFETCH(QStringList, copiedSpouse);
        QFETCH(QString, offeredFor);
        QFETCH(QString, reason);
        m_messages.clear();
        // One return per data tag, so the rows do not share files.
        const QString path = QDir(bqtest::isolatedHome().path())
                                 .filePath(QStringLiteral("persons-%1.r24").arg(QTest::currentDataTag()));
        const QString copy = path + QStringLiteral(".recovered");
        {
            // The return and its copy are built from different person lists, so only the persons
            // decide whether the copy is offered; the copy always has two slips.
            std::unique_ptr<CReturnFile> savedFile(returnOf(saved, savedSpouse));
            QCOMPARE(savedFile->save(path, 1), 0);
            std::unique_ptr<CReturnFile> copiedFile(returnOf(copied, copiedSpouse));
            QVERIFY(copiedFile->addSlip(SlipType::T4, 0, 0) && copiedFile->addSlip(SlipType::T4, 0, 0));
            QCOMPARE(copiedFile->save(copy, 1), 0);
        }
        // saved at one, the copy written when the program was ended at 14:07
        QVERIFY(writtenAt(path, QDateTime(QDate(2025, 3, 5), QTime(13, 0))));
        QVERIFY(writtenAt(copy, QDateTime(QDate(2025, 3, 5), QTime(14, 7))));
        // The log's size before the open, so that only lines written by this row are searched.
        const int logBefore = readBytes(app()->logPath()).size();

        MainWindow window(app());
        window.openReturnFile(path);   // every question gets its default
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        // The copy was opened with two slips and its own spelling of the names, so the offer's
        // default takes the recovered changes.
        if (!offeredFor.isEmpty()) {
            QCOMPARE(m_messages.texts(), QStringList{offerText(path, offeredFor, QStringLiteral("2025-03-05 14:07"))});
            QVERIFY(page->isModified());
            QCOMPARE(page->returnFile()->self()->slips().count(), 2);
            QCOMPARE(page->returnFile()->self()->lastName(), copied.value(1));
            window.actionCloseReturn();
            return;
        }
        const QString aside = copy + QStringLiteral(".set-aside");
        QCOMPARE(m_messages.texts(), QStringList{setAsideText(path, reason, aside)});
        QVERIFY(!QFileInfo::exists(copy));
        QCOMPARE(t4SlipsIn(aside), 2);   // set aside, not deleted
        QVERIFY(!page->isModified());
        QCOMPARE(page->returnFile()->self()->slips().count(), 0);
        QString written;
        QVERIFY(page->saveReturn(written, false).ok());
        int code = -1;
        std::unique_ptr<CReturnFile> reread(CReturnFile::load(path, code));
        QCOMPARE(code, 0);
        // The saved S.I.N. is unchanged after the save.
        QCOMPARE(reread->self()->sin(), saved.value(2));
        QCOMPARE(reread->self()->slips().count(), 0);
        const QByteArray log = readBytes(app()->logPath()).mid(logBefore);
        QVERIFY2(log.contains(QStringLiteral("The recovery copy %1 of the return %2 was not offered: %3.")
                                  .arg(copy, path, reason)
                                  .toUtf8()),
                 log.constData());
        // Empty S.I.N.s are skipped, because every log contains the empty string.
        for (const QString &sin : {saved.value(2), copied.value(2), savedSpouse.value(2), copiedSpouse.value(2)})
            QVERIFY(sin.isEmpty() || !log.contains(sin.toUtf8()));
        window.actionCloseReturn();
    }

    // A return kept under a password: its password opens the copy too, so it is
    // asked once.
    void passwordAskedOnceForTheReturnAndItsCopy()
    {
        m_messages.clear();
        const QString path = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("locked.r24"));
        const QString copy = path + QStringLiteral(".recovered");
        const QStringList avery{"Avery", "Lindqvist", "130692544"};
        {
            // Both files come from one object under one password, so the copy is locked like the
            // return.
            std::unique_ptr<CReturnFile> savedFile(returnOf(avery, {}));
            savedFile->self()->setPassword(QStringLiteral("Birch12"));
            QCOMPARE(savedFile->save(path, 1), 0);
            QVERIFY(savedFile->addSlip(SlipType::T4, 0, 0));
            QCOMPARE(savedFile->save(copy, 1), 0);
        }
        QVERIFY(writtenAt(path, QDateTime(QDate(2025, 3, 5), QTime(13, 0))));
        QVERIFY(writtenAt(copy, QDateTime(QDate(2025, 3, 5), QTime(14, 7))));
        m_messages.scriptInput(QStringLiteral("birch12"));
        MainWindow window(app());
        window.openReturnFile(path);
        QStringList kinds;
        for (const ScriptedMessages::Shown &shown : m_messages.shown())
            kinds << shown.kind;
        // The shown list is a password prompt and then the offer, proving that the copy's password
        // was not asked for again.
        QCOMPARE(kinds, (QStringList{"input", "question"}));
        QCOMPARE(m_messages.texts().last(), offerText(path, "Avery Lindqvist", QStringLiteral("2025-03-05 14:07")));
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page && page->isModified());
        QCOMPARE(page->returnFile()->self()->slips().count(), 1);
        // No to the close question discards the recovered work.
        m_messages.scriptAnswer(MsgButton::No);
        window.actionCloseReturn();
    }

    // Recovered changes are saved over the return only as it stood when it was
    // opened: a return another program wrote since is replaced only when the user says so.
    void recoveredChangesAskBeforeReplacingANewerReturn()
    {
        m_messages.clear();
        MainWindow window(app());
        const QString path = savedReturn(QStringLiteral("newer.r24"), "Val");
        // The copy holds two slips, and Yes opens them as unsaved work.
        QVERIFY(writeEditedCopy(path));
        m_messages.scriptAnswer(MsgButton::Yes);
        window.openReturnFile(path);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page && page->isModified());
        // The return is rewritten while it is open, so it now differs from what the page opened.
        QVERIFY(rewriteWithCity(path, QStringLiteral("Hamilton")));
        m_messages.clear();
        m_messages.scriptAnswer(MsgButton::Cancel);
        QString saved;
        // Cancel on the replace question declines the save, leaving the other program's version
        // and the copy in place.
        QCOMPARE(page->saveReturn(saved, false).number(), int(Form_Return::kSaveDeclined));
        QCOMPARE(m_messages.shown().size(), 1);
        QVERIFY(m_messages.texts().first().startsWith(
            QStringLiteral("The return file %1 was changed by another program").arg(QDir::toNativeSeparators(path))));
        int code = -1;
        std::unique_ptr<CReturnFile> reread(CReturnFile::load(path, code));
        QCOMPARE(cityOf(*reread), QStringLiteral("Hamilton"));
        QCOMPARE(reread->self()->slips().count(), 0);
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".recovered")));
        m_messages.scriptAnswer(MsgButton::No);
        window.actionCloseReturn();
    }

    // Two never-saved returns of the same names: two copies, each a file of its
    // own holding its own return, each logged as kept (without the S.I.N.), and
    // the next start says where they are, once.
    void neverSavedReturnsOfTheSameNamesKeepACopyEach()
    {
        m_messages.clear();
        const QStringList sins{QStringLiteral("046454286"), QStringLiteral("130692544")};
        // The copy's name is the person's name, _recovered_, eight digits, a dash and six digits,
        // and an optional -n, so two copies written in the same second get different names.
        const QRegularExpression copyName(QStringLiteral("^Nora_Vale_recovered_\\d{8}-\\d{6}(-\\d+)?\\.r24$"));
        QStringList copies;
        {
            MainWindow window(app());
            // Any note from an earlier run is removed, so the next start tells only of these
            // copies.
            QFile::remove(window.keptWorkNotePath());
            for (const QString &sin : sins)
                window.openReturnPage(-1, nullptr, newReturn("Nora", "Vale", qPrintable(sin)));
            QCOMPARE(window.keepUnsavedWork(), 2);
            const QByteArray log = readBytes(app()->logPath());
            // Each copy found in the returns folder must match the name pattern and be logged as
            // kept for the untitled return.
            for (const QString &name : QDir(returnsFolder()).entryList({QStringLiteral("Nora_Vale_recovered_*")})) {
                QVERIFY2(copyName.match(name).hasMatch(), qPrintable(name));
                copies << QDir(returnsFolder()).filePath(name);
                QVERIFY(log.contains(QStringLiteral("Unsaved changes of the return Untitled (unsaved) kept in the "
                                                    "recovery copy %1\n").arg(copies.last()).toUtf8()));
            }
            for (const QString &sin : sins)
                QVERIFY(!log.contains(sin.toUtf8()));
        }
        QCOMPARE(copies.size(), 2);
        QStringList kept;
        for (const QString &copy : copies) {
            int code = -1;
            std::unique_ptr<CReturnFile> file(CReturnFile::load(copy, code));
            QCOMPARE(code, 0);
            kept << file->self()->sin();
        }
        // Sorted so the comparison does not depend on the order the copies were found in; sins is
        // already in sorted order.
        kept.sort();
        QCOMPARE(kept, sins);

        MainWindow next(app());
        next.tellWhereWorkWasKept();
        QCOMPARE(m_messages.shown().size(), 1);
        for (const QString &copy : copies)
            QVERIFY(m_messages.texts().first().contains(
                QStringLiteral("Untitled (unsaved): in %1 (the return had never been saved)").arg(copy)));
        // A second call shows nothing more, so where work was kept is told only once.
        next.tellWhereWorkWasKept();
        QCOMPARE(m_messages.shown().size(), 1);
        for (const QString &copy : copies)
            QFile::remove(copy);
    }

    // When the copy cannot stand beside the return, the changes go to a new file
    // in the returns folder; the log and the next start say where and why.
    void copyKeptInTheReturnsFolder_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("why");
        QTest::newRow("the return's folder is gone, a file in its place")
            << QStringLiteral("folder") << QStringLiteral("cannot be written: Not a directory");
        QTest::newRow("a folder has the copy's name")
            << QStringLiteral("name") << QStringLiteral("cannot be written: File exists");
        QTest::newRow("another program wrote the return")
            << QStringLiteral("changed") << QStringLiteral("was changed by another program after it was opened");
    }
    void copyKeptInTheReturnsFolder()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, why);
        m_messages.clear();
        // Each row has its own folder, so the obstacle placed there cannot affect another row.
        const QString folder = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("apart-%1").arg(obstacle));
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("apart-%1").arg(obstacle);
        const QString path = folder + QStringLiteral("/") + name + QStringLiteral(".r24");
        {
            std::unique_ptr<CReturnFile> file(newReturn("Ada", "Tester"));
            QCOMPARE(file->save(path, 1), 0);
        }
        const QString beside = path + QStringLiteral(".recovered");
        QString copy;
        {
            MainWindow window(app());
            QFile::remove(window.keptWorkNotePath());
            window.openReturnFile(path);
            QVERIFY(qobject_cast<Form_Return *>(window.currentDocument())->returnFile()->addSlip(SlipType::T4, 0, 0));
            // The return's folder is replaced with a plain file, so writing beside the return
            // fails with "Not a directory".
            if (obstacle == QLatin1String("folder"))
                QVERIFY(QDir(folder).removeRecursively() && writeBytes(folder, "a file now"));
            // A folder takes the copy's name, so creating the copy fails with "File exists".
            if (obstacle == QLatin1String("name"))
                QVERIFY(QDir().mkdir(beside));
            if (obstacle == QLatin1String("changed"))
                QVERIFY(rewriteWithCity(path, QStringLiteral("Hamilton")));
            QCOMPARE(window.keepUnsavedWork(), 1);
            const QStringList found = QDir(returnsFolder()).entryList({name + QStringLiteral("_recovered_*.r24")});
            QCOMPARE(found.size(), 1);
            copy = QDir(returnsFolder()).filePath(found.first());
            const QByteArray log = readBytes(app()->logPath());
            // Finds the log line for this return, then checks the reason within that line only, up
            // to its newline.
            const int at = log.indexOf(QStringLiteral("Unsaved changes of the return %1 kept in the recovery copy %2 "
                                                      "in the returns folder, not beside the return: ")
                                           .arg(QDir::toNativeSeparators(path), copy)
                                           .toUtf8());
            QVERIFY2(at >= 0, log.constData());
            QVERIFY(log.mid(at, log.indexOf('\n', at) - at).contains(why.toUtf8()));
        }
        QCOMPARE(t4SlipsIn(copy), 1);
        // The folder made in the name row stays where it is; the copy goes elsewhere.
        QCOMPARE(QFileInfo(beside).isDir(), obstacle == QLatin1String("name"));
        // When another program wrote the return, nothing is written beside it and that program's
        // version is left untouched.
        if (obstacle == QLatin1String("changed")) {
            QVERIFY(!QFileInfo::exists(beside));
            int code = -1;
            std::unique_ptr<CReturnFile> theirs(CReturnFile::load(path, code));
            QCOMPARE(cityOf(*theirs), QStringLiteral("Hamilton"));
        }

        MainWindow next(app());
        next.tellWhereWorkWasKept();
        QCOMPARE(m_messages.shown().size(), 1);
        const QString told = m_messages.texts().first();
        // The next start names the return and the copy, followed by an opening parenthesis and the
        // reason.
        QVERIFY2(told.contains(QStringLiteral("%1: in %2 (").arg(QDir::toNativeSeparators(path), copy)), qPrintable(told));
        QVERIFY(told.contains(why));
        QFile::remove(copy);
    }

    // Nowhere to keep the changes: nothing is logged as kept, the reasons are.
    void changesNowhereToKeepAreNotLoggedAsKept()
    {
        m_messages.clear();
        const QString folder = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("nowhere"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/nowhere.r24");
        {
            std::unique_ptr<CReturnFile> file(newReturn("Ned", "Tester"));
            QCOMPARE(file->save(path, 1), 0);
        }
        // RetPath is moved below a plain file, so the returns folder cannot be made.
        CT1AppConfig &config = app()->config();
        const CString returns = config.RetPath;
        const QString blocked = QDir(bqtest::isolatedHome().path()).filePath(QStringLiteral("blocked"));
        QVERIFY(writeBytes(blocked, "a file"));
        config.RetPath = CString(blocked + QStringLiteral("/returns"));
        MainWindow window(app());
        window.openReturnFile(path);
        QVERIFY(qobject_cast<Form_Return *>(window.currentDocument())->returnFile()->addSlip(SlipType::T4, 0, 0));
        // The return's folder becomes a file, so no copy can stand beside the return either.
        QVERIFY(QDir(folder).removeRecursively() && writeBytes(folder, "a file now"));
        const int written = window.keepUnsavedWork();
        // RetPath is restored before any check, so a failing comparison cannot leave the
        // configuration changed for later tests.
        config.RetPath = returns;
        QCOMPARE(written, 0);
        const QByteArray log = readBytes(app()->logPath());
        // No line of the log may say this return's changes were kept.
        QVERIFY(!log.contains(QStringLiteral("the return %1 kept").arg(QDir::toNativeSeparators(path)).toUtf8()));
        const int at = log.indexOf(QStringLiteral("Unsaved changes of the return %1 could not be kept: ")
                                       .arg(QDir::toNativeSeparators(path)).toUtf8());
        QVERIFY2(at >= 0, log.constData());
        // The log gives the reason after the "could not be kept" line.
        QVERIFY(log.indexOf(QStringLiteral("the returns folder %1 cannot be made").arg(blocked + QStringLiteral("/returns"))
                                .toUtf8(), at) > at);
        // No note is written, so the next start has nothing to tell.
        QVERIFY(!QFileInfo::exists(window.keptWorkNotePath()));
    }

    // The copy of a return deleted while it was open is offered when the copy,
    // or the missing return, is opened; saving writes the return and the copy goes.
    // A return another program writes under the missing name meanwhile is
    // replaced only when the user says so.
    void copyOfADeletedReturnIsOffered_data()
    {
        QTest::addColumn<bool>("openTheCopy");
        QTest::addColumn<bool>("writtenMeanwhile");
        QTest::newRow("the copy opened") << true << false;
        QTest::newRow("the missing return opened") << false << false;
        QTest::newRow("the return written anew meanwhile") << true << true;
    }
    void copyOfADeletedReturnIsOffered()
    {
        QFETCH(bool, openTheCopy);
        QFETCH(bool, writtenMeanwhile);
        m_messages.clear();
        const QString path = savedReturn(QStringLiteral("deleted-%1.r24").arg(QTest::currentDataTag()), "Dee");
        const QString copy = path + QStringLiteral(".recovered");
        {
            MainWindow first(app());
            first.openReturnFile(path);
            QVERIFY(qobject_cast<Form_Return *>(first.currentDocument())->returnFile()->addSlip(SlipType::T4, 0, 0));
            // The return is deleted while it is open, and then the copy is written.
            QVERIFY(QFile::remove(path));
            QCOMPARE(first.keepUnsavedWork(), 1);
        }
        QCOMPARE(t4SlipsIn(copy), 1);
        MainWindow window(app());
        m_messages.scriptAnswer(MsgButton::Yes);
        // Opening either the copy's name or the missing return's name leads to the same offer.
        window.openReturnFile(openTheCopy ? copy : path);
        QCOMPARE(m_messages.shown().size(), 1);
        QVERIFY2(m_messages.texts().first().startsWith(
                     QStringLiteral("The return file %1 is missing (it was moved, renamed or deleted), but its "
                                    "recovery copy %2, written on ")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy))),
                 qPrintable(m_messages.texts().first()));
        QVERIFY2(m_messages.texts().first().contains(
                     QStringLiteral(" when the program was ended, holds the return of Dee Tester with the changes that "
                                    "were not saved.")),
                 qPrintable(m_messages.texts().first()));
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        // The page is tied to the missing return's path, so a save writes the return back under
        // its own name.
        QCOMPARE(QFileInfo(page->fullPath()), QFileInfo(path));
        QVERIFY(page->isModified());
        QCOMPARE(page->returnFile()->self()->slips().count(), 1);
        QString saved;
        if (writtenMeanwhile) {
            // Another return is written under the missing name; saving must ask first, and Cancel
            // leaves that return's zero slips in place.
            QCOMPARE(savedReturn(QFileInfo(path).fileName(), "Other"), path);
            m_messages.clear();
            m_messages.scriptAnswer(MsgButton::Cancel);
            QCOMPARE(page->saveReturn(saved, false).number(), int(Form_Return::kSaveDeclined));
            QVERIFY(m_messages.texts().value(0).startsWith(
                QStringLiteral("The return file %1 was changed by another program").arg(QDir::toNativeSeparators(path))));
            QCOMPARE(t4SlipsIn(path), 0);
            // Yes is scripted for the replace question of the save that follows.
            m_messages.scriptAnswer(MsgButton::Yes);
        }
        // The save writes the one recovered slip into the return and removes the copy.
        QVERIFY(page->saveReturn(saved, false).ok());
        QCOMPARE(t4SlipsIn(path), 1);
        QVERIFY(!QFileInfo::exists(copy));
        window.actionCloseReturn();
    }
};

int main(int argc, char **argv)
{
    // Called before the application is made, so the application starts with the test's isolated
    // home.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // Scoped, so the test object is destroyed before the application is deleted.
        TestMainWindowReturn tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_mainwindowreturn.moc"
