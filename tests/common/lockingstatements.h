// The statements a test's SQLite connection runs that need the database's lock.
#pragma once
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <QVariant>
#include <dlfcn.h>

// The statements a connection runs that need the database's lock, as SQLite's
// statement trace tells them (the connection's own settings, the PRAGMAs, need
// none). While another program holds the lock, each one waits.
class LockingStatements
{
public:
    explicit LockingStatements(QSqlDatabase db) : m_db(db)
    {
        const QVariant handle = db.driver()->handle();
        void *library = ::dlopen("libsqlite3.so.0", RTLD_NOW);
        m_trace = library ? reinterpret_cast<Trace>(::dlsym(library, "sqlite3_trace_v2")) : nullptr;
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_connection = *static_cast<void *const *>(handle.constData());
        if (m_trace && m_connection)
            m_installed = m_trace(m_connection, TraceStatement, &LockingStatements::traced, this) == 0;
    }
    // A connection closed meanwhile has taken its trace with it.
    ~LockingStatements()
    {
        if (m_installed && m_db.isOpen())
            m_trace(m_connection, 0, nullptr, nullptr);
    }
    bool installed() const { return m_installed; }
    const QStringList &statements() const { return m_statements; }

private:
    using Trace = int (*)(void *, unsigned, int (*)(unsigned, void *, void *, void *), void *);
    static constexpr unsigned TraceStatement = 0x01; // SQLITE_TRACE_STMT
    static int traced(unsigned, void *self, void *, void *sql)
    {
        const QString text = QString::fromUtf8(static_cast<const char *>(sql)).simplified();
        if (!text.startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive))
            static_cast<LockingStatements *>(self)->m_statements << text;
        return 0;
    }

    QSqlDatabase m_db;
    Trace m_trace = nullptr;
    void *m_connection = nullptr;
    bool m_installed = false;
    QStringList m_statements;
};
