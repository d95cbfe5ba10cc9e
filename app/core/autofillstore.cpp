/*
 * Keeps downloaded Auto-fill data and notices of assessment in SQLite tables, keyed by a taxpayer
 * id that is found or created from the S.I.N.'s nine digits. The two save paths, saveTaxData and
 * saveNotice, build what is stored, resolve the taxpayer through taxpayerOfSin, and then replace
 * the older row inside a transaction, so a failed write leaves the earlier row in place. The list,
 * page, XML and remove methods read or delete single rows by row id for the dialog. A store either
 * uses a connection it was given or opens one under a unique name, and only in the second case
 * does the destructor close and remove it.
 */
#include "autofillstore.h"
#include "noataxdataoneperson.h"
#include "noticepage.h"
#include "sindigits.h"
#include "tddtaxdataoneperson.h"
#include "textandtime.h"
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace {

// Shared by every thread that calls openOwnConnection, so each connection gets a distinct name
// even when two imports open stores at once.
std::atomic<int> g_connectionSerial{0};

// The list queries join each row to its taxpayer and put the newest create_time first; the row id
// they return is what the page, XML and remove calls take.
const char *const kListTaxData = "select p.sin, d.id, d.create_time, d.taxyear from tb_taxdata d, tb_taxpayers p "
                                 "where d.uid=p.id order by create_time desc";
const char *const kListNoa = "select p.sin, d.id, d.create_time, d.taxyear from tb_taxnoa d, tb_taxpayers p "
                             "where d.uid=p.id order by create_time desc";
const char *const kPageTaxData = "select p.sin, html1, create_time, taxyear from tb_taxdata d, tb_taxpayers p "
                                 "where d.id=:id and p.id=d.uid order by create_time desc";
// Unlike the tax-data page query, this one has no taxyear column, so downloadPage leaves
// page.taxYear as the caller set it for notices.
const char *const kPageNoa = "select p.sin, htmlfile, create_time from tb_taxnoa d, tb_taxpayers p "
                             "where d.id=:id and p.id=d.uid order by create_time desc";
// Reads tb_taxdata only, so downloadXml finds nothing for a notice's id.
const char *const kStoredXml = "select data1, create_time from tb_taxdata where id=:id order by create_time desc";
// The placeholder is named :uid, but it matches the row id column; removeDownload binds the row id
// to it.
const char *const kDeleteTaxData = "delete from tb_taxdata where id=:uid";
const char *const kDeleteNoa = "delete from tb_taxnoa where id=:uid";

QString utf8(const std::string &s)
{
    // The explicit length keeps embedded bytes and avoids a scan for the terminator; sizes above
    // INT_MAX would not fit the int.
    return QString::fromUtf8(s.data(), int(s.size()));
}

void logText(FILE *log, const std::string &text)
{
    if (!log)
        return;
    std::fputs(text.c_str(), log);
    // Flushed after each line so the log holds every step up to a crash or an exception.
    std::fflush(log);
}

// The notice row's page column: the page's path, or a message when no page was made.
std::string pageOrMessage(const NoticePageResult &made, const QString &path, const NOATaxDataOnePerson &person)
{
    // The path is stored only when the page was made; otherwise the row's htmlfile column holds
    // the message, with the masked S.I.N. and never the full one.
    if (made.ok())
        return path.toUtf8().toStdString();
    return QStringLiteral("For tax payer (S.I.N. %1), the notice page could not be made.")
        .arg(utf8(person.maskedSin))
        .toUtf8()
        .toStdString();
}

void logLine(FILE *log, const char *format, int value)
{
    if (!log)
        return;
    // The format takes exactly one int, for example "save into id=%d\n" with 12 gives "save into
    // id=12".
    std::fprintf(log, format, value);
    std::fflush(log);
}

// ---- the rows ----

bool deleteRows(QSqlDatabase &db, int id)
{
    QSqlQuery q(db);
    // Removes every tb_taxdata row of the taxpayer (uid), not one row, so a taxpayer keeps a
    // single download whatever its tax year.
    q.prepare(QStringLiteral("delete from tb_taxdata where uid=:uid"));
    q.bindValue(QStringLiteral(":uid"), id);
    return q.exec();
}

bool insertRow(QSqlDatabase &db, int id, const std::string &time, const std::string &xml,
               const std::string &html, int year)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) "
                             "values (:uid, :time, :xmldata, :htmldata, :year)"));
    q.bindValue(QStringLiteral(":uid"), id);
    q.bindValue(QStringLiteral(":time"), utf8(time));
    q.bindValue(QStringLiteral(":xmldata"), utf8(xml));
    q.bindValue(QStringLiteral(":htmldata"), utf8(html));
    q.bindValue(QStringLiteral(":year"), year);
    if (q.exec())
        return true;
    // Only the insert logs its SQL error; a failed delete shows up to callers as the same false.
    qWarning().noquote() << "Auto-fill data row not stored:" << q.lastError().text();
    return false;
}

