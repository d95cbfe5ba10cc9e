/*
 * Sends one HTTP/1.1 POST at a time over a GnuTLS client session on a non-blocking socket, and
 * reads each reply into a RawHTTPSoapResponseStru. Connect must succeed before CallSoap: it looks
 * up the host, tries each address, builds a session from cached credentials and runs the
 * handshake, each step under its own time-out. CallSoap sends the request, then hands the session
 * to ReplyReader, which parses the head and takes the body by Content-Length, by chunks (through
 * ChunkDecoder) or up to the server's close. One process-wide stop descriptor is polled beside the
 * socket in every wait, so any exchange can be ended early. Any failure in CallSoap closes the
 * session.
 */
#include "tlsw3client.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

#include <gnutls/gnutls.h>
#include <gnutls/x509.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Process-wide settings that every client shares, both fields guarded by the one mutex. A client
// copies the time-outs in its constructor, so a later change to them here does not alter that
// copy.
struct Defaults
{
    QMutex mutex;
    TLSW3Client::Timeouts timeouts;
    QString testCaFile;
};

// A function-local static, built on first use; C++ makes that first construction thread-safe.
Defaults &defaults()
{
    static Defaults d;
    return d;
}

// Credentials are loaded once per authority file and shared by every session.
gnutls_certificate_credentials_t credentialsFor(const QString &caFile, QString &error)
{
    // One credential set per authority path, the empty path included. It is built on first request
    // and reused after that; this code never frees it.
    static QMutex mutex;
    static QMap<QString, gnutls_certificate_credentials_t> cache;
    QMutexLocker lock(&mutex);
    auto it = cache.constFind(caFile);
    if (it != cache.constEnd())
        return it.value();
    gnutls_certificate_credentials_t cred = nullptr;
    // A failure is not cached, so the next call tries again from scratch.
    if (gnutls_certificate_allocate_credentials(&cred) < 0) {
        error = QStringLiteral("Cannot allocate TLS credentials");
        return nullptr;
    }
    // GnuTLS returns the number of certificates loaded or a negative error, so zero or less means
    // the system store gave nothing.
    const int system = gnutls_certificate_set_x509_system_trust(cred);
    int extra = 0;
    if (!caFile.isEmpty())
        extra = gnutls_certificate_set_x509_trust_file(cred, caFile.toLocal8Bit().constData(), GNUTLS_X509_FMT_PEM);
    // A named file that yields no certificate is an error even when the system store loaded, so a
    // wrong test path is reported rather than passed over.
    if (!caFile.isEmpty() && extra <= 0) {
        gnutls_certificate_free_credentials(cred);
        error = QStringLiteral("Cannot read a certificate authority from %1").arg(caFile);
        return nullptr;
    }
    // With no file named, the system store alone must supply at least one authority.
    if (system <= 0 && extra <= 0) {
        gnutls_certificate_free_credentials(cred);
        error = QStringLiteral("No trusted certificate authority is available");
        return nullptr;
    }
    // Only a credential set that loaded at least one authority is cached.
    cache.insert(caFile, cred);
    return cred;
}

// Stands in for GnuTLS's default write so that writing to a peer that has gone returns EPIPE
// instead of raising SIGPIPE. The transport pointer holds the descriptor set by
// gnutls_transport_set_int.
ssize_t pushNoSignal(gnutls_transport_ptr_t ptr, const void *data, size_t size)
{
    return ::send(int(reinterpret_cast<intptr_t>(ptr)), data, size, MSG_NOSIGNAL);
}

// Clamped at zero: with a limit of 5000 ms and 5200 ms elapsed it gives 0, so the next poll
// returns at once.
qint64 remainingMs(const QElapsedTimer &clock, int limitMs)
{
    return qMax<qint64>(0, limitMs - clock.elapsed());
}

// Readable once every exchange is to stop; -1 for none.
std::atomic<int> g_stopDescriptor{-1};

QString stoppedText()
{
    return QStringLiteral("The exchange was stopped because the program is being ended");
}

// A zero-wait poll that reads nothing, so once the descriptor is readable every later check also
// sees the stop. Any event counts, including an error or hang-up.
bool stopRequested()
{
    pollfd p{g_stopDescriptor.load(), POLLIN, 0};
    return p.fd >= 0 && ::poll(&p, 1, 0) > 0 && p.revents != 0;
}

enum class Wait { Ready, TimedOut, Stopped };

