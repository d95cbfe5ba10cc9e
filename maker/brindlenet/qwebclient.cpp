/*
 * A blocking HTTP(S) client. Each call first runs prepare, which clears the last call's results
 * and refuses a plain-HTTP address beyond loopback. It also sets manual redirects and peer
 * verification, with an optional extra CA. run then builds a fresh QNetworkAccessManager, starts
 * the request through an Issue callable, and waits in await's local event loop. Meanwhile take
 * moves each chunk into m_body or a sink, within its limit. finish then reads the status and sets
 * m_error through failureOf. The process-wide timeout and CA defaults sit behind one mutex, and
 * the free helpers turn replies that hold no usable XML into message text.
 */
#include "qwebclient.h"
#include "mytixmlhandle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include "privatefile.h"
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <cstring>

namespace {
// Settings shared by every client in the process; each accessor locks the mutex, so one thread may
// set a default while a client on another thread reads it.
struct Defaults
{
    QMutex mutex;
    int timeoutMs = 30000;
    QString caFile;
};

// A function-local static is built on first use, and C++11 makes that first construction
// thread-safe.
Defaults &defaults()
{
    static Defaults d;
    return d;
}

// Loaded once and reused by every call; prepare adds an extra CA file to this list rather than
// replacing it, so the extra file only widens trust.
const QList<QSslCertificate> &systemCaCertificates()
{
    static const QList<QSslCertificate> cas = QSslConfiguration::systemCaCertificates();
    return cas;
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// HTTPS anywhere; plain HTTP only to this machine.
QString refusalOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("Invalid address: %1").arg(url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo));
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return {};
    if (scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return {};
    return QStringLiteral("Refused to send over %1 to %2: only HTTPS is allowed beyond this machine")
        .arg(scheme.isEmpty() ? QStringLiteral("an unknown scheme") : scheme, url.host());
}

// Pairs keep their order; e.g. ("a b", "x&y") gives "a%20b=x%26y", and two pairs are joined with
// '&'.
QByteArray formEncoded(const QList<QPair<QString, QString>> &items)
{
    QByteArray out;
    for (const auto &item : items) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return out;
}

// A request body that can be read through once: once any of it went out, the
// network stack cannot rewind it to send the request again (it then fails the
// reply instead).
class SendOnceBody : public QIODevice
{
public:
    // Opened at construction. It is unbuffered so that every read goes through readData, and
    // m_handedOut marks only bytes really handed to the stack.
    explicit SendOnceBody(const QByteArray &data) : m_data(data) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    // A seek, such as to 0 before sending starts, works only while no byte has gone out; after
    // that every seek fails, which is what keeps the body from going out a second time.
    bool seek(qint64 pos) override { return !m_handedOut && QIODevice::seek(pos); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Bounded to what is left; e.g. a 10-byte body at pos 8 with maxSize 4 gives 2. At the end
        // it gives 0, which does not set m_handedOut. QIODevice advances pos itself after each
        // read.
        const qint64 n = qBound<qint64>(0, m_data.size() - pos(), maxSize);
        std::memcpy(data, m_data.constData() + pos(), size_t(n));
        m_handedOut = m_handedOut || n > 0;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    bool m_handedOut = false;
};

// A header value that would end its line early: what follows a CR or LF
// would be read as a header of its own.
bool breaksHeaderLine(const QByteArray &value)
{
    return value.contains('\r') || value.contains('\n');
}

const char kHeaderRefused[] = "Refused to send a header value that holds a line break (CR or LF)";

// A value inside a quoted header parameter: no quote, CR or LF may break out.
QByteArray quotedParameter(const QString &text)
{
    // Quotes become %22 and line breaks are dropped; e.g. a\"b CR LF c becomes a%22bc, so the
    // value cannot close its quoted parameter or start a header.
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22");
    bytes.replace('\r', "");
    bytes.replace('\n', "");
    return bytes;
}
} // namespace

QString httpStatusText(int status, const QString &reason)
{
    // trimmed() drops the space left by an empty reason: (503, "") gives "HTTP 503".
    return status == 0 ? QString() : QStringLiteral("HTTP %1 %2").arg(status).arg(reason).trimmed();
}

QString withHttpStatus(int status, const QString &reason, const QString &failure)
{
    // E.g. (302, "Found", "the server redirected ...") gives "HTTP 302 Found; the server
    // redirected ...".
    if (failure.isEmpty() || status == 0)
        return failure;
    return httpStatusText(status, reason) + QStringLiteral("; ") + failure;
}

QString webPageReply(const QByteArray &reply)
{
    // Only the first 1024 bytes, trimmed and lowercased, decide; the title is then searched in the
    // first 64 KiB, only &amp; is decoded, and the title is cut to 200 characters.
    const QByteArray head = reply.left(1024).trimmed().toLower();
    if (!head.startsWith("<!doctype html") && !head.contains("<html"))
        return QString();
    static const QRegularExpression title(QStringLiteral("<title[^>]*>([^<]*)</title>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString text = title.match(QString::fromUtf8(reply.left(64 * 1024))).captured(1).simplified();
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.isEmpty() ? QStringLiteral("a web page") : QStringLiteral("a web page (\"%1\")").arg(text.left(200));
}

bool replyHasDoctype(const QByteArray &reply)
{
    // The root starts at the first '<' followed by a letter or underscore, so "<?xml", "<!--" and
    // "<!DOCTYPE" are not it. In "<?xml?><!DOCTYPE x><x/>" the text before "<x/>" holds the
    // declaration, giving true. Latin-1 keeps one character per byte.
    static const QRegularExpression rootStart(QStringLiteral("<[A-Za-z_]"));
    const QString text = QString::fromLatin1(reply.left(64 * 1024));
    const int root = text.indexOf(rootStart);
    return text.left(root < 0 ? text.size() : root).contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive);
}

QString replyWithoutXml(const QByteArray &reply)
{
    // The checks run in order: empty, then the declaration, then any '<' lets the parser judge it;
    // only a reply with no '<' at all counts as plain text.
    const QByteArray trimmed = reply.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("the reply is empty");
    if (replyHasDoctype(reply))
        return QStringLiteral("the reply holds a document type declaration (<!DOCTYPE>), which is refused: the "
                              "CRA's replies carry none");
    if (trimmed.contains('<'))
        return QString();
    // plain text, such as an error status's words: shown as it came, on one line
    constexpr int kShown = 200;
    // Up to 800 bytes are decoded, so that about 200 characters remain after multi-byte UTF-8 and
    // whitespace collapsing; non-printable characters become U+FFFD, and longer text is cut to 200
    // and marked "...".
    QString text = QString::fromUtf8(trimmed.left(4 * kShown)).simplified();
    QString shown;
    for (const QChar c : qAsConst(text))
        shown += c.isPrint() ? c : QChar(QChar::ReplacementCharacter);
    if (shown.size() > kShown)
        shown = shown.left(kShown) + QStringLiteral("...");
    return QStringLiteral("the reply holds no XML document: \"%1\"").arg(shown);
}

QString replyNotWellFormed(const QByteArray &reply)
{
    const QString refusal = xmlReaderRefusal(reply);
    return refusal.isEmpty() ? QString() : QStringLiteral("the reply is not well-formed XML: ") + refusal;
}

QString redirectRefusal(const QString &target)
{
    // The target is collapsed to one line and cut to 200 characters before it enters the message.
    const QString shown = target.simplified().left(200);
    if (shown.isEmpty())
        return QStringLiteral("the server redirected the request; the redirect was not followed");
    return QStringLiteral("the server redirected the request to %1; the redirect was not followed").arg(shown);
}

// TolerantMode accepts the string as given; validity and scheme are judged by prepare at each
// call. The timeout is the default at construction, so a later setDefaultTimeout does not change
// this client.
QWebClient::QWebClient(const QString &url, bool trace)
    : m_url(QUrl(url, QUrl::TolerantMode)), m_trace(trace), m_timeoutMs(defaultTimeout())
{
}

QWebClient::QWebClient(const QString &url, const QString &localPath, const QString &uploadName,
                       const QString &fileField, bool trace)
    : m_url(QUrl(url, QUrl::TolerantMode)),
      m_trace(trace),
      m_localPath(localPath),
      m_uploadName(uploadName),
      m_fileField(fileField),
      m_timeoutMs(defaultTimeout())
{
}

QWebClient::~QWebClient() = default;

void QWebClient::addQueryItem(const QString &name, const QString &value)
{
    m_items.append(qMakePair(name, value));
}

void QWebClient::setDefaultTimeout(int ms)
{
    Defaults &d = defaults();
    QMutexLocker lock(&d.mutex);
    // Zero or a negative value restores 30000 ms.
    d.timeoutMs = ms > 0 ? ms : 30000;
}

int QWebClient::defaultTimeout()
{
    Defaults &d = defaults();
    QMutexLocker lock(&d.mutex);
    return d.timeoutMs;
}

void QWebClient::setDefaultCaFile(const QString &path)
{
    Defaults &d = defaults();
    QMutexLocker lock(&d.mutex);
    d.caFile = path;
}

QString QWebClient::defaultCaFile()
{
    Defaults &d = defaults();
    QMutexLocker lock(&d.mutex);
    return d.caFile;
}

void QWebClient::reset()
{
    // Called by prepare at the start of every call, so the result fields describe only the latest
    // call, even one refused before sending.
    m_status = 0;
    m_reason.clear();
    m_body.clear();
    m_error.clear();
    m_redirectTarget.clear();
    m_timedOut = false;
    m_requestSent = false;
    m_stopped = false;
}

bool QWebClient::fail(const QString &text)
{
    // Returns false so that callers can end with "return fail(...)"; the log leaves out the query
    // and user info.
    m_error = text;
    if (m_trace)
        qInfo().noquote() << "QWebClient" << m_url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)
                          << "failed:" << text;
    return false;
}

QUrl QWebClient::urlWithItems() const
{
    if (m_items.isEmpty())
        return m_url;
    QUrl url = m_url;
    QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    if (!query.isEmpty())
        query += '&';
    query += formEncoded(m_items);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QByteArray QWebClient::formBody() const
{
    return formEncoded(m_items);
}

bool QWebClient::prepare(QNetworkRequest &request, const QUrl &url)
{
    // reset comes first, so a refusal below still leaves the last call's status and body cleared.
    reset();
    const QString refusal = refusalOf(url);
    if (!refusal.isEmpty())
        return fail(refusal);
    request.setUrl(url);
    // a redirect ends the call: nothing goes to another address
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // A client's own CA file replaces the process default. A file that cannot be opened or holds
    // no PEM certificate fails the call before anything is sent, instead of falling back to the
    // system list.
    const QString caPath = m_caFile.isEmpty() ? defaultCaFile() : m_caFile;
    if (!caPath.isEmpty()) {
        QFile file(caPath);
        QList<QSslCertificate> extra;
        if (file.open(QIODevice::ReadOnly))
            extra = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
        if (extra.isEmpty())
            return fail(QStringLiteral("Cannot read a certificate authority from %1").arg(caPath));
        tls.setCaCertificates(systemCaCertificates() + extra);
    }
    request.setSslConfiguration(tls);
    return true;
}

// What one exchange gathers while it runs.
struct QWebClient::Exchange
{
    // Owned by the exchange from issue until finish deletes it.
    QNetworkReply *reply = nullptr;
    QStringList tlsErrors;
    QString stopReason;   // why the client itself ended the exchange
    // Counts only bytes written to a sink; a body in memory is measured by m_body itself.
    qint64 downloaded = 0;
};

bool QWebClient::run(const char *method, const QUrl &url, QNetworkRequest &request, const Issue &issue,
                     QIODevice *sink)
{
    QElapsedTimer clock;
    clock.start();
    // A manager per call means no connection or cookie carries over between calls. It is destroyed
    // on return, after finish has deleted the reply.
    QNetworkAccessManager manager;
    // A loopback request skips any proxy so it reaches this machine directly.
    if (isLoopbackHost(url.host()))
        manager.setProxy(QNetworkProxy::NoProxy);
    Exchange x;
    x.reply = issue(manager, request);
    await(x, sink);
    finish(x);
    trace(method, url, clock.elapsed());
    return m_error.isEmpty();
}

// Moves what arrived to the sink or the body, within their limits.
void QWebClient::take(Exchange &x, QIODevice *sink)
{
    // After an abort the reply may already be closed; nothing more is read then.
    if (!x.reply->isOpen())
        return;
    const QByteArray chunk = x.reply->readAll();
    // Once a stop reason is set, later chunks are read and dropped, so the first reason stands.
    if (chunk.isEmpty() || !x.stopReason.isEmpty())
        return;
    // E.g. with 250 MiB written, a 10 MiB chunk and the 256 MiB default, the download stops and
    // nothing of that chunk is written.
    if (sink && x.downloaded + chunk.size() > m_maxDownloadBytes) {
        x.stopReason = QStringLiteral("The download is larger than %1 bytes").arg(m_maxDownloadBytes);
        x.reply->abort();
    } else if (sink) {
        x.downloaded += chunk.size();
        if (sink->write(chunk) != chunk.size()) {
            x.stopReason = QStringLiteral("Cannot write the downloaded file: %1").arg(sink->errorString());
            x.reply->abort();
        }
    } else if (m_body.size() + chunk.size() > MaxBodyBytes) {
        x.stopReason = QStringLiteral("The reply is larger than %1 bytes").arg(MaxBodyBytes);
        x.reply->abort();
    } else {
        m_body += chunk;
    }
}

// Runs a local event loop until the reply ends or the time-out aborts it.
void QWebClient::await(Exchange &x, QIODevice *sink)
{
    // One timer covers the whole call, upload included. Each handler has the loop as its context,
    // so the connections end when the loop is destroyed on return.
    QNetworkReply *reply = x.reply;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    // TLS errors are recorded, never ignored: the handshake then fails.
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&x](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            x.tlsErrors << e.errorString();
    });
    // Once any body byte is reported sent, the flag stays true for the rest of the call.
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [this](qint64 sent, qint64) {
        m_requestSent = m_requestSent || sent > 0;
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [this, &x, sink] { take(x, sink); });
    // The time-out's abort also ends in finished, so both the normal end and the time-out quit the
    // loop through this one connection.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [this, reply] {
        m_timedOut = true;
        reply->abort();
    });
    timer.start(m_timeoutMs);
    // ExcludeUserInputEvents holds back clicks and keys on the GUI thread while paint and timer
    // events still run. A reply already finished skips the loop.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // Here the loop returned without the reply finishing, so something other than finished ended
    // it: a quit or exit aimed at the thread.
    if (!reply->isFinished()) {
        // the thread's event loops were told to end: on the GUI thread the
        // program is ending; a worker's is ended by a cancel
        m_stopped = true;
        const QCoreApplication *app = QCoreApplication::instance();
        x.stopReason = app && QThread::currentThread() == app->thread()
                           ? QStringLiteral("The exchange was stopped because the program is being ended")
                           : QStringLiteral("The exchange was cancelled");
        reply->abort();
    }
    // Collects what arrived after the last readyRead, before finish reads the status.
    take(x, sink);
}

