// Batch calculation: the list file, "./taxresult.txt" and the exit status, in
// process and through the program itself without a display.
#include "batchcalc.h"
#include "bqtest.h"
#include "filesizelimit.h"
#include "cmultiprovstaxmgr.h"
#include "creturnfile.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "returnbuilder.h"
#include "tabwndapp.h"
#include "formtypes.h"
#include <QJsonDocument>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <memory>

namespace {
// Two persons, each with one slip, as JSON for returnbuilder::build. parallelRunMatchesSerial
// rewrites the exact substrings "Box14": 50000 and "Box13": 5000 in a copy of this text. If those
// substrings change here, that replace matches nothing and all twelve files come out the same.
const char kCouple[] = R"({"persons": [
  {"firstName": "Sam", "lastName": "Whitfield", "sin": "046454286", "birthDate": "1980-05-17", "province": 9,
   "maritalStatus": 0, "slips": [{"type": 1, "fields": {"Province": 9, "Box14": 50000, "Box22": 6000,
   "Box24": 50000, "Box26": 50000, "Box16": 2766.75, "Box18": 830.0}}]},
  {"firstName": "Robin", "lastName": "Whitfield", "sin": "130692544", "birthDate": "1982-03-04", "province": 9,
   "maritalStatus": 0, "slips": [{"type": 8, "fields": {"Box13": 5000}}]}]})";

// Builds a return from JSON and recalculates it only when one came back. A null pointer is
// returned as it is, and callers check it with QVERIFY.
std::unique_ptr<CReturnFile> buildCouple(const QByteArray &json = QByteArray(kCouple))
{
    QString error;
    // Text that does not parse gives QJsonDocument a null document, whose object() is empty. The
    // error text filled in by build is never looked at: callers see only whether a file came back.
    std::unique_ptr<CReturnFile> file(returnbuilder::build(QJsonDocument::fromJson(json).object(), &error));
    if (file)
        returnbuilder::recalculate(*file);
    return file;
}

// Gives "<missing>" when the file cannot be opened. A result file that was never written therefore
// differs from one written empty, so rows that expect an empty QByteArray really prove an empty
// file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// WriteOnly truncates an existing file. The result is true only when every byte went out, which
// includes writing an empty array (0 == 0).
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
// Runs the program in folder without a display and waits for its end; false when
// it did not end (a guard against a hang only: it is killed then).
// With a data size limit (KiB), the program runs under it, on two threads of 8 MiB stacks.
bool runBatch(QProcess &program, const QString &folder, const QStringList &arguments, int dataLimitKiB = 0)
{
    // The child takes the test's own current environment. That includes any BQ_BATCH_THREADS that
    // fullDiskLeavesWholeRecords has set with qputenv just before calling.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (dataLimitKiB > 0)
        env.insert(QStringLiteral("BQ_BATCH_THREADS"), QStringLiteral("2"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder);
    // Standard input is the null device, so any read of it ends at once instead of waiting on the
    // test's terminal.
    program.setStandardInputFile(QProcess::nullDevice());
    // The shell sets both limits and then execs the program. "$0" is BQ_PROGRAM, the word after
    // the script, and "$@" is the arguments. The program replaces the shell, so the exit code and
    // status QProcess sees are its own. ulimit -d counts KiB: 64 * 1024 gives 65536 KiB, that is
    // 64 MiB. If a ulimit fails, && stops the script before the program runs.
    if (dataLimitKiB > 0)
        program.start(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), QStringLiteral("ulimit -s 8192 && ulimit -d %1 && exec \"$0\" \"$@\"").arg(dataLimitKiB),
                                  QStringLiteral(BQ_PROGRAM)}
                          + arguments);
    else
        program.start(QStringLiteral(BQ_PROGRAM), arguments);
    if (!program.waitForStarted())
        return false;
    // Sixty seconds bound only a run that hangs, such as one blocked opening a FIFO. A run that
    // ends in time returns true whatever its exit code.
    if (program.waitForFinished(60000))
        return true;
    // The process is killed and then reaped, so the QProcess is not left with a running child.
    program.kill();
    program.waitForFinished();
    return false;
}

} // namespace