// Waits for the socket, or for the stop descriptor.
Wait waitFor(int fd, short events, qint64 ms)
{
    pollfd p[2] = {{fd, events, 0}, {g_stopDescriptor.load(), POLLIN, 0}};
    // With no stop descriptor set, only the socket is polled.
    const nfds_t count = p[1].fd >= 0 ? 2 : 1;
    for (;;) {
        // The wait is capped at 2^30 ms so that the cast to int cannot wrap. A wait of 0 returns
        // at once, and nothing ready then counts as TimedOut.
        const int r = ::poll(p, count, int(qMin<qint64>(ms, 1 << 30)));
        if (r < 0 && errno == EINTR)
            continue;
        // Zero means the time ran out; a poll error other than EINTR is reported the same way.
        if (r <= 0)
            return Wait::TimedOut;
        // When the socket and the stop are both ready, the stop wins.
        return count == 2 && p[1].revents != 0 ? Wait::Stopped : Wait::Ready;
    }
}

// Length reads Content-Length bytes, Chunked decodes chunks, and Close takes everything up to the
// server's close.
enum class Framing { Length, Chunked, Close };

struct ReplyHead
{
    int status = 0;
    QByteArray reason;
    QByteArray location;
    Framing framing = Framing::Close;
    qint64 length = 0;
};

// Parses a status line and headers (without the blank line); false when malformed.
bool parseHead(const QByteArray &head, ReplyHead &out)
{
    // Splitting on LF and then trimming strips the CR, so lines ending in CRLF and in a bare LF
    // both parse.
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray statusLine = lines.value(0).trimmed();
    if (!statusLine.startsWith("HTTP/1."))
        return false;
    const int sp1 = statusLine.indexOf(' ');
    if (sp1 < 0)
        return false;
    const int sp2 = statusLine.indexOf(' ', sp1 + 1);
    bool ok = false;
    // For "HTTP/1.1 200 OK", sp1 is 8 and sp2 is 12, so mid(9, 3) gives "200". For "HTTP/1.1 204",
    // sp2 is -1 and the rest of the line is taken.
    out.status = statusLine.mid(sp1 + 1, sp2 < 0 ? -1 : sp2 - sp1 - 1).toInt(&ok);
    // Only three-digit codes are accepted, from 100 to 999.
    if (!ok || out.status < 100 || out.status > 999)
        return false;
    out.reason = sp2 < 0 ? QByteArray() : statusLine.mid(sp2 + 1);
    out.framing = Framing::Close;
    bool haveLength = false;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // A line with no colon, or one that starts with a colon, is skipped.
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Chunked wins over any Content-Length, in whichever order the two headers came (see the
        // check after the loop).
        if (name == "transfer-encoding" && value.toLower().contains("chunked")) {
            out.framing = Framing::Chunked;
        } else if (name == "location") {
            out.location = value;
        } else if (name == "content-length" && !haveLength) {
            out.length = value.toLongLong(&ok);
            if (!ok || out.length < 0)
                return false;
            haveLength = true;
        }
    }
    if (out.framing != Framing::Chunked && haveLength)
        out.framing = Framing::Length;
    // 204 and 304 replies have no body, so the framing is forced to zero length and the reader
    // does not wait for the close.
    if (out.status == 204 || out.status == 304) {
        out.framing = Framing::Length;
        out.length = 0;
    }
    return true;
}

enum class Chunks { Incomplete, Done, Bad, TooLarge };

// Decodes a chunked body as its bytes arrive: each byte is looked at once.
// The cap holds for every byte of the body as sent: data, size lines and
// trailers alike.
class ChunkDecoder
{
public:
    explicit ChunkDecoder(qint64 cap) : m_cap(cap) {}

    // Adds new bytes, decodes as far as they allow, then drops what was consumed. m_at starts
    // again at 0 and m_read keeps the total consumed across feeds.
    Chunks feed(const char *data, int size)
    {
        m_pending.append(data, size);
        const Chunks c = decode();
        m_read += m_at;
        m_pending.remove(0, m_at);   // only an unfinished size or trailer line stays
        m_at = 0;
        // Bytes still pending count toward the cap as well, so an endless size line or trailer is
        // refused once it crosses the cap. For example, with a cap of 100, 95 bytes read and 10
        // pending, the result is TooLarge.
        if (c != Chunks::Bad && m_read + m_pending.size() > m_cap)
            return Chunks::TooLarge;
        return c;
    }
    const QByteArray &body() const { return m_body; }
    qint64 decoded() const { return m_body.size(); }

private:
    enum class State { Size, Data, DataEnd, Trailer, Done };

