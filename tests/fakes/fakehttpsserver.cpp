/*
 * Runs a small HTTP/1.1 server, plain or TLS, on a thread of its own with its own QEventLoop,
 * bound to a system-chosen port on localhost. Each accepted connection is buffered and reparsed
 * from the start on every read until parseRequest reports a whole request. dispatch records that
 * request, finds the first matching route and calls its handler; the FakeResponse's action then
 * decides whether the reply is written, trickled or withheld, or the connection closed. Routes,
 * recorded requests and the drop counter are shared with the test's thread under Private::mutex.
 * start blocks until the listener is up, and stop quits the loop and joins the thread.
 */
#include "fakehttpsserver.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

#include <future>
#include <thread>
#include <unistd.h>

namespace bqfakes {

namespace {
// Limit on bytes buffered before the blank line that ends the headers; it is checked only while
// that line has not arrived.
constexpr int MaxHeaderBytes = 64 * 1024;

QList<QPair<QString, QString>> decodeForm(const QByteArray &text)
{
    QList<QPair<QString, QString>> items;
    for (const QByteArray &pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        // Plus becomes a space before percent-decoding, so a literal plus sent as %2B survives.
        // a=1&b&c=x+y%21 gives (a,1), (b,empty) and (c,"x y!"); empty pieces from && or a trailing
        // & are skipped.
        auto decode = [](QByteArray s) { return QUrl::fromPercentEncoding(s.replace('+', ' ')); };
        items.append(qMakePair(decode(eq < 0 ? pair : pair.left(eq)), eq < 0 ? QString() : decode(pair.mid(eq + 1))));
    }
    return items;
}

// A parameter of a header value such as: form-data; name="file"; filename="a b".
QByteArray headerParameter(const QByteArray &value, const QByteArray &name)
{
    // The whole key must equal name after lower-casing, so callers pass name in lower case, and
    // name does not match filename. The first match wins, and quotes are stripped only when
    // present at both ends, with no unescaping.
    for (QByteArray piece : value.split(';')) {
        piece = piece.trimmed();
        const int eq = piece.indexOf('=');
        if (eq < 0 || piece.left(eq).trimmed().toLower() != name)
            continue;
        QByteArray v = piece.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Any status not listed still gets a phrase, so the status line always has three parts.
    default: return "Status";
    }
}

// Incomplete means wait for more bytes; the read handler turns Bad into a 400 reply and TooLarge
// into a 413 reply.
enum class Parse { Incomplete, Done, Bad, TooLarge };

// Decodes a chunked body from data; Incomplete until the last chunk came.
Parse dechunk(const QByteArray &data, QByteArray &body)
{
    // Rebuilds the body from the start of data on each call, because the caller passes the whole
    // buffer on every read. For 4\r\nWiki\r\n0\r\n\r\n it reads size 4, needs at least 9 bytes to
    // take Wiki, reads the zero-size line, and is Done once the CRLF after that line has arrived.
    body.clear();
    int at = 0;
    for (;;) {
        const int eol = data.indexOf("\r\n", at);
        if (eol < 0)
            return Parse::Incomplete;
        bool ok = false;
        // Chunk extensions after ';' are dropped and the size is read as hex; a size that is not
        // hex is Bad.
        const qint64 size = data.mid(at, eol - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0)
            return Parse::Bad;
        // Checked against the running total before the chunk's bytes are awaited, so an announced
        // oversize chunk is refused at once.
        if (body.size() + size > FakeHttpsServer::MaxRequestBytes)
            return Parse::TooLarge;
        at = eol + 2;
        // Trailer lines are not parsed; one more CRLF after the last chunk's size line is enough.
        if (size == 0)
            return data.indexOf("\r\n", at) < 0 ? Parse::Incomplete : Parse::Done;
        if (data.size() < at + size + 2)
            return Parse::Incomplete;
        body += data.mid(at, int(size));
        at += int(size) + 2;
    }
}

Parse parseRequest(const QByteArray &data, FakeRequest &request)
{
    const int headerEnd = data.indexOf("\r\n\r\n");
    // With no blank line yet, only the amount buffered decides between waiting and 413.
    if (headerEnd < 0)
        return data.size() > MaxHeaderBytes ? Parse::TooLarge : Parse::Incomplete;
    // Splitting on LF and trimming each line drops the CR, so bare-LF line ends inside the header
    // block also parse; the block itself must still end with CRLF CRLF.
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    // The request line needs exactly three space-separated parts, so a target containing a space,
    // or a double space, is Bad.
    if (start.size() != 3 || !start.at(2).startsWith("HTTP/1."))
        return Parse::Bad;
    request = FakeRequest();
    request.method = start.at(0);
    request.target = start.at(1);
    const int q = request.target.indexOf('?');
    request.path = q < 0 ? request.target : request.target.left(q);
    request.query = q < 0 ? QByteArray() : request.target.mid(q + 1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        // A header line without a colon, or one starting with it, makes the whole request Bad;
        // names are stored lower-cased for FakeRequest::header.
        const int colon = line.indexOf(':');
        if (colon <= 0)
            return Parse::Bad;
        request.headers.append(qMakePair(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()));
    }
    const QByteArray rest = data.mid(headerEnd + 4);
    // Chunked transfer wins when both it and Content-Length are sent.
    if (request.header("transfer-encoding").toLower().contains("chunked"))
        return dechunk(rest, request.body);
    const QByteArray lengthText = request.header("content-length");
    bool ok = true;
    // No Content-Length means an empty body, and the request is Done as soon as the headers are
    // in.
    const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
    if (!ok || length < 0)
        return Parse::Bad;
    if (length > FakeHttpsServer::MaxRequestBytes)
        return Parse::TooLarge;
    if (rest.size() < length)
        return Parse::Incomplete;
    // Bytes past the announced length are left out of the body.
    request.body = rest.left(int(length));
    return Parse::Done;
}

QByteArray serialise(const FakeResponse &response)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        out += "Content-Type: " + response.contentType + "\r\n";
    // Content-Length always follows the body's real size, and the connection is always closed
    // after the reply; handler headers come after these.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n";
    for (const auto &h : response.headers)
        out += h.first + ": " + h.second + "\r\n";
    return out + "\r\n" + response.body;
}
} // namespace

