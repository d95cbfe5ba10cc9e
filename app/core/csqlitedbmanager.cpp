/*
 * Keeps the program's SQLite database: the file is checked, opened on the default connection,
 * given any missing tables and test-written, and then holds the list of return files, their
 * taxpayers' links and the tb_config settings. Writes that must wait for another program's lock go
 * through BoundedWrite or BusyTimeout, each of which puts the connection's busy time-out back to
 * kBusyMs when it ends. Once a statement waited the lock out in vain, SharedWait and
 * shareWaitToTheEnd let the later statements of the same job fail at once. The tb_config functions
 * use the default connection that open sets up, so they need open to have succeeded first.
 */
#include "csqlitedbmanager.h"
#include "autofillstore.h"
#include "returnfileentriesmodel.h"
#include "utils.h"
#include "privatefile.h"
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

// Gives the bare file name "mydata2024e.db", built from four pieces; open joins it to the folder
// it is given.
void defaultDbFileName(CString &name)
{
    name = "mydata";
    name += QStringLiteral("2024");
    name += QStringLiteral("e");
    name += QStringLiteral(".db");
}

namespace {
constexpr int kOpenBusyMs = 3000; // at start-up, for another process's lock
constexpr int kBusyMs = 5000;     // SQLite driver's default afterwards
constexpr int kRecordBusyMs = 2000; // the whole of one write: a return file's recording, the closing settings

// The Auto-fill tables' statements stand beside their store (AutoFillStore::schema).
const char *const kSchema[] = {
    "create table if not exists tb_config (id integer primary key autoincrement, name text, value text)",
    "create index if not exists idx_tb_config_name on tb_config (name)",
    "create table if not exists tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), phone varchar(20), email varchar(80))",
    "create index if not exists idx_tb_taxpayer_sin on tb_taxpayers (sin)",
    "create table if not exists tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
    "create index if not exists idx_tb_retfile_filepath on tb_retfile (filepath)",
    "create index if not exists idx_tb_retfile_names on tb_retfile (name1, name2)",
    "create index if not exists idx_tb_retfile_uid on tb_retfile (uid1, uid2)",
    "create table if not exists tb_history (id integer primary key autoincrement, uid integer, eventid integer, msg varchar(200), event_time datetime DEFAULT NULL)",
    "create index if not exists idx_tb_history_uid on tb_history (uid)",
};

// LIKE pattern matching the text anywhere, with its wildcards taken literally (ESCAPE '\').
QString containsPattern(const QString &text)
{
    // Each backslash, percent and underscore gets a backslash before it, so "50%_a" gives the
    // pattern "%50\%\_a%".
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// "123 456 789" and "123-456-789" look for the digits as a S.I.N. is stored.
QString sinFilterText(const QString &filter)
{
    // A filter of digits, spaces and hyphens alone is searched by its digits: "123 456 789" gives
    // "123456789". Any other character, as in "12a", keeps the filter as typed, and so does one
    // without digits, such as " - ".
    const QString digits = GetPureDigitStr(filter);
    for (const QChar c : filter)
        if (!c.isDigit() && c != QLatin1Char(' ') && c != QLatin1Char('-'))
            return filter;
    return digits.isEmpty() ? filter : digits;
}

const char kLocked[] = "the program's database is locked by another program";

// SQLite's primary result code of an error.
int sqliteCode(const QSqlError &error)
{
    // The driver reports the extended result code; its low byte is the primary one, so 261 gives
    // 261 & 0xff = 5, a busy database.
    return error.nativeErrorCode().toInt() & 0xff;
}

bool isLocked(const QSqlError &error)
{
    const int code = sqliteCode(error);
    return code == 5 || code == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

// "the database is locked" and the like, for the preparer.
QString failureOf(const QSqlError &error)
{
    // Codes 8, 10, 13, 14 and 26 are SQLite's read-only, I/O error, full disk, cannot-open and
    // not-a-database results; any other code falls through to the driver's own text.
    switch (sqliteCode(error)) {
    case 5:
    case 6: return QLatin1String(kLocked);
    case 8: return QStringLiteral("the program's database file cannot be written (it is read-only)");
    case 10: return QStringLiteral("the program's database file could not be read or written (a disk error; the disk may be full)");
    case 13: return QStringLiteral("the disk that holds the program's database is full");
    case 14: return QStringLiteral("the program's database file cannot be opened");
    case 26: return QStringLiteral("the program's database file is not a database (it is damaged, or another program's file)");
    default: break;
    }
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? QStringLiteral("the program's database could not be written") : text;
}

QString failureOf(const QSqlQuery &q)
{
    return failureOf(q.lastError());
}

// Why the database file at path is not opened: only a regular file of this
// user's own (or none yet, made owner-only) is. Empty when it may be opened.
QString refusalOf(const QString &path)
{
    // lstat, not stat, so that a symbolic link is seen as a link and not as its target.
    struct stat st{};
    // A file that does not exist yet gives no refusal: SQLite makes it when the connection opens.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? QString()
                               : QStringLiteral("the program's database file cannot be examined: %1")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("the program's database file is a symbolic link (to %1), which is not followed")
            .arg(QFileInfo(path).symLinkTarget());
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("the program's database file is a folder");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("the program's database file is not a regular file");
    if (st.st_uid != ::getuid())
        return QStringLiteral("the program's database file belongs to another user");
    // A second hard link would let the file be reached by another name, so one link count alone is
    // accepted.
    if (st.st_nlink != 1)
        return QStringLiteral("the program's database file has another name as well (a hard link)");
    return QString();
}

// One transaction under one time budget for another program's lock: the write
// lock is taken first (waiting at most the budget), and whatever wait the
// commit meets is held to what is left of it.
class BoundedWrite
{
public:
    // The busy time-out is set before BEGIN IMMEDIATE so that taking the write lock waits at most
    // the whole budget.
    BoundedWrite(QSqlDatabase &db, int budgetMs) : m_query(db), m_budgetMs(budgetMs)
    {
        m_clock.start();
        setBusyTimeout(budgetMs);
        m_begun = m_query.exec(QStringLiteral("BEGIN IMMEDIATE"));
        if (!m_begun)
            fail();
    }
    ~BoundedWrite()
    {
        // A transaction never committed, because the writes failed, threw or commit failed, is
        // rolled back here, and the connection's time-out goes back to kBusyMs either way.
        if (m_begun && !m_ended)
            m_query.exec(QStringLiteral("ROLLBACK"));
        setBusyTimeout(kBusyMs);
    }
    bool begun() const { return m_begun; }
    QString failure() const { return m_failure; }
    bool commit()
    {
        // Only what is left of the budget is allowed: with a 2000 ms budget and 1500 ms gone, the
        // commit waits at most 500 ms; past the budget it waits 0 ms.
        setBusyTimeout(int(qMax<qint64>(0, m_budgetMs - m_clock.elapsed())));
        m_ended = m_query.exec(QStringLiteral("COMMIT"));
        if (!m_ended)
            fail();
        return m_ended;
    }
    // The failure was another program's lock, waited for in vain.
    bool locked() const { return m_locked; }

private:
    void fail()
    {
        // Both are taken from the failed statement before any later one on this query replaces its
        // error.
        m_failure = failureOf(m_query);
        m_locked = isLocked(m_query.lastError());
    }
    void setBusyTimeout(int ms) { m_query.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms)); }

    QSqlQuery m_query;
    QElapsedTimer m_clock;
    int m_budgetMs;
    bool m_begun = false;
    bool m_ended = false;
    bool m_locked = false;
    QString m_failure;
};

// The connection's wait for another program's lock set for one statement.
class BusyTimeout
{
public:
    // The time-out lasts for the object's scope and is put back to kBusyMs when it is destroyed.
    BusyTimeout(QSqlDatabase &db, int ms) : m_db(db) { set(ms); }
    ~BusyTimeout() { set(kBusyMs); }

private:
    void set(int ms) { QSqlQuery(m_db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms)); }
    QSqlDatabase &m_db;
};
} // namespace

