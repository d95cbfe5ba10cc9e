#pragma once
#include "cstring.h"
#include "serviceresult.h"
#include <QSqlDatabase>
#include <QString>
#include <functional>

class ReturnFileEntriesModel;

// "mydata2024e.db"
void defaultDbFileName(CString &name);

// How an open, a read of the list or a write of the database ended, with why
// it failed ("the program's database is locked by another program", "... is
// a symbolic link ...", "... is not a database ...", the disk full ...).
enum class DbCode {
    Ok = 0,
    NotRead = 1,        // the list could not be read whole (the model is then empty or short)
    NotWritten = 2,     // nothing of the writes was kept
    Failed = 99,        // open: a caught failure
    NotOpened = 103,    // open: the file cannot be opened or cannot be written
};
using DbResult = ServiceResult<DbCode>;

// The program's SQLite database on Qt's default connection: the schema, the
// recent-files list (tb_retfile) and the open/close of the file.
class CSqliteDBManager
{
public:
    CSqliteDBManager();
    virtual ~CSqliteDBManager();

    // folder in: the database's folder; out: the file's full path (native separators).
    // Ok opened; NotOpened the file cannot be opened or cannot be written; Failed a caught failure.
    DbResult open(CString &folder);
    int close();
    bool isOpened() const { return m_opened; }
    QSqlDatabase &connection() { return m_connection; }

    bool tableExists(const char *table);
    int saveRetFile(const QString &name1, const QString &name2, const QString &path);
    int findRetFileByPath(const QString &path);
    int addRetFile(const std::string &name1, const std::string &name2, const std::string &path);
    // Fills the model (newest first, then by id) with the entries whose first or
    // second name, or one of whose S.I.N.s, contains the filter (case-insensitive
    // for ASCII letters, taken literally; blanks and dashes in a number are dropped).
    // Another program's lock is waited for as long as a write does, no longer.
    // Ok, or NotRead with why (the model then holds what was read).
    DbResult listRetFiles(ReturnFileEntriesModel *model, const QString &filter);
    // Keeps the S.I.N.s of the persons of a listed return file: uid1 and uid2 of its
    // entries name their taxpayers (AutoFillStore::taxpayerOfSin: found by S.I.N., or
    // added with the person's name). The number of entries updated.
    int setRetFileSins(const QString &path, const QString &name1, const QString &sin1, const QString &name2,
                       const QString &sin2);
    // Records a return file just opened or saved: its entry (saveRetFile) and its
    // persons' S.I.N.s (setRetFileSins), all or nothing, in one transaction that
    // waits for another program's lock once, at most a few seconds in all.
    // Ok when recorded; else NotWritten with why nothing was.
    DbResult recordRetFile(const QString &path, const QString &name1, const QString &sin1, const QString &name2,
                           const QString &sin2);
    // Runs the writes (statements on this connection; false when one failed) in one
    // transaction that waits for another program's lock once, at most a few seconds
    // in all. Ok when committed; else NotWritten with why nothing was written.
    DbResult writeAtOnce(const std::function<bool()> &writes);
    // While one lives (on the way out of a return, or of the program), the reads
    // and writes that wait for another program's lock share one wait: once one
    // has waited it out in vain, the others do not run and give the lock as
    // their failure.
    class SharedWait
    {
    public:
        explicit SharedWait(CSqliteDBManager &db);
        ~SharedWait();
        SharedWait(const SharedWait &) = delete;
        SharedWait &operator=(const SharedWait &) = delete;

    private:
        CSqliteDBManager &m_db;
    };
    // The program is ending: the wait is shared on to the settings stored on
    // closing (until close, or until this is turned off).
    void shareWaitToTheEnd(bool on = true);

    int deleteRetFileByPath(const std::string &path);
    int deleteRetFileById(int id);
    // Removes the entries whose file is gone or is not a regular file; returns how many.
    int purgeMissingRetFiles();

private:
    // NotOpened when the write lock is not had within a few seconds or the schema is not committed.
    DbResult createMissingTables();
    // NotOpened when a table is missing or a write is refused.
    DbResult canWrite();

    bool lockAlreadyWaitedOut() const;
    void noteWait(bool lockedOut);

    QSqlDatabase m_connection;
    bool m_opened = false;
    int m_sharing = 0;
    bool m_sharedToTheEnd = false;
    bool m_lockWaitedOut = false;
};

// Preferences in tb_config: the newest row of a name is its value. The path
// option 1 marks a folder (native separators). Reads return the row's id, 0 for
// no row (the out value is left alone), -100 on a caught failure.
int getConfigString(const char *name, CString &value, int pathOption = 0);
int setConfigString(const char *name, const QString &value, int pathOption = 0);
int getConfigInt(const char *name, int &value);
int getConfigBool(const char *name, bool &value);
int setConfigInt(const char *name, int value);
int setConfigBool(const char *name, bool value);