// Reads the status of the ended exchange, sets the error and frees the reply.
void QWebClient::finish(Exchange &x)
{
    const QVariant status = x.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status attribute (no reply, or a network failure) the status is 0, which failureOf
    // turns into a network error or "No HTTP status".
    m_status = status.isValid() ? status.toInt() : 0;
    m_reason = x.reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (m_status >= 300 && m_status < 400)
        m_redirectTarget = QString::fromUtf8(x.reply->rawHeader("Location")).trimmed();
    m_error = failureOf(x);
    // TLS error texts are appended only to a failure; on a success they are not reported.
    if (!m_error.isEmpty() && !x.tlsErrors.isEmpty())
        m_error += QStringLiteral(" (%1)").arg(x.tlsErrors.join(QStringLiteral("; ")));
    // Disconnecting first keeps the reply's signals away from anything still connected while it is
    // deleted.
    x.reply->disconnect();
    delete x.reply;
    x.reply = nullptr;
}

// Why the exchange failed; "" when a whole reply with a 2xx status came.
QString QWebClient::failureOf(const Exchange &x) const
{
    // The order matters: a time-out's abort also sets a network error, so the time-out is checked
    // first; the client's own stop reason outranks both status and network error.
    if (m_timedOut)
        return QStringLiteral("The request timed out after %1 ms").arg(m_timeoutMs);
    if (!x.stopReason.isEmpty())
        return x.stopReason;
    if (m_status >= 300 && m_status < 400)
        return withHttpStatus(m_status, m_reason, redirectRefusal(m_redirectTarget));
    if (m_status >= 300)
        return httpStatusText(m_status, m_reason);
    const QNetworkReply::NetworkError error = x.reply->error();
    // ContentReSendError: the connection closed and the body may not go out again
    if (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError)
        return QStringLiteral("The server closed the connection before a complete reply");
    if (error != QNetworkReply::NoError)
        return x.reply->errorString();
    // Covers a status of 0 with no network error, and 1xx statuses.
    if (m_status < 200)
        return QStringLiteral("No HTTP status in the reply");
    return QString();
}