    // A state machine that resumes at m_state from m_at. It returns Incomplete whenever it needs
    // bytes that have not yet come.
    Chunks decode()
    {
        for (;;) {
            switch (m_state) {
            case State::Size: {
                const int eol = m_pending.indexOf("\r\n", m_at);
                if (eol < 0)
                    return m_pending.size() - m_at > 1024 ? Chunks::Bad : Chunks::Incomplete;
                bool ok = false;
                // Chunk extensions after ';' are dropped and the size is read as hex: "1a;x=y"
                // gives 26. An empty size fails to parse and is Bad.
                const qint64 size = m_pending.mid(m_at, eol - m_at).split(';').value(0).trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0)
                    return Chunks::Bad;
                // m_read + eol + 2 counts the body's bytes through this size line, so a chunk
                // announced past the cap is refused before any of its data is read.
                if (m_read + eol + 2 + size > m_cap)
                    return Chunks::TooLarge;
                m_at = eol + 2;
                m_left = size;
                m_state = size == 0 ? State::Trailer : State::Data;
                break;
            }
            case State::Data: {
                // Takes whatever is present, up to what the chunk still owes.
                const int take = int(qMin<qint64>(m_left, m_pending.size() - m_at));
                m_body.append(m_pending.constData() + m_at, take);
                m_at += take;
                m_left -= take;
                if (m_left > 0)
                    return Chunks::Incomplete;
                m_state = State::DataEnd;
                break;
            }
            // Each chunk's data must be followed by exactly CRLF.
            case State::DataEnd:
                if (m_pending.size() - m_at < 2)
                    return Chunks::Incomplete;
                if (m_pending.mid(m_at, 2) != "\r\n")
                    return Chunks::Bad;
                m_at += 2;
                m_state = State::Size;
                break;
            // Trailer lines are skipped unread; an empty line ends the body.
            case State::Trailer: {
                // trailers, then the blank line
                const int end = m_pending.indexOf("\r\n", m_at);
                if (end < 0)
                    return m_pending.size() - m_at > TLSW3Client::MaxHeaderBytes ? Chunks::Bad : Chunks::Incomplete;
                // The state is chosen before m_at moves, because the test compares against the old
                // m_at.
                m_state = end == m_at ? State::Done : State::Trailer;
                m_at = end + 2;
                break;
            }
            case State::Done:
                return Chunks::Done;
            }
        }
    }

    qint64 m_cap;
    qint64 m_read = 0;   // bytes of the body decoded, framing included
    // Received bytes not yet consumed: only an unfinished size line, data end or trailer stays
    // here between feeds.
    QByteArray m_pending;
    // The read position inside m_pending during one decode; it is 0 between feeds.
    int m_at = 0;
    QByteArray m_body;
    State m_state = State::Size;
    // The data bytes of the current chunk still to come.
    qint64 m_left = 0;
};
// 0 while chunks are still to come, 1 when the body is whole (it is then in
// the reply), -1 when the body cannot be read.
int chunkState(Chunks c, const ChunkDecoder &chunks, RawHTTPSoapResponseStru &reply)
{
    // The decoded body is copied into the reply only once it is whole, so a failed chunked reply
    // leaves the body empty.
    switch (c) {
    case Chunks::Incomplete: return 0;
    case Chunks::Done: reply.body.Append(chunks.body()); return 1;
    default: return -1;
    }
}

// "60 s", "0.7 s".
QString seconds(int ms)
{
    // QString::arg(double) uses its shortest form, so 60000 gives "60 s" and 700 gives "0.7 s".
    return QStringLiteral("%1 s").arg(ms / 1000.0);
}

QString replyTimedOut(int ms)
{
    return QStringLiteral("No complete reply: timed out after %1").arg(seconds(ms));
}

// How far the reply had come when the server closed the connection: into
// its headers, or into a body of announced bytes (-1 when chunked).
QString closedInHead(qint64 got)
{
    return got == 0 ? QStringLiteral("The server closed the connection without a reply")
                    : QStringLiteral("The server closed the connection after %1 bytes, before the reply's headers "
                                     "ended").arg(got);
}

QString closedInBody(qint64 got, qint64 announced)
{
    if (announced >= 0)
        return QStringLiteral("The server closed the connection after %1 of the reply's %2 bytes")
            .arg(got).arg(announced);
    return QStringLiteral("The server closed the connection after %1 bytes of the reply, before its end").arg(got);
}

// Any result other than TooLarge is reported as malformed.
QString chunkError(Chunks c, qint64 cap)
{
    return c == Chunks::TooLarge ? QStringLiteral("The reply is larger than %1 bytes").arg(cap)
                                 : QStringLiteral("The reply's chunked body is malformed");
}

