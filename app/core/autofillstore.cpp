#include "autofillstore.h"
#include "noataxdataoneperson.h"
#include "privatefile.h"
#include "qwebclient.h"
#include "settingsseam.h"
#include "sindigits.h"
#include "tddtaxdataoneperson.h"
#include "textandtime.h"
#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <atomic>

namespace {

const char kNoaTransformPath[] = "/expnoaserv/ExpNOAServ";

QMutex g_urlLock;
QString g_url;
std::atomic<NoaWaitCursorHook> g_cursorHook{nullptr};

QString utf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

void logText(FILE *log, const std::string &text)
{
    if (!log)
        return;
    std::fputs(text.c_str(), log);
    std::fflush(log);
}

void logLine(FILE *log, const char *format, int value)
{
    if (!log)
        return;
    std::fprintf(log, format, value);
    std::fflush(log);
}

// ---- the rows ----

bool deleteRows(QSqlDatabase &db, int id)
{
    QSqlQuery q(db);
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
    qWarning().noquote() << "Auto-fill data row not stored:" << q.lastError().text();
    return false;
}

bool deleteNoaRow(QSqlDatabase &db, int id, int taxYear)
{
    QSqlQuery q(db);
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

// ---- the wait cursor on the application's thread ----

void showWaitCursor(bool busy)
{
    const NoaWaitCursorHook hook = g_cursorHook.load();
    QCoreApplication *app = QCoreApplication::instance();
    if (!hook || !app)
        return;
    if (QThread::currentThread() == app->thread())
        hook(busy);
    else
        QMetaObject::invokeMethod(app, [hook, busy] { hook(busy); }, Qt::QueuedConnection);
}

struct WaitCursor
{
    WaitCursor() { showWaitCursor(true); }
    ~WaitCursor() { showWaitCursor(false); }
};

} // namespace

// ---- taxpayers and rows ----

int AutoFillStore::findTaxpayerBySin(const std::string &sin, CString &name)
{
    const std::string digits = sinDigits(sin);
    if (digits.size() != 9)
        return 0;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select id, name from tb_taxpayers where sin=:sin"));
    q.bindValue(QStringLiteral(":sin"), utf8(digits));
    if (!q.exec() || !q.next())
        return 0;
    name = CString(q.value(1).toString());
    return q.value(0).toInt();
}

int AutoFillStore::insertTaxpayer(const std::string &sin)
{
    const std::string digits = sinDigits(sin);
    if (digits.size() != 9)
        return 0;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("insert into tb_taxpayers (name, sin) values ('', :sin)"));
    q.bindValue(QStringLiteral(":sin"), utf8(digits));
    if (!q.exec())
        return 0;
    return q.lastInsertId().toInt();
}

bool AutoFillStore::replaceTaxDataRows(int id, const std::string &time, const std::string &xml,
                                       const std::string &html, int year)
{
    return id > 0 && deleteRows(m_db, id) && insertRow(m_db, id, time, xml, html, year);
}

int AutoFillStore::saveTaxDataRow(int id, const std::string &time, const std::string &xml, const std::string &html,
                                  int year)
{
    if (id <= 0)
        return 0;   // no real taxpayer: a row no list shows
    if (!m_db.transaction())
        return 0;
    if (replaceTaxDataRows(id, time, xml, html, year) && m_db.commit())
        return 2;
    m_db.rollback();   // the earlier download stays
    return 0;
}

int AutoFillStore::saveNoaRow(int id, const std::string &time, const std::string &xml,
                              const std::string &pathOrMessage, int taxYear)
{
    if (id <= 0)
        return 0;   // no real taxpayer: a row no list shows
    try {
        if (!m_db.transaction())
            return 0;
        if (deleteNoaRow(m_db, id, taxYear) && insertNoaRow(m_db, id, time, xml, pathOrMessage, taxYear)
            && m_db.commit())
            return 1;
        m_db.rollback();   // the earlier notice stays
        return 0;
    } catch (...) {
        m_db.rollback();
        return 0;
    }
}

// ---- one person's download ----

