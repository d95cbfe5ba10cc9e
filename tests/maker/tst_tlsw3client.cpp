/*
 * Tests TLSW3Client, which connects over TLS and posts a SOAP body, against a local
 * FakeHttpsServer. The server's routes return well-formed, chunked, close-delimited, truncated,
 * oversized, silent or dropped replies. initTestCase registers those routes and installs the
 * server's CA file as the test authority before any test connects. The post helper runs Connect
 * and then CallSoap on a fresh client and records both outcomes in an Exchange. Tests then compare
 * that record with what the server saw through requests() and requestCount(), which init clears
 * before each test.
 */
#include "bqtest.h"
#include "fakehttpsserver.h"
#include "handshakedropserver.h"
#include "tlsw3client.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <unistd.h>

using namespace bqfakes;

namespace {
// Default request path: the main server answers it by echoing the first 20 body bytes inside
// <reply>, so a matching reply proves the body arrived.
const char kSoapPath[] = "/ebci/pfeo/ws/services/FileReturnService";
const char kSoapType[] = "text/xml; charset=UTF-8";

// Read from a default-constructed Timeouts, so rows that pass it keep the client's own read
// time-out and only the silent row shortens it.
const int kDefaultReadMs = TLSW3Client::Timeouts().readMs;

// Outcome of one post call: called stays false when Connect fails, and reply then keeps its
// defaults.
struct Exchange
{
    bool connected = false;
    bool called = false;
    RawHTTPSoapResponseStru reply;
    // Read right after Connect whether it succeeded or not, so tests of failed connections can
    // match its text.
    QString connectError;
};

// With the client's own time-outs; a test of a silent server gives the reply a short one.
Exchange post(const QString &host, const QByteArray &body, const char *path = kSoapPath, int readMs = kDefaultReadMs)
{
    Exchange e;
    TLSW3Client client;
    TLSW3Client::Timeouts t;
    t.readMs = readMs;
    client.setTimeouts(t);
    // The host strings used here always carry their own port; the tests expect that port to be the
    // one dialled, with 443 only the fallback.
    e.connected = client.Connect(host, 443);
    e.connectError = client.errorText();
    // CallSoap runs only on a connected client.
    if (e.connected)
        e.called = client.CallSoap(path, false, kSoapType, body.constData(), body.size(), e.reply);
    return e;
}
} // namespace

// One server serves every route for the whole run; m_dir holds the certificate folders generated
// for each data row of the trust tests.
class TestTLSW3Client : public QObject
{
    Q_OBJECT

    FakeHttpsServer m_server;
    QTemporaryDir m_dir;