// Each slot runs the batch either in process, through runBatchCalculation, or as the real program
// through runBatch. The in-process runs write "./taxresult.txt" into m_work, because initTestCase
// makes it the current folder. The return files every test lists are built once, in initTestCase.
class TestBatchMode : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    QTemporaryDir m_returns;     // the return files
    QTemporaryDir m_work;        // the working folder of each run
    // The folder before initTestCase changed it; cleanupTestCase goes back there.
    QString m_startFolder;
    QByteArray m_goodResult;     // the couple's result summary line
    QByteArray m_longName;       // a path of a list line longer than 127 characters

    // Listed names are found under this prefix, so it ends in '/'. fullPathsWithEmptyPrefix passes
    // an empty prefix, and its list lines are then whole paths.
    QString prefix() const { return m_returns.path() + QLatin1Char('/'); }
    QString work(const char *name) const { return m_work.filePath(QString::fromLatin1(name)); }
    // One record of the result file: the list line as written, the result, then a blank line. For
    // example, entry("good.r24", "x") is "good.r24\nx\n\n", 12 bytes.
    QByteArray entry(const QByteArray &line, const QByteArray &result) const { return line + '\n' + result + "\n\n"; }

private slots:
    void initTestCase()
    {
        // The scripted handler is installed before the application is initialized and stays for
        // the whole run. Later tests check that nothing was shown through it.
        setMessageHandler(&m_messages);
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        QVERIFY(m_returns.isValid() && m_work.isValid());
        m_startFolder = QDir::currentPath();
        // From here on, in-process runs write ./taxresult.txt into m_work, so
        // work("taxresult.txt") names that file.
        QVERIFY(QDir::setCurrent(m_work.path()));

        std::unique_ptr<CReturnFile> couple = buildCouple();
        QVERIFY(couple && couple->isCoupled());
        // The result line a readable, unlocked copy of this couple must produce. Every row that
        // expects a found file compares with it.
        m_goodResult = QString(couple->resultSummaryLine(0)).toUtf8();
        QVERIFY(!m_goodResult.isEmpty());
        QCOMPARE(couple->save(prefix() + "good.r24", 1), 0);

        // 24 characters repeated five times make a 120-character folder, and "/good copy.r24" adds
        // 14, giving 134. The name also holds a blank.
        m_longName = QByteArray("folder-with-a-long-name-").repeated(5) + "/good copy.r24";
        QVERIFY(m_longName.size() > 127);
        // Only the folder part, up to the first '/', is created. The copy then puts good.r24
        // inside it.
        QVERIFY(QDir(m_returns.path()).mkpath(QString::fromLatin1(m_longName.left(m_longName.indexOf('/')))));
        QVERIFY(QFile::copy(prefix() + "good.r24", prefix() + QString::fromLatin1(m_longName)));

        // The password is set only after good.r24 and the long-named copy are saved, so those two
        // stay unlocked. locked.r24 holds the same couple with a password, which the batch reports
        // as read error 112.
        couple->self()->setPassword(QStringLiteral("secret"));
        QCOMPARE(couple->save(prefix() + "locked.r24", 1), 0);

        const QByteArray good = readAll(prefix() + "good.r24");
        // The first half of good.r24's bytes, which the batch reports as read error 255.
        QVERIFY(writeFile(prefix() + "damaged.r24", good.left(good.size() / 2)));
    }

    void cleanupTestCase()
    {
        // The handler is removed because m_messages goes away with this object.
        QDir::setCurrent(m_startFolder);
        setMessageHandler(nullptr);
    }

    void resultFile_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray good = m_goodResult;
        const QByteArray missing = "cannot find return file";
        QTest::newRow("good file") << QByteArray("good.r24\n") << entry("good.r24", good);
        QTest::newRow("missing file") << QByteArray("nothere.r24\n") << entry("nothere.r24", missing);
        QTest::newRow("damaged file") << QByteArray("damaged.r24\n")
                                      << entry("damaged.r24", "return file read error, read error 255");
        QTest::newRow("password refused") << QByteArray("locked.r24\n")
                                          << entry("locked.r24", "return file read error, read error 112");
        QTest::newRow("line longer than 127") << m_longName + '\n' << entry(m_longName, good);
        // a line longer than any path names no file; blanks around a name are not part of it
        const QByteArray tooLong = QByteArray(5000, 'x');
        // 3000 blanks, the name and 3000 tabs make 6008 bytes. The name is found, yet the record
        // echoes the whole padded line.
        const QByteArray padded = QByteArray(3000, ' ') + "good.r24" + QByteArray(3000, '\t');
        QTest::newRow("line longer than any path") << tooLong + "\r\ngood.r24\n"
                                                   << entry(tooLong, missing) + entry("good.r24", good);
        QTest::newRow("long line of blanks around a name") << padded + "\r\n" << entry(padded, good);
        // A line of 6000 blanks yields no record at all.
        QTest::newRow("long line of blanks alone passed over") << QByteArray(6000, ' ') + "\ngood.r24\n"
                                                               << entry("good.r24", good);
        // 4 + 4100 + 4 = 4108 characters. Inner blanks stay part of the name, so no such file is
        // found.
        const QByteArray spaced = "good" + QByteArray(4100, ' ') + ".r24";
        QTest::newRow("name with more blanks inside than a path holds") << spaced + '\n' << entry(spaced, missing);
        QTest::newRow("CR LF lines") << QByteArray("good.r24\r\nnothere.r24\r\n")
                                     << entry("good.r24", good) + entry("nothere.r24", missing);
        // an empty line or a line of one character ends the list; the lines after it are not read
        QTest::newRow("empty line ends the list") << QByteArray("nothere.r24\n\ngood.r24\n")
                                                  << entry("nothere.r24", missing);
        QTest::newRow("empty CR LF line ends the list") << QByteArray("good.r24\r\n\r\nnothere.r24\r\n")
                                                        << entry("good.r24", good);
        QTest::newRow("one-character line ends the list") << QByteArray("nothere.r24\nx\ngood.r24\n")
                                                          << entry("nothere.r24", missing);
        // " \r\n" is one blank once the CR goes, so it is a one-character line and ends the list.
        // The "  \t\r\n" row has three blanks and is passed over instead.
        QTest::newRow("one blank ends the list") << QByteArray("good.r24\n \r\nnothere.r24\n")
                                                 << entry("good.r24", good);
        // No record at all, but the file is still rewritten: it is empty, not "<missing>", and not
        // the stale text.
        QTest::newRow("empty first line: nothing") << QByteArray("\ngood.r24\n") << QByteArray();
        QTest::newRow("two-character line is a name") << QByteArray("ab\ngood.r24\n")
                                                      << entry("ab", missing) + entry("good.r24", good);
        QTest::newRow("lines of blanks passed over") << QByteArray("nothere.r24\n  \t\r\ngood.r24\n")
                                                     << entry("nothere.r24", missing) + entry("good.r24", good);
        // Surrounding blanks are echoed in the record but do not stop the name being found.
        QTest::newRow("blanks around the name") << QByteArray("  good.r24 \n") << entry("  good.r24 ", good);
        QTest::newRow("last line without line feed") << QByteArray("nothere.r24\ngood.r24")
                                                     << entry("nothere.r24", missing) + entry("good.r24", good);
        QTest::newRow("every case") << QByteArray("good.r24\nnothere.r24\r\ndamaged.r24\nlocked.r24\n") + m_longName
                                    << entry("good.r24", good) + entry("nothere.r24", missing)
                + entry("damaged.r24", "return file read error, read error 255")
                + entry("locked.r24", "return file read error, read error 112") + entry(m_longName, good);
        // An empty list file gives an empty result file.
        QTest::newRow("empty list") << QByteArray() << QByteArray();
    }

    void resultFile()
    {
        QFETCH(QByteArray, list);
        QFETCH(QByteArray, expected);
        // Stale text is written first, so the comparison proves the run rewrites the result file
        // from its start instead of appending.
        QVERIFY(writeFile(work("taxresult.txt"), "left from the last run\n"));
        QVERIFY(writeFile(work("list.txt"), list));
        // Cleared so that shown() reflects this run alone.
        m_messages.clear();

        QCOMPARE(runBatchCalculation(prefix(), work("list.txt")), int(BatchDone));
        QCOMPARE(readAll(work("taxresult.txt")), expected);
        // nothing reached the handler in force: the batch answered for itself, and left it in place
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(messageHandler(), static_cast<MessageHandler *>(&m_messages));
    }

    void fullPathsWithEmptyPrefix()
    {
        // encodeName gives the path's local 8-bit bytes, which the record echoes as the list line.
        const QByteArray path = QFile::encodeName(prefix() + "good.r24");
        QVERIFY(writeFile(work("list.txt"), path + '\n'));
        QCOMPARE(runBatchCalculation(QString(), work("list.txt")), int(BatchDone));
        QCOMPARE(readAll(work("taxresult.txt")), entry(path, m_goodResult));
    }

    // The user's own files next to a listed return (each a whole return, old
    // enough to look like a killed save's) are never touched by a batch run.
    void filesBesideAReturnStay()
    {
        const QByteArray good = readAll(prefix() + "good.r24");
        QTemporaryDir folder;
        QVERIFY(writeFile(folder.filePath(QStringLiteral("client.r24")), good));
        QStringList beside;
        // Every name begins with "client.r24.", the listed return's name plus a suffix, in both
        // letter cases.
        for (const char *name : {"client.r24.backup", "client.r24.BACKUP", "client.r24.2024v1", "client.r24.copy01"}) {
            beside << folder.filePath(QString::fromLatin1(name));
            QVERIFY(writeFile(beside.last(), good));
            QFile f(beside.last());
            QVERIFY(f.open(QIODevice::ReadWrite));
            // The modification time is moved back two minutes after writing, since the write
            // itself made it current.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        }
        QVERIFY(writeFile(work("list.txt"), "client.r24\n"));
        QCOMPARE(runBatchCalculation(folder.path() + QLatin1Char('/'), work("list.txt")), int(BatchDone));
        QCOMPARE(readAll(work("taxresult.txt")), entry("client.r24", m_goodResult));
        // Each file still holds exactly good.r24's bytes after the run.
        for (const QString &path : beside)
            QCOMPARE(readAll(path), good);
    }

    void refusals()
    {
        // The batch's own answerer, asked directly. For each pair of buttons it gives the refusing
        // one, whatever default is passed.
        BatchMessages &batch = BatchMessages::instance();
        QString value = QStringLiteral("kept");
        // An input request is refused: false comes back. The contents of value are not checked
        // afterwards.
        QVERIFY(!batch.inputText(nullptr, QStringLiteral("t"), QStringLiteral("password"), value, true));
        QCOMPARE(batch.question(nullptr, QString(), QString(), MsgButton::Yes | MsgButton::No, MsgButton::Yes),
                 int(MsgButton::No));
        QCOMPARE(batch.question(nullptr, QString(), QString(), MsgButton::Ok | MsgButton::Cancel, MsgButton::Ok),
                 int(MsgButton::Cancel));
        bool checked = true;
        QCOMPARE(batch.questionWithCheckbox(nullptr, QString(), QString(), QString(), checked, MsgButton::Yes | MsgButton::No,
                                            MsgButton::Yes),
                 int(MsgButton::No));
        // The checkbox is cleared as well as No being answered.
        QVERIFY(!checked);
    }

    void runFailures()
    {
        // An empty list path gives the list-not-read status. The reason is still written into the
        // result file.
        QCOMPARE(runBatchCalculation(prefix(), QString()), int(BatchListNotRead));
        QCOMPARE(readAll(work("taxresult.txt")), QByteArray("====> no input file\n"));

        QCOMPARE(runBatchCalculation(prefix(), work("no-such-list.txt")), int(BatchListNotRead));
        QCOMPARE(readAll(work("taxresult.txt")), QByteArray("====> cannot open input file\n"));

        // a folder where the result file should be
        QTemporaryDir blocked;
        // A folder named taxresult.txt, so the result file cannot be opened as a file.
        QVERIFY(QDir(blocked.path()).mkdir(QStringLiteral("taxresult.txt")));
        QVERIFY(QDir::setCurrent(blocked.path()));
        // The status is kept and the current folder restored before the QCOMPARE. A failing
        // comparison returns at once and would otherwise leave later tests in the wrong folder.
        const int status = runBatchCalculation(prefix(), work("list.txt"));
        QVERIFY(QDir::setCurrent(m_work.path()));
        QCOMPARE(status, int(BatchResultNotWritten));
    }

    // "./taxresult.txt" is written only as a regular file of the working folder (or a
    // new one). A FIFO is not waited on and a link is not followed: the program says
    // why on stderr and ends with the result-not-written status, and the file the
    // link leads to (in another folder) keeps its bytes and its mode.
    void resultFileKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("why");
        // "none" creates nothing before the run, so the program makes a new result file.
        QTest::newRow("new file") << "none" << int(BatchDone) << QByteArray();
        QTest::newRow("regular file") << "file" << int(BatchDone) << QByteArray();
        QTest::newRow("FIFO") << "fifo" << int(BatchResultNotWritten) << QByteArray("not a regular file");
        QTest::newRow("symbolic link") << "symlink" << int(BatchResultNotWritten) << QByteArray("symbolic link");
        QTest::newRow("hard link") << "hardlink" << int(BatchResultNotWritten) << QByteArray("hard links");
    }
    void resultFileKinds()
    {
        QFETCH(QString, kind);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, why);
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QVERIFY(folder.isValid() && elsewhere.isValid());
        const QString result = folder.filePath(QStringLiteral("taxresult.txt"));
        const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
        // The file any link points to, in another folder, with mode 0644. The later checks show
        // that it is neither written through nor has its mode changed.
        QVERIFY(writeFile(other, "another program's file\n"));
        QVERIFY(QFile::setPermissions(other, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QByteArray localResult = QFile::encodeName(result);
        // "none" falls through every branch and leaves no taxresult.txt.
        if (kind == QLatin1String("file"))
            QVERIFY(writeFile(result, "left from the last run\n"));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(localResult.constData(), 0600), 0);
        else if (kind == QLatin1String("symlink"))
            QVERIFY(QFile::link(other, result));
        else if (kind == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(other).constData(), localResult.constData()), 0);
        QVERIFY(writeFile(folder.filePath(QStringLiteral("list.txt")), "good.r24\n"));

        QProcess program;
        // Opening a FIFO for writing blocks until a reader appears, so a false here means the
        // program waited on it and was killed.
        QVERIFY2(runBatch(program, folder.path(),
                          {QStringLiteral("printresult"), prefix(), folder.filePath(QStringLiteral("list.txt"))}),
                 "the batch run waited on taxresult.txt");
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The exit code is compared with stderr as the failure message, so the program's reason is
        // printed when the codes differ.
        QVERIFY2(program.exitCode() == exitCode, errors.constData());
        QCOMPARE(readAll(other), QByteArray("another program's file\n"));
        // The group and other read bits must survive. A change of mode made through a link would
        // take them away.
        QCOMPARE(QFileInfo(other).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::ReadGroup | QFileDevice::ReadOther);
        // For refused kinds the reason on stderr is all that is left to check.
        if (exitCode != int(BatchDone)) {
            QVERIFY2(errors.contains("./taxresult.txt not written: ") && errors.contains(why), errors.constData());
            return;
        }
        QVERIFY2(errors.isEmpty(), errors.constData());
        QCOMPARE(readAll(result), entry("good.r24", m_goodResult));
        // owner-only
        struct stat st{};
        QCOMPARE(::lstat(localResult.constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        // Only owner read and write remain. This holds in the "file" row too, where the test made
        // the file through QFile with its default mode.
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    // A list that is not a regular file is refused with its reason on stderr and
    // the list-not-read status: a FIFO is not waited on, a device not read without end.
    void listKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("FIFO without a writer") << "fifo" << QByteArray("not a regular file");
        QTest::newRow("/dev/zero") << "/dev/zero" << QByteArray("not a regular file");
        QTest::newRow("/dev/null") << "/dev/null" << QByteArray("not a regular file");
        QTest::newRow("folder") << "folder" << QByteArray("it is a folder");
    }
    void listKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, why);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // "/dev/zero" and "/dev/null" are used as the list path itself.
        QString list = kind;
        if (kind == QLatin1String("fifo")) {
            list = folder.filePath(QStringLiteral("list.fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            list = folder.filePath(QStringLiteral("list.d"));
            QVERIFY(QDir().mkpath(list));
        }
        QProcess program;
        // Opening a FIFO with no writer for reading blocks, so a false means the program waited on
        // the list.
        QVERIFY2(runBatch(program, folder.path(), {QStringLiteral("printresult"), prefix(), list}),
                 "the batch run waited on the list");
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == int(BatchListNotRead), errors.constData());
        // The message begins with the list path exactly as passed, followed by " not read: ".
        QVERIFY2(errors.contains(QFile::encodeName(list) + " not read: ") && errors.contains(why), errors.constData());
        // A refused list leaves the same line in the result file as a list that cannot be opened.
        QCOMPARE(readAll(folder.filePath(QStringLiteral("taxresult.txt"))), QByteArray("====> cannot open input file\n"));
    }

    // The program's database held by another program: the batch cannot start. It
    // says why on stderr, ends with a failure status, and "./taxresult.txt" holds
    // nothing of an earlier run.
    void databaseHeldByAnotherProgram()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString result = folder.filePath(QStringLiteral("taxresult.txt"));
        // The result file already holds a good record, so an empty file after the run shows it was
        // emptied and not left from an earlier run.
        QVERIFY(writeFile(result, entry("good.r24", m_goodResult)));
        QVERIFY(writeFile(folder.filePath(QStringLiteral("list.txt")), "good.r24\n"));
        QProcess program;
        bool ended = false;
        {
            // A separate connection named "holder" on the database file the application reports as
            // its own.
            QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            holder.setDatabaseName(TabWndApp::instance()->databasePath());
            QVERIFY(holder.open());
            QSqlQuery hold(holder);
            // SQLite's exclusive transaction keeps every other connection from reading or writing
            // the database until the ROLLBACK. The program is run while it is held.
            QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            ended = runBatch(program, folder.path(),
                             {QStringLiteral("printresult"), prefix(), folder.filePath(QStringLiteral("list.txt"))});
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            holder.close();
        }
        // The QSqlDatabase and QSqlQuery went out of scope with the block, so no handle to the
        // connection remains when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        // Checked only after the lock is given back, so a failure here does not leave the database
        // held.
        QVERIFY2(ended, "the batch run waited");
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() != 0, errors.constData());
        QVERIFY2(errors.contains("Program cannot read/write config file ")
                     && errors.contains("The program's database is locked by another program."),
                 errors.constData());
        // The file exists but is empty; readAll would give "<missing>" if it were gone.
        QCOMPARE(readAll(result), QByteArray());
    }

    // A disk that fills up cuts the run short: the reason goes to stderr, the
    // status says the result file was not written, and "./taxresult.txt" holds
    // the results before it, each whole, and nothing of the one cut off.
    void fullDiskLeavesWholeRecords_data()
    {
        QTest::addColumn<QByteArray>("threads");
        QTest::newRow("one after the other") << QByteArray("1");
        QTest::newRow("on four threads") << QByteArray("4");
    }
    void fullDiskLeavesWholeRecords()
    {
        QFETCH(QByteArray, threads);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString list = folder.filePath(QStringLiteral("list.txt"));
        // lines is the list; all is the full result file the run would write if nothing stopped
        // it.
        QByteArray lines;
        QByteArray all;
        for (int i = 0; i < 1000; ++i) {
            // Zero-padded to four digits, every name is 16 characters long, so every record is the
            // same size.
            const QByteArray name = QStringLiteral("nothere-%1.r24").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
            lines += name + '\n';
            all += entry(name, "cannot find return file");
        }
        QVERIFY(writeFile(list, lines));
        QProcess program;
        bool ended = false;
        {
            // room for the database's journal, not for every result
            const QByteArray oldThreads = qgetenv("BQ_BATCH_THREADS");
            // Set in this process so that runBatch's copy of the environment passes it to the
            // child.
            qputenv("BQ_BATCH_THREADS", threads);
            // Kept inside this block so it lasts only around the run.
            FileSizeLimit full(20000);
            QVERIFY(full.ok());
            ended = runBatch(program, folder.path(), {QStringLiteral("printresult"), prefix(), list});
            qputenv("BQ_BATCH_THREADS", oldThreads);
        }
        QVERIFY2(ended, "the batch run did not end");
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == int(BatchResultNotWritten), errors.constData());
        QVERIFY2(errors.contains("./taxresult.txt not written to its end: ") && errors.contains("each whole"),
                 errors.constData());
        const QByteArray written = readAll(folder.filePath(QStringLiteral("taxresult.txt")));
        // 16 + 1 + 23 + 2 = 42 bytes. all is 1000 records, 42000 bytes.
        const int record = entry("nothere-0000.r24", "cannot find return file").size();
        // At least one record was written and not all of them, so the run was cut short.
        QVERIFY(written.size() > record && written.size() < all.size());
        // A whole number of 42-byte records, and a prefix of the full output: nothing was written
        // of the record that was cut off.
        QCOMPARE(written.size() % record, 0);
        QVERIFY(all.startsWith(written));
        // stderr names the count of whole records written, for example "the first 300 files" for
        // 12600 bytes.
        QVERIFY2(errors.contains(QByteArray("the first ") + QByteArray::number(written.size() / record) + " files"),
                 errors.constData());
    }

    // The list is read line by line: whatever its lines, the run needs no more
    // memory than a short list does. The limit, 64 MiB, is about three times what
    // a short list needs, and a part of what holding either long list whole takes
    // (over 96 MiB for the lines, about 180 MiB for the long line).
    void listOfAnySizeInBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("repeated");
        QTest::addColumn<int>("times");
        QTest::addColumn<QByteArray>("result");
        // 32 << 20 is 33,554,432 bytes of 'x' on one line.
        QTest::newRow("a line of 32 MiB") << QByteArray(32 << 20, 'x') << 1 << QByteArray("cannot find return file");
        QTest::newRow("300,000 lines") << QByteArray("nothere.r24") << 300000 << QByteArray("cannot find return file");
        // Two good entries in a short list, the case the existing comment compares the long lists
        // against.
        QTest::newRow("short list") << QByteArray("good.r24") << 2 << m_goodResult;
    }
    void listOfAnySizeInBoundedMemory()
    {
        QFETCH(QByteArray, repeated);
        QFETCH(int, times);
        QFETCH(QByteArray, result);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString list = folder.filePath(QStringLiteral("list.txt"));
        {
            QFile f(list);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i < times; ++i)
                QVERIFY(f.write(repeated + '\n') == repeated.size() + 1);
            // Every list ends with good.r24, so its record shows the run reached the last line.
            QVERIFY(f.write("good.r24\n") == 9);
        }
        QProcess program;
        // 64 * 1024 KiB is the 64 MiB data limit.
        QVERIFY2(runBatch(program, folder.path(), {QStringLiteral("printresult"), prefix(), list}, 64 * 1024),
                 "the batch run did not end");
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == int(BatchDone), errors.constData());
        const QByteArray one = entry(repeated, result);
        QByteArray expected;
        // 300,000 records of 37 bytes come to about 11 MB. The room is reserved once before the
        // loop appends them.
        expected.reserve(one.size() * times + 64);
        for (int i = 0; i < times; ++i)
            expected += one;
        QVERIFY(readAll(folder.filePath(QStringLiteral("taxresult.txt"))) == expected + entry("good.r24", m_goodResult));
    }

    // Files recalculated on several threads give the serial run's result file, byte
    // for byte, every time; the province plug-ins are loaded once, not per file.
    void parallelRunMatchesSerial()
    {
        QByteArray list;
        for (int i = 0; i < 12; ++i) {
            QByteArray json(kCouple);
            // Each copy gets its own values: Box14 is 30000 + 4321i and Box13 is 100 + 977i. For i
            // = 11 these are 77531 and 10847.
            json.replace("\"Box14\": 50000", "\"Box14\": " + QByteArray::number(30000 + 4321 * i));
            json.replace("\"Box13\": 5000", "\"Box13\": " + QByteArray::number(100 + 977 * i));
            std::unique_ptr<CReturnFile> couple = buildCouple(json);
            QVERIFY(couple);
            QCOMPARE(couple->save(prefix() + QStringLiteral("couple%1.r24").arg(i), 1), 0);
        }
        const QByteArray others[] = {"good.r24", "nothere.r24", "damaged.r24", "locked.r24", m_longName};
        // Every seventh line, from i = 3, is one of the five others in turn: i = 3 gives good.r24,
        // 10 gives nothere.r24, 17 damaged.r24, 24 locked.r24 and 31 the long name. That is 34
        // such lines. The rest name couple((5i) mod 12); since 5 and 12 share no factor, all
        // twelve files appear.
        for (int i = 0; i < 240; ++i)
            list += i % 7 == 3 ? others[(i / 7) % 5] + '\n' : "couple" + QByteArray::number((i * 5) % 12) + ".r24\n";
        QVERIFY(writeFile(work("list.txt"), list));

        // The third argument is 1 here and 8 in the runs below, set alongside the "one after the
        // other" and "on several threads" cases.
        QCOMPARE(runBatchCalculation(prefix(), work("list.txt"), 1), int(BatchDone));
        const QByteArray serial = readAll(work("taxresult.txt"));
        // Each record ends in one blank line, so 240 of them means one record per list line.
        QCOMPARE(serial.count("\n\n"), 240);
        for (const char *result : {"read error 255", "read error 112", "cannot find return file"})
            QVERIFY(serial.contains(result));
        QVERIFY(serial.contains(m_goodResult));
        // Counted after the serial run. The eight-thread runs must not add to it.
        const int loads = CMultiProvsTaxMgr::loadAttempts();
        for (int run = 0; run < 10; ++run) {
            // The file is removed before each run, so a run that writes nothing cannot pass on the
            // bytes of the last one.
            QVERIFY(QFile::remove(work("taxresult.txt")));
            QCOMPARE(runBatchCalculation(prefix(), work("list.txt"), 8), int(BatchDone));
            QVERIFY2(readAll(work("taxresult.txt")) == serial, qPrintable(QStringLiteral("run %1").arg(run)));
        }
        QCOMPARE(CMultiProvsTaxMgr::loadAttempts(), loads);
        // Nothing has been cleared since resultFile, so this covers every run since then.
        QVERIFY(m_messages.shown().isEmpty());
    }

    // The report engine's test return: every form that is not expired, and it reads back.
    void testPrintFile()
    {
        const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            + QStringLiteral("/testprint.r24");
        // The documents folder must lie under the test's isolated home, so the file written below
        // lands there.
        QVERIFY(path.startsWith(bqtest::isolatedHome().path()));
        QVERIFY(TabWndApp::instance()->writeTestPrintFile());
        int code = -1;
        std::unique_ptr<CReturnFile> file(CReturnFile::load(path, code));
        // A code of 0 is what load reports for a file it read back.
        QCOMPARE(code, 0);
        QVERIFY(file);
        // every federal form and every Ontario form that is not expired
        for (int type = 1; type < kFormTableSize; ++type) {
            const int province = getFormProv(type);
            // A form is required when it is not expired and is either federal (Province::None) or
            // Ontario's.
            if (!IsFormExpired(type, 0) && (province == Province::None || province == Province::Ontario))
                QVERIFY2(file->self()->formCount(type) > 0, qPrintable(formName(type)));
        }
        QVERIFY(m_messages.shown().isEmpty());
    }

    // The program itself: no display, no window, no question; the exit status.
    void program_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("expected");
        // The list rows compare against the list that program() writes before each run. The
        // "special files" row passes an empty prefix and whole paths: a FIFO, a folder and
        // /dev/zero. Each is reported with read error 107 while the run still exits with 0, and
        // because the FIFO is never opened the run cannot block on it.
        const QString list = work("list.txt");
        // the empty line ends the list: "nothere.r24" after it is not read
        QTest::newRow("list") << QStringList{QStringLiteral("printresult"), prefix(), list} << 0
                              << entry("good.r24", m_goodResult)
                + entry("locked.r24", "return file read error, read error 112");
        QTest::newRow("any letter case") << QStringList{QStringLiteral("PrintResult"), prefix(), list} << 0
                                         << entry("good.r24", m_goodResult)
                + entry("locked.r24", "return file read error, read error 112");
        // Without a list argument, as with an unreadable list, the exit code is 1 and the reason
        // goes into the result file.
        QTest::newRow("no list argument") << QStringList{QStringLiteral("PRINTRESULT"), prefix()} << 1
                                          << QByteArray("====> no input file\n");
        QTest::newRow("list not readable") << QStringList{QStringLiteral("printresult"), prefix(), work("none.txt")}
                                           << 1 << QByteArray("====> cannot open input file\n");
        // a FIFO, a folder and a device are refused at once, never opened
        QTest::newRow("special files") << QStringList{QStringLiteral("printresult"), QString(), work("special.txt")}
                                       << 0
                                       << entry(work("fifo.r24").toUtf8().constData(),
                                                "return file read error, read error 107")
                + entry(work("folder.r24").toUtf8().constData(), "return file read error, read error 107")
                + entry("/dev/zero", "return file read error, read error 107");
    }

    void program()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, expected);
        // The list holds good.r24, then locked.r24, then an empty line; nothere.r24 after it is
        // never reached.
        QVERIFY(writeFile(work("list.txt"), "good.r24\r\nlocked.r24\n\nnothere.r24\n"));
        // Removed so the result file comes from this run alone. If the run writes none, readAll
        // gives "<missing>".
        QFile::remove(work("taxresult.txt"));
        // mkfifo fails on an existing name, so the FIFO is made only on the first row.
        if (!QFileInfo::exists(work("fifo.r24")))
            QCOMPARE(::mkfifo(QFile::encodeName(work("fifo.r24")).constData(), 0600), 0);
        QDir().mkpath(work("folder.r24"));
        QVERIFY(writeFile(work("special.txt"), work("fifo.r24").toUtf8() + "\n" + work("folder.r24").toUtf8()
                                                   + "\n/dev/zero\n"));

        QProcess program;
        // stdout and stderr are read as one stream, so the check on console output covers both.
        program.setProcessChannelMode(QProcess::MergedChannels);
        QVERIFY2(runBatch(program, m_work.path(), arguments), "the batch run waited");
        const QByteArray output = program.readAll();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == exitCode, output.constData());
        QCOMPARE(readAll(work("taxresult.txt")), expected);
        // nothing on the console outside test mode but why a list was not read: the program log has it
        if (expected.startsWith("====> cannot open input file"))
            QVERIFY2(output.contains(" not read: "), output.constData());
        else
            QVERIFY2(output.isEmpty(), output.constData());
        // the password prompt was logged, not shown
        if (exitCode == 0 && arguments.last().endsWith(QLatin1String("list.txt")))
            QVERIFY(readAll(TabWndApp::instance()->logPath()).contains("Enter password to open file"));
    }
};

int main(int argc, char **argv)
{
    // Isolation comes before the application is created; testPrintFile checks that the documents
    // folder lies inside the isolated home.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // The test object and its temporary folders are destroyed in this block, before the
        // application is deleted.
        TestBatchMode tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_batchmode.moc"