// ---- FakeRequest ----

QByteArray FakeRequest::header(const QByteArray &name) const
{
    // Lookup is case-insensitive because names are stored lower-cased. The first of a repeated
    // header is returned, and a missing one gives an empty array.
    const QByteArray key = name.toLower();
    for (const auto &h : headers)
        if (h.first == key)
            return h.second;
    return {};
}

QList<QPair<QString, QString>> FakeRequest::queryItems() const
{
    return decodeForm(query);
}

QList<QPair<QString, QString>> FakeRequest::formItems() const
{
    // Only a urlencoded body is decoded; any other content type gives no items, even when the body
    // looks like a form.
    if (!header("content-type").toLower().startsWith("application/x-www-form-urlencoded"))
        return {};
    return decodeForm(body);
}

QList<MultipartPart> FakeRequest::parts() const
{
    const QByteArray type = header("content-type");
    if (!type.toLower().startsWith("multipart/"))
        return {};
    // Taken from the Content-Type parameter with quotes removed; without it there are no parts.
    const QByteArray boundary = headerParameter(type, "boundary");
    if (boundary.isEmpty())
        return {};
    const QByteArray delimiter = "--" + boundary;
    QList<MultipartPart> out;
    int at = body.indexOf(delimiter);
    while (at >= 0) {
        at += delimiter.size();
        if (body.mid(at, 2) == "--")
            break;
        // Each part runs from after a delimiter to the CRLF before the next one, so a body without
        // a further delimiter loses its last part. With boundary XY, --XY\r\nContent-Disposition:
        // form-data; name="a"\r\n\r\nhello\r\n--XY-- yields one part named a holding hello, and
        // the loop then stops at the -- after the second delimiter.
        const int next = body.indexOf("\r\n" + delimiter, at);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(at, next - at);
        const int split = chunk.indexOf("\r\n\r\n");
        // A part with no blank line between its headers and its data is skipped.
        if (split >= 0) {
            MultipartPart part;
            for (const QByteArray &line : chunk.left(split).split('\n')) {
                const int colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "content-disposition") {
                    part.name = headerParameter(value, "name");
                    part.fileName = headerParameter(value, "filename");
                } else if (name == "content-type") {
                    part.contentType = value;
                }
            }
            part.data = chunk.mid(split + 4);
            out.append(part);
        }
        // Steps over the CRLF, so at points at the next delimiter for the next round.
        at = next + 2;
    }
    return out;
}