    QString hostPort(const FakeHttpsServer &s, const char *name = "127.0.0.1") const
    {
        return QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(s.port());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server.route("POST", kSoapPath, [](const FakeRequest &r) {
            FakeResponse reply = FakeResponse::text("<reply>" + r.body.left(20) + "</reply>");
            reply.contentType = "text/xml; charset=UTF-8";
            return reply;
        });
        m_server.route("POST", "/status500", [](const FakeRequest &) { return FakeResponse::text("<fault/>", 500); });
        m_server.route("POST", "/chunked", [](const FakeRequest &) {
            // Two chunks, the second carrying the extension ";x=1", then a zero chunk and a
            // trailer; the decoded body is "<a>hi" + "</a>" = "<a>hi</a>".
            return FakeResponse::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                     "5\r\n<a>hi\r\n4;x=1\r\n</a>\r\n0\r\nX-Trailer: 1\r\n\r\n");
        });
        m_server.route("POST", "/oneByteChunks", [](const FakeRequest &) {
            QByteArray raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
            // Each one-byte chunk takes 6 bytes ("1\r\n", the byte, "\r\n"), so a million chunks
            // need about 6 MiB and fit in the 7 MiB reserved.
            raw.reserve(7 * 1024 * 1024);
            for (int i = 0; i < 1024 * 1024; ++i) {
                raw += "1\r\n";
                // Letters cycle a to z, so chunkedReplyWithinDeadline can predict both the first
                // bytes and the last byte.
                raw += char('a' + i % 26);
                raw += "\r\n";
            }
            return FakeResponse::raw(raw + "0\r\n\r\n");
        });
        // a short body, then trailers (or chunk extensions) without end
        m_server.route("POST", "/manyTrailers", [](const FakeRequest &) {
            // Five data bytes, then the zero chunk; 400 trailers of about 115 bytes each add some
            // 46,000 bytes of framing, well over the 20000 cap, while the data stays at 5 bytes.
            QByteArray raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n";
            for (int i = 0; i < 400; ++i)
                raw += "X-Trailer-" + QByteArray::number(i) + ": " + QByteArray(100, 't') + "\r\n";
            return FakeResponse::raw(raw + "\r\n");
        });
        m_server.route("POST", "/longExtensions", [](const FakeRequest &) {
            // Each chunk holds one data byte behind a 1000-byte extension: 400 data bytes in all,
            // but about 400 KB of framing.
            QByteArray raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
            for (int i = 0; i < 400; ++i)
                raw += "1;x=" + QByteArray(1000, 'e') + "\r\na\r\n";
            return FakeResponse::raw(raw + "0\r\n\r\n");
        });
        m_server.route("POST", "/closeDelimited", [](const FakeRequest &) {
            // An interim 100 response comes before an HTTP/1.0 reply with neither a length nor
            // chunking, so its body runs until the server closes.
            return FakeResponse::raw("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n"
                                     "<whole>until the close</whole>");
        });
        m_server.route("POST", "/truncated", [](const FakeRequest &) {
            // Declares 100 bytes but sends 5, which brokenRepliesFail expects to be reported as
            // "after 5 of the reply's 100 bytes".
            return FakeResponse::raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
        });
        m_server.route("POST", "/garbage", [](const FakeRequest &) { return FakeResponse::raw("not http\r\n\r\n"); });
        m_server.route("POST", "/silent", [](const FakeRequest &) { return FakeResponse::silent(); });
        m_server.route("POST", "/drop", [](const FakeRequest &) { return FakeResponse::drop(); });
        // 5000 bytes, over the 1000-byte cap set in replyOverCapFails.
        m_server.route("POST", "/big", [](const FakeRequest &) { return FakeResponse::text(QByteArray(5000, 'b')); });
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        // Installed before any test connects; cleanupTestCase clears it, and tests that change it
        // restore this file before making any checks.
        TLSW3Client::setTestCaFile(m_server.caFile());
    }

    // Clears the recorded requests so each test's requestCount starts at zero.
    void init() { m_server.clearRequests(); }
    void cleanupTestCase() { TLSW3Client::setTestCaFile(QString()); }

    void postsAndReadsReply_data()
    {
        QTest::addColumn<QString>("name");
        // One row uses a literal address and one resolves a name, and each must pass certificate
        // checks.
        QTest::newRow("address") << "127.0.0.1";
        QTest::newRow("host name") << "localhost";
    }
    void postsAndReadsReply()
    {
        QFETCH(QString, name);
        // The non-ASCII character and 3000 filler bytes check that Content-Length counts bytes,
        // not characters, and that the body arrives unaltered.
        const QByteArray envelope = "<soapenv:Envelope>é" + QByteArray(3000, 'x') + "</soapenv:Envelope>";
        const Exchange e = post(hostPort(m_server, name.toLatin1().constData()), envelope);
        QVERIFY2(e.connected, qPrintable(e.connectError));
        QVERIFY2(e.called, qPrintable(e.reply.errorText));
        QCOMPARE(e.reply.requestSent, 1);
        QCOMPARE(e.reply.statusCode, 200);
        QCOMPARE(QString(e.reply.responseCode), QStringLiteral("200"));
        QCOMPARE(QString(e.reply.reasonPhrase), QStringLiteral("OK"));
        QCOMPARE(e.reply.body.bytes(), "<reply>" + envelope.left(20) + "</reply>");
        QVERIFY(e.reply.errorText.isEmpty());

        const QList<FakeRequest> seen = m_server.requests();
        QCOMPARE(seen.size(), 1);
        const FakeRequest &r = seen.first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray(kSoapPath));
        // The Host header carries the port as well as the name.
        QCOMPARE(r.header("host"), hostPort(m_server, name.toLatin1().constData()).toLatin1());
        QCOMPARE(r.header("content-type"), QByteArray(kSoapType));
        QCOMPARE(r.header("content-length"), QByteArray::number(envelope.size()));
        QCOMPARE(r.body, envelope);
    }

    void replyFramings_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("chunked") << QByteArray("/chunked") << 200 << QByteArray("<a>hi</a>");
        QTest::newRow("close-delimited after 100") << QByteArray("/closeDelimited") << 200
                                                   << QByteArray("<whole>until the close</whole>");
        // An HTTP error status is still a complete reply: CallSoap succeeds and reports 500 with
        // the fault body.
        QTest::newRow("status 500 is a reply") << QByteArray("/status500") << 500 << QByteArray("<fault/>");
    }
    void replyFramings()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const Exchange e = post(hostPort(m_server), "<x/>", path.constData());
        // Both texts are joined because either Connect or CallSoap may be the step that failed.
        QVERIFY2(e.called, qPrintable(e.reply.errorText + e.connectError));
        QCOMPARE(e.reply.statusCode, status);
        QCOMPARE(e.reply.body.bytes(), body);
    }

    void brokenRepliesFail_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("readMs");
        // A 700 ms read time-out keeps this row short; the expected text shows it in seconds, 0.7
        // s.
        QTest::newRow("silence times out") << QByteArray("/silent") << "No complete reply: timed out after 0.7 s" << 700;
        QTest::newRow("drop after request") << QByteArray("/drop") << "closed the connection without a reply"
                                            << kDefaultReadMs;
        QTest::newRow("body cut short") << QByteArray("/truncated") << "closed the connection after 5 of the reply's 100 bytes"
                                        << kDefaultReadMs;
        QTest::newRow("not HTTP") << QByteArray("/garbage") << "not HTTP" << kDefaultReadMs;
    }
    void brokenRepliesFail()
    {
        QFETCH(QByteArray, path);
        QFETCH(QString, error);
        QFETCH(int, readMs);
        const Exchange e = post(hostPort(m_server), "<x/>", path.constData(), readMs);
        QVERIFY(e.connected);
        QVERIFY(!e.called);
        // In every row the request was sent before the reply broke, so requestSent is 1 even
        // though the call failed.
        QCOMPARE(e.reply.requestSent, 1);
        QVERIFY2(QString(e.reply.errorText).contains(error), qPrintable(e.reply.errorText));
        // the client may give up on silence before the server has read the request
        QTRY_COMPARE(m_server.requestCount(), 1);
    }

    // Each byte of a chunked body is decoded once, as it comes: a megabyte in
    // one-byte chunks is read within the client's own read time-out (decoding
    // it again with every chunk would take hours).
    void chunkedReplyWithinDeadline()
    {
        TLSW3Client client;
        QVERIFY(client.Connect(hostPort(m_server)));
        RawHTTPSoapResponseStru reply;
        QVERIFY2(client.CallSoap("/oneByteChunks", false, kSoapType, "<x/>", 4, reply), qPrintable(reply.errorText));
        const QByteArray body = reply.body.bytes();
        // 1024 * 1024 one-byte chunks give exactly 1048576 bytes; the last is 'a' + 1048575 % 26 =
        // 'a' + 21 = 'v'.
        QCOMPARE(body.size(), 1024 * 1024);
        QCOMPARE(body.left(3), QByteArray("abc"));
        QCOMPARE(body.at(body.size() - 1), char('a' + (1024 * 1024 - 1) % 26));
    }

    void replyOverCapFails()
    {
        TLSW3Client client;
        // A 1000-byte cap against the 5000-byte /big body; on failure the body is left empty, not
        // partly filled.
        client.setMaxReplyBytes(1000);
        QVERIFY(client.Connect(hostPort(m_server)));
        RawHTTPSoapResponseStru reply;
        QVERIFY(!client.CallSoap("/big", false, kSoapType, "<x/>", 4, reply));
        QVERIFY2(QString(reply.errorText).contains(QStringLiteral("larger than 1000")), qPrintable(reply.errorText));
        QVERIFY(reply.body.IsEmpty());
    }

    // What frames a chunked body counts with it: trailers and chunk
    // extensions far beyond the cap end the reply, however short its data.
    void chunkFramingCountsWithTheBody_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("trailers") << QByteArray("/manyTrailers");
        QTest::newRow("chunk extensions") << QByteArray("/longExtensions");
    }
    void chunkFramingCountsWithTheBody()
    {
        QFETCH(QByteArray, path);
        TLSW3Client client;
        // 20000 is above each route's data (5 and 400 bytes) but below its framing, so only
        // counting the framing can make the call fail.
        client.setMaxReplyBytes(20000);
        QVERIFY(client.Connect(hostPort(m_server)));
        RawHTTPSoapResponseStru reply;
        QVERIFY(!client.CallSoap(path.constData(), false, kSoapType, "<x/>", 4, reply));
        QVERIFY2(QString(reply.errorText).contains(QStringLiteral("larger than 20000")), qPrintable(reply.errorText));
        QVERIFY(reply.body.IsEmpty());
    }

    void keepAliveLeavesSessionOpen()
    {
        TLSW3Client client;
        QVERIFY(client.Connect(hostPort(m_server)));
        RawHTTPSoapResponseStru reply;
        // With keep-alive set, the session stays open after the reply.
        QVERIFY(client.CallSoap(kSoapPath, true, kSoapType, "<a/>", 4, reply));
        QVERIFY(client.isConnected());
        // Connect on the still-open client succeeds, and the second call asks the server to close,
        // which ends the session.
        QVERIFY(client.Connect(hostPort(m_server)));
        QVERIFY(client.CallSoap(kSoapPath, false, kSoapType, "<b/>", 4, reply));
        QVERIFY(!client.isConnected());
        QCOMPARE(m_server.requests().first().header("connection"), QByteArray("keep-alive"));
        QCOMPARE(m_server.requests().last().header("connection"), QByteArray("close"));
    }

    void untrustedServersFailBeforeSending_data()
    {
        QTest::addColumn<QString>("certName");
        QTest::addColumn<QString>("certAddress");
        QTest::addColumn<bool>("trustItsAuthority");
        QTest::addColumn<QString>("error");
        // First row: a certificate from an authority the client was not given; the main server's
        // CA stays installed.
        QTest::newRow("other authority") << "localhost" << "127.0.0.1" << false << "NOT trusted";
        // Second row: the authority is trusted but the certificate names another host and no
        // address.
        QTest::newRow("host not named") << "filing.elsewhere.invalid" << "" << true << "does not match";
    }
    void untrustedServersFailBeforeSending()
    {
        QFETCH(QString, certName);
        QFETCH(QString, certAddress);
        QFETCH(bool, trustItsAuthority);
        QFETCH(QString, error);
        // A folder per row, named from the data tag with spaces replaced, e.g. "other_authority".
        const QString folder = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(QDir().mkpath(folder));
        const TestCertificates other = TestCertificates::generate(folder, certName, certAddress);
        QVERIFY2(other.isValid(), qPrintable(other.errorString));
        FakeHttpsServer server;
        server.setCertificates(other);
        server.route("POST", kSoapPath, [](const FakeRequest &) { return FakeResponse::text("accepted"); });
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        if (trustItsAuthority)
            TLSW3Client::setTestCaFile(other.caFile);
        const Exchange e = post(hostPort(server), "<secret/>");
        // Restored before any check, so a failing QVERIFY below cannot leave the wrong authority
        // for later tests.
        TLSW3Client::setTestCaFile(m_server.caFile());
        QVERIFY(!e.connected);
        QVERIFY2(e.connectError.contains(error), qPrintable(e.connectError));
        // Verification fails during Connect, so the server never receives the secret body.
        QCOMPARE(server.requestCount(), 0);
    }

    void withoutTestAuthorityNothingIsTrusted()
    {
        // An empty CA file leaves no authority, so even m_server's certificate is rejected.
        TLSW3Client::setTestCaFile(QString());
        const Exchange e = post(hostPort(m_server), "<secret/>");
        TLSW3Client::setTestCaFile(m_server.caFile());
        QVERIFY(!e.connected);
        QCOMPARE(m_server.requestCount(), 0);
    }

    // A dropped handshake and a refused connection fail on what the peer did,
    // never by waiting out a time-out.
    void connectionFailuresAreQuick()
    {
        HandshakeDropServer dropper;
        QVERIFY(dropper.start());
        Exchange e = post(QStringLiteral("127.0.0.1:%1").arg(dropper.port()), "<x/>");
        QVERIFY(!e.connected);
        QVERIFY2(e.connectError.contains(QStringLiteral("handshake")), qPrintable(e.connectError));
        QVERIFY2(!e.connectError.contains(QStringLiteral("timed out")), qPrintable(e.connectError));
        // The dropper saw exactly one connection, so the failure came from its drop and not from a
        // retry.
        QCOMPARE(dropper.connectionCount(), 1);

        // A port with no listener: the refusal must be reported as such.
        e = post(QStringLiteral("127.0.0.1:%1").arg(FakeHttpsServer::closedPort()), "<x/>");
        QVERIFY(!e.connected);
        QVERIFY2(e.connectError.contains(QStringLiteral("Cannot connect")), qPrintable(e.connectError));
        QVERIFY2(!e.connectError.contains(QStringLiteral("timed out")), qPrintable(e.connectError));

        TLSW3Client client;
        // 99999 is outside the port range and an empty value has no host; both fail before any
        // connection.
        QVERIFY(!client.Connect(QStringLiteral("127.0.0.1:99999")));
        QVERIFY(!client.Connect(QString()));
        RawHTTPSoapResponseStru reply;
        // CallSoap on a client that never connected fails without sending anything.
        QVERIFY(!client.CallSoap(kSoapPath, false, kSoapType, "<x/>", 4, reply));
        QCOMPARE(reply.requestSent, 0);
    }

    // A listener that never accepts: the connection is made by the system, and
    // the handshake waits for a greeting that never comes.
    void silentHandshakeTimesOut()
    {
        QTcpServer mute;
        QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
        // The system still completes the TCP connection into the backlog, but nothing ever answers
        // the TLS greeting.
        mute.pauseAccepting();
        TLSW3Client client;
        TLSW3Client::Timeouts t;
        // Only the handshake time-out is shortened; the read time-out keeps its default.
        t.handshakeMs = 400;
        client.setTimeouts(t);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!client.Connect(QStringLiteral("127.0.0.1:%1").arg(mute.serverPort())));
        QVERIFY2(client.errorText().contains(QStringLiteral("timed out after 400 ms")), qPrintable(client.errorText()));
        // the handshake's own monotonic deadline: never reached early
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
    }

    // The stop descriptor (a termination signal makes it readable) ends the
    // wait for a reply at once, whatever its time-out, and no call begins after it.
    void stopDescriptorEndsTheExchange()
    {
        int stop[2] = {-1, -1};
        QCOMPARE(::pipe(stop), 0);
        // Set before the exchange so the client watches it while waiting for the reply.
        TLSW3Client::setStopDescriptor(stop[0]);
        FakeHttpsServer holder;
        // On receiving the request, the route writes one byte to the pipe, making its read end
        // readable while the client waits on the silent reply.
        holder.route("POST", kSoapPath, [&stop](const FakeRequest &) {
            (void)::write(stop[1], "\x0f", 1);
            return FakeResponse::silent();
        });
        QVERIFY2(holder.start(), qPrintable(holder.errorString()));
        // A ten-minute read time-out, so only the stop descriptor can end this call within the
        // test.
        const Exchange held = post(hostPort(holder), "<x/>", kSoapPath, 600000);
        QVERIFY(held.connected);
        QVERIFY(!held.called);
        QCOMPARE(held.reply.stopped, 1);
        QCOMPARE(held.reply.requestSent, 1);
        QCOMPARE(QString(held.reply.errorText), QStringLiteral("The exchange was stopped because the program is being ended"));

        // With the stop descriptor still set, a new client refuses to connect and reports that it
        // was stopped.
        TLSW3Client later;
        QVERIFY(!later.Connect(hostPort(m_server)));
        QVERIFY(later.stopped());
        // Cleared before the pipe is closed, so no later client watches a closed descriptor.
        TLSW3Client::setStopDescriptor(-1);
        ::close(stop[0]);
        ::close(stop[1]);
        QCOMPARE(holder.requestCount(), 1);
        // The later client never reached the main server.
        QCOMPARE(m_server.requestCount(), 0);
    }

    void splitsHostAndPort_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host") << "apps.cra-arc.gc.ca" << true << "apps.cra-arc.gc.ca" << 443;
        // Surrounding spaces are trimmed and the explicit port replaces 443.
        QTest::newRow("host:port") << " 127.0.0.1:8443 " << true << "127.0.0.1" << 8443;
        // A failed parse still returns the host part; these rows expect port 0, though the test
        // compares the port only on success.
        QTest::newRow("bad port") << "h:x" << false << "h" << 0;
        QTest::newRow("port out of range") << "h:0" << false << "h" << 0;
        // An empty value fails with an empty host.
        QTest::newRow("empty") << "" << false << "" << 443;
    }
    void splitsHostAndPort()
    {
        QFETCH(QString, value);
        QFETCH(bool, ok);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString h;
        int p = -1;
        QCOMPARE(TLSW3Client::splitHostPort(value, h, p), ok);
        QCOMPARE(h, host);
        // The port is compared only when parsing succeeded.
        if (ok)
            QCOMPARE(p, port);
    }
};

BQ_TEST_MAIN_CORE(TestTLSW3Client)
#include "tst_tlsw3client.moc"
