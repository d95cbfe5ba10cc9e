#include "noticepage.h"
#include "noataxdataoneperson.h"
#include "privatefile.h"
#include "qwebclient.h"
#include "settingsseam.h"
#include "textandtime.h"
#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QThread>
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

NoticePageResult failed(NoticePageCode code, const QString &reason)
{
    qWarning().noquote() << reason;
    return {code, reason};
}

// The row's page column: the page's path, or a message when no page was made.
std::string pageOrMessage(const NoticePageResult &made, const QString &path, const NOATaxDataOnePerson &person)
{
    if (made.ok())
        return path.toUtf8().toStdString();
    return QStringLiteral("For tax payer (S.I.N. %1), the notice page could not be made.")
        .arg(utf8(person.maskedSin))
        .toUtf8()
        .toStdString();
}

} // namespace

// ---- the notice page ----

NoticePageResult requestNoaHtml(const QString &path, const std::string &xml, const std::string &time)
{
    const QString url = noaTransformUrl();
    if (url.isEmpty())
        return failed(NoticePageCode::NoService, QStringLiteral("Notice page not made: no transformation service is configured"));
    WaitCursor cursor;
    QWebClient client(url, true);
    client.addQueryItem(QStringLiteral("noaxml"), utf8(xml));
    client.addQueryItem(QStringLiteral("testtime"), utf8(time));
    client.addQueryItem(QStringLiteral("taxyear"), QStringLiteral("2024"));
    client.addQueryItem(QStringLiteral("xsltType"), QStringLiteral("t1noa_2023"));
    QString reply;
    if (!client.post(reply))
        return failed(NoticePageCode::PostFailed,
                      QStringLiteral("Notice page not made: the transformation failed: ") + client.errorText());
    if (reply.trimmed().isEmpty())
        return failed(NoticePageCode::EmptyReply,
                      QStringLiteral("Notice page not made: the transformation answered nothing"));
    QString error;
    if (!writeFileWhole(path, reply.toUtf8(), &error))
        return failed(NoticePageCode::NotWritten, QStringLiteral("Notice page not written: ") + error);
    return NoticePageCode::Ok;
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

// ---- one downloaded notice ----

StoreResult storeNotice(AutoFillStorage &store, NOATaxDataOnePerson &person, FILE *log, const char *sin,
                        std::string &itemXml)
{
    try {
        const std::string time = getXMLDateTimeString(false).toStdStringUTF8();
        const std::string sinText = sin ? sin : "";
        if (!person.maskForStorage(sinText, itemXml)) {
            logText(log, "S.I.N. not masked in the notice XML, nothing saved\n");
            return {StoreCode::NotMasked, QStringLiteral("the S.I.N. could not be masked in the notice")};
        }
        const int id = store.taxpayerOfSin(sinText);
        if (id <= 0) {
            logText(log, "no taxpayer for the S.I.N., nothing saved\n");
            return {StoreCode::NoTaxpayer, QStringLiteral("no taxpayer for the S.I.N.")};
        }
        if (person.hasNotice) {
            const QString path = person.pagePath(id);
            const NoticePageResult made = requestNoaHtml(path, itemXml, time);
            const StoreResult saved =
                store.saveNoaRow(id, time, itemXml, pageOrMessage(made, path, person), person.dataTaxYear);
            if (!made.ok())
                logText(log, "notice page not made\n");
            logText(log, QStringLiteral("xslt=%1 save into db=%2\n")
                             .arg(made.number())
                             .arg(saved.ok() ? 1 : 0)
                             .toStdString());
            return saved;
        }
        const StoreResult saved = store.saveNoaRow(id, time, itemXml, person.storedMessage().toUtf8().toStdString(),
                                                   person.dataTaxYear);
        logText(log, QStringLiteral("save into db=%1\n").arg(saved.ok() ? 1 : 0).toStdString());
        return saved;
    } catch (...) {
        logText(log, "failed to save into db\n");
        return {StoreCode::Failed, QStringLiteral("the save of the notice failed")};
    }
}
