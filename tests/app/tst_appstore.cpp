/*
 * Exercises the program's SQLite store of preferences, recent return files, taxpayers and history
 * events, along with its folder and server configuration, its file log and its list model, through
 * Qt Test. Each slot runs between init, which opens a fresh store in a new temporary folder, and
 * cleanup, which closes it. The anonymous-namespace helpers run raw SQL through Qt's default
 * connection, so a test can check what the store wrote. An SQLite log callback is installed during
 * static initialisation, before any connection exists, and counts busy failures so the lock test
 * can bound how many statements waited. The configuration tests write ini files into the temporary
 * folder before loading them, and the log tests read back the bytes written.
 */
#include "bqtest.h"
#include "applog.h"
#include "csqlitedbmanager.h"
#include "ct1appconfig.h"
#include "returnfileentriesmodel.h"
#include "serverdefaults.h"
#include "taxpayerhistory.h"
#include "utils.h"
#include "qwebclient.h"
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace {
// Statements SQLite gave up on for another connection's lock, as its error log
// tells them (each failed statement is logged once, however long it waited).
std::atomic<int> g_lockedStatements{0};

// SQLite calls this with the user pointer, a result code and the message. Masking with 0xff
// reduces an extended result code to its primary code, so the extended busy variants are counted
// too. The counter is atomic because SQLite may log from any thread.
void countLocked(void *, int code, const char *)
{
    if ((code & 0xff) == 5) // SQLITE_BUSY
        ++g_lockedStatements;
}

// The log is set before SQLite starts (the library the Qt driver uses).
const bool g_sqliteLogSet = [] {
    // sqlite3_config only succeeds before SQLite initialises, which is why this runs in a static
    // initialiser. A missing library or symbol leaves the flag false, and the lock test then fails
    // instead of passing without counting anything.
    void *library = ::dlopen("libsqlite3.so.0", RTLD_NOW);
    using Config = int (*)(int, ...);
    auto config = library ? reinterpret_cast<Config>(::dlsym(library, "sqlite3_config")) : nullptr;
    const int SqliteConfigLog = 16;
    return config && config(SqliteConfigLog, &countLocked, nullptr) == 0;
}();

// Returns the first column of every row. If the statement fails, it returns a one-element list
// naming the SQL, so a QCOMPARE failure shows the query that broke rather than an empty list.
QStringList column(const QString &sql)
{
    QStringList out;
    QSqlQuery q;
    if (!q.exec(sql))
        return {QStringLiteral("error: ") + sql};
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Returns -1 when the query fails or yields no row, which keeps a broken query apart from a real
// count of 0.
int count(const QString &sql)
{
    QSqlQuery q;
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

// If the open fails, QVERIFY records the failure and returns from this helper only; the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

// Each private slot is a test case. Qt Test runs init before every case and cleanup after it, so
// every case starts with its own empty temporary folder and a freshly opened store.
class TestAppStore : public QObject
{
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_dir;
    // One store object serves every case; init reopens it against each new folder.
    CSqliteDBManager m_db;
    // Holds the folder before open and the database file's full path after it, because open
    // rewrites its argument. Later opens therefore pass a separate CString copy of dir().
    CString m_dbPath;

    QString dir() const { return m_dir->path(); }
    // Creates an empty file and returns its path. Only the file's existence matters, for the purge
    // tests.
    QString touch(const QString &name)
    {
        const QString path = dir() + QLatin1Char('/') + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    // Binds a fixed open time so that ordering and duplicate tests do not depend on the current
    // clock.
    void setOpenTime(int id, const char *time)
    {
        QSqlQuery q;
        q.prepare(QStringLiteral("update tb_retfile set open_time=:t where id=:id"));
        q.bindValue(QStringLiteral(":t"), QString::fromLatin1(time));
        q.bindValue(QStringLiteral(":id"), id);
        QVERIFY(q.exec());
    }

private slots:
    // A new temporary folder per case means no table rows or files carry over from an earlier
    // case. The open must report result number 0.
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_dbPath = m_dir->path();
        QCOMPARE(m_db.open(m_dbPath).number(), 0);
    }
    // The previous temporary folder is deleted only when init replaces m_dir, so files stay on
    // disk while the store is being closed.
    void cleanup() { m_db.close(); }

    // ---- opening and schema ----
    void firstOpenCreatesSchema()
    {
        // The open has to create each table, each index and the database file itself; nothing
        // exists in the new folder beforehand.
        QVERIFY(m_db.isOpened());
        QCOMPARE(QString(m_dbPath), dir() + QStringLiteral("/mydata2024e.db"));
        QCOMPARE(column("select name from sqlite_master where type='table' and name like 'tb_%' order by name"),
                 QStringList({"tb_config", "tb_history", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_taxpayers"}));
        QCOMPARE(column("select name from sqlite_master where type='index' order by name"),
                 QStringList({"idx_tb_config_name", "idx_tb_history_uid", "idx_tb_retfile_filepath",
                              "idx_tb_retfile_names", "idx_tb_retfile_uid", "idx_tb_taxdata_uid", "idx_tb_taxnoa_uid",
                              "idx_tb_taxpayer_sin"}));
        // Comparing the exact CREATE text fixes both the column list and the column types of the
        // history table.
        QCOMPARE(column("select sql from sqlite_master where name='tb_history'"),
                 QStringList("CREATE TABLE tb_history (id integer primary key autoincrement, uid integer, eventid "
                             "integer, msg varchar(200), event_time datetime DEFAULT NULL)"));
        // nothing of the write probe is left behind
        QCOMPARE(count("select count(*) from tb_config"), 0);
        // tableExists reports true for a created table and false for an unknown name.
        QVERIFY(m_db.tableExists("tb_retfile"));
        QVERIFY(!m_db.tableExists("tb_nothere"));
    }

    void fileIsPrivate()
    {
        // A newly created database file must be readable and writable by its owner only.
        const auto p = QFile::permissions(m_dbPath);
        QVERIFY(p & QFile::ReadOwner && p & QFile::WriteOwner);
        QCOMPARE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
        m_db.close();
        // an existing file loses group and other access at the next open
        QFile::setPermissions(m_dbPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // This is a separate copy, because open replaces the string it is given with the file
        // path.
        CString folder = dir();
        QCOMPARE(m_db.open(folder).number(), 0);
        // The reopen has to remove the group and other read bits that were set just before it.
        QCOMPARE(QFile::permissions(m_dbPath) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    void reopenKeepsEveryTableWithData()
    {
        // The test puts one row into each data table so that the reopen can show that none of them
        // was rebuilt empty.
        QVERIFY(m_db.addRetFile("Ann", "", "/r/ann.r24") > 0);
        QVERIFY(saveTaxpayer(m_db, "046454286", "Ann", "", "") > 0);
        QSqlQuery q;
        QVERIFY(q.exec("insert into tb_taxdata (uid, data1, taxyear) values (1, '<x/>', 2024)"));
        QVERIFY(q.exec("insert into tb_history (uid, eventid, msg) values (1, 1018, 'sent')"));
        // a missing configuration table used to rebuild every other table empty
        QVERIFY(q.exec("drop table tb_config"));
        QVERIFY(q.exec("drop table tb_taxnoa"));
        // finish releases the active statement so the connection can be closed cleanly afterwards.
        q.finish();
        m_db.close();
        CString folder = dir();
        // Reopening must recreate both dropped tables while every other table keeps its single
        // row.
        QCOMPARE(m_db.open(folder).number(), 0);
        QVERIFY(m_db.tableExists("tb_config"));
        QVERIFY(m_db.tableExists("tb_taxnoa"));
        QCOMPARE(count("select count(*) from tb_retfile"), 1);
        QCOMPARE(count("select count(*) from tb_taxpayers"), 1);
        QCOMPARE(count("select count(*) from tb_taxdata"), 1);
        QCOMPARE(count("select count(*) from tb_history"), 1);
    }

    // Each row names a different way in which the database file cannot be used as a writable
    // store.
    void unwritableDatabaseFailsToOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("file name is a folder") << "folder";
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("read-only folder") << "readonlyfolder";
    }
    void unwritableDatabaseFailsToOpen()
    {
        QFETCH(QString, kind);
        m_db.close();
        QTemporaryDir other;
        const QString file = other.path() + "/mydata2024e.db";
        // The root user ignores permission bits, so the two read-only rows cannot fail for it and
        // are skipped.
        if ((kind == "readonly" || kind == "readonlyfolder") && geteuid() == 0)
            QSKIP("file permissions do not bind the superuser");
        if (kind == "garbage") {
            writeFile(file, QByteArray(4096, 'x'));
        } else if (kind == "folder") {
            QDir().mkpath(file);
        } else if (kind == "readonly") {
            // A valid database is created first, so that the later failure comes from permissions
            // and not from bad content.
            CString f = other.path();
            QCOMPARE(m_db.open(f).number(), 0);
            m_db.close();
            QFile::setPermissions(file, QFile::ReadOwner);
        } else {
            CString f = other.path();
            QCOMPARE(m_db.open(f).number(), 0);
            m_db.close();
            // Only the folder is made read-only; the database file inside it keeps its write bit.
            QFile::setPermissions(other.path(), QFile::ReadOwner | QFile::ExeOwner);
        }
        CString folder = other.path();
        // Every kind must give result number 103 and leave the store closed.
        QCOMPARE(m_db.open(folder).number(), 103);
        QVERIFY(!m_db.isOpened());
        // Write access is restored so that QTemporaryDir can delete the folder when it goes out of
        // scope.
        QFile::setPermissions(other.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // ---- preferences ----
    void newestRowWins()
    {
        // Two rows share one name. Reads must take the newest row, with id 2, and must trim the
        // blanks around ' 14 '.
        QSqlQuery q;
        QVERIFY(q.exec("insert into tb_config (name, value) values ('FontSize', '10')"));
        QVERIFY(q.exec("insert into tb_config (name, value) values ('FontSize', ' 14 ')"));
        CString v = "default";
        const int newest = getConfigString("FontSize", v);
        QCOMPARE(newest, 2);
        QCOMPARE(QString(v), QString("14"));
        // Returns 1 because it updates the newest row in place. The stored value keeps its blanks,
        // and only a read trims them, so the read after it gives '16'.
        QCOMPARE(setConfigString("FontSize", " 16 "), 1);
        QCOMPARE(column("select value from tb_config where name='FontSize' order by id"), QStringList({"10", " 16 "}));
        QCOMPARE(getConfigString("FontSize", v), newest);
        QCOMPARE(QString(v), QString("16"));

        CString untouched = "keep";
        // An unknown name returns 0 and leaves the caller's default untouched, for the string, int
        // and bool readers alike.
        QCOMPARE(getConfigString("NoSuchName", untouched), 0);
        QCOMPARE(QString(untouched), QString("keep"));
        int n = 7;
        bool b = true;
        QCOMPARE(getConfigInt("NoSuchName", n), 0);
        QCOMPARE(getConfigBool("NoSuchName", b), 0);
        QCOMPARE(n, 7);
        QVERIFY(b);
    }

    void insertTrimsAndPathOption()
    {
        // Option 1 trims the value and stores it with native separators, but keeps the doubled
        // slash. The call returns 0 here, where it inserts a new row, whereas the update in
        // newestRowWins returned 1.
        QCOMPARE(setConfigString("RetPath", "  /home/a//data/  ", 1), 0);
        QCOMPARE(column("select value from tb_config where name='RetPath'"), QStringList(QDir::toNativeSeparators("/home/a//data/")));
        QSqlQuery q;
        QVERIFY(q.exec("insert into tb_config (name, value) values ('LastOpenPath', '  /x/y  ')"));
        CString v;
        // Option 1 on a read trims a value that was inserted by hand, and converts it to native
        // separators.
        QVERIFY(getConfigString("LastOpenPath", v, 1) > 0);
        QCOMPARE(QString(v), QDir::toNativeSeparators("/x/y"));
    }

    // Worked cases: '7.9' reads as 7, and ' 3 ' reads as 3 once its blanks go. A flag is true for
    // any nonzero number, so only '0' reads false.
    void typedValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("flag");
        QTest::newRow("integer") << "42" << 42 << true;
        QTest::newRow("negative") << "-1" << -1 << true;
        QTest::newRow("zero") << "0" << 0 << false;
        QTest::newRow("fraction truncated") << "7.9" << 7 << true;
        QTest::newRow("blanks") << " 3 " << 3 << true;
    }
    void typedValues()
    {
        QFETCH(QString, stored);
        QFETCH(int, number);
        QFETCH(bool, flag);
        setConfigString("Value", stored);
        int n = 99;
        // The defaults start opposite to the expected results, so a reader that left them
        // unchanged would fail the comparisons.
        bool b = !flag;
        QVERIFY(getConfigInt("Value", n) > 0);
        QVERIFY(getConfigBool("Value", b) > 0);
        QCOMPARE(n, number);
        QCOMPARE(b, flag);
    }

    // A number no int holds (or none at all) reads as the caller's default, for
    // an int and for a flag alike; the edges of an int's range still read.
    void numbersOutOfAnIntsRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("keepsDefault");
        QTest::addColumn<int>("number");
        // Worked case: 2147483648 is one more than the largest int, so the reader keeps its
        // default of 99. By contrast, 2147483647.9 truncates to exactly the largest int and is
        // read.
        QTest::newRow("1e12") << "1e12" << true << 0;
        QTest::newRow("-1e12") << "-1e12" << true << 0;
        QTest::newRow("inf") << "inf" << true << 0;
        QTest::newRow("-inf") << "-inf" << true << 0;
        QTest::newRow("2^31") << "2147483648" << true << 0;
        QTest::newRow("-2^31 - 1") << "-2147483649" << true << 0;
        QTest::newRow("largest int") << "2147483647" << false << 2147483647;
        QTest::newRow("smallest int") << "-2147483648" << false << int(-2147483647 - 1);
        QTest::newRow("largest int and a fraction") << "2147483647.9" << false << 2147483647;
        QTest::newRow("smallest int and a fraction") << "-2147483648.9" << false << int(-2147483647 - 1);
    }
    void numbersOutOfAnIntsRange()
    {
        QFETCH(QString, stored);
        QFETCH(bool, keepsDefault);
        QFETCH(int, number);
        setConfigString("Width", stored);
        int n = 99;
        QVERIFY(getConfigInt("Width", n) > 0);
        QCOMPARE(n, keepsDefault ? 99 : number);
        // The flag is tried with both defaults. This shows that an out-of-range value leaves each
        // default unchanged instead of reading as a fixed true or false.
        for (const bool byDefault : {false, true}) {
            bool b = byDefault;
            QVERIFY(getConfigBool("Width", b) > 0);
            QCOMPARE(b, keepsDefault ? byDefault : true);
        }
    }

    void typedWrites()
    {
        // Each typed write adds its own row. Ints are written as decimal text and flags as '1' or
        // '0', in call order.
        setConfigInt("LeftX", -5);
        setConfigBool("FilingReport", true);
        setConfigBool("SaveBackup", false);
        QCOMPARE(column("select value from tb_config order by id"), QStringList({"-5", "1", "0"}));
    }

    // ---- recent return files ----
    void oneRowPerPath()
    {
        // saveRetFile finds the existing row by its path and returns that row's id. It replaces
        // the names and moves open_time past the old value that setOpenTime set.
        const int first = m_db.saveRetFile("Ann Lee", "", "/r/a.r24");
        QVERIFY(first > 0);
        setOpenTime(first, "2020-01-01 00:00:00");
        QCOMPARE(m_db.saveRetFile("Ann Lee", "Bo Lee", "/r/a.r24"), first);
        QCOMPARE(count("select count(*) from tb_retfile where filepath='/r/a.r24'"), 1);
        QCOMPARE(column("select name2 from tb_retfile"), QStringList("Bo Lee"));
        QVERIFY(column("select open_time from tb_retfile").value(0) > QString("2020-01-01 00:00:00"));
        // older duplicates of a path go at the next save
        const int dup = m_db.addRetFile("Ann Lee", "", "/r/a.r24");
        setOpenTime(dup, "2019-01-01 00:00:00");
        // The save keeps the row with the later open time, which is the id first, and deletes the
        // older duplicate.
        QCOMPARE(m_db.saveRetFile("Ann Lee", "", "/r/a.r24"), first);
        QCOMPARE(count("select count(*) from tb_retfile"), 1);
        // paths are compared as written
        QVERIFY(m_db.saveRetFile("Ann Lee", "", "/r/A.r24") != first);
        // A path with no row gives 0.
        QCOMPARE(m_db.findRetFileByPath("/r/none.r24"), 0);
    }

    void purgeMissingFiles()
    {
        const QString kept = touch("kept.r24");
        m_db.addRetFile("Kept", "", kept.toStdString());
        m_db.addRetFile("Gone", "", (dir() + "/gone.r24").toStdString());
        // A folder's path counts as missing, just like a path where nothing exists, so two of the
        // three rows are removed and the call returns 2.
        m_db.addRetFile("Folder", "", dir().toStdString());
        QCOMPARE(m_db.purgeMissingRetFiles(), 2);
        QCOMPARE(column("select name1 from tb_retfile"), QStringList("Kept"));
    }

    // Another process's exclusive lock: the open gives up after one wait, not a
    // busy time-out per schema statement.
    void lockedDatabaseFailsFast()
    {
        m_db.close();
        {
            // A second, named connection is used so that the default connection the store may use
            // is not replaced.
            QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
            locker.setDatabaseName(m_dbPath);
            QVERIFY(locker.open());
            QSqlQuery lock(locker);
            // BEGIN EXCLUSIVE followed by a write keeps the lock held until the rollback below.
            QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(lock.exec(QStringLiteral("insert into tb_config (name, value) values ('held', '1')")));
            QVERIFY(g_sqliteLogSet);
            // The counter is reset right before the open, so only the open's own statements are
            // counted.
            g_lockedStatements = 0;
            CString folder = dir();
            const DbResult opened = m_db.open(folder);
            QCOMPARE(opened.number(), 103);
            // the lock was met (and waited for) by one statement at most
            QVERIFY2(g_lockedStatements <= 1, qPrintable(QString::number(g_lockedStatements)));
            QVERIFY(!m_db.isOpened());
            // The failed open carries a reason text as well as the number 103.
            QCOMPARE(opened.reason, QStringLiteral("the program's database is locked by another program"));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            // The connection is closed and the handles leave scope before removeDatabase, so Qt
            // does not remove a connection that is still in use.
            locker.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
        CString folder = dir();
        // Once the lock is released, the same folder opens normally.
        QCOMPARE(m_db.open(folder).number(), 0);
    }

    void purgeOfManyMissingFiles()
    {
        const QString kept = touch("kept.r24");
        // The 300 inserts run inside one transaction on the store's own connection, which keeps
        // the setup quick.
        QVERIFY(m_db.connection().transaction());
        for (int i = 0; i < 300; ++i)
            m_db.addRetFile("Gone", "", (dir() + QStringLiteral("/gone%1.r24").arg(i)).toStdString());
        m_db.addRetFile("Kept", "", kept.toStdString());
        QVERIFY(m_db.connection().commit());
        // All 300 rows whose files do not exist are removed, and the purge reports that count.
        QCOMPARE(m_db.purgeMissingRetFiles(), 300);
        QCOMPARE(column("select name1 from tb_retfile"), QStringList("Kept"));
    }

    // The start page's filter finds a return by a S.I.N. of its persons, whole or in part.
    void filterBySin_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("paths");
        // Worked cases: '193 456 787' matches the stored '193456787' once its blanks are ignored,
        // and '45' appears in both persons' numbers.
        QTest::newRow("whole number") << "046454286" << QStringList({"/anne"});
        QTest::newRow("part") << "4542" << QStringList({"/anne"});
        QTest::newRow("spouse's, with blanks") << "193 456 787" << QStringList({"/couple"});
        QTest::newRow("with dashes") << "193-456" << QStringList({"/couple"});
        QTest::newRow("shared digits") << "45" << QStringList({"/anne", "/couple"});
        QTest::newRow("name still") << "Roy" << QStringList({"/couple"});
        QTest::newRow("no match") << "999999" << QStringList();
    }
    void filterBySin()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, paths);
        m_db.saveRetFile("Anne Lee", "", "/anne");
        m_db.saveRetFile("Bo Roy", "Cy Roy", "/couple");
        m_db.saveRetFile("Di Nosin", "", "/nosin");
        // The number is given with blanks here, yet the check below finds a taxpayer stored as
        // '046454286'.
        QCOMPARE(m_db.setRetFileSins("/anne", "Anne Lee", "046 454 286", "", ""), 1);
        QCOMPARE(m_db.setRetFileSins("/couple", "Bo Roy", "527000087", "Cy Roy", "193456787"), 1);
        QCOMPARE(m_db.setRetFileSins("/nosin", "Di Nosin", "", "", ""), 1);
        QSqlQuery q;
        // Every row is given one common open time before listing.
        QVERIFY(q.exec("update tb_retfile set open_time='2025-01-01 00:00:00'"));
        ReturnFileEntriesModel model;
        QVERIFY(m_db.listRetFiles(&model, filter).is(DbCode::Ok));
        QCOMPARE(model.rowCount(), paths.size());
        QStringList got;
        for (int i = 0; i < model.rowCount(); ++i)
            got << model.pathAt(i);
        QCOMPARE(got, paths);
        // the S.I.N. is kept once, as a taxpayer; a filed taxpayer's row is reused, not changed
        QCOMPARE(count("select count(*) from tb_taxpayers where sin='046454286'"), 1);
        // Setting the numbers again under another name still returns 1, but the existing taxpayer
        // row keeps the name 'Anne Lee'.
        QCOMPARE(m_db.setRetFileSins("/anne", "Renamed", "046454286", "", ""), 1);
        QCOMPARE(column("select name from tb_taxpayers where sin='046454286'"), QStringList("Anne Lee"));
    }

    void listOrderAndNames()
    {
        ReturnFileEntriesModel model;
        const int a = m_db.addRetFile("Ann", "", "/a");
        const int b = m_db.addRetFile("Bo", "Cy", "/b");
        const int c = m_db.addRetFile("Di", "", "/c");
        // Ordering is by open time, newest first. Rows a and c share a time and stay in insertion
        // order, so the expected order is /b, /a, /c.
        setOpenTime(a, "2025-03-01 10:00:00");
        setOpenTime(b, "2025-03-02 10:00:00");
        setOpenTime(c, "2025-03-01 10:00:00");
        QVERIFY(m_db.listRetFiles(&model, QString()).is(DbCode::Ok));
        QCOMPARE(model.rowCount(), 3);
        // Column 0 joins two names with ' & ', and column 1 shows the open time.
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString("Bo & Cy"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString("2025-03-02 10:00:00"));
        QCOMPARE(model.pathAt(0), QString("/b"));
        QCOMPARE(model.pathAt(1), QString("/a"));
        QCOMPARE(model.pathAt(2), QString("/c"));
    }

    void filterIsBoundAndLiteral_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("paths");
        // Matching is a case-insensitive substring match on either name. '%' and '_' count
        // literally, so 'a_b' finds /under but not /axb.
        QTest::newRow("apostrophe") << "O'Brien" << QStringList({"/obrien"});
        QTest::newRow("part, any case") << "bRIEN" << QStringList({"/obrien"});
        QTest::newRow("second name") << "Smith" << QStringList({"/smith"});
        QTest::newRow("percent literal") << "100%" << QStringList({"/pct"});
        QTest::newRow("lone percent") << "%" << QStringList({"/pct"});
        QTest::newRow("underscore literal") << "a_b" << QStringList({"/under"});
        QTest::newRow("backslash") << "x\\y" << QStringList({"/slash"});
        // This row matches nothing, and the tableExists check after listing shows the statement
        // ran as data, not as SQL.
        QTest::newRow("injection") << "' OR 1=1; drop table tb_config; --" << QStringList();
        // An empty filter lists every row; with equal open times they come in insertion order.
        QTest::newRow("empty lists all") << "" << QStringList({"/obrien", "/smith", "/pct", "/under", "/slash", "/axb"});
    }
    void filterIsBoundAndLiteral()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, paths);
        m_db.addRetFile("Pat O'Brien", "", "/obrien");
        m_db.addRetFile("Lee", "Jo Smith", "/smith");
        m_db.addRetFile("Firm 100% Ltd", "", "/pct");
        m_db.addRetFile("a_b", "", "/under");
        m_db.addRetFile("x\\y", "", "/slash");
        m_db.addRetFile("axb", "", "/axb");
        QSqlQuery q;
        QVERIFY(q.exec("update tb_retfile set open_time='2025-01-01 00:00:00'"));
        ReturnFileEntriesModel model;
        QVERIFY(m_db.listRetFiles(&model, filter).is(DbCode::Ok));
        QCOMPARE(model.rowCount(), paths.size());
        QStringList got;
        for (int i = 0; i < model.rowCount(); ++i)
            got << model.pathAt(i);
        QCOMPARE(got, paths);
        QVERIFY(m_db.tableExists("tb_config"));
    }

    void deleteByPathAndId()
    {
        m_db.addRetFile("A", "", "/p");
        m_db.addRetFile("A", "", "/p");
        const int other = m_db.addRetFile("B", "", "/q");
        // Both rows for /p are removed while the call returns 0, whereas a delete by id returns 1.
        QCOMPARE(m_db.deleteRetFileByPath("/p"), 0);
        QCOMPARE(count("select count(*) from tb_retfile"), 1);
        QCOMPARE(m_db.deleteRetFileById(other), 1);
        QCOMPARE(count("select count(*) from tb_retfile"), 0);
    }

    // ---- taxpayers and history ----
    void taxpayerFoundBySin()
    {
        CSqliteDBManager &db = m_db;
        // A taxpayer saved with only a number gets a new id.
        const int id = saveTaxpayer(db, "046454286", "", "", "");
        QVERIFY(id > 0);
        QSqlQuery q;
        QVERIFY(q.exec("update tb_taxpayers set phone='555-0100', email='a@b.ca'"));
        // Saving again under the same number returns the same id and overwrites the name, phone
        // and email with the given values, here blanks.
        QCOMPARE(saveTaxpayer(db, "046454286", "Ann Lee", "", ""), id);
        QCOMPARE(column("select name || '|' || phone || '|' || email from tb_taxpayers"), QStringList("Ann Lee||"));
        // several rows of one number: only the newest is updated
        QVERIFY(q.exec("insert into tb_taxpayers (name, sin) values ('Newer', '046454286')"));
        const int newer = q.lastInsertId().toInt();
        // When several rows share one number, only the row with the highest id is updated and
        // returned.
        QCOMPARE(saveTaxpayer(db, "046454286", "Ann B. Lee", "", ""), newer);
        QCOMPARE(column("select name from tb_taxpayers order by id"), QStringList({"Ann Lee", "Ann B. Lee"}));
        // A new number makes a new row, with an id above every earlier one.
        QVERIFY(saveTaxpayer(db, "130692544", "Bo", "", "") > newer);
    }

    void eventsReplacedNotDuplicated()
    {
        CSqliteDBManager &db = m_db;
        const int uid = saveTaxpayer(db, "046454286", "Ann", "", "");
        for (int round = 0; round < 2; ++round) {
            // With the last argument true, a new event replaces that taxpayer's earlier event with
            // the same event id, so round 1 replaces round 0. With the time flag false, event_time
            // stays null.
            QVERIFY(addHistoryEvent(db, uid, HistoryEventFilingSent, QString("summary %1").arg(round), false, true) > 0);
            QVERIFY(addHistoryEvent(db, uid, HistoryEventFilingAccepted, QString("accepted %1").arg(round), false, true) > 0);
        }
        QCOMPARE(column("select eventid || ':' || msg from tb_history order by id"),
                 QStringList({"1018:summary 1", "1019:accepted 1"}));
        QCOMPARE(count("select count(*) from tb_history where event_time is null"), 2);
        // a refused filing: a new 1018, the earlier 1019 stays
        addHistoryEvent(db, uid, HistoryEventFilingSent, "summary 2", false, true);
        QCOMPARE(column("select msg from tb_history order by id"), QStringList({"accepted 1", "summary 2"}));
        // uid 0 deletes nothing; the time option stores the time
        addHistoryEvent(db, 0, HistoryEventFilingSent, "a", true, true);
        addHistoryEvent(db, 0, HistoryEventFilingSent, "b", true, true);
        QCOMPARE(count("select count(*) from tb_history where uid=0 and event_time is not null"), 2);
        // SQLite does not enforce varchar lengths, so all 300 characters of the message come back.
        const QString longMsg(300, QLatin1Char('m'));
        QVERIFY(addHistoryEvent(db, uid, 7, longMsg, false, false) > 0);
        QCOMPARE(column("select msg from tb_history where eventid=7"), QStringList(longMsg));
    }

    void failedInsertKeepsEarlierEvent()
    {
        CSqliteDBManager &db = m_db;
        QVERIFY(addHistoryEvent(db, 5, HistoryEventFilingAccepted, "first", false, true) > 0);
        QSqlQuery q;
        // The trigger aborts any insert whose message is 'boom'.
        QVERIFY(q.exec("create trigger refuse before insert on tb_history when new.msg='boom' "
                       "begin select raise(abort, 'refused'); end"));
        // The failed insert returns 0, and the earlier event is still there. The replacement
        // therefore does not remove the old row before the insert fails.
        QCOMPARE(addHistoryEvent(db, 5, HistoryEventFilingAccepted, "boom", false, true), 0);
        QCOMPARE(column("select msg from tb_history where uid=5"), QStringList("first"));
        // the connection is usable afterwards
        QVERIFY(addHistoryEvent(db, 5, HistoryEventFilingAccepted, "second", false, true) > 0);
        // A later successful insert replaces 'first' as usual.
        QCOMPARE(column("select msg from tb_history where uid=5"), QStringList("second"));
    }

    // ---- model ----
    void modelEdges()
    {
        ReturnFileEntriesModel model;
        QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
        // Clearing an empty model emits no removal signal; removing from it returns false; and an
        // out-of-range row gives an empty path.
        model.clear();
        QCOMPARE(removed.count(), 0);
        QVERIFY(!model.removeEntries(0));
        QCOMPARE(model.pathAt(3), QString());
        model.appendEntry(new ReturnFileEntry{1, "A", "t", "/a"});
        model.appendEntry(new ReturnFileEntry{2, "B", "t", "/b"});
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Return File Path"));
        QVERIFY(!model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.sort(0, Qt::DescendingOrder);
        // In the descending proxy, 'B' is at row 0 while it sits at source row 1. pathAt(proxy
        // index) returns '/b', so pathAt maps a proxy index back to its source row.
        QCOMPARE(model.pathAt(proxy.index(0, 0)), QString("/b"));
        QVERIFY(model.removeEntries(0));
        model.clear();
        // One removal of row 0 plus one clear of the remaining row gives two signals.
        QCOMPARE(removed.count(), 2);
        QCOMPARE(model.rowCount(), 0);
    }

    // ---- configuration ----
    void configDefaultsWithoutFiles()
    {
        CT1AppConfig c;
        // No gr_path.ini exists in either folder, so every value comes from the built-in defaults.
        // PDFPATH sits beside the app folder, in its parent, and RetPath sits under the documents
        // folder.
        c.load(dir() + "/app", dir() + "/docs", dir() + "/run");
        QCOMPARE(QString(c.NetfileSoftwareCode), QString("095"));
        QCOMPARE(QString(c.EfileSoftwareCode), QString("095"));
        QCOMPARE(QString(c.NetfileSoftwareDate), QString("2026-05-25"));
        QCOMPARE(QString(c.EfileSoftwareDate), QString("2026-05-25"));
        // The three servers share one host, taken from the production server defaults.
        const QString host = serverDefaults(false).craHost;
        QCOMPARE(QString(c.EOLSERVER), host);
        QCOMPARE(QString(c.NETFILESERVER), host);
        QCOMPARE(QString(c.T1013SERVER), host);
        QCOMPARE(QString(c.VantrelServer), QString(serverDefaults(false).vantrelRoot));
        QCOMPARE(QString(c.tddDataServiceName), QString("/TaxDataDeliveryService"));
        QCOMPARE(QString(c.HTMLPATH), dir() + "/app/help");
        QCOMPARE(QString(c.PDFPATH), dir() + "/pdf");
        QCOMPARE(QString(c.RetPath), dir() + "/docs/data");
        QCOMPARE(QString(c.noaFolder), dir() + "/docs/data/noa1");
        QCOMPARE(QString(c.LeftPaneSize), QString("270"));
        QVERIFY(c.PrintLogo && c.PrintHeader && !c.MODEDEBUG && !c.Allow2nd);
    }

    // What the program writes (the downloaded client-letter template, the
    // report engine's form files) stays beside its folder only where it may
    // write there; an installed program, or one in a folder it cannot write,
    // keeps it in the local data folder (that of the run folder), and reads
    // its own files where they are.
    void writtenFoldersBesideOnlyWhereTheProgramMayWrite_data()
    {
        // The program folder is created below the temporary folder. base is that folder's parent.
        QTest::addColumn<QString>("programFolder");   // below the test's folder
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("beside");
        QTest::newRow("build folder") << "build/bin" << false << true;
        QTest::newRow("install (cmake --install)") << "usr/lib/brackenquill/bin" << false << false;
        QTest::newRow("folder made read-only") << "opt/bq/bin" << true << false;
    }
    void writtenFoldersBesideOnlyWhereTheProgramMayWrite()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, readOnly);
        QFETCH(bool, beside);
        if (readOnly && geteuid() == 0)
            QSKIP("file permissions do not bind the superuser (an install is recognised by its layout)");
        const QString app = dir() + "/" + programFolder;
        const QString base = QFileInfo(app).path();
        QVERIFY(QDir().mkpath(app));
        if (programFolder.startsWith("usr/"))
            QVERIFY(QDir().mkpath(dir() + "/usr/share/brackenquill/help"));
        if (readOnly)
            QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::ExeOwner));
        CT1AppConfig c;
        c.load(app, dir() + "/docs", dir() + "/local/run");
        // Write access is restored right after load, before any comparison can fail, so that the
        // temporary folder can still be deleted.
        QFile::setPermissions(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Written folders sit in base when the program may write there, and otherwise in the
        // parent of the run folder.
        const QString written = beside ? base : dir() + "/local";
        QCOMPARE(QString(c.PDFPATH), written + "/pdf");
        QCOMPARE(QString(c.XMLPATH), written + "/xml");
        QCOMPARE(QString(c.BFORM_XMLPATH), beside ? app + "/BFormxml" : written + "/BFormxml");
        QCOMPARE(QString(c.HTMLPATH), app + "/help");
        // The jar class path is always built from base/bin, whether written folders sit beside the
        // program or not.
        QCOMPARE(QString(c.JAVACLASSPATH), base + "/bin/itext13.jar:" + base + "/bin/mr.jar");
        QCOMPARE(QString(c.RetPath), dir() + "/docs/data");
    }

    void applicationFolderFileWins()
    {
        QDir().mkpath(dir() + "/app");
        QDir().mkpath(dir() + "/run");
        // The run folder's file has a '#' comment, a quoted value and a flag, and its file is read
        // first.
        writeFile(dir() + "/run/gr_path.ini",
                  "# run folder\nPDFPATH = /run/pdf\nJVMPATH=/run/jvm\nAllow2nd=yes\nEfileSoftwareCode = \"096\"\n");
        // The app folder's file is read last and wins on shared keys: its lowercase 'pdfpath'
        // overrides PDFPATH, so keys match without regard to case. The section header does not
        // stop its keys from applying.
        writeFile(dir() + "/app/gr_path.ini", "[paths]\npdfpath=/app/pdf\nAllow2nd = maybe\nEOLSERVER=eol.local:8443\n");
        CT1AppConfig c;
        c.load(dir() + "/app", dir() + "/docs", dir() + "/run");
        QCOMPARE(QString(c.PDFPATH), QString("/app/pdf"));
        QCOMPARE(QString(c.JVMPATH), QString("/run/jvm"));
        // 'maybe' is not a readable flag, so the 'yes' from the run folder stays.
        QVERIFY(c.Allow2nd); // an unreadable bool leaves the earlier value
        QCOMPARE(QString(c.EfileSoftwareCode), QString("096"));
        QCOMPARE(QString(c.NetfileSoftwareCode), QString("095"));
        QCOMPARE(QString(c.EOLSERVER), QString("eol.local:8443"));
        QCOMPARE(QString(c.NETFILESERVER), QString(serverDefaults(false).craHost));
        // valueText gives the flag back as '1' and the code without its quotes.
        QCOMPARE(c.valueText("Allow2nd"), QString("1"));
        QCOMPARE(c.valueText("EfileSoftwareCode"), QString("096"));
    }

    void testModeServers()
    {
        QDir().mkpath(dir() + "/app");
        // MODEDEBUG=1 switches every server and service value to the test-mode defaults.
        writeFile(dir() + "/app/gr_path.ini", "MODEDEBUG=1\n");
        CT1AppConfig c;
        c.load(dir() + "/app", dir() + "/docs", dir() + "/run");
        const ServerDefaults &t = serverDefaults(true);
        QVERIFY(c.MODEDEBUG);
        QCOMPARE(QString(c.EOLSERVER), QString(t.craHost));
        QVERIFY(QString(t.craHost) != QString(serverDefaults(false).craHost));
        QCOMPARE(QString(c.PrintServer), QString(t.printServer));
        QCOMPARE(QString(c.VantrelServer), QString(t.vantrelRoot));
        QCOMPARE(QString(c.EfileSoftwareCode), QString("095"));
        QCOMPARE(QString(c.tddServiceHost), QString(t.tddServiceHost));
        QCOMPARE(QString(c.tddServicePath), QString("/ebci/awsc/tdd/ws/"));
        QCOMPARE(QString(c.tddDataServiceName), QString("/CertTestDeliveryService"));
        QCOMPARE(QString(c.tddNoaServiceName), QString("/CertTestNOAService"));
        QCOMPARE(QString(c.tddSignInPath), QString("/ebci/awsc/tdd/certtest/auth/start"));
        QCOMPARE(QString(c.tddScriptUrl), QString("https://%1/ebci/awsc/tdd/certtest/pub/js/cra.js").arg(t.tddSignInHost));
        // The four test secrets fill slots 0 to 3 and again 4 to 7, and each is 32 characters
        // long.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(QString(c.tddServiceSecrets[i]), QString(t.tddSecrets[i]));
            QCOMPARE(c.tddServiceSecrets[i + 4], c.tddServiceSecrets[i]);
            QCOMPARE(c.tddServiceSecrets[i].size(), 32);
        }
        QVERIFY(c.tddServiceSecrets[1] != c.tddServiceSecrets[3]);
    }

    // A further trusted authority only in test mode.
    void testCaFileOnlyInTestMode_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::newRow("production") << false;
        QTest::newRow("test mode") << true;
    }
    void testCaFileOnlyInTestMode()
    {
        QFETCH(bool, testMode);
        // The default CA file is process-wide, so it is cleared before and after the case to keep
        // it from leaking into other tests.
        QWebClient::setDefaultCaFile(QString());
        QDir().mkpath(dir() + "/app");
        writeFile(dir() + "/app/gr_path.ini",
                  QByteArray("TestCAFile=/certs/test-ca.pem\n") + (testMode ? "MODEDEBUG=1\n" : ""));
        CT1AppConfig c;
        c.load(dir() + "/app", dir() + "/docs", dir() + "/run");
        // TestCAFile becomes the default CA file only in test mode; in production mode it stays
        // empty.
        QCOMPARE(QWebClient::defaultCaFile(), testMode ? QStringLiteral("/certs/test-ca.pem") : QString());
        QWebClient::setDefaultCaFile(QString());
    }

    void productKindSelectsCode()
    {
        CT1AppConfig c;
        // This runs without load. Only setProductKind and applyServerDefaults decide the software
        // code, which is '097' for kind 2.
        c.setProductKind(2);
        c.applyServerDefaults();
        QCOMPARE(QString(c.EfileSoftwareCode), QString("097"));
    }

    // ---- logToFile ----
    void logEntryFormat()
    {
        // A fixed clock makes the timestamp predictable. The source is reset to nullptr before any
        // check that might fail.
        setCurTimeSource([] { return QDateTime(QDate(2025, 3, 2), QTime(9, 15, 4)); });
        const QString path = dir() + "/tddlog.txt";
        QCOMPARE(logToFile(path, "check 70"), 0);
        QCOMPARE(logToFile(path, "caf\xc3\xa9"), 0);
        setCurTimeSource(nullptr);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each entry is 'Log: ', then the time, a blank, the message as given and a newline; UTF-8
        // bytes pass through unchanged.
        QCOMPARE(f.readAll(), QByteArray("Log: 2025-03-02 09:15:04 check 70\nLog: 2025-03-02 09:15:04 caf\xc3\xa9\n"));
        // logToFile does not create folders, and it returns -1 when the file cannot be opened.
        QCOMPARE(logToFile(dir() + "/no/such/folder/x.txt", "x"), -1);
    }

    void logIsPrivate()
    {
        const QString path = dir() + "/log2024.txt";
        QCOMPARE(logToFile(path, "first"), 0);
        // A newly created log must not be readable by group or others, nor writable by others.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(QFile::permissions(path) & QFile::WriteOwner);
    }

    // Outside test mode the Qt message log goes into the program log, not to the console.
    void qtMessagesGoToProgramLog()
    {
        const QString path = dir() + "/routed.txt";
        // The returned handler is reinstalled before the file is read, so later test output goes
        // back to the console.
        const QtMessageHandler previous = routeQtMessagesToLog(path, false);
        qInfo().noquote() << "left x: " << 12;
        qWarning("read fs %d", 12);
        qInstallMessageHandler(previous);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // noquote() with stream spacing puts a second blank before 12 after the text 'left x: '.
        QVERIFY2(text.contains(" left x:  12\n") && text.contains(" read fs 12\n"), text.constData());
        QVERIFY(text.startsWith("Log: "));
    }

    void logLinesFromThreadsNeverInterleave()
    {
        const QString path = dir() + "/tddlog.txt";
        // Each of 8 threads writes 300 lines, each carrying 200 repeats of its own letter. Thread
        // 3, for example, writes 'd'.
        const int threads = 8, lines = 300;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            workers << QThread::create([=] {
                const QByteArray msg = QByteArray("thread ") + QByteArray::number(t) + ' ' + QByteArray(200, char('a' + t));
                for (int i = 0; i < lines; ++i)
                    logToFile(path, msg.constData());
            });
            workers.last()->start();
        }
        for (QThread *w : workers) {
            // The thread is deleted only after wait() returns, when its function has finished.
            w->wait();
            delete w;
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> all = f.readAll().split('\n');
        // The file ends with a newline, so splitting 2400 lines gives 2401 pieces, the last one
        // empty.
        QCOMPARE(all.size(), threads * lines + 1);
        const QRegularExpression shape(QStringLiteral("^Log: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d thread (\\d) ([a-h]{200})$"));
        for (int i = 0; i < threads * lines; ++i) {
            const auto m = shape.match(QString::fromLatin1(all.at(i)));
            QVERIFY2(m.hasMatch(), all.at(i).constData());
            // The letters must match the thread number on the same line; this fails if another
            // thread's text is interleaved into the line.
            QCOMPARE(m.captured(2), QString(200, QChar('a' + m.captured(1).toInt())));
        }
    }
};

BQ_TEST_MAIN_CORE(TestAppStore)
#include "tst_appstore.moc"