// The members' own initial values are all the state a new manager has.
CSqliteDBManager::CSqliteDBManager() = default;
CSqliteDBManager::~CSqliteDBManager() = default;

// folder goes in as the folder and comes back as the database file's full path in native
// separators, also on failure, so the caller can name the file.
DbResult CSqliteDBManager::open(CString &folder)
{
    m_opened = false;
    try {
        CString file;
        defaultDbFileName(file);
        folder = QDir::toNativeSeparators(folder + QStringLiteral("/") + file);

        const QString connectionName = QLatin1String(QSqlDatabase::defaultConnection);
        // A default connection left from an earlier open is closed and reused, not added again
        // under the same name.
        if (QSqlDatabase::contains(connectionName)) {
            m_connection = QSqlDatabase::database(connectionName, false);
            m_connection.close();
        } else {
            m_connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        }
        // A new open starts with no lock waited out.
        m_lockWaitedOut = false;
        // the database holds S.I.N.s and passwords: only a file of the user's own, owner only
        const QString refusal = refusalOf(folder);
        if (!refusal.isEmpty()) {
            qWarning().noquote() << "database not opened:" << folder << refusal;
            return {DbCode::NotOpened, refusal};
        }
        // The file is made private before SQLite opens it, so a new database is created
        // owner-only.
        makePrivateFile(folder);
        m_connection.setDatabaseName(folder);
        if (!m_connection.open())
            return {DbCode::NotOpened, failureOf(m_connection.lastError())};
        // On a schema or write failure the connection is closed again, so m_opened stays false and
        // nothing later runs on a half-usable database.
        const DbResult schema = createMissingTables();
        if (!schema.ok()) {
            qWarning().noquote() << "database locked or not writable:" << folder;
            m_connection.close();
            return schema;
        }
        DbResult writable = canWrite();
        if (!writable.ok()) {
            qWarning().noquote() << "database cannot be written:" << folder;
            // canWrite gives no reason when a table is missing, so a general one is put here.
            if (writable.reason.isEmpty())
                writable.reason = QStringLiteral("the program's database cannot be written");
            m_connection.close();
            return writable;
        }
        // The start-up wait was kOpenBusyMs; from here on each statement waits the normal kBusyMs.
        QSqlQuery(m_connection).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kBusyMs));
        m_opened = true;
        return DbCode::Ok;
    } catch (...) {
        m_opened = false;
        return {DbCode::Failed, QStringLiteral("the program's database cannot be opened")};
    }
}

