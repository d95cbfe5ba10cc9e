/*
 * Has a remote transformation service turn a notice-of-assessment XML into a page, then saves that
 * page to a file. The service address comes from an override set with setNoaTransformUrl, or else
 * from the NOATRANSFORMSERVER setting. The optional wait-cursor hook set with setNoaWaitCursorHook
 * is shown for the length of the request, and it always runs on the application's thread. Each
 * failure is logged as a warning and returned with its code and reason.
 */
#include "noticepage.h"
#include "privatefile.h"
#include "qwebclient.h"
#include "settingsseam.h"
#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QThread>
#include <atomic>

namespace {

const char kNoaTransformPath[] = "/expnoaserv/ExpNOAServ";

// Guards g_url, which setNoaTransformUrl may change from another thread.
QMutex g_urlLock;
QString g_url;
// Atomic, so the hook can be set and read from different threads without the URL lock.
std::atomic<NoaWaitCursorHook> g_cursorHook{nullptr};

QString utf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

// ---- the wait cursor on the application's thread ----

void showWaitCursor(bool busy)
{
    const NoaWaitCursorHook hook = g_cursorHook.load();
    QCoreApplication *app = QCoreApplication::instance();
    if (!hook || !app)
        return;
    // On the application's thread the hook runs at once; from any other thread the call is queued,
    // so the busy and idle calls reach it in order but after this function has returned.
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

} // namespace

// ---- the notice page ----

NoticePageResult requestNoaHtml(const QString &path, const std::string &xml, const std::string &time)
{
    const QString url = noaTransformUrl();
    if (url.isEmpty())
        return failed(NoticePageCode::NoService, QStringLiteral("Notice page not made: no transformation service is configured"));
    // The cursor is shown from here until the function returns, on every path out, including the
    // failures below.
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
    // A reply of only blanks counts as no page, and no file is written.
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
        // A non-empty override wins; the lock is released before the settings are read.
        if (!g_url.isEmpty())
            return g_url;
    }
    QString root = settingsSource()->configValue(QStringLiteral("NOATRANSFORMSERVER")).trimmed();
    // Trailing slashes are dropped so the service path joins with a single slash; for example, a
    // root of "host/" becomes "host" followed by "/expnoaserv/ExpNOAServ".
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // An empty setting means there is no service, which requestNoaHtml reports as NoService.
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