void QWebClient::trace(const char *method, const QUrl &url, qint64 elapsedMs) const
{
    if (!m_trace)
        return;
    // The query is dropped from the trace line, as in fail, so items such as tokens do not reach
    // the log.
    const QString where = url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    if (m_error.isEmpty())
        qInfo().noquote() << "QWebClient" << method << where << m_status << m_body.size() << "bytes" << elapsedMs
                          << "ms";
    else
        qInfo().noquote() << "QWebClient" << method << where << "failed after" << elapsedMs << "ms:" << m_error;
}

bool QWebClient::postBody(const QByteArray &body, const QByteArray &contentType, QString &reply,
                          const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request;
    const QUrl url = urlWithItems();
    if (!prepare(request, url))
        return false;
    // Every value is checked before any header is set, so a refused value leaves nothing sent.
    if (breaksHeaderLine(contentType))
        return fail(QLatin1String(kHeaderRefused));
    for (const auto &h : headers)
        if (breaksHeaderLine(h.second))
            return fail(QLatin1String(kHeaderRefused));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    // The body is captured by reference; this holds because run returns before postBody does.
    Issue issue = [&body](QNetworkAccessManager &m, const QNetworkRequest &r) { return m.post(r, body); };
    // With send-once, Content-Length is set explicitly, and the one-pass body is parented to its
    // reply so that finish's delete frees it.
    if (m_sendOnce) {
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        issue = [&body](QNetworkAccessManager &m, const QNetworkRequest &r) {
            auto *once = new SendOnceBody(body);
            QNetworkReply *sent = m.post(r, once);
            once->setParent(sent);
            return sent;
        };
    }
    const bool ok = run("POST", url, request, issue, nullptr);
    if (ok)
        reply = QString::fromUtf8(m_body);
    return ok;
}