// Clears every field, so nothing from an earlier exchange carries over. requestSent in particular
// then reflects this call alone.
void resetReply(RawHTTPSoapResponseStru &reply)
{
    reply.responseCode.clear();
    reply.reasonPhrase.clear();
    reply.location.clear();
    reply.body.Init();
    reply.errorText.clear();
    reply.requestSent = 0;
    reply.statusCode = 0;
    reply.stopped = 0;
}

// The POST's head and body.
QByteArray postRequest(const char *path, const QByteArray &hostHeader, bool keepAlive, const char *contentType,
                       const char *bytes, int count)
{
    // The path goes in as given; CallSoap has already checked that it starts with '/'.
    QByteArray request = "POST " + QByteArray(path) + " HTTP/1.1\r\n";
    request += "Host: " + hostHeader + "\r\n";
    // A null or empty contentType falls back to UTF-8 XML.
    request += "Content-Type: " + QByteArray(contentType && *contentType ? contentType : "text/xml; charset=UTF-8") + "\r\n";
    request += "Content-Length: " + QByteArray::number(count) + "\r\n";
    request += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    request += "\r\n";
    // The body is appended only for a positive count, so a count of 0 with a null bytes pointer is
    // fine.
    if (count > 0)
        request.append(bytes, count);
    return request;
}

// Sends the whole request within writeMs; "" when it went out, else why not.
// reply.requestSent is 1 once any byte of it went out.
QString sendRequest(gnutls_session_t tls, int fd, const QByteArray &request, int writeMs,
                    RawHTTPSoapResponseStru &reply)
{
    // One clock for the whole send, so writeMs limits the total and not each wait.
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    while (sent < request.size()) {
        // The send may be partial; the next round goes on from sent.
        const ssize_t n = gnutls_record_send(tls, request.constData() + sent, size_t(request.size() - sent));
        if (n > 0) {
            sent += int(n);
            reply.requestSent = 1;
        } else if (n == GNUTLS_E_AGAIN || n == GNUTLS_E_INTERRUPTED) {
            const Wait w = waitFor(fd, POLLOUT, remainingMs(clock, writeMs));
            if (w == Wait::Stopped)
                return stoppedText();
            if (w == Wait::TimedOut)
                return QStringLiteral("Sending the request timed out after %1 ms").arg(writeMs);
        } else {
            return QStringLiteral("Sending the request failed: %1").arg(QString::fromUtf8(gnutls_strerror(int(n))));
        }
    }
    return QString();
}

// Reads one reply: the status line and headers, then the body by its framing,
// into the reply record. The time-out covers the whole reply, however the
// server paces its bytes.
class ReplyReader
{
public:
    // The one cap limits a Content-Length body, a close-framed body and the chunk decoder alike.
    ReplyReader(gnutls_session_t tls, int fd, int readMs, qint64 cap, RawHTTPSoapResponseStru &reply)
        : m_tls(tls), m_fd(fd), m_readMs(readMs), m_cap(cap), m_reply(reply), m_chunks(cap)
    {
    }

    // "" once the reply is whole (its body in the record), else why not.
    QString read()
    {
        // The clock starts with the first read, so time spent sending is not counted.
        m_clock.start();
        for (;;) {
            // Checked each round, and each wait gets only the time left, so a server that trickles
            // bytes cannot stretch the read past m_readMs.
            if (m_clock.elapsed() > m_readMs)
                return replyTimedOut(m_readMs);
            // Each round tries the head if it is not yet parsed, then the body from what is
            // buffered, then receives more. A close seen by receive is acted on by takeBody in the
            // next round.
            Progress p = m_headEnd < 0 ? takeHead() : Progress::More;
            if (p == Progress::More)
                p = takeBody();
            if (p == Progress::More)
                p = receive();
            if (p != Progress::More)
                return p == Progress::Whole ? QString() : m_error;
        }
    }
    // The body was framed by the server's close.
    bool ranToClose() const { return m_ranToClose; }

private:
    enum class Progress { More, Whole, Failed };

    // Keeps the reason for read() to return.
    Progress failed(const QString &why)
    {
        m_error = why;
        return Progress::Failed;
    }