DbResult CSqliteDBManager::createMissingTables()
{
    // Another process's lock is waited for once, a few seconds at most, instead
    // of the full busy time-out per statement: the write lock is taken first and
    // the whole schema goes in under it.
    QSqlQuery q(m_connection);
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(kOpenBusyMs));
    // With BEGIN IMMEDIATE the write lock is taken once, up front, so the time-out is waited for
    // at most once and not again per statement.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return {DbCode::NotOpened, failureOf(q)};
    // A table that holds data is never dropped: only missing ones are made.
    for (const char *statement : kSchema)
        q.exec(QString::fromLatin1(statement));
    for (const char *statement : AutoFillStore::schema())
        q.exec(QString::fromLatin1(statement));
    if (q.exec(QStringLiteral("COMMIT")))
        return DbCode::Ok;
    // The reason is read before ROLLBACK, which would replace the query's last error.
    const DbResult notCommitted{DbCode::NotOpened, failureOf(q)};
    q.exec(QStringLiteral("ROLLBACK"));
    return notCommitted;
}

DbResult CSqliteDBManager::canWrite()
{
    // A read-only file, or a folder where SQLite cannot make its journal, opens
    // fine and fails at the first write: write once and roll back.
    for (const char *table : {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_history"})
        if (!tableExists(table))
            return DbCode::NotOpened;
    if (!m_connection.transaction())
        return {DbCode::NotOpened, failureOf(m_connection.lastError())};
    QSqlQuery q(m_connection);
    DbResult written = DbCode::Ok;
    // An empty name and value pair is inserted only to prove that writing works; the rollback
    // after it leaves no row behind.
    if (!q.exec(QStringLiteral("insert into tb_config (name, value) values ('', '')")))
        written = {DbCode::NotOpened, failureOf(q)};
    // finish releases the insert's statement before the rollback.
    q.finish();
    m_connection.rollback();
    return written;
}

int CSqliteDBManager::close()
{
    if (m_opened && m_connection.isOpen())
        m_connection.close();
    // The shared-wait state is cleared so that a later open starts afresh.
    m_sharedToTheEnd = false;
    m_lockWaitedOut = false;
    return 0;
}

// ---- one wait for another program's lock

CSqliteDBManager::SharedWait::SharedWait(CSqliteDBManager &db) : m_db(db)
{
    // m_sharing counts the SharedWait objects alive; while it is above zero a lock waited out
    // makes later waiting statements fail at once.
    ++m_db.m_sharing;
}

CSqliteDBManager::SharedWait::~SharedWait()
{
    // The mark is dropped only when the last SharedWait ends and shareWaitToTheEnd is not on.
    if (--m_db.m_sharing == 0 && !m_db.m_sharedToTheEnd)
        m_db.m_lockWaitedOut = false;
}

void CSqliteDBManager::shareWaitToTheEnd(bool on)
{
    // Turning the sharing off clears the mark at once unless a SharedWait is still alive, which
    // then clears it when it ends.
    m_sharedToTheEnd = on;
    if (!on && m_sharing == 0)
        m_lockWaitedOut = false;
}

// A statement that waits for the lock: not run at all once a statement sharing
// its wait has waited it out.
bool CSqliteDBManager::lockAlreadyWaitedOut() const
{
    // A mark left from an earlier job does not count once no SharedWait is alive and sharing to
    // the end is off.
    return m_lockWaitedOut && (m_sharing > 0 || m_sharedToTheEnd);
}

void CSqliteDBManager::noteWait(bool lockedOut)
{
    // Only a lock waited out while a wait is shared is remembered; other failures and unshared
    // statements leave the mark as it is.
    if (lockedOut && (m_sharing > 0 || m_sharedToTheEnd))
        m_lockWaitedOut = true;
}

bool CSqliteDBManager::tableExists(const char *table)
{
    QSqlQuery q(m_connection);
    // A failed count is taken as a missing table.
    return q.exec(QStringLiteral("select count(*) from ") + QString::fromLatin1(table));
}

// Returns the newest row's id for the path, 0 when none or when the query fails, and -100 on an
// exception.
int CSqliteDBManager::findRetFileByPath(const QString &path)
{
    try {
        QSqlQuery q(m_connection);
        // Newest first, so the first row is the one kept.
        q.prepare(QStringLiteral("select id from tb_retfile where filepath=:path order by open_time desc"));
        q.bindValue(QStringLiteral(":path"), path);
        if (!q.exec() || !q.next())
            return 0;
        const int id = q.value(0).toInt();
        QList<int> older;
        while (q.next())
            older << q.value(0).toInt();
        // The select is finished before the deletes, so its statement is not open while rows of
        // its table are removed.
        q.finish();
        // Older rows for the same path are deleted, so each path ends with one row.
        for (int old : older)
            deleteRetFileById(old);
        return id;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::saveRetFile(const QString &name1, const QString &name2, const QString &path)
{
    // A path already listed has its newest row updated, with names and open time refreshed;
    // otherwise a new row is added. The result is the row's id, or 0 when nothing was written.
    const int id = findRetFileByPath(path);
    if (id > 0) {
        QSqlQuery q(m_connection);
        q.prepare(QStringLiteral("update tb_retfile set name1=:name1, name2=:name2, filepath=:path, "
                                 "open_time=datetime('now','localtime') where id=:id"));
        q.bindValue(QStringLiteral(":name1"), name1);
        q.bindValue(QStringLiteral(":name2"), name2);
        q.bindValue(QStringLiteral(":path"), path);
        q.bindValue(QStringLiteral(":id"), id);
        return q.exec() ? id : 0;
    }
    return addRetFile(name1.toUtf8().toStdString(), name2.toUtf8().toStdString(), path.toUtf8().toStdString());
}

int CSqliteDBManager::addRetFile(const std::string &name1, const std::string &name2, const std::string &path)
{
    try {
        QSqlQuery q(m_connection);
        q.prepare(QStringLiteral("insert into tb_retfile (name1, name2, filepath, open_time) "
                                 "values (:name1,:name2, :path, datetime('now','localtime'))"));
        q.bindValue(QStringLiteral(":name1"), QString::fromStdString(name1));
        q.bindValue(QStringLiteral(":name2"), QString::fromStdString(name2));
        q.bindValue(QStringLiteral(":path"), QString::fromStdString(path));
        if (!q.exec())
            return 0;
        // The new row's autoincrement id, greater than 0.
        return q.lastInsertId().toInt();
    } catch (...) {
        return 0;
    }
}

DbResult CSqliteDBManager::listRetFiles(ReturnFileEntriesModel *model, const QString &filter)
{
    try {
        // The model is emptied first, so a failure leaves it empty and not half filled.
        model->clear();
        // Inside a shared wait whose lock was already waited out, the list is not read at all.
        if (lockAlreadyWaitedOut())
            return {DbCode::NotRead, QLatin1String(kLocked)};
        QString sql = QStringLiteral("select id, name1, name2, filepath, open_time from tb_retfile");
        // a name holding the filter, or a S.I.N. (kept through the entry's taxpayers) holding it
        if (!filter.isEmpty())
            sql += QStringLiteral(" WHERE name1 LIKE :f1 ESCAPE '\\' OR name2 LIKE :f2 ESCAPE '\\'"
                                  " OR uid1 IN (select id from tb_taxpayers where sin LIKE :s1 ESCAPE '\\')"
                                  " OR uid2 IN (select id from tb_taxpayers where sin LIKE :s2 ESCAPE '\\')");
        sql += QStringLiteral(" order by open_time desc, id");
        QSqlQuery q(m_connection);
        q.prepare(sql);
        if (!filter.isEmpty()) {
            // The same escaped pattern serves both names; the S.I.N. patterns use the digits alone
            // when the filter is a plain number.
            const QString pattern = containsPattern(filter);
            q.bindValue(QStringLiteral(":f1"), pattern);
            q.bindValue(QStringLiteral(":f2"), pattern);
            const QString sinPattern = containsPattern(sinFilterText(filter));
            q.bindValue(QStringLiteral(":s1"), sinPattern);
            q.bindValue(QStringLiteral(":s2"), sinPattern);
        }
        // the list waits for another program's lock as long as a save does, no longer
        BusyTimeout bounded(m_connection, kRecordBusyMs);
        // A lock that made this wait run out is noted, so the other statements sharing the wait
        // give up at once.
        if (!q.exec()) {
            noteWait(isLocked(q.lastError()));
            return {DbCode::NotRead, failureOf(q)};
        }
        while (q.next()) {
            auto e = new ReturnFileEntry;
            e->id = q.value(0).toInt();
            e->name = q.value(1).toString();
            const QString name2 = q.value(2).toString();
            if (!name2.isEmpty())
                e->name += QStringLiteral(" & ") + name2;
            e->path = q.value(3).toString();
            e->openTime = q.value(4).toString();
            model->appendEntry(e);
        }
        // An error met while stepping through the rows ends next() early; it is reported as a
        // failure, though the rows read so far stay in the model.
        if (q.lastError().isValid()) {
            noteWait(isLocked(q.lastError()));
            return {DbCode::NotRead, failureOf(q)};
        }
        return DbCode::Ok;
    } catch (...) {
        return {DbCode::NotRead, QStringLiteral("the program's database could not be read")};
    }
}

int CSqliteDBManager::setRetFileSins(const QString &path, const QString &name1, const QString &sin1,
                                     const QString &name2, const QString &sin2)
{
    try {
        // taxpayerOfSin's ids are linked only when above 0; otherwise the column is set to NULL.
        AutoFillStore taxpayers(m_connection);
        const int uid1 = taxpayers.taxpayerOfSin(sin1.toStdString(), name1);
        const int uid2 = taxpayers.taxpayerOfSin(sin2.toStdString(), name2);
        QSqlQuery q(m_connection);
        q.prepare(QStringLiteral("update tb_retfile set uid1=:uid1, uid2=:uid2 where filepath=:path"));
        q.bindValue(QStringLiteral(":uid1"), uid1 > 0 ? QVariant(uid1) : QVariant(QVariant::Int));
        q.bindValue(QStringLiteral(":uid2"), uid2 > 0 ? QVariant(uid2) : QVariant(QVariant::Int));
        q.bindValue(QStringLiteral(":path"), path);
        // Returns the number of rows updated, which is every row with that path, 0 on failure, or
        // -100 on an exception.
        return q.exec() ? q.numRowsAffected() : 0;
    } catch (...) {
        return -100;
    }
}


DbResult CSqliteDBManager::recordRetFile(const QString &path, const QString &name1, const QString &sin1,
                                         const QString &name2, const QString &sin2)
{
    // Only saveRetFile's failure abandons the transaction; setRetFileSins's count is not looked
    // at.
    return writeAtOnce([&] {
        if (saveRetFile(name1, name2, path) <= 0)
            return false;
        setRetFileSins(path, name1, sin1, name2, sin2);
        return true;
    });
}

// The writes in one transaction with one bounded wait for the lock; nothing is kept
// when the writes fail.
DbResult CSqliteDBManager::writeAtOnce(const std::function<bool()> &writes)
{
    // The state checks come before any lock is taken, so a closed or locked-out database fails
    // without waiting.
    if (!m_opened || !m_connection.isOpen())
        return {DbCode::NotWritten, QStringLiteral("the program's database is not open")};
    if (lockAlreadyWaitedOut())
        return {DbCode::NotWritten, QLatin1String(kLocked)};
    try {
        BoundedWrite write(m_connection, kRecordBusyMs);
        if (!write.begun()) {
            // A failed BEGIN IMMEDIATE is noted as a lock waited out only when the error was a
            // busy or locked code.
            noteWait(write.locked());
            return {DbCode::NotWritten, write.failure()};
        }
        // When the writes fail, the return leaves the scope and BoundedWrite's destructor rolls
        // back whatever they did.
        if (!writes())
            return {DbCode::NotWritten, QStringLiteral("the program's database could not be written")};
        if (write.commit())
            return DbCode::Ok;
        noteWait(write.locked());
        return {DbCode::NotWritten, write.failure()};
    } catch (...) {
        return {DbCode::NotWritten, QStringLiteral("the program's database could not be written")};
    }
}

int CSqliteDBManager::deleteRetFileByPath(const std::string &path)
{
    try {
        QSqlQuery q(m_connection);
        q.prepare(QStringLiteral("delete from tb_retfile where filepath=:path"));
        q.bindValue(QStringLiteral(":path"), QString::fromStdString(path));
        // The delete's outcome is not checked; 0 is returned unless it threw.
        q.exec();
        return 0;
    } catch (...) {
        return -1;
    }
}

int CSqliteDBManager::deleteRetFileById(int id)
{
    try {
        QSqlQuery q(m_connection);
        q.prepare(QStringLiteral("delete from tb_retfile where id=:id"));
        q.bindValue(QStringLiteral(":id"), id);
        q.exec();
        return 1;
    } catch (...) {
        return -100;
    }
}

int CSqliteDBManager::purgeMissingRetFiles()
{
    // The ids are gathered first and the select's query is destroyed when its scope ends, before
    // any row is deleted.
    QList<int> missing;
    {
        QSqlQuery q(m_connection);
        if (!q.exec(QStringLiteral("select id, filepath from tb_retfile")))
            return 0;
        while (q.next())
            if (!QFileInfo(q.value(1).toString()).isFile())
                missing << q.value(0).toInt();
    }
    // one transaction for the lot, not one write per entry
    const bool inTransaction = m_connection.transaction();
    for (int id : missing)
        deleteRetFileById(id);
    // A failed commit is rolled back, so no deletion is kept; when no transaction could be begun
    // each delete stands on its own.
    if (inTransaction && !m_connection.commit())
        m_connection.rollback();
    // The count of rows found missing, whether or not their deletion was kept.
    return missing.size();
}

// ---- tb_config ----

int getConfigString(const char *name, CString &value, int pathOption)
{
    try {
        // With no database given, the query runs on the default connection that open prepares.
        QSqlQuery q;
        // With the same name stored more than once, the row of the highest id is the one read.
        q.prepare(QStringLiteral("select id, value from tb_config where name=:name order by id desc"));
        q.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
        int id = 0;
        if (q.exec() && q.next()) {
            QString v = q.value(1).toString().trimmed();
            // pathOption 1 gives the value in native separators.
            if (pathOption == 1)
                v = QDir::toNativeSeparators(v);
            value = v;
            id = q.value(0).toInt();
        }
        q.finish();
        // The row's id, or 0 when the name is not stored and value is left as it was.
        return id;
    } catch (...) {
        return -100;
    }
}

int setConfigString(const char *name, const QString &value, int pathOption)
{
    try {
        CString scratch;
        const int id = getConfigString(name, scratch, 0);
        QSqlQuery q;
        // A name not stored yet is inserted trimmed and, for pathOption 1, in native separators,
        // and the call returns 0; a stored name has its row of highest id updated with value as
        // given and returns 1 on success.
        if (id < 1) {
            QString v = value.trimmed();
            if (pathOption == 1)
                v = QDir::toNativeSeparators(v);
            q.prepare(QStringLiteral("insert into tb_config (name, value) values (:name,:value)"));
            q.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
            q.bindValue(QStringLiteral(":value"), v);
            q.exec();
            return 0;
        }
        q.prepare(QStringLiteral("update tb_config set value=? where id=?"));
        q.addBindValue(value);
        q.addBindValue(id);
        return q.exec() ? 1 : 0;
    } catch (...) {
        return -100;
    }
}

int getConfigInt(const char *name, int &value)
{
    CString text;
    const int id = getConfigString(name, text, 0);
    if (id > 0) {
        // The text is read as a double, then narrowed: "3.9" gives 3 and "-2.7" gives -2.
        const double number = myStringToDouble(text.toStdStringUTF8());
        // truncated toward zero; a number no int holds leaves the default
        if (std::isfinite(number) && number > double(INT_MIN) - 1.0 && number < double(INT_MAX) + 1.0)
            value = static_cast<int>(number);
    }
    return id;
}

int getConfigBool(const char *name, bool &value)
{
    // The current value is the default, so a name not stored, or a number out of range, leaves it
    // unchanged.
    int number = value ? 1 : 0;
    const int id = getConfigInt(name, number);
    // Any non-zero number stored is true.
    if (id > 0)
        value = number != 0;
    return id;
}

int setConfigInt(const char *name, int value)
{
    return setConfigString(name, QString::number(value), 0);
}

int setConfigBool(const char *name, bool value)
{
    // Stored as "1" or "0", which getConfigBool reads back through getConfigInt.
    return setConfigString(name, value ? QStringLiteral("1") : QStringLiteral("0"), 0);
}