int AutoFillStore::saveTaxData(const TDDTaxDataOnePerson &person, FILE *log, const char *sin, const char *itemXml)
{
    try {
        const std::string time = getXMLDateTimeString(false).toStdStringUTF8();
        const std::string sinText = sin ? sin : "";
        CString page;
        person.toHtml(page, sinText, time);
        if (log) {
            for (const TDDTaxDataOnePerson::Cut &cut : person.cuts())
                std::fprintf(log, "not kept: %d entries of %s\n", cut.notKept, cut.list.c_str());
            if (person.slipsNotKept > 0)
                std::fprintf(log, "not kept: %d entries of Tax slips\n", person.slipsNotKept);
        }
        // the taxpayer and the row in one transaction: nothing half-stored
        if (!m_db.transaction()) {
            logLine(log, "save into db=%d\n", 0);
            return 2;
        }
        CString name;
        int id = findTaxpayerBySin(sinText, name);
        if (id == 0) {
            logLine(log, "cannot locate id=%d\n", 0);
            id = insertTaxpayer(sinText);
        }
        if (id <= 0) {
            m_db.rollback();
            logLine(log, "no taxpayer for the S.I.N., nothing saved (id=%d)\n", id);
            return 1;
        }
        logLine(log, "save into id=%d\n", id);
        const bool stored = replaceTaxDataRows(id, time, itemXml ? itemXml : "", page.toStdStringUTF8(),
                                               person.dataTaxYear)
            && m_db.commit();
        if (!stored)
            m_db.rollback();   // the earlier download stays
        logLine(log, "save into db=%d\n", stored ? 2 : 0);
        return stored ? 0 : 2;
    } catch (...) {
        if (m_db.isOpen())
            m_db.rollback();
        if (log) {
            std::fputs("failed to save into db\n", log);
            std::fflush(log);
        }
        return -1;
    }
}

int AutoFillStore::saveNotice(NOATaxDataOnePerson &person, FILE *log, const char *sin, std::string &itemXml)
{
    try {
        const std::string time = getXMLDateTimeString(false).toStdStringUTF8();
        const std::string sinText = sin ? sin : "";
        if (!person.maskForStorage(sinText, itemXml)) {
            logText(log, "S.I.N. not masked in the notice XML, nothing saved\n");
            return 0;
        }
        CString name;
        int id = findTaxpayerBySin(sinText, name);
        if (id == 0)
            id = insertTaxpayer(sinText);
        if (id <= 0) {
            logText(log, "no taxpayer for the S.I.N., nothing saved\n");
            return 0;
        }
        if (person.hasNotice) {
            const QString path = person.pagePath(id);
            const int made = requestNoaHtml(path, itemXml, time);
            const std::string stored =
                made == 0 ? path.toUtf8().toStdString()
                          : QStringLiteral("For tax payer (S.I.N. %1), the notice page could not be made.")
                                .arg(utf8(person.maskedSin)).toUtf8().toStdString();
            const int saved = saveNoaRow(id, time, itemXml, stored, person.dataTaxYear);
            if (made != 0)
                logText(log, "notice page not made\n");
            logText(log, QStringLiteral("xslt=%1 save into db=%2\n").arg(made).arg(saved).toStdString());
            return saved;
        }
        const int saved = saveNoaRow(id, time, itemXml, person.storedMessage().toUtf8().toStdString(),
                                     person.dataTaxYear);
        logText(log, QStringLiteral("save into db=%1\n").arg(saved).toStdString());
        return saved;
    } catch (...) {
        logText(log, "failed to save into db\n");
        return -1;
    }
}

// ---- the notice page ----

int requestNoaHtml(const QString &path, const std::string &xml, const std::string &time)
{
    const QString url = noaTransformUrl();
    if (url.isEmpty()) {
        qWarning("Notice page not made: no transformation service is configured");
        return 4;
    }
    WaitCursor cursor;
    QWebClient client(url, true);
    client.setFollowRedirects(false);   // the notice goes to the configured service only
    client.addQueryItem(QStringLiteral("noaxml"), utf8(xml));
    client.addQueryItem(QStringLiteral("testtime"), utf8(time));
    client.addQueryItem(QStringLiteral("taxyear"), QStringLiteral("2024"));
    client.addQueryItem(QStringLiteral("xsltType"), QStringLiteral("t1noa_2023"));
    QString reply;
    if (!client.post(reply)) {
        qWarning().noquote() << "Notice page not made: the transformation failed:" << client.errorText();
        return 1;
    }
    if (reply.trimmed().isEmpty()) {
        qWarning("Notice page not made: the transformation answered nothing");
        return 2;
    }
    QString error;
    if (!writeFileWhole(path, reply.toUtf8(), &error)) {
        qWarning().noquote() << "Notice page not written:" << error;
        return 3;
    }
    return 0;
}

QString noaTransformUrl()
{
    {
        QMutexLocker lock(&g_urlLock);
        if (!g_url.isEmpty())
            return g_url;
    }
    QString root = settingsSource()->configValue(QStringLiteral("NOATRANSFORMSERVER")).trimmed();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root.isEmpty() ? QString() : root + QLatin1String(kNoaTransformPath);
}

void setNoaTransformUrl(const QString &url)
{
    QMutexLocker lock(&g_urlLock);
    g_url = url;
}

void setNoaWaitCursorHook(NoaWaitCursorHook hook)
{
    g_cursorHook = hook;
}