bool QWebClient::post(QString &reply, const char *credentials, const char *scheme)
{
    QNetworkRequest request;
    if (!prepare(request, m_url))
        return false;
    if (credentials) {
        // A null or empty scheme means "Basic". Only the joined value is checked, which covers
        // both the scheme and the credentials.
        const QByteArray kind = scheme && *scheme ? QByteArray(scheme) : QByteArrayLiteral("Basic");
        const QByteArray value = kind + ' ' + QByteArray(credentials);
        if (breaksHeaderLine(value))
            return fail(QLatin1String(kHeaderRefused));
        request.setRawHeader("Authorization", value);
    }

    Issue issue;
    if (m_localPath.isEmpty()) {
        const QByteArray body = formBody();
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        // The body is captured by value because it is a local of this branch.
        issue = [body](QNetworkAccessManager &m, const QNetworkRequest &r) { return m.post(r, body); };
    } else {
        // The file is parented to the multipart body, and that body to the reply, so deleting the
        // reply in finish frees all three; a file that cannot be opened is deleted here.
        auto file = new QFile(m_localPath);
        if (!file->open(QIODevice::ReadOnly)) {
            const QString text = QStringLiteral("Cannot read %1: %2").arg(m_localPath, file->errorString());
            delete file;
            return fail(text);
        }
        auto multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        file->setParent(multi);
        QHttpPart filePart;
        filePart.setRawHeader("Content-Disposition", "form-data; name=\"" + quotedParameter(m_fileField)
                                                         + "\"; filename=\"" + quotedParameter(m_uploadName) + '"');
        filePart.setRawHeader("Content-Type", "application/octet-stream");
        filePart.setBodyDevice(file);
        multi->append(filePart);
        for (const auto &item : qAsConst(m_items)) {
            QHttpPart part;
            part.setRawHeader("Content-Disposition", "form-data; name=\"" + quotedParameter(item.first) + '"');
            part.setBody(item.second.toUtf8());
            multi->append(part);
        }
        issue = [multi](QNetworkAccessManager &m, const QNetworkRequest &r) {
            QNetworkReply *sent = m.post(r, multi);
            multi->setParent(sent);
            return sent;
        };
    }
    const bool ok = run("POST", m_url, request, issue, nullptr);
    if (ok)
        reply = QString::fromUtf8(m_body);
    return ok;
}