    // The head, once its blank line came; informational replies (100 Continue) are skipped.
    Progress takeHead()
    {
        for (;;) {
            // The search starts 3 bytes before where the last one ended, so a blank line split
            // across two receives is still found. For example, if 100 bytes ending in "\r\n\r"
            // were searched, the next search starts at 97.
            const int end = m_data.indexOf("\r\n\r\n", qMax(0, m_searchedTo - 3));
            m_searchedTo = m_data.size();
            // With no blank line yet, the reader gives up once more than MaxHeaderBytes are
            // buffered.
            if (end < 0)
                return m_data.size() > TLSW3Client::MaxHeaderBytes
                           ? failed(QStringLiteral("The reply's headers are too long"))
                           : Progress::More;
            if (!parseHead(m_data.left(end), m_head))
                return failed(QStringLiteral("The server's reply is not HTTP"));
            // An interim 1xx reply is dropped with its blank line, and the search starts again on
            // what follows it.
            if (m_head.status >= 200)
                return headTaken(end + 4);
            m_data.remove(0, end + 4);
            m_searchedTo = 0;
        }
    }

    // The status, reason and Location go into the reply before the body is read, so a reply whose
    // body then fails still shows its status.
    Progress headTaken(int headEnd)
    {
        m_headEnd = headEnd;
        m_reply.statusCode = m_head.status;
        m_reply.responseCode = CString(QString::number(m_head.status));
        m_reply.reasonPhrase = CString(QString::fromLatin1(m_head.reason));
        m_reply.location = CString(QString::fromUtf8(m_head.location));
        // A Content-Length above the cap is refused before any of the body is read.
        if (m_head.framing == Framing::Length && m_head.length > m_cap)
            return failed(tooLarge());
        if (m_head.framing != Framing::Chunked)
            return Progress::More;
        // the chunks go to the decoder as they come; the data keeps the head only
        const Chunks c = m_chunks.feed(m_data.constData() + m_headEnd, m_data.size() - m_headEnd);
        m_data.truncate(m_headEnd);
        return chunksTaken(c);
    }

    Progress chunksTaken(Chunks c)
    {
        const int state = chunkState(c, m_chunks, m_reply);
        if (state == 0)
            return Progress::More;
        return state > 0 ? Progress::Whole : failed(chunkError(c, m_cap));
    }

    // The body as far as it came; what the server's close means for it.
    Progress takeBody()
    {
        // A close before the head ended fails with the count of bytes received so far.
        if (m_headEnd < 0)
            return m_closed ? failed(closedInHead(m_data.size())) : Progress::More;
        const qint64 have = m_data.size() - m_headEnd;
        switch (m_head.framing) {
        case Framing::Length:
            // Bytes past the announced length are ignored.
            if (have >= m_head.length) {
                m_reply.body.Append(m_data.constData() + m_headEnd, int(m_head.length));
                return Progress::Whole;
            }
            return m_closed ? failed(closedInBody(have, m_head.length)) : Progress::More;
        case Framing::Chunked:
            // Chunked bytes were already fed to the decoder in receive; only a close matters here.
            return m_closed ? failed(closedInBody(m_chunks.decoded(), -1)) : Progress::More;
        case Framing::Close:
            // The cap is checked as bytes arrive, but the body is whole only at the close.
            // m_ranToClose then tells CallSoap that the connection cannot be reused.
            if (have > m_cap)
                return failed(tooLarge());
            if (!m_closed)
                return Progress::More;
            m_reply.body.Append(m_data.constData() + m_headEnd, int(have));
            m_ranToClose = true;
            return Progress::Whole;
        }
        return Progress::More;
    }

    // The next bytes from the server, or its close; waits for them within the time-out.
    Progress receive()
    {
        // 16384 bytes is the largest plaintext of one TLS record, so one record fits.
        char buffer[16384];
        const ssize_t n = gnutls_record_recv(m_tls, buffer, sizeof buffer);
        if (n > 0) {
            // Once the head of a chunked reply is parsed, new bytes go straight to the decoder and
            // not to m_data.
            if (m_headEnd >= 0 && m_head.framing == Framing::Chunked)
                return chunksTaken(m_chunks.feed(buffer, int(n)));
            m_data.append(buffer, int(n));
            return Progress::More;
        }
        // A close without TLS close_notify is treated like an orderly one; the framing then
        // decides whether the reply is whole, and only Close framing accepts it.
        if (n == 0 || n == GNUTLS_E_PREMATURE_TERMINATION) {
            m_closed = true;
            return Progress::More;
        }
        if (n == GNUTLS_E_AGAIN || n == GNUTLS_E_INTERRUPTED) {
            // Data already decrypted inside the session would not wake poll, so it is read before
            // waiting on the socket.
            if (gnutls_record_check_pending(m_tls) != 0)
                return Progress::More;
            const Wait w = waitFor(m_fd, POLLIN, remainingMs(m_clock, m_readMs));
            if (w == Wait::Stopped)
                return failed(stoppedText());
            return w == Wait::TimedOut ? failed(replyTimedOut(m_readMs)) : Progress::More;
        }
        return failed(QStringLiteral("Reading the reply failed: %1").arg(QString::fromUtf8(gnutls_strerror(int(n)))));
    }