bool deleteNoaRow(QSqlDatabase &db, int id, int taxYear)
{
    QSqlQuery q(db);
    // Unlike deleteRows, this limits the delete to the one tax year, so a taxpayer keeps one
    // notice per year. The year is an int formatted into the text, not bound.
    q.prepare(QStringLiteral("delete from tb_taxnoa where uid=:uid and taxyear=%1").arg(taxYear));
    q.bindValue(QStringLiteral(":uid"), id);
    return q.exec();
}

bool insertNoaRow(QSqlDatabase &db, int id, const std::string &time, const std::string &xml,
                  const std::string &pathOrMessage, int taxYear)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into tb_taxnoa (uid, create_time, data1, htmlfile, taxyear) "
                             "values (:uid, :time, :data, :path, :year)"));
    q.bindValue(QStringLiteral(":uid"), id);
    q.bindValue(QStringLiteral(":time"), utf8(time));
    q.bindValue(QStringLiteral(":data"), utf8(xml));
    q.bindValue(QStringLiteral(":path"), utf8(pathOrMessage));
    q.bindValue(QStringLiteral(":year"), taxYear);
    if (q.exec())
        return true;
    qWarning().noquote() << "Notice of assessment row not stored:" << q.lastError().text();
    return false;
}

// A new taxpayer of the S.I.N.'s nine digits with the name; its id, or 0.
int addTaxpayer(QSqlDatabase &db, const std::string &sin, const QString &name)
{
    const std::string digits = sinDigits(sin);
    // A S.I.N. that does not reduce to exactly nine digits is refused before any SQL runs, and 0
    // means no taxpayer to every caller.
    if (digits.size() != 9)
        return 0;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values (:name, :sin)"));
    // A null name is bound as an empty string, so the column gets '' and never NULL.
    q.bindValue(QStringLiteral(":name"), name.isNull() ? QStringLiteral("") : name);
    q.bindValue(QStringLiteral(":sin"), utf8(digits));
    // lastInsertId gives the autoincrement id of the new row; 0 stands for any failure.
    return q.exec() ? q.lastInsertId().toInt() : 0;
}

const char kNoTaxpayer[] = "no taxpayer for the S.I.N.";
const char kNotWritten[] = "the database did not take the row";

} // namespace

// ---- the tables ----

const std::vector<const char *> &AutoFillStore::schema()
{
    // Built once on first call; every statement uses "if not exists", so the schema can be run on
    // every start without error.
    static const std::vector<const char *> statements = {
        "create table if not exists tb_taxdata (id integer primary key autoincrement, uid integer, create_time "
        "datetime, data1 text, html1 text, taxyear integer)",
        "create index if not exists idx_tb_taxdata_uid on tb_taxdata (uid)",
        "create table if not exists tb_taxnoa (id integer primary key autoincrement, uid integer, create_time "
        "datetime, data1 text, htmlfile varchar(256), taxyear integer)",
        "create index if not exists idx_tb_taxnoa_uid on tb_taxnoa (uid)",
    };
    return statements;
}

// ---- the store's connection ----