QString QWebClient::post()
{
    QString reply;
    return post(reply) ? reply : QString();
}

bool QWebClient::postJson(const QByteArray &json, QString &reply)
{
    return postBody(json, QByteArrayLiteral("application/json"), reply, {});
}

bool QWebClient::postSoapXML(const QByteArray &request, const char *contentType, QString &reply,
                             const char *soapAction, const char *authorization)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    // A null action gives the quoted empty value; e.g. "urn:x" becomes "\"urn:x\"", while one that
    // already starts with a quote is kept as given.
    QByteArray action = soapAction ? QByteArray(soapAction) : QByteArray();
    if (!action.startsWith('"'))
        action = '"' + action + '"';
    headers.append(qMakePair(QByteArrayLiteral("SOAPAction"), action));
    if (authorization)
        headers.append(qMakePair(QByteArrayLiteral("Authorization"), QByteArray(authorization)));
    const QByteArray type = contentType && *contentType ? QByteArray(contentType)
                                                        : QByteArrayLiteral("text/xml; charset=UTF-8");
    return postBody(request, type, reply, headers);
}

bool QWebClient::postSoapXML(const QString &request, const char *contentType, QString &reply,
                             const char *soapAction, const char *authorization)
{
    // The text is sent as UTF-8.
    return postSoapXML(request.toUtf8(), contentType, reply, soapAction, authorization);
}