QJsonObject FakeRequest::json() const
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    // Invalid JSON or a top-level array gives an empty object.
    return doc.isObject() ? doc.object() : QJsonObject();
}

QString FakeRequest::bodyValue(const QString &name, bool *found) const
{
    // found, when given, reports whether the name was present, so an empty value can be told apart
    // from a missing one.
    auto answer = [found](bool f, const QString &v) {
        if (found)
            *found = f;
        return v;
    };
    // Sources are tried in order: urlencoded form, then JSON object, then multipart fields without
    // a file name; the first that holds the name wins.
    for (const auto &item : formItems())
        if (item.first == name)
            return answer(true, item.second);
    const QJsonObject object = json();
    if (object.contains(name)) {
        const QJsonValue v = object.value(name);
        // Non-string JSON values go through QVariant, so the number 3 becomes "3" and true becomes
        // "true".
        return answer(true, v.isString() ? v.toString() : v.toVariant().toString());
    }
    for (const MultipartPart &part : parts())
        if (part.fileName.isEmpty() && QString::fromUtf8(part.name) == name)
            return answer(true, QString::fromUtf8(part.data));
    return answer(false, {});
}

// ---- FakeResponse ----

FakeResponse FakeResponse::text(const QByteArray &body, int status)
{
    // No content type is set, and serialise leaves out the Content-Type header while it stays
    // empty.
    FakeResponse r;
    r.status = status;
    r.body = body;
    return r;
}

FakeResponse FakeResponse::json(const QJsonObject &object, int status)
{
    FakeResponse r;
    r.status = status;
    r.contentType = "application/json";
    r.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return r;
}

FakeResponse FakeResponse::raw(const QByteArray &bytes)
{
    FakeResponse r;
    // The bytes are written as they stand, with no status line or headers added, and the
    // connection is then closed.
    r.action = Action::Raw;
    r.body = bytes;
    return r;
}

FakeResponse FakeResponse::silent()
{
    FakeResponse r;
    // Nothing is written, and the connection is left open.
    r.action = Action::Silent;
    return r;
}

FakeResponse FakeResponse::drop()
{
    FakeResponse r;
    // The connection is closed without a reply, after the whole request has been read.
    r.action = Action::Drop;
    return r;
}

FakeResponse FakeResponse::drip(const QByteArray &bytes, int ms)
{
    FakeResponse r;
    r.action = Action::Drip;
    r.body = bytes;
    // Clamped to 1 ms, so a zero or negative interval still sends one byte per tick rather than
    // running a zero-interval timer.
    r.dripMs = qMax(1, ms);
    return r;
}

// ---- the server ----

namespace {
// A registered handler. A path ending in * matches any request path that starts with the part
// before the *, and method * matches any method.
struct Route
{
    QByteArray method;
    QByteArray path;
    FakeHandler handler;
};

class ServerCore;
} // namespace

struct FakeHttpsServer::Private
{
    Scheme scheme;
    TestCertificates certificates;
    QSslCertificate certificate;
    QSslKey key;
    // Joined by stop(), so that the thread has wholly ended, its thread-local
    // clean-up (the TLS library's among it) included, before stop() returns.
    // A QThread's wait() returns before that clean-up, which then races with
    // the process's exit.
    std::thread thread;
    QEventLoop *loop = nullptr;   // the server thread's, while it runs
    quint16 port = 0;
    QString error;

    mutable QMutex mutex;   // guards routes, requests and toDrop
    QList<Route> routes;
    QList<FakeRequest> requests;
    // Connections still to be closed as soon as they are accepted, counted down by dropsNext.
    int toDrop = 0;

    // True when the connection just accepted is to be closed at once.
    bool dropsNext();

    FakeResponse dispatch(const FakeRequest &request);
};

FakeResponse FakeHttpsServer::Private::dispatch(const FakeRequest &request)
{
    FakeHandler handler;
    bool pathKnown = false;
    {
        QMutexLocker lock(&mutex);
        // Every parsed request is recorded, whether it is routed or not, before its handler runs.
        requests.append(request);
        for (const Route &r : qAsConst(routes)) {
            const bool prefix = r.path.endsWith('*');
            // Routes are tried in the order they were added; a route whose path matches but whose
            // method does not only marks the path as known.
            if (prefix ? !request.path.startsWith(r.path.left(r.path.size() - 1)) : r.path != request.path)
                continue;
            pathKnown = true;
            if (r.method == "*" || r.method == request.method) {
                handler = r.handler;
                break;
            }
        }
    }
    // The handler is copied out and called after the lock is released, so it may call route,
    // requests or requestCount without blocking on the non-recursive mutex.
    if (handler)
        return handler(request);
    // 405 when some route has this path but none has this method, else 404.
    return pathKnown ? FakeResponse::text("method not allowed", 405) : FakeResponse::text("not found", 404);
}