std::unique_ptr<AutoFillStore> AutoFillStore::openOwnConnection(const QString &databasePath, const char *stem)
{
    // For example, stem "import" with the counter at 2 gives the name "import_3".
    const QString name = QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(++g_connectionSerial);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(databasePath);
    db.open();
    auto store = std::make_unique<AutoFillStore>(db);
    // A non-empty name is what tells the destructor that this store owns the connection.
    store->m_ownConnection = name;
    return store;
}

AutoFillStore::~AutoFillStore()
{
    // A store built over a caller's connection leaves it open.
    if (m_ownConnection.isEmpty())
        return;
    m_db.close();
    // The store's handle is dropped before removeDatabase, so no QSqlDatabase of this store still
    // refers to the connection when it is removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_ownConnection);
}

// ---- taxpayers and rows ----

int AutoFillStore::taxpayerOfSin(const std::string &sin, const QString &name, bool *found)
{
    CString foundName;
    // The name found is not used here; only the id matters.
    const int id = findTaxpayerBySin(sin, foundName);
    if (found)
        *found = id > 0;
    // When the S.I.N. is found, the name argument is ignored and the existing row's name stays as
    // it is.
    return id > 0 ? id : addTaxpayer(m_db, sin, name);
}

int AutoFillStore::findTaxpayerBySin(const std::string &sin, CString &name)
{
    const std::string digits = sinDigits(sin);
    if (digits.size() != 9)
        return 0;
    QSqlQuery q(m_db);
    // Several rows may share a S.I.N.; ordering by id descending and reading one row picks the
    // newest.
    q.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin order by id desc"));
    q.bindValue(QStringLiteral(":sin"), utf8(digits));
    if (!q.exec() || !q.next())
        return 0;
    name = CString(q.value(1).toString());
    return q.value(0).toInt();
}

int AutoFillStore::insertTaxpayer(const std::string &sin)
{
    return addTaxpayer(m_db, sin, QString());
}

bool AutoFillStore::replaceTaxDataRows(int id, const std::string &time, const std::string &xml,
                                       const std::string &html, int year)
{
    // Short-circuit order matters: with id 0 nothing is touched, and the insert runs only after
    // the delete succeeded. The caller owns the transaction.
    return id > 0 && deleteRows(m_db, id) && insertRow(m_db, id, time, xml, html, year);
}

StoreResult AutoFillStore::saveTaxDataRow(int id, const std::string &time, const std::string &xml,
                                          const std::string &html, int year)
{
    if (id <= 0)
        return {StoreCode::NoTaxpayer, QLatin1String(kNoTaxpayer)};   // a row no list shows
    // Without a transaction the delete could succeed and the insert fail, leaving the taxpayer
    // with no row.
    if (!m_db.transaction())
        return {StoreCode::NotWritten, m_db.lastError().text()};
    if (replaceTaxDataRows(id, time, xml, html, year) && m_db.commit())
        return StoreCode::Ok;
    m_db.rollback();   // the earlier download stays
    return {StoreCode::NotWritten, QLatin1String(kNotWritten)};
}

StoreResult AutoFillStore::saveNoaRow(int id, const std::string &time, const std::string &xml,
                                      const std::string &pathOrMessage, int taxYear)
{
    if (id <= 0)
        return {StoreCode::NoTaxpayer, QLatin1String(kNoTaxpayer)};   // a row no list shows
    // The try also covers exceptions from the row helpers, so an open transaction is rolled back
    // rather than left pending.
    try {
        if (!m_db.transaction())
            return {StoreCode::NotWritten, m_db.lastError().text()};
        if (deleteNoaRow(m_db, id, taxYear) && insertNoaRow(m_db, id, time, xml, pathOrMessage, taxYear)
            && m_db.commit())
            return StoreCode::Ok;
        m_db.rollback();   // the earlier notice stays
        return {StoreCode::NotWritten, QLatin1String(kNotWritten)};
    } catch (...) {
        m_db.rollback();
        return {StoreCode::NotWritten, QLatin1String(kNotWritten)};
    }
}