    QString tooLarge() const { return QStringLiteral("The reply is larger than %1 bytes").arg(m_cap); }

    gnutls_session_t m_tls;
    int m_fd;
    int m_readMs;
    qint64 m_cap;
    RawHTTPSoapResponseStru &m_reply;
    QElapsedTimer m_clock;
    QByteArray m_data;
    ReplyHead m_head;
    // -1 until the head is parsed; after that, where the body starts in m_data.
    int m_headEnd = -1;
    // How much of m_data takeHead has already searched for the blank line.
    int m_searchedTo = 0;
    bool m_closed = false;
    bool m_ranToClose = false;
    ChunkDecoder m_chunks;
    QString m_error;
};

// ---- the connection's steps: the socket, the TLS session, the handshake

enum class Dial { Connected, Failed, TimedOut, Stopped };

// A non-blocking connect to one address, waited for within what is left of
// connectMs: the socket in fd when Connected; why in error when the address
// refused (a socket that cannot be made leaves error as it was).
Dial dial(const addrinfo &address, const QElapsedTimer &clock, int connectMs, int &fd, QString &error)
{
    // Non-blocking, so connect returns EINPROGRESS and the wait can be bounded. Close-on-exec
    // keeps the descriptor out of child processes.
    const int s = ::socket(address.ai_family, address.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address.ai_protocol);
    if (s < 0)
        return Dial::Failed;
    int r = ::connect(s, address.ai_addr, address.ai_addrlen);
    // Any other immediate failure leaves r at -1, with errno holding the reason.
    if (r < 0 && errno == EINPROGRESS) {
        const Wait w = waitFor(s, POLLOUT, remainingMs(clock, connectMs));
        if (w != Wait::Ready) {
            ::close(s);
            return w == Wait::Stopped ? Dial::Stopped : Dial::TimedOut;
        }
        // The outcome of a non-blocking connect is read from SO_ERROR once the socket is writable.
        // It is copied to errno so that the error branch below reports it.
        int soError = 0;
        socklen_t len = sizeof soError;
        ::getsockopt(s, SOL_SOCKET, SO_ERROR, &soError, &len);
        r = soError == 0 ? 0 : -1;
        errno = soError;
    }
    if (r != 0) {
        // Each address that refuses overwrites error, so the message names the last refusal.
        error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(s);
        return Dial::Failed;
    }
    // The caller now owns the descriptor.
    fd = s;
    return Dial::Connected;
}

// The host's name looked up, then each of its addresses tried in turn within
// connectMs; "" with the socket in fd, else why not.
QString connectSocket(const QString &host, int port, int connectMs, int &fd)
{
    addrinfo hints{};
    // AF_UNSPEC returns both IPv4 and IPv6 addresses.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const int lookup = ::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found);
    if (lookup != 0)
        return QStringLiteral("Cannot find the server %1: %2").arg(host, QString::fromLocal8Bit(gai_strerror(lookup)));
    // The address list is freed on every return path.
    const std::unique_ptr<addrinfo, void (*)(addrinfo *)> addresses(found, ::freeaddrinfo);
    QElapsedTimer clock;
    clock.start();
    // Reported only if the loop tries no address.
    QString error = QStringLiteral("no address");
    // One clock covers every address, so connectMs bounds the whole attempt. A time-out on one
    // address ends it, since no time would be left for the rest.
    for (const addrinfo *a = found; a; a = a->ai_next) {
        switch (dial(*a, clock, connectMs, fd, error)) {
        case Dial::Connected:
            return QString();
        case Dial::Stopped:
            return stoppedText();
        case Dial::TimedOut:
            return QStringLiteral("Cannot connect to %1:%2: timed out after %3 ms").arg(host).arg(port).arg(connectMs);
        // This address refused, so the next one is tried.
        case Dial::Failed:
            break;
        }
    }
    return QStringLiteral("Cannot connect to %1:%2: %3").arg(host).arg(port).arg(error);
}