bool QWebClient::get(QString &reply)
{
    QNetworkRequest request;
    const QUrl url = urlWithItems();
    if (!prepare(request, url))
        return false;
    const bool ok = run("GET", url, request,
                        [](QNetworkAccessManager &m, const QNetworkRequest &r) { return m.get(r); }, nullptr);
    if (ok)
        reply = QString::fromUtf8(m_body);
    return ok;
}

bool QWebClient::download(const QString &filePath)
{
    QNetworkRequest request;
    const QUrl url = urlWithItems();
    if (!prepare(request, url))
        return false;
    // The file is opened before the request, so a target that cannot be written fails without
    // network traffic. m_body stays empty because take writes into the file.
    ReplacingFile file(filePath);
    if (!file.open())
        return fail(QStringLiteral("Cannot write %1: %2").arg(filePath, file.errorString()));
    const bool ok = run("GET", url, request,
                        [](QNetworkAccessManager &m, const QNetworkRequest &r) { return m.get(r); }, &file);
    // On any failure, cancel leaves the earlier file in place; only commit replaces it, and a
    // failed commit is reported as a write failure.
    if (!ok) {
        file.cancel();
        return false;
    }
    if (!file.commit())
        return fail(cannotWriteText(filePath, file.errorString()));
    return true;
}