// ---- one person's download ----

StoreResult AutoFillStore::saveTaxData(const TDDTaxDataOnePerson &person, FILE *log, const char *sin,
                                       const char *itemXml)
{
    try {
        // One timestamp is used both for the page's text and for the row's create_time.
        const std::string time = getXMLDateTimeString(false).toStdStringUTF8();
        const std::string sinText = sin ? sin : "";
        CString page;
        person.toHtml(page, sinText, time);
        if (log) {
            // Cut and slip counts are logged before anything is stored, so they appear even when
            // the save then fails.
            for (const TDDTaxDataOnePerson::Cut &cut : person.cuts())
                std::fprintf(log, "not kept: %d entries of %s\n", cut.notKept, cut.list.c_str());
            if (person.slipsNotKept > 0)
                std::fprintf(log, "not kept: %d entries of Tax slips\n", person.slipsNotKept);
        }
        // the taxpayer and the row in one transaction: nothing half-stored
        if (!m_db.transaction()) {
            logLine(log, "save into db=%d\n", 0);
            return {StoreCode::NotWritten, m_db.lastError().text()};
        }
        bool found = false;
        // Called after the transaction begins, so a taxpayer row that it inserts is rolled back
        // along with the data row on any later failure.
        const int id = taxpayerOfSin(sinText, QString(), &found);
        // found is false both for a newly inserted taxpayer and for a failed lookup; the next
        // check tells the two apart.
        if (!found)
            logLine(log, "cannot locate id=%d\n", 0);
        if (id <= 0) {
            m_db.rollback();
            logLine(log, "no taxpayer for the S.I.N., nothing saved (id=%d)\n", id);
            return {StoreCode::NoTaxpayer, QLatin1String(kNoTaxpayer)};
        }
        logLine(log, "save into id=%d\n", id);
        // A null itemXml is stored as an empty string.
        const bool stored = replaceTaxDataRows(id, time, itemXml ? itemXml : "", page.toStdStringUTF8(),
                                               person.dataTaxYear)
            && m_db.commit();
        if (!stored)
            m_db.rollback();   // the earlier download stays
        // The log codes are 0 for nothing stored and 2 for a committed row.
        logLine(log, "save into db=%d\n", stored ? 2 : 0);
        if (!stored)
            return {StoreCode::NotWritten, QLatin1String(kNotWritten)};
        return StoreCode::Ok;
    } catch (...) {
        // A rollback is tried only on an open connection, since the exception may have come before
        // the transaction began.
        if (m_db.isOpen())
            m_db.rollback();
        if (log) {
            std::fputs("failed to save into db\n", log);
            std::fflush(log);
        }
        return {StoreCode::Failed, QStringLiteral("the save of the download failed")};
    }
}

// ---- the Auto-fill dialog's list ----

QVector<StoredDownload> AutoFillStore::downloads(DownloadKind kind)
{
    QVector<StoredDownload> list;
    if (!m_db.isOpen())
        return list;
    QSqlQuery query(m_db);
    // Forward-only lets the driver skip caching rows already read, which is enough for one
    // front-to-back pass.
    query.setForwardOnly(true);   // read once, front to back
    if (!query.prepare(QString::fromLatin1(kind == DownloadKind::TaxData ? kListTaxData : kListNoa))
        || !query.exec())
        return list;
    // An empty table gives an empty list, the same result as a closed database or a failed query.
    while (query.next()) {
        StoredDownload entry;
        entry.sin = query.value(QStringLiteral("sin")).toString();
        entry.createTime = query.value(QStringLiteral("create_time")).toString();
        entry.id = query.value(QStringLiteral("id")).toInt();
        entry.taxYear = query.value(QStringLiteral("taxyear")).toInt();
        list.append(std::move(entry));
    }
    return list;
}