// A client session over the socket that trusts the system's authorities and
// the test authority and wants the host's name in the certificate (kept in
// hostName); "" when made, else why not.
QString startTls(gnutls_session_t &tls, int fd, const QString &host, QByteArray &hostName)
{
    QString error;
    // The test authority path is read on each connect; the credentials for that path come from the
    // cache.
    gnutls_certificate_credentials_t cred = credentialsFor(TLSW3Client::testCaFile(), error);
    if (!cred)
        return error;
    // GNUTLS_NONBLOCK makes session calls return GNUTLS_E_AGAIN instead of blocking on the
    // non-blocking socket.
    if (gnutls_init(&tls, GNUTLS_CLIENT | GNUTLS_NONBLOCK) < 0) {
        // Set to null so Session's destructor does not deinit a session that was never made.
        tls = nullptr;
        return QStringLiteral("Cannot start a TLS session");
    }
    gnutls_set_default_priority(tls);
    gnutls_credentials_set(tls, GNUTLS_CRD_CERTIFICATE, cred);
    // Kept in the Session because GnuTLS holds this pointer for verification, so it must outlive
    // the session.
    hostName = host.toUtf8();
    // SNI carries names only, never an address
    if (QHostAddress(host).isNull())
        gnutls_server_name_set(tls, GNUTLS_NAME_DNS, hostName.constData(), size_t(hostName.size()));
    // The handshake then fails with a verification error when the chain is not trusted or the name
    // does not match.
    gnutls_session_set_verify_cert(tls, hostName.constData(), 0);
    gnutls_transport_set_int(tls, fd);
    gnutls_transport_set_push_function(tls, pushNoSignal);
    return QString();
}

// Why the handshake failed: the certificate's faults when it was not trusted.
QString handshakeFailure(gnutls_session_t tls, int result)
{
    // For a certificate fault, the verification status bits are printed as readable text; that
    // buffer is released with gnutls_free.
    QString why = QString::fromUtf8(gnutls_strerror(result));
    if (result != GNUTLS_E_CERTIFICATE_VERIFICATION_ERROR)
        return why;
    const unsigned status = gnutls_session_get_verify_cert_status(tls);
    gnutls_datum_t text{};
    if (gnutls_certificate_verification_status_print(status, GNUTLS_CRT_X509, &text, 0) == 0) {
        why = QString::fromUtf8(reinterpret_cast<const char *>(text.data), int(text.size));
        gnutls_free(text.data);
    }
    return why;
}

// The handshake within handshakeMs; "" when done, else why not.
QString handshake(gnutls_session_t tls, int fd, const QString &host, int handshakeMs)
{
    QElapsedTimer clock;
    clock.start();
    int r;
    do {
        r = gnutls_handshake(tls);
        if (r == GNUTLS_E_AGAIN || r == GNUTLS_E_INTERRUPTED) {
            // The direction tells whether GnuTLS was blocked writing (1) or reading (0).
            const short events = gnutls_record_get_direction(tls) ? POLLOUT : POLLIN;
            const Wait w = waitFor(fd, events, remainingMs(clock, handshakeMs));
            if (w == Wait::Stopped)
                return stoppedText();
            if (w == Wait::TimedOut)
                return QStringLiteral("The TLS handshake with %1 timed out after %2 ms").arg(host).arg(handshakeMs);
        }
    } while (r < 0 && gnutls_error_is_fatal(r) == 0);
    if (r < 0)
        return QStringLiteral("The TLS handshake with %1 failed: %2").arg(host, handshakeFailure(tls, r));
    return QString();
}
} // namespace

// Owns the socket and the TLS session. The destructor releases the session before closing the
// descriptor it runs over.
struct TLSW3Client::Session
{
    int fd = -1;
    gnutls_session_t tls = nullptr;
    QByteArray hostName;   // the name the certificate must carry, for as long as the session

    ~Session()
    {
        if (tls) {
            gnutls_deinit(tls);
            tls = nullptr;
        }
        if (fd >= 0)
            ::close(fd);
    }
};

TLSW3Client::TLSW3Client() : m_timeouts(defaultTimeouts()) {}

// Close sends the TLS goodbye before the socket goes.
TLSW3Client::~TLSW3Client()
{
    Close();
}

void TLSW3Client::setDefaultTimeouts(const Timeouts &timeouts)
{
    QMutexLocker lock(&defaults().mutex);
    defaults().timeouts = timeouts;
}

TLSW3Client::Timeouts TLSW3Client::defaultTimeouts()
{
    QMutexLocker lock(&defaults().mutex);
    return defaults().timeouts;
}

void TLSW3Client::setTestCaFile(const QString &path)
{
    QMutexLocker lock(&defaults().mutex);
    defaults().testCaFile = path;
}

QString TLSW3Client::testCaFile()
{
    QMutexLocker lock(&defaults().mutex);
    return defaults().testCaFile;
}

