/*
 * Qt Test suite for the TabWndApp application object: start-up and its folders, file permissions
 * and log, the single-instance guard, termination signals, database failures, settings storage,
 * window geometry, saving on close, recent files, message boxes and the wait cursor. main()
 * creates the one TabWndApp before the test object, and every test reaches it through
 * TabWndApp::instance(). initTestCase installs a ScriptedMessages handler, so boxes are recorded
 * and answered from a script instead of blocking the run. Before each test function and each data
 * row, init() closes the database, deletes the whole local data folder and resets the geometry,
 * colour and debug-mode fields in memory. Most tests then call initialize() again to rebuild
 * folders, log and database from nothing. Helpers in the anonymous namespace stand in for another
 * program holding the database, read files back and strip log timestamps.
 */
#include "bqtest.h"
#include "filesizelimit.h"
#include "csingleinstanceguard.h"
#include "dependantinfostruct.h"
#include "envelopevars.h"
#include "individualtaxdata.h"
#include "lockingstatements.h"
#include "messages.h"
#include "qwebclient.h"
#include "autofillstore.h"
#include "tabwndapp.h"
#include "terminationsignals.h"
#include "utils.h"
#include "widgetmessagehandler.h"
#include <QPushButton>
#include <QScreen>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTimer>
#include <QSignalSpy>
#include <QProcess>
#include <csignal>
#include <dlfcn.h>
#include <memory>

namespace {

// Another program's hold on the database file: an exclusive transaction of a
// connection of its own, until the object goes.
class DatabaseHold
{
public:
    // Opens a separate SQLite connection named "holder" and begins an exclusive transaction on it.
    // held() is true only when both the open and the BEGIN EXCLUSIVE succeed. Because the
    // connection name is fixed, the tests keep only one hold alive at a time.
    explicit DatabaseHold(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        db.setDatabaseName(path);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    // The inner block makes the QSqlDatabase handle go out of scope before removeDatabase runs.
    // Otherwise Qt warns that the connection is still in use. The ROLLBACK ends the transaction
    // and releases the lock.
    ~DatabaseHold()
    {
        {
            // Passing false looks up the existing connection without trying to open it again.
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("holder"), false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    bool held() const { return m_held; }

private:
    bool m_held = false;
};

// A file that cannot be opened and an empty file both come back as an empty array. Callers that
// compare bytes cannot tell these two cases apart.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splitting on '\n' keeps the piece after a final newline. A log ending in a newline therefore
// yields a last element of "", which startUpFoldersLogAndModes expects.
QStringList logLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QByteArray &line : f.readAll().split('\n'))
        out << QString::fromUtf8(line);
    return out;
}

// Strips "Log: <date> <time> " from an entry.
QString message(const QString &line)
{
    // For example, "Log: 2025-03-02 09:15:04 check 70" becomes "check 70". A line without the
    // prefix, such as "Log file created", comes back unchanged.
    static const QRegularExpression prefix(QStringLiteral("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
    QString m = line;
    return m.remove(prefix);
}

// The zero-delay timer fires only once the modal box's own event loop is running, so the box is up
// by then. If the box lacks the wanted button it is rejected, so the test still goes on. With no
// modal widget, nothing happens.
void clickLater(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->button(button))
            box->button(button)->click();
        else if (box)
            box->reject();
    });
}
} // namespace