bool FakeHttpsServer::Private::dropsNext()
{
    QMutexLocker lock(&mutex);
    // Each accepted connection uses up one count; at zero, connections are served normally.
    if (toDrop <= 0)
        return false;
    --toDrop;
    return true;
}

namespace {
class ServerCore : public QTcpServer
{
public:
    explicit ServerCore(FakeHttpsServer::Private *owner) : m_owner(owner) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The descriptor is closed before any socket object or TLS handshake exists, so the client
        // sees the connection closed at once.
        if (m_owner->dropsNext()) {
            ::close(int(descriptor));
            return;
        }
        QTcpSocket *socket = nullptr;
        if (m_owner->scheme == FakeHttpsServer::Scheme::Https) {
            // Sockets are children of the listener, so serve can delete any still open when the
            // loop ends.
            auto ssl = new QSslSocket(this);
            if (!ssl->setSocketDescriptor(descriptor)) {
                delete ssl;
                return;
            }
            ssl->setLocalCertificate(m_owner->certificate);
            ssl->setPrivateKey(m_owner->key);
            // No client certificate is asked for or checked.
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket(this);
            if (!socket->setSocketDescriptor(descriptor)) {
                delete socket;
                return;
            }
        }
        // Per-connection state shared by the lambda's copies: the bytes received so far, and
        // whether this connection has already been answered.
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, answered] {
            // Data is always read, so later bytes are drained, but once the connection is answered
            // they are discarded.
            const QByteArray data = socket->readAll();
            if (*answered)
                return;
            *buffer += data;
            FakeRequest request;
            FakeResponse response;
            switch (parseRequest(*buffer, request)) {
            case Parse::Incomplete:
                return;
            case Parse::Bad:
                response = FakeResponse::text("bad request", 400);
                break;
            case Parse::TooLarge:
                response = FakeResponse::text("too large", 413);
                break;
            case Parse::Done:
                response = m_owner->dispatch(request);
                break;
            }
            *answered = true;
            // The connection is marked answered and the buffer dropped before acting, so further
            // bytes or a second request on it are never answered.
            buffer->clear();
            switch (response.action) {
            // Silent and Drip return without disconnecting, so the connection stays open until the
            // client closes it.
            case FakeResponse::Action::Silent:
                return;
            case FakeResponse::Action::Drip:
                drip(socket, response);
                return;
            case FakeResponse::Action::Drop:
                break;
            case FakeResponse::Action::Raw:
                socket->write(response.body);
                break;
            case FakeResponse::Action::Reply:
                socket->write(serialise(response));
                break;
            }
            // disconnectFromHost waits for the written bytes to be sent before closing; for Drop
            // nothing was written, so it closes at once.
            socket->disconnectFromHost();
        });
        // A close from either end, or a socket error, frees the socket through its own thread's
        // loop.
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QAbstractSocket::errorOccurred, socket, &QObject::deleteLater);
    }

private:
    // One byte per tick on the socket's thread; the timer goes with the socket.
    static void drip(QTcpSocket *socket, const FakeResponse &response)
    {
        // Parented to the socket, so the timer is deleted with it; sent counts the bytes written
        // so far.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        const QByteArray bytes = response.body;
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, bytes] {
            // After the last byte the timer stops but the socket stays open, so the reply is never
            // completed by the server.
            if (*sent >= bytes.size()) {
                timer->stop();
                return;
            }
            socket->write(bytes.constData() + *sent, 1);
            ++*sent;
        });
        timer->start(response.dripMs);
    }

    FakeHttpsServer::Private *m_owner;
};