// The port is split off only when there is exactly one colon. "server:8443" gives host "server"
// and port 8443, while "::1" stays whole with defaultPort. The result is false for a non-numeric
// port, an empty host or a port outside 1 to 65535.
bool TLSW3Client::splitHostPort(const QString &value, QString &host, int &port, int defaultPort)
{
    const QString v = value.trimmed();
    host = v;
    port = defaultPort;
    const int colon = v.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0 && v.indexOf(QLatin1Char(':')) == colon) {
        bool ok = false;
        port = v.mid(colon + 1).toInt(&ok);
        host = v.left(colon);
        if (!ok)
            return false;
    }
    return !host.isEmpty() && port > 0 && port <= 65535;
}

// An atomic store, so any thread may set it; a negative value turns the stop check off.
void TLSW3Client::setStopDescriptor(int fd)
{
    g_stopDescriptor = fd;
}

// m_stopped is set by comparing the text with the stop message, so only a stop makes it true.
bool TLSW3Client::fail(const QString &text)
{
    m_error = text;
    m_stopped = text == stoppedText();
    return false;
}

bool TLSW3Client::isConnected() const
{
    return m_session && m_session->tls;
}

// GNUTLS_SHUT_WR sends close_notify without waiting for the peer's, and a record time-out of 0
// keeps it from blocking. The reset then deinits the session and closes the socket.
void TLSW3Client::Close()
{
    if (m_session && m_session->tls && m_session->fd >= 0) {
        // a short, non-blocking goodbye: the peer may already be gone
        gnutls_record_set_timeout(m_session->tls, 0);
        gnutls_bye(m_session->tls, GNUTLS_SHUT_WR);
    }
    m_session.reset();
}

bool TLSW3Client::Connect(const QString &hostArgument, int portArgument)
{
    // The old session goes first, so a failed Connect leaves none.
    Close();
    m_error.clear();
    m_stopped = false;
    if (stopRequested())
        return fail(stoppedText());
    QString host;
    int port = 0;
    if (!splitHostPort(hostArgument, host, port, portArgument))
        return fail(QStringLiteral("Invalid server address: %1").arg(hostArgument));
    // Kept for the Host header that CallSoap builds.
    m_host = host;
    m_port = port;

    // The session is kept only when every step succeeds; otherwise its destructor frees whatever
    // was made.
    auto session = std::make_unique<Session>();
    QString why = connectSocket(host, port, m_timeouts.connectMs, session->fd);
    if (why.isEmpty())
        why = startTls(session->tls, session->fd, host, session->hostName);
    if (why.isEmpty())
        why = handshake(session->tls, session->fd, host, m_timeouts.handshakeMs);
    if (!why.isEmpty())
        return fail(why);
    m_session = std::move(session);
    return true;
}

bool TLSW3Client::CallSoap(const char *path, bool keepAlive, const char *contentType, const char *bytes, int count,
                           RawHTTPSoapResponseStru &reply)
{
    // Fields in the reply record are set even when the call fails: the status once a head came,
    // requestSent once bytes went out.
    resetReply(reply);
    m_stopped = false;
    // Every failure closes the session, so after a false return the caller must Connect again.
    auto failed = [this, &reply](const QString &text) {
        reply.errorText = text;
        m_error = text;
        m_stopped = text == stoppedText();
        reply.stopped = m_stopped ? 1 : 0;
        Close();
        return false;
    };
    if (stopRequested())
        return failed(stoppedText());
    if (!isConnected())
        return failed(QStringLiteral("Not connected"));
    // The path must start with '/', and a positive count needs bytes.
    if (!path || *path != '/' || count < 0 || (count > 0 && !bytes))
        return failed(QStringLiteral("Invalid request"));
    // The port appears in Host only when it is not 443: host "server" on 8443 gives "server:8443".
    const QByteArray hostHeader =
        m_port == 443 ? m_host.toUtf8() : (m_host + QLatin1Char(':') + QString::number(m_port)).toUtf8();
    const QByteArray request = postRequest(path, hostHeader, keepAlive, contentType, bytes, count);
    QString why = sendRequest(m_session->tls, m_session->fd, request, m_timeouts.writeMs, reply);
    if (!why.isEmpty())
        return failed(why);
    ReplyReader reader(m_session->tls, m_session->fd, m_timeouts.readMs, m_maxReplyBytes, reply);
    why = reader.read();
    if (!why.isEmpty())
        return failed(why);
    // a body that ran to the close leaves no session to keep
    return finish(keepAlive && !reader.ranToClose());
}

// With keep-alive the session stays open for the next CallSoap; otherwise it is closed now.
bool TLSW3Client::finish(bool keepAlive)
{
    if (!keepAlive)
        Close();
    return true;
}