// Tests run in declaration order against one shared application object. No state carries over
// between tests except what freshStart leaves in place and what a test restores itself.
class TestTabWndApp : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    // The single object made by TabWndApp::create in main().
    TabWndApp *app() const { return TabWndApp::instance(); }
    // Every program folder, the log and the database these tests check sit under this location.
    QString local() const { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

    // A fresh start: no folders, no database, the defaults in memory.
    void freshStart()
    {
        // The database file lives under the local folder, so it is closed before the folder is
        // deleted. The next initialize() then creates a new one.
        app()->dbManager().close();
        QDir(local()).removeRecursively();
        CT1AppConfig &c = app()->config();
        // Zero geometry is the in-memory default before the first settings read. windowRule
        // depends on this.
        c.LeftX = c.LeftY = c.Width = c.Height = 0;
        c.BKColor = "#d0f1ff";
        c.MODEDEBUG = false;
        // Each test sees only the boxes it caused itself.
        m_messages.clear();
    }
    // Goes through the default connection, so initialize() must already have opened the database.
    void clearConfigTable()
    {
        QSqlQuery q;
        QVERIFY(q.exec("delete from tb_config"));
    }

private slots:
    // Checks the wiring TabWndApp::create sets up: edition 1, the app as settings source, and real
    // widget boxes as the default handler. It then swaps in the scripted handler for the rest of
    // the run.
    void initTestCase()
    {
        QVERIFY(app());
        QCOMPARE(int(appEdition), 1);
        QVERIFY(settingsSource() == app());
        QVERIFY(dynamic_cast<WidgetMessageHandler *>(messageHandler()));
        setMessageHandler(&m_messages);
    }
    // Runs before every test function, and again for each data row.
    void init() { freshStart(); }

    void startUpFoldersLogAndModes()
    {
        // initialize() returns 0 for a successful start; a failed one returns 101, as
        // unwritableDatabaseStopsStartUp shows.
        QCOMPARE(app()->initialize(), 0);
        QCOMPARE(QString(app()->localFolder()), local());
        QVERIFY(local().endsWith("/Brackenquill/brackenquill2024"));
        QCOMPARE(QString(app()->runFolder()), local() + "/run");
        QCOMPARE(QString(app()->systemFolder()), local() + "/._sys");
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(QString(app()->userDataFolder()), docs + "/brackenquill-efile/2024");
        QVERIFY(QFileInfo(docs + "/brackenquill-efile/2024/data").isDir());
        QCOMPARE(QString(app()->databasePath()), local() + "/._sys/mydata2024e.db");
        // Masking with 0x7777 keeps only the permission flags. The system folder must be read,
        // write and execute for its owner alone.
        QCOMPARE(QFile::permissions(app()->systemFolder()) & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        // The database file gets read and write for the owner only, with no execute bit.
        QCOMPARE(QFile::permissions(app()->databasePath()) & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        // The first log line carries no timestamp. Every later line goes through message() before
        // it is compared.
        const QStringList lines = logLines(app()->logPath());
        QCOMPARE(lines.value(0), QString("Log file created"));
        QStringList messages;
        for (int i = 1; i < lines.size(); ++i)
            messages << message(lines.at(i));
        const QString folders = QString("Doc path : %1").arg(app()->userDataFolder());
        // The start-up log must hold exactly this sequence, in this order. The closing "" comes
        // from the newline after the last entry.
        QCOMPARE(messages, QStringList({"Only one instance of brackenquill can run", "check 70", "check 80", folders,
                                        "AppLocal Version path: " + local() + " ",
                                        "db path : " + local() + "/._sys", "check 90", "check 120", "check 130", ""}));
        // A successful start shows no box at all.
        QVERIFY(m_messages.shown().isEmpty());
    }

    // Program folders, the log and the database are their owner's only.
    void privateFilesAndFolders()
    {
        QCOMPARE(app()->initialize(), 0);
        // True when no group or other bit is set, whatever the owner bits are.
        const auto ownerOnly = [](const QString &path) {
            return !(QFile::permissions(path)
                     & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                        | QFile::WriteOther | QFile::ExeOther));
        };
        // The documents-side user data folder must be owner-only too, not just the folders under
        // the local location.
        for (const QString &path : {QString(app()->localFolder()), QString(app()->runFolder()),
                                    QString(app()->userDataFolder()), QString(app()->logPath())})
            QVERIFY2(ownerOnly(path), qPrintable(path));
    }

    // TestCAFile is honoured in test mode only, and the log says which.
    void testCaFileLogged_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("line");
        QTest::newRow("production") << false << "TestCAFile ignored outside test mode: /certs/ca.pem";
        QTest::newRow("test mode") << true << "TestCAFile in use, trusted as a certificate authority: /certs/ca.pem";
    }
    void testCaFileLogged()
    {
        QFETCH(bool, testMode);
        QFETCH(QString, line);
        // The run folder is created by hand, because the ini file must exist before initialize()
        // reads it.
        QDir().mkpath(local() + "/run");
        QFile ini(local() + "/run/gr_path.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // MODEDEBUG=1 switches on test mode. Without it the same TestCAFile line is only logged as
        // ignored.
        ini.write(QByteArray("TestCAFile=/certs/ca.pem\n") + (testMode ? "MODEDEBUG=1\n" : ""));
        ini.close();
        // The default CA file is process-wide, so it is cleared to keep one row's value from
        // reaching the next.
        QWebClient::setDefaultCaFile(QString());
        QCOMPARE(app()->initialize(), 0);
        QStringList messages;
        for (const QString &l : logLines(app()->logPath()))
            messages << message(l);
        QVERIFY2(messages.contains(line), qPrintable(messages.join('\n')));
        // The client-wide CA default is set only in test mode, and production leaves it empty.
        QCOMPARE(QWebClient::defaultCaFile(), testMode ? QStringLiteral("/certs/ca.pem") : QString());
        // freshStart resets neither the CA default nor TestCAFile, so this test restores both
        // itself along with the debug flag and the ini file.
        QWebClient::setDefaultCaFile(QString());
        app()->config().TestCAFile.clear();
        app()->config().MODEDEBUG = false;
        QFile::remove(ini.fileName());
    }

    // A second instance with Allow2nd off stops after the message, before it touches
    // the log; with Allow2nd on it runs.
    void secondInstance_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("Allow2nd off") << false;
        QTest::newRow("Allow2nd on") << true;
    }
    void secondInstance()
    {
        QFETCH(bool, allowed);
        // Starting first creates the run folder and opens the log that the checks below compare
        // against.
        QCOMPARE(app()->initialize(), 0);
        QFile ini(app()->runFolder() + "/gr_path.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(allowed ? "Allow2nd=1\n" : "Allow2nd=0\n");
        ini.close();
        // Including the process id keeps the guard name unique to this test process.
        const QString title = QStringLiteral("Guard %1").arg(QCoreApplication::applicationPid());
        CSingleInstanceGuard first(title);
        // This guard plays the instance that is already running.
        QVERIFY(first.acquire());
        // A snapshot of the log to compare against, to show that the refused or allowed second
        // start wrote nothing to it.
        const QStringList logBefore = logLines(app()->logPath());
        CSingleInstanceGuard second(title);
        // takeInstanceGuard returns true when this instance may go on. It returns false only when
        // the guard is already taken and Allow2nd is off.
        QCOMPARE(app()->takeInstanceGuard(second, title), allowed);
        // The refusal shows exactly one box, the title followed by " is already running!". An
        // allowed start shows none.
        QCOMPARE(m_messages.texts(), allowed ? QStringList() : QStringList(title + " is already running!"));
        QCOMPARE(logLines(app()->logPath()), logBefore);
        // alone, the guard is taken whatever the setting
        first.release();
        m_messages.clear();
        CSingleInstanceGuard third(title);
        // Once the first guard is released, the guard is free and is taken even with Allow2nd off.
        QVERIFY(app()->takeInstanceGuard(third, title));
        QVERIFY(m_messages.shown().isEmpty());
        QFile::remove(ini.fileName());
    }

    // SIGTERM, SIGHUP and SIGINT raised in this process reach the event loop as
    // terminationRequested, and the process lives on; once the object is gone the
    // handlers in force before it are back.
    void terminationSignals_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminationSignals()
    {
        QFETCH(int, signalNumber);
        // Records the disposition in force before the object exists, to compare once it is gone.
        struct sigaction before = {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &before), 0);
        {
            // The scope makes the destructor run before the handler is read back at the end.
            TerminationSignals termination;
            QVERIFY(termination.install());
            QSignalSpy spy(&termination, &TerminationSignals::terminationRequested);
            // raise() delivers the signal to this process right away. The handler must pass it on
            // to the event loop, which spy.wait() spins for up to ten seconds.
            QCOMPARE(::raise(signalNumber), 0);
            QVERIFY(spy.wait(10000));
            QCOMPARE(spy.count(), 1);
            // The signal's single argument carries the signal number that was raised.
            QCOMPARE(spy.at(0).at(0).toInt(), signalNumber);
        }
        struct sigaction after = {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &after), 0);
        // The destructor must have put back exactly the handler recorded before install().
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    void logTruncatedAtEachStart()
    {
        QCOMPARE(app()->initialize(), 0);
        // An entry written between starts, which the next start must drop.
        app()->log("between starts");
        QVERIFY(logLines(app()->logPath()).join('\n').contains("between starts"));
        QCOMPARE(app()->initialize(), 0);
        const QStringList lines = logLines(app()->logPath());
        // One "Log file created" shows the second start rewrote the log instead of appending to
        // it.
        QCOMPARE(lines.count("Log file created"), 1);
        QCOMPARE(lines.first(), QString("Log file created"));
        QVERIFY(!lines.join('\n').contains("between starts"));
    }

    // A database that cannot be used stops the start, and the box says why, as
    // the log does. Only a regular file of the user's own is opened: a link
    // (to another user's file, writable by all) is neither followed nor written through.
    void unwritableDatabaseStopsStartUp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("not a database") << "garbage" << "The program's database file is not a database";
        QTest::newRow("path is a folder") << "folder" << "The program's database file is a folder.";
        QTest::newRow("link to a file elsewhere") << "link" << "The program's database file is a symbolic link";
        QTest::newRow("link to no file yet") << "dangling" << "The program's database file is a symbolic link";
        QTest::newRow("held by another program") << "held" << "The program's database is locked by another program.";
        QTest::newRow("disk full") << "full" << "(a disk error; the disk may be full).";
    }
    void unwritableDatabaseStopsStartUp()
    {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        // The same path that databasePath() reports after a successful start.
        const QString db = local() + "/._sys/mydata2024e.db";
        QDir().mkpath(local() + "/._sys");
        // The link targets sit in a temporary folder outside the program's folders, and it is
        // removed when the test ends.
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString other = elsewhere.filePath("shared.db");
        // 2048 '#' bytes are content that SQLite will not accept as a database. The link row
        // replaces them with the target's real bytes.
        QByteArray otherBytes(2048, '#');
        if (kind == "folder") {
            QDir().mkpath(db);
        } else if (kind == "garbage") {
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(otherBytes);
        } else if (kind == "link" || kind == "dangling") {
            if (kind == "link") {
                // another user's database, writable by all
                {
                    // Builds a real SQLite file through a connection of its own. The connection is
                    // closed and removed before the program starts.
                    QSqlDatabase shared = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shared"));
                    shared.setDatabaseName(other);
                    QVERIFY(shared.open());
                    QVERIFY(QSqlQuery(shared).exec(QStringLiteral("create table notes (text varchar(20))")));
                    shared.close();
                }
                QSqlDatabase::removeDatabase(QStringLiteral("shared"));
                otherBytes = readBytes(other);
                // The SQLite header confirms the target is a genuine database, so a refusal cannot
                // be put down to bad content.
                QVERIFY(otherBytes.startsWith("SQLite format 3"));
                // Read and write for every class of user: owner, user, group and other.
                QVERIFY(QFile::setPermissions(other, QFileDevice::Permissions(0x6666)));
            }
            // In the dangling row the target is never created, so the link points at nothing.
            QVERIFY(QFile::link(other, db));
        } else if (kind == "held") {
            // The held row needs an existing database. One start makes it, the close frees the
            // app's own connection, and the clear drops that start's messages.
            QCOMPARE(app()->initialize(), 0);
            app()->dbManager().close();
            m_messages.clear();
        }
        int started = -1;
        {
            // The hold and the file-size limit live only around this initialize(). That releases
            // the lock and lifts the limit before the checks and the final saveOnClose.
            std::unique_ptr<DatabaseHold> hold(kind == "held" ? new DatabaseHold(db) : nullptr);
            // A row whose hold or limit could not be set up would prove nothing, so it fails here.
            QVERIFY(!hold || hold->held());
            std::unique_ptr<FileSizeLimit> full(kind == "full" ? new FileSizeLimit(4096) : nullptr);
            QVERIFY(!full || full->ok());
            started = app()->initialize();
        }
        // 101 is the failed-start result, and the app's connection must be left closed.
        QCOMPARE(started, 101);
        QVERIFY(!app()->dbManager().isOpened());
        // Exactly one box, whose text begins with the fixed sentence and the database path,
        // followed by the row's reason.
        QCOMPARE(m_messages.shown().size(), 1);
        const QString box = m_messages.texts().first();
        QVERIFY2(box.startsWith(QString("Program cannot read/write config file %1. ").arg(db)) && box.contains(why),
                 qPrintable(box));
        QCOMPARE(m_messages.shown().first().title, QString("Error"));
        // The log must carry the very same text as the box.
        QVERIFY2(logLines(app()->logPath()).join('\n').contains(box), qPrintable(box));
        // the file a link leads to is neither made nor changed
        if (kind == "link") {
            QCOMPARE(readBytes(other), otherBytes);
            // Masking with 0x0666 checks that the target's user, group and other read and write
            // bits are all still set, so the program did not change its permissions.
            QCOMPARE(QFile::permissions(other) & 0x0666, QFileDevice::Permissions(0x0666));
        }
        if (kind == "dangling")
            QVERIFY(!QFileInfo::exists(other));
        // nothing is stored by a failed start
        QCOMPARE(app()->saveOnClose(), 0);
    }

    void readOnlyLogFolderWarnsOnce()
    {
        // A folder occupies the log file's path, so the log cannot be created. The start still
        // returns 0 and warns exactly once.
        QDir().mkpath(local() + "/run/log2024.txt");
        QCOMPARE(app()->initialize(), 0);
        QCOMPARE(m_messages.texts(),
                 QStringList("File folder is read only, please adjust security settings to allow program write access!"));
    }

    void settingsRoundTrip()
    {
        QCOMPARE(app()->initialize(), 0);
        CT1AppConfig &c = app()->config();
        // Values that writeSettings must store and readSettings must bring back.
        c.BusinessName = "Lee & Co";
        c.BusinessEFileNum = "X1234";
        c.BusinessEFilePassword = "secret";
        c.RetPath = "/srv/returns";
        c.PreAssessment = 3;
        c.FilingReport = true;
        c.T1013RepID = "RP123";
        QCOMPARE(app()->writeSettings(), 0);
        QSqlQuery q;
        // Ordering by id gives the order the rows were written.
        QVERIFY(q.exec("select name from tb_config order by id"));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        QCOMPARE(names.mid(0, 4), QStringList({"LeftPaneSize", "RetPath", "RetPdfPath", "PdfPathSameAsRet"}));
        // 33 rows are written. Window geometry, colour and the client letter version are not among
        // them; saveOnCloseStoresWindowAndPaths shows LeftX being stored when closing.
        QCOMPARE(names.size(), 33);
        QVERIFY(!names.contains("BKColor") && !names.contains("LeftX") && !names.contains("CustomizedClientLetter_Ver"));

        // Clearing the fields in memory forces readSettings to take them from the table.
        c.BusinessName.clear();
        c.BusinessEFileNum.clear();
        c.PreAssessment = -1;
        c.FilingReport = false;
        QCOMPARE(app()->readSettings(), 0);
        QCOMPARE(QString(c.BusinessName), QString("Lee & Co"));
        QCOMPARE(QString(c.BusinessEFileNum), QString("X1234"));
        QCOMPARE(c.PreAssessment, 3);
        QVERIFY(c.FilingReport);

        // what the model reads through the settings seam
        QCOMPARE(settingsSource()->userSetting("BusinessName"), QString("Lee & Co"));
        // Strings come back as stored. A setting never given, like DiscounterCode, reads as an
        // empty string.
        QCOMPARE(settingsSource()->userSetting("BusinessEFilePassword"), QString("secret"));
        QCOMPARE(settingsSource()->userSetting("T1013RepID"), QString("RP123"));
        QCOMPARE(settingsSource()->userSetting("DiscounterCode"), QString());
        // Numbers and flags come through as text: 3 as "3" and true as "1".
        QCOMPARE(settingsSource()->userSetting("PreAssessment"), QString("3"));
        QCOMPARE(settingsSource()->userSetting("FilingReport"), QString("1"));
        QCOMPARE(settingsSource()->userSetting("RetPath"), QString("/srv/returns"));
        // An unknown name yields an empty string, not an error.
        QCOMPARE(settingsSource()->userSetting("NoSuchSetting"), QString());
        QCOMPARE(settingsSource()->configValue("EfileSoftwareCode"), QString("095"));
        QCOMPARE(settingsSource()->configValue("OverwriteStatus"), QString("0"));
        // configValue reads the live config on every call, so a change in memory shows up at once.
        c.OverwriteStatus = true;
        QCOMPARE(settingsSource()->configValue("OverwriteStatus"), QString("1"));
        c.OverwriteStatus = false;

        // what the Auto-fill client reads: the endpoint table of the mode, its secrets and folders
        QCOMPARE(settingsSource()->configValue("tddServiceHost"), QString(c.tddServiceHost));
        // Each configValue key maps straight onto a config field. The two secret keys read entries
        // 1 and 3 of tddServiceSecrets.
        QCOMPARE(settingsSource()->configValue("tddSignInPath"), QString(c.tddSignInPath));
        QCOMPARE(settingsSource()->configValue("tddServiceSecret095"), QString(c.tddServiceSecrets[1]));
        QCOMPARE(settingsSource()->configValue("tddServiceSecretOther"), QString(c.tddServiceSecrets[3]));
        // The two secrets must differ, so a lookup returning the wrong entry would be caught.
        QVERIFY(settingsSource()->configValue("tddServiceSecret095") != settingsSource()->configValue("tddServiceSecretOther"));
        QCOMPARE(settingsSource()->configValue("runFolder"), QString(app()->runFolder()));
        QCOMPARE(settingsSource()->configValue("noaFolder"), QString(c.noaFolder));
        // This key yields an empty string through the lookup.
        QCOMPARE(settingsSource()->configValue("TDDLISTENPORT"), QString());
    }

    void testModeUsesOwnEfileKeys()
    {
        QCOMPARE(app()->initialize(), 0);
        // Empties the table so that only the rows this test writes exist.
        clearConfigTable();
        setConfigString("BusinessEFileNum", "PROD1");
        setConfigString("BusinessEFileNumDbg", "TEST1");
        CT1AppConfig &c = app()->config();
        c.MODEDEBUG = true;
        // In test mode readSettings fills BusinessEFileNum from the Dbg key, so TEST1 comes back
        // and PROD1 does not.
        QCOMPARE(app()->readSettings(), 0);
        QCOMPARE(QString(c.BusinessEFileNum), QString("TEST1"));
        c.BusinessEFileNum = "TEST2";
        c.BusinessEFilePassword = "tpw";
        // Writing in test mode stores under the Dbg keys and leaves the production row untouched.
        app()->writeSettings();
        CString v;
        getConfigString("BusinessEFileNum", v);
        QCOMPARE(QString(v), QString("PROD1"));
        getConfigString("BusinessEFileNumDbg", v);
        QCOMPARE(QString(v), QString("TEST2"));
        // The lookup returns 0 for a key with no row and a positive value for a stored one. So the
        // password went only to the Dbg key.
        QCOMPARE(getConfigString("BusinessEFilePassword", v), 0);
        QVERIFY(getConfigString("BusinessEFilePasswordDbg", v) > 0);
    }

    // What the EFILE envelope reads from the application's own settings lookup,
    // in each mode, after the settings were loaded.
    void efileKeysThroughTheSettingsLookup_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("test number") << true << "BusinessEFileNumDbg" << "TEST1";
        QTest::newRow("test password") << true << "BusinessEFilePasswordDbg" << "tpw";
        QTest::newRow("production number") << false << "BusinessEFileNum" << "PROD1";
        QTest::newRow("production password") << false << "BusinessEFilePassword" << "ppw";
        // Outside test mode the Dbg keys are not loaded, so the lookup gives an empty string even
        // though the rows exist.
        QTest::newRow("test number not loaded") << false << "BusinessEFileNumDbg" << "";
        QTest::newRow("test password not loaded") << false << "BusinessEFilePasswordDbg" << "";
    }
    void efileKeysThroughTheSettingsLookup()
    {
        QFETCH(bool, testMode);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(app()->initialize(), 0);
        // Starts from a table holding only the four keys written below.
        clearConfigTable();
        setConfigString("BusinessEFileNum", "PROD1");
        setConfigString("BusinessEFilePassword", "ppw");
        setConfigString("BusinessEFileNumDbg", "TEST1");
        setConfigString("BusinessEFilePasswordDbg", "tpw");
        app()->config().MODEDEBUG = testMode;
        QCOMPARE(app()->readSettings(), 0);
        QCOMPARE(settingsSource()->userSetting(key), expected);

        // the filer's number and password of the EFILE request
        DependantInfoStruct dependants;
        IndividualTaxData person(0, &dependants);
        QMap<QString, QString> vars;
        fillEfileHeaderVars(person, vars, 1);
        QCOMPARE(vars.value("efilerID"), QString(testMode ? "TEST1" : "PROD1"));
        QCOMPARE(vars.value("efpasd"), QString(testMode ? "tpw" : "ppw"));
    }

    // A stored colour is taken only when it is seven characters long. Otherwise the value already
    // in memory stays: here #d0f1ff from freshStart.
    void backgroundColourOfSevenCharacters_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("seven") << "#ffeedd" << "#ffeedd";
        QTest::newRow("short") << "#fff" << "#d0f1ff";
        QTest::newRow("long") << "#ffeedd00" << "#d0f1ff";
    }
    void backgroundColourOfSevenCharacters()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QCOMPARE(app()->initialize(), 0);
        // Written straight into tb_config, so readSettings meets it on its next read.
        setConfigString("BKColor", stored);
        app()->readSettings();
        QCOMPARE(QString(app()->config().BKColor), expected);
    }

    // Rule: with no saved size, the window is the screen size less twice the saved corner, placed
    // at (20, 60). A saved rectangle whose corner lies on some screen is kept as stored. Otherwise
    // it moves to (20, 60) and keeps its size.
    void windowRule_data()
    {
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        QTest::addColumn<QList<int>>("stored"); // LeftX, LeftY, Width, Height; -1 not stored
        QTest::addColumn<QRect>("expected");
        // no saved size: the screen less twice the saved corner, placed at (20, 60)
        QTest::newRow("nothing stored") << QList<int>{-1, -1, -1, -1} << QRect(20, 60, s.width(), s.height());
        // Corner (100, 50) with no size gives width s.width() - 200 and height s.height() - 100,
        // placed at (20, 60).
        QTest::newRow("position, no size") << QList<int>{100, 50, -1, -1}
                                           << QRect(20, 60, s.width() - 200, s.height() - 100);
        QTest::newRow("on screen") << QList<int>{30, 40, 700, 500} << QRect(30, 40, 700, 500);
        // The screen's last pixel still counts as on screen, so a corner placed there is kept.
        QTest::newRow("bottom-right edge") << QList<int>{s.right(), s.bottom(), 700, 500}
                                           << QRect(s.right(), s.bottom(), 700, 500);
        // (5000, 5000) lies on no screen, so the window moves to (20, 60) and keeps its 700 x 500
        // size.
        QTest::newRow("off every screen") << QList<int>{5000, 5000, 700, 500} << QRect(20, 60, 700, 500);
    }
    void windowRule()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QRect, expected);
        // Started first, so the table exists before it is cleared and filled.
        QCOMPARE(app()->initialize(), 0);
        clearConfigTable();
        CT1AppConfig &c = app()->config();
        c.LeftX = c.LeftY = c.Width = c.Height = 0; // the defaults, as before the first read
        const char *keys[] = {"LeftX", "LeftY", "Width", "Height"};
        // A -1 entry leaves that key without a row, so readSettings keeps the zero default.
        for (int i = 0; i < 4; ++i)
            if (stored[i] >= 0)
                setConfigInt(keys[i], stored[i]);
        app()->readSettings();
        // The rectangle the rule builds from what readSettings loaded.
        QCOMPARE(app()->savedWindowRect(), expected);
    }

    // The rule's rectangle is then fitted inside the screen's available area:
    // moved, and shrunk only where it is larger. At 1280 x 800 the 1280 x 800
    // window of a first start at (20, 60) comes to (0, 0), its status bar in sight.
    void windowFitsTheScreen_data()
    {
        // fitWindowRect moves a window inside the available area and shrinks it only where it is
        // larger.
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1280, 800);
        QTest::newRow("first start at 1280 x 800") << QRect(20, 60, 1280, 800) << screen << screen;
        // 1280 x 800 does not fit in 1280 x 772, so the height shrinks to 772 and the window moves
        // to the area's corner (0, 28).
        QTest::newRow("a panel along the top") << QRect(20, 60, 1280, 800) << QRect(0, 28, 1280, 772)
                                               << QRect(0, 28, 1280, 772);
        QTest::newRow("inside: kept") << QRect(30, 40, 700, 500) << screen << QRect(30, 40, 700, 500);
        // 900 + 700 = 1600 overruns 1280, so x = 1280 - 700 = 580; 500 + 500 = 1000 overruns 800,
        // so y = 800 - 500 = 300.
        QTest::newRow("past the bottom-right corner") << QRect(900, 500, 700, 500) << screen
                                                      << QRect(580, 300, 700, 500);
        // Negative coordinates inside the area's bounds are kept as they stand.
        QTest::newRow("a screen left of the first") << QRect(-1500, 100, 800, 600) << QRect(-1920, 0, 1920, 1040)
                                                    << QRect(-1500, 100, 800, 600);
        // A null area gives nothing to fit against, so the window comes back unchanged.
        QTest::newRow("no area known") << QRect(20, 60, 1280, 800) << QRect() << QRect(20, 60, 1280, 800);
    }
    void windowFitsTheScreen()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, available);
        // QTEST compares the result with the row's "expected" column.
        QTEST(fitWindowRect(window, available), "expected");
    }

    void saveOnCloseStoresWindowAndPaths()
    {
        QCOMPARE(app()->initialize(), 0);
        QWidget window;
        window.setGeometry(110, 120, 640, 480);
        // saveOnClose takes the stored geometry from the main window, so one is set first.
        app()->setMainWindow(&window);
        // The surrounding spaces must be trimmed away before the path is stored.
        app()->LastOpenPath = "  /home/u/returns  ";
        app()->config().FontSize = "13";
        QCOMPARE(app()->saveOnClose(), 0);
        // Cleared before the stack widget is destroyed, so the app keeps no pointer to it.
        app()->setMainWindow(static_cast<QWidget *>(nullptr));
        CString folder = app()->systemFolder();
        // saveOnClose leaves the database closed, so it is reopened here to read back what was
        // stored.
        QCOMPARE(app()->dbManager().open(folder).number(), 0);
        int x = 0, y = 0, w = 0, h = 0;
        getConfigInt("LeftX", x);
        getConfigInt("LeftY", y);
        getConfigInt("Width", w);
        getConfigInt("Height", h);
        // The four stored values must rebuild the window's geometry exactly.
        QCOMPARE(QRect(x, y, w, h), window.geometry());
        CString v;
        getConfigString("LastOpenPath", v, 1);
        QCOMPARE(QString(v), QString("/home/u/returns"));
        getConfigString("FontSize", v);
        QCOMPARE(QString(v), QString("13"));
    }

    // Another program holds the database: the settings stored on closing wait for
    // it once, as one write, and the log says what was not recorded; the database
    // is closed all the same and keeps what it held.
    void closingWithTheDatabaseHeld()
    {
        QCOMPARE(app()->initialize(), 0);
        QWidget window;
        window.setGeometry(110, 120, 640, 480);
        app()->setMainWindow(&window);
        app()->LastOpenPath = "/home/u/returns";
        // Cleared so the log must show the empty value as "LastImportPath=".
        app()->LastImportPath.clear();
        app()->config().LeftPaneSize = "270";
        app()->config().FontSize = "12";
        {
            // The hold lasts through saveOnClose and the checks on the connection, and is released
            // before the database is reopened.
            DatabaseHold hold(app()->databasePath());
            QVERIFY(hold.held());
            QStringList waited;
            {
                // Collects the statements that ran into the lock while it is installed on the
                // app's connection. Exactly one shows that all settings were tried as a single
                // write.
                LockingStatements statements(app()->dbManager().connection());
                QVERIFY(statements.installed());
                QCOMPARE(app()->saveOnClose(), 0);
                waited = statements.statements();
            }
            QVERIFY2(waited.size() == 1, qPrintable(waited.join(QLatin1Char('|'))));
            // The connection is closed even though the write failed.
            QVERIFY(!app()->dbManager().connection().isOpen());
        }
        app()->setMainWindow(static_cast<QWidget *>(nullptr));
        QStringList logged;
        for (const QString &line : logLines(app()->logPath()))
            if (line.contains("not recorded"))
                logged << message(line);
        // Every value that would have been written, in order: paths, pane size, the geometry set
        // above, the colour from freshStart, then the font size.
        QCOMPARE(logged, QStringList("Settings not recorded on closing (the program's database is locked by another "
                                     "program): LastOpenPath=/home/u/returns, LastImportPath=, LeftPaneSize=270, "
                                     "LeftX=110, LeftY=120, Width=640, Height=480, BKColor=#d0f1ff, FontSize=12"));
        CString folder = app()->systemFolder();
        QCOMPARE(app()->dbManager().open(folder).number(), 0);
        int x = -1;
        // A result of 0 with x still -1 shows that no LeftX row reached the database.
        QCOMPARE(getConfigInt("LeftX", x), 0);
        QCOMPARE(x, -1);
    }

    // The program itself, ended by SIGTERM while another program holds its
    // database: it ends through its own ending, with what it did not record in its log.
    void terminationWithTheDatabaseHeld()
    {
        // The run folder must exist for the ini file, before the program starts and reads it.
        QDir().mkpath(local() + "/run");
        // another copy of the program on this machine must not stop this one
        QFile ini(local() + "/run/gr_path.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("Allow2nd=1\n");
        ini.close();
        QProcess program;
        program.setWorkingDirectory(local());
        // The child gets the null device as input, so it never reads from the test's input.
        program.setStandardInputFile(QProcess::nullDevice());
        // BQ_PROGRAM is the program's path, supplied at build time.
        program.start(QStringLiteral(BQ_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());
        // the database is open and the handler in place once the process catches the signal
        const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
        bool caught = false;
        // Polls at most 1200 times, 50 ms apart (about a minute), and stops early once the signal
        // is caught or the process ends.
        for (int i = 0; i < 1200 && !caught && program.state() == QProcess::Running; ++i) {
            const QByteArray text = readBytes(status);
            const int at = text.indexOf("SigCgt:");
            // 7 skips "SigCgt:". The next 17 characters cover the whitespace and 16 hex digits,
            // which are trimmed and read in base 16.
            caught = at >= 0 && (text.mid(at + 7, 17).trimmed().toULongLong(nullptr, 16) & (1u << (SIGTERM - 1)));
            if (!caught)
                QTest::qWait(50);
        }
        bool finished = false;
        if (caught) {
            // The hold is taken only after the handler is in place, so the program is already
            // running with its database when the lock arrives.
            DatabaseHold hold(local() + "/._sys/mydata2024e.db");
            QVERIFY(hold.held());
            QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
            // a guard against a hang only
            finished = program.waitForFinished(120000);
        }
        // A child that never caught the signal, or hung, is killed here. No process outlives the
        // test.
        if (!finished) {
            program.kill();
            program.waitForFinished();
        }
        // These checks run only after the cleanup, so a failing check still leaves no child
        // running.
        QVERIFY2(caught, "the program never caught the signal");
        QVERIFY(finished);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The process must exit normally with 128 plus the signal number: 143 for SIGTERM, where
        // signal 15 matches the log line.
        QCOMPARE(program.exitCode(), 128 + SIGTERM);
        const QByteArray log = readBytes(local() + "/run/log2024.txt");
        QVERIFY2(log.contains("Ending on signal 15"), log.constData());
        QVERIFY2(log.contains("Settings not recorded on closing (the program's database is locked by another program): "
                              "LastOpenPath="),
                 log.constData());
    }

    void recentFilesThroughTheApplication()
    {
        QCOMPARE(app()->initialize(), 0);
        const QString docs = app()->userDataFolder();
        const QString a = docs + "/a.r24", b = docs + "/b.r24";
        // Opening for writing creates two empty files to stand as saved returns.
        for (const QString &p : {a, b}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // A successful save returns a positive value.
        QVERIFY(app()->saveReturnFileEntry("Ann", "", a) > 0);
        QVERIFY(app()->saveReturnFileEntry("Bo", "Cy", b) > 0);
        // The filter "cy" keeps only Bo's entry, whose second name is "Cy", so matching ignores
        // case.
        ReturnFileEntriesModel *model = app()->reloadReturnList("cy");
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->pathAt(0), b);
        // A null filter lists every entry.
        model = app()->reloadReturnList(QString());
        QCOMPARE(model->rowCount(), 2);
        // removing with the delete flag: the file and the entry go, also when the file was gone already
        const int rowB = model->pathAt(0) == b ? 0 : 1;
        // The delete flag removes the file on disk as well as the entry.
        QCOMPARE(app()->removeReturnEntry(model->index(rowB, 0), true), 0);
        QVERIFY(!QFile::exists(b));
        QCOMPARE(model->rowCount(), 1);
        // a is removed beforehand, to check that an entry whose file is already gone still goes.
        QFile::remove(a);
        QCOMPARE(app()->removeReturnEntry(model->index(0, 0), true), 0);
        QCOMPARE(model->rowCount(), 0);
        // A fresh reload shows the entries are gone from storage, not just from this model.
        QCOMPARE(app()->reloadReturnList(QString())->rowCount(), 0);
    }

    void filePaths()
    {
        QCOMPARE(app()->initialize(), 0);
        const QString run = app()->runFolder();
        CString p;
        // Indexes 0 to 2 give fixed file names in the run folder, and 3 gives the folder itself
        // with a trailing slash.
        app()->runFilePath(p, 0);
        QCOMPARE(QString(p), run + "/tddlog.txt");
        app()->runFilePath(p, 1);
        QCOMPARE(QString(p), run + "/tddlog2.txt");
        app()->runFilePath(p, 2);
        QCOMPARE(QString(p), run + "/findfiles.csv");
        app()->runFilePath(p, 3);
        QCOMPARE(QString(p), run + "/");
        // true picks the result file and false the filing log that appendFilingRecord writes.
        app()->efileLogPath(p, true);
        QCOMPARE(QString(p), run + "/efileresult.txt");
        app()->efileLogPath(p, false);
        QCOMPARE(QString(p), run + "/efilelog.txt");
    }

    void filingRecord()
    {
        QCOMPARE(app()->initialize(), 0);
        // A fixed clock, so the record's Time line is known in advance.
        setCurTimeSource([] { return QDateTime(QDate(2025, 3, 2), QTime(9, 15, 4)); });
        app()->appendFilingRecord("Zoë Lee", "Accepted", "12345", "ok");
        app()->appendFilingRecord("Bo", "Accepted", "67890", "ok");
        // Clears the fixed clock before the file is read.
        setCurTimeSource(nullptr);
        CString p;
        app()->efileLogPath(p, false);
        QFile f(p);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each record is Time with a trailing space, then Name, Result, Confirmation and Msg, one
        // per line, followed by two blank lines. The name is written as UTF-8.
        const QByteArray one = "Time: 2025-03-02 09:15:04 \nName: Zo\xc3\xab Lee\nResult: Accepted\nConfirmation: 12345\nMsg: ok\n\n\n";
        // startsWith on the first record plus "Time: " shows the second record follows directly
        // after the first.
        QVERIFY(f.readAll().startsWith(one + "Time: "));
    }

    // An Auto-fill import's store writes through a connection of its own to the program's database.
    void workerConnection()
    {
        QCOMPARE(app()->initialize(), 0);
        {
            // The store owns its connection, under the given name, to the same database file.
            const auto store = AutoFillStore::openOwnConnection(QString(app()->databasePath()), "TDD_DB_Connection");
            // A successful insert returns a positive value.
            QVERIFY(store->insertTaxpayer("046454286") > 0);
        }
        // the store's connection goes with it
        QVERIFY(QSqlDatabase::connectionNames().filter(QStringLiteral("TDD_DB_Connection")).isEmpty());
        QSqlQuery q;
        // Read through the app's default connection, the row written by the other connection is
        // visible.
        QVERIFY(q.exec("select count(*) from tb_taxpayers") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void askQuestionAnswers_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("expected");
        // Yes and Ok count as agreement; No and Cancel do not.
        QTest::newRow("yes") << int(MsgButton::Yes) << true;
        QTest::newRow("ok") << int(MsgButton::Ok) << true;
        QTest::newRow("no") << int(MsgButton::No) << false;
        QTest::newRow("cancel") << int(MsgButton::Cancel) << false;
    }
    void askQuestionAnswers()
    {
        QFETCH(int, button);
        QFETCH(bool, expected);
        // Scripts the answer for the next box. Each question needs its own.
        m_messages.scriptAnswer(button);
        QCOMPARE(askQuestion("Go on?"), expected);
        // askQuestion uses the program's common title for its box.
        QCOMPARE(m_messages.shown().last().title, gMsgGetTitle());
        m_messages.scriptAnswer(button);
        // askQuestionTitled returns the button itself, not a true-or-false answer.
        QCOMPARE(askQuestionTitled("Which?", nullptr, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel), button);
        // An information box always reports 1.
        QCOMPARE(showInformation("Done"), 1);
        QCOMPARE(m_messages.texts(), QStringList({"Go on?", "Which?", "Done"}));
    }

    // Real boxes; an information box shows its text as it stands, markup and all
    // (it may carry a service's or the CRA's own words).
    void messageBoxesAreReal()
    {
        WidgetMessageHandler boxes;
        // Real widget boxes, for this test only.
        setMessageHandler(&boxes);
        // Answers No once the question box is up.
        clickLater(QMessageBox::No);
        const int answer = askQuestionTitled("Really?", nullptr, QMessageBox::Yes | QMessageBox::No);
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // A second zero-delay timer captures the information box's text and format, then clicks
        // Ok.
        QTimer::singleShot(0, [&shown, &format] {
            if (auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                format = box->textFormat();
                box->button(QMessageBox::Ok)->click();
            }
        });
        showInformation("<b>Shown</b> in a box");
        // The scripted handler is restored before any check, because a failing check returns at
        // once and would leave real boxes for later tests.
        setMessageHandler(&m_messages);
        QCOMPARE(answer, int(QMessageBox::No));
        QCOMPARE(shown, QStringLiteral("<b>Shown</b> in a box"));
        // Plain text makes markup show literally instead of as bold text.
        QCOMPARE(format, Qt::PlainText);
        // Nothing went through the scripted handler while the real one was in place.
        QVERIFY(m_messages.shown().isEmpty());
    }

    // Every box is wide enough for a window manager's title bar to show its title
    // whole: the title in bold beside the bar's icon and buttons (100 pixels at least).
    // The residency confirmation before filing, a composed warning, was narrower.
    void boxTitlesReadWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("information") << "information";
        QTest::newRow("question") << "question";
        QTest::newRow("question with a check box") << "check";
        QTest::newRow("input") << "input";
        QTest::newRow("composed: residency") << "composed";
    }
    void boxTitlesReadWhole()
    {
        QFETCH(QString, kind);
        // A long title, so a box sized only for its text would be too narrow.
        const QString title = QStringLiteral("Brackenquill Warning Message");
        WidgetMessageHandler boxes;
        int width = 0;
        // Measures whichever modal box opens. The queued reject closes it only after this lambda
        // has returned.
        QTimer::singleShot(0, [&width] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                width = box->width();
                QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
            }
        });
        // Out-parameters that the check-box question and the input box need.
        bool checked = false;
        QString value;
        if (kind == QLatin1String("information"))
            boxes.information(nullptr, title, QStringLiteral("Saved."));
        else if (kind == QLatin1String("question"))
            boxes.question(nullptr, title, QStringLiteral("Go on?"), MsgButton::Yes | MsgButton::No, MsgButton::Yes);
        else if (kind == QLatin1String("check"))
            boxes.questionWithCheckbox(nullptr, title, QStringLiteral("Go on?"), QStringLiteral("Ask again"), checked,
                                       MsgButton::Yes | MsgButton::No, MsgButton::Yes);
        else if (kind == QLatin1String("input"))
            boxes.inputText(nullptr, title, QStringLiteral("Password:"), value, true);
        else {
            // The residency box, a warning built from a title and numbered lines.
            ComposedMessage residency;
            residency.title = title;
            residency.lines[2] = QStringLiteral("Please confirm tax residency of the tax payer.");
            residency.lines[3] = QStringLiteral("For EFile purpose, emigrant of Canda in the tax year would be allowed.");
            boxes.composed(nullptr, residency);
        }
        // The width a bold title needs, measured in the font of the MDI title bar.
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
    }

    // beginWaitCursor must set a wait cursor override, and endWaitCursor must remove it again,
    // leaving no override behind.
    void waitCursorPair()
    {
        beginWaitCursor();
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        endWaitCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

int main(int argc, char **argv)
{
    // bqtest::isolate() runs before the application object exists.
    bqtest::isolate();
    // The application is made before the test object, whose tests reach it through
    // TabWndApp::instance().
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // The test object, which owns the scripted handler, is destroyed in its own scope before
        // the application is deleted.
        TestTabWndApp tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_tabwndapp.moc"