// The server's thread: the listener and its sockets are made, run and
// deleted here. listening is set once the listener is up or has failed.
void serve(FakeHttpsServer::Private *d, std::promise<bool> listening)
{
    QEventLoop loop;
    ServerCore core(d);
    // Port 0 lets the system pick a free port, which is read back right after.
    const bool ok = core.listen(QHostAddress::LocalHost, 0);
    d->port = ok ? core.serverPort() : 0;
    d->error = ok ? QString() : core.errorString();
    d->loop = ok ? &loop : nullptr;
    // port, error and loop are written before the promise is set, so start reads them only after
    // get returns.
    listening.set_value(ok);
    if (!ok)
        return;
    // Runs until stop queues quit; every connection is handled on this loop.
    loop.exec();
    core.close();
    // Sockets still open, such as those left by Silent or Drip, are deleted here on their own
    // thread before the thread ends.
    qDeleteAll(core.findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly));
}
} // namespace

FakeHttpsServer::FakeHttpsServer(Scheme scheme) : d(new Private)
{
    d->scheme = scheme;
}

FakeHttpsServer::~FakeHttpsServer()
{
    stop();
}

void FakeHttpsServer::setCertificates(const TestCertificates &certificates)
{
    d->certificates = certificates;
}

void FakeHttpsServer::route(const QByteArray &method, const QByteArray &path, FakeHandler handler)
{
    QMutexLocker lock(&d->mutex);
    d->routes.append(Route{method, path, std::move(handler)});
}

bool FakeHttpsServer::start()
{
    // If the server is already running, start does nothing and returns true.
    if (d->thread.joinable())
        return true;
    d->error.clear();
    if (d->scheme == Scheme::Https) {
        // Certificates not set through setCertificates fall back to the shared test set.
        if (!d->certificates.isValid())
            d->certificates = TestCertificates::shared();
        if (!d->certificates.isValid()) {
            d->error = d->certificates.errorString;
            return false;
        }
        QFile cert(d->certificates.certFile);
        QFile key(d->certificates.keyFile);
        if (cert.open(QIODevice::ReadOnly))
            d->certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
        // The key must be an elliptic-curve key in PEM. A file that cannot be opened or parsed
        // leaves the key null, and start fails.
        if (key.open(QIODevice::ReadOnly))
            d->key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
        if (d->certificate.isNull() || d->key.isNull()) {
            d->error = QStringLiteral("Cannot load the server certificate %1").arg(d->certificates.certFile);
            return false;
        }
    }
    std::promise<bool> listening;
    std::future<bool> up = listening.get_future();
    d->thread = std::thread(serve, d.get(), std::move(listening));
    // Blocks until the server thread has tried to listen. On failure that thread has already
    // returned, so joining it leaves the object ready for another start.
    if (!up.get()) {
        d->thread.join();
        return false;
    }
    return true;
}

void FakeHttpsServer::stop()
{
    if (!d->thread.joinable())
        return;
    // Queued to the loop on the server thread, where it runs; the join then waits for that thread
    // and its sockets to be gone.
    QMetaObject::invokeMethod(d->loop, &QEventLoop::quit, Qt::QueuedConnection);
    d->thread.join();
    d->loop = nullptr;
    // After stop, port reads 0 and so does the port in baseUrl; routes and recorded requests are
    // kept for a later start.
    d->port = 0;
}

quint16 FakeHttpsServer::port() const
{
    return d->port;
}

QString FakeHttpsServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(d->scheme == Scheme::Https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(d->port);
}

QString FakeHttpsServer::caFile() const
{
    if (d->scheme == Scheme::Http)
        return {};
    // Before start has filled in the certificates, this names the shared set's CA, which is the
    // set start falls back to.
    return d->certificates.isValid() ? d->certificates.caFile : TestCertificates::shared().caFile;
}

QString FakeHttpsServer::errorString() const
{
    return d->error;
}

QList<FakeRequest> FakeHttpsServer::requests() const
{
    QMutexLocker lock(&d->mutex);
    return d->requests;
}

int FakeHttpsServer::requestCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->requests.size();
}

void FakeHttpsServer::dropConnections(int count)
{
    QMutexLocker lock(&d->mutex);
    // Replaces the pending count rather than adding to it; a negative count clears it.
    d->toDrop = qMax(0, count);
}

void FakeHttpsServer::clearRequests()
{
    QMutexLocker lock(&d->mutex);
    // Clears only the recorded requests; routes and the drop count stay.
    d->requests.clear();
}

quint16 FakeHttpsServer::closedPort()
{
    QTcpServer probe;
    // Binds a system-chosen port and closes it at once, giving a port with no listener at that
    // moment; returns 0 if the bind fails.
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace bqfakes