bool AutoFillStore::downloadPage(DownloadKind kind, int id, StoredPage &page)
{
    if (!m_db.isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!query.prepare(QString::fromLatin1(kind == DownloadKind::TaxData ? kPageTaxData : kPageNoa)))
        return false;
    query.bindValue(QStringLiteral(":id"), id);
    // Only the first row is read; ids are primary keys, so at most one row matches.
    if (!query.exec() || !query.next())
        return false;
    page.sin = query.value(QStringLiteral("sin")).toString();
    if (kind == DownloadKind::TaxData) {
        page.page = query.value(QStringLiteral("html1")).toString();
        page.taxYear = query.value(QStringLiteral("taxyear")).toInt();
    } else {
        page.page = query.value(QStringLiteral("htmlfile")).toString();
    }
    return true;
}

bool AutoFillStore::downloadXml(int id, QByteArray &xml)
{
    if (!m_db.isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!query.prepare(QString::fromLatin1(kStoredXml)))
        return false;
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return false;
    // The text column comes back as a QString, so the XML is re-encoded to UTF-8 bytes here.
    xml = query.value(QStringLiteral("data1")).toString().toUtf8();
    return true;
}

StoreResult AutoFillStore::removeDownload(DownloadKind kind, int id)
{
    if (!m_db.isOpen())
        return {StoreCode::NotWritten, QStringLiteral("the database is not open")};
    QSqlQuery query(m_db);
    if (!query.prepare(QString::fromLatin1(kind == DownloadKind::TaxData ? kDeleteTaxData : kDeleteNoa)))
        return {StoreCode::NotWritten, query.lastError().text()};
    query.bindValue(QStringLiteral(":uid"), id);
    // A delete that matches no row still executes without error, so an unknown id also gives Ok.
    if (!query.exec())
        return {StoreCode::NotWritten, query.lastError().text()};
    return StoreCode::Ok;
}

// ---- one person's notice ----

StoreResult AutoFillStore::saveNotice(NOATaxDataOnePerson &person, FILE *log, const char *sin,
                                      std::string &itemXml)
{
    try {
        const std::string time = getXMLDateTimeString(false).toStdStringUTF8();
        const std::string sinText = sin ? sin : "";
        // Masking happens before anything is stored and may change itemXml, which is the caller's
        // string and is what gets saved.
        if (!person.maskForStorage(sinText, itemXml)) {
            logText(log, "S.I.N. not masked in the notice XML, nothing saved\n");
            return {StoreCode::NotMasked, QStringLiteral("the S.I.N. could not be masked in the notice")};
        }
        // The taxpayer is resolved outside any transaction, so a taxpayer row added here stays
        // even when the notice row is not stored.
        const int id = taxpayerOfSin(sinText);
        if (id <= 0) {
            logText(log, "no taxpayer for the S.I.N., nothing saved\n");
            return {StoreCode::NoTaxpayer, QStringLiteral("no taxpayer for the S.I.N.")};
        }
        if (person.hasNotice) {
            const QString path = person.pagePath(id);
            // The page is made from the already masked XML.
            const NoticePageResult made = requestNoaHtml(path, itemXml, time);
            const StoreResult saved =
                saveNoaRow(id, time, itemXml, pageOrMessage(made, path, person), person.dataTaxYear);
            // A notice row is stored even when the page failed, with the message in place of the
            // path.
            if (!made.ok())
                logText(log, "notice page not made\n");
            // The line carries the page result's number and 1 or 0 for the save, for example
            // "xslt=0 save into db=1".
            logText(log, QStringLiteral("xslt=%1 save into db=%2\n")
                             .arg(made.number())
                             .arg(saved.ok() ? 1 : 0)
                             .toStdString());
            return saved;
        }
        // Without a notice, the row keeps the person's message in the htmlfile column, so the
        // year's row is still replaced.
        const StoreResult saved =
            saveNoaRow(id, time, itemXml, person.storedMessage().toUtf8().toStdString(), person.dataTaxYear);
        logText(log, QStringLiteral("save into db=%1\n").arg(saved.ok() ? 1 : 0).toStdString());
        return saved;
    } catch (...) {
        logText(log, "failed to save into db\n");
        return {StoreCode::Failed, QStringLiteral("the save of the notice failed")};
    }
}
