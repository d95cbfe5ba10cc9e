/*
 * Tests the web client against a fake HTTPS server that runs once for the whole class.
 * initTestCase registers that server's routes and also creates a second, unrelated certificate
 * authority. init clears the recorded requests before each test. Most tests build a client, trust
 * the server's CA file, make one call, and then check both the client's result and error text and
 * what the server recorded. Data-driven tests pair a _data function that adds rows with a body
 * that fetches them. Some tests start short-lived servers of their own to check redirects,
 * host-name checks and plain HTTP.
 */
#include "bqtest.h"
#include "fakehttpsserver.h"
#include "fakeservices.h"
#include "qwebclient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace bqfakes;

// Shared fixtures live as members, so routes and certificates are set up once. Requests recorded
// by the server are cleared between tests by init.
class TestQWebClient : public QObject
{
    Q_OBJECT

    FakeHttpsServer m_server;
    // Holds the files that tests upload and download, and the second authority's certificate
    // files. It is removed when the test object is destroyed.
    QTemporaryDir m_dir;
    // An authority that did not sign the server's certificate. Trusting it instead of the server's
    // own CA makes the TLS handshake fail.
    TestCertificates m_otherAuthority;

    // Builds an absolute address on the shared server from a path, which may carry a query string
    // such as "/echo?fixed=1".
    QString url(const char *path) const { return m_server.url(QString::fromLatin1(path)); }
    // Returns the newest request the shared server recorded, or an empty FakeRequest when there is
    // none. Comparisons then fail cleanly instead of reading last() of an empty list.
    FakeRequest lastRequest() const
    {
        const QList<FakeRequest> all = m_server.requests();
        return all.isEmpty() ? FakeRequest() : all.last();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The version page answers with this exact text, which several tests compare against the
        // reply.
        serveVersionPage(m_server, "200 20260601");
        serveSupportUpload(m_server);
        serveVantrelVerify(m_server);
        // A "*" method route answers any verb with the same non-ASCII text, so tests can check
        // that accented reply text survives decoding.
        m_server.route("*", "/echo", [](const FakeRequest &) { return FakeResponse::text("échoed"); });
        // A reply small enough to be written only at the commit, which the full-disk test relies
        // on.
        m_server.route("GET", "/small", [](const FakeRequest &) { return FakeResponse::text(QByteArray(300, 's')); });
        // 70000 bytes, which is above the 1000-byte cap used later and exactly equal to the cap
        // that is meant to fit.
        m_server.route("GET", "/file", [](const FakeRequest &) { return FakeResponse::text(QByteArray(70000, 'x')); });
        // Never answers, so only the client's own time-out can end the call.
        m_server.route("*", "/silent", [](const FakeRequest &) { return FakeResponse::silent(); });
        m_server.route("*", "/drop", [](const FakeRequest &) { return FakeResponse::drop(); });
        // The bytes are not a status line, so the client cannot parse a reply.
        m_server.route("*", "/garbage",
                       [](const FakeRequest &) { return FakeResponse::raw("this is not HTTP at all\r\n\r\n"); });
        // Announces 100 body bytes but sends only the 5 of "short" and then closes. The status is
        // read, but the body is incomplete.
        m_server.route("*", "/truncated", [](const FakeRequest &) {
            return FakeResponse::raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort");
        });
        // A 302 whose Location uses plain http. The failure test expects the client not to follow
        // it.
        m_server.route("*", "/redirect-plain", [](const FakeRequest &) {
            FakeResponse r = FakeResponse::text("moved", 302);
            r.headers.append(qMakePair(QByteArray("Location"), QByteArray("http://example.invalid/x")));
            return r;
        });
        // Routes must be registered before start, because tests rely on them from the first
        // request.
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        QVERIFY(m_server.port() != 0);

        // The second authority gets its own subfolder so its files cannot overwrite anything else
        // in the temporary directory.
        const QString other = m_dir.filePath(QStringLiteral("other"));
        QVERIFY(QDir().mkpath(other));
        m_otherAuthority = TestCertificates::generate(other);
        QVERIFY2(m_otherAuthority.isValid(), qPrintable(m_otherAuthority.errorString));
    }

    // Without this, requestCount and lastRequest would also see traffic from earlier tests.
    void init() { m_server.clearRequests(); }

    // Query items given to post go into a form-encoded body, in the order they were added, and not
    // into the URL.
    void postSendsItemsAsFormBody()
    {
        QWebClient client(url(VersionPagePath), false);
        client.setCaFile(m_server.caFile());
        client.addQueryItem(QStringLiteral("kw1"), QStringLiteral("QT1E-2024"));
        client.addQueryItem(QStringLiteral("kw2"), QStringLiteral("latest"));
        QString reply;
        // A null second argument means no credentials, so no authorization header is sent.
        QVERIFY2(client.post(reply, nullptr), qPrintable(client.errorText()));
        QCOMPARE(reply, QStringLiteral("200 20260601"));
        QCOMPARE(client.responseCode(), 200);
        QVERIFY(client.errorText().isEmpty());

        const FakeRequest sent = lastRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QVERIFY(sent.query.isEmpty());
        const QList<QPair<QString, QString>> expected{{"kw1", "QT1E-2024"}, {"kw2", "latest"}};
        QCOMPARE(sent.formItems(), expected);
    }

    // Each value must come back unchanged from both a form body and a URL query, whatever
    // characters it holds.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plus and ampersand") << QStringLiteral("a+b &c=d");
        QTest::newRow("line feed and accents") << QStringLiteral("Brackenquill 2024\nRéal Côté");
        // An empty value must still be sent as a key with an empty value, so the decoded value
        // compares equal.
        QTest::newRow("empty") << QString();
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, value);
        // Through the body of a post and through the query of a get.
        QWebClient poster(url("/echo"));
        poster.setCaFile(m_server.caFile());
        poster.addQueryItem(QStringLiteral("msg"), value);
        // The one-argument-free post returns the reply text directly instead of filling a
        // reference.
        QCOMPARE(poster.post(), QStringLiteral("échoed"));
        QCOMPARE(lastRequest().bodyValue(QStringLiteral("msg")), value);

        // The address already carries a query. The expected list shows that get appends the added
        // items after the existing ones rather than replacing them.
        QWebClient getter(url("/echo?fixed=1"));
        getter.setCaFile(m_server.caFile());
        getter.addQueryItem(QStringLiteral("msg"), value);
        QString reply;
        QVERIFY2(getter.get(reply), qPrintable(getter.errorText()));
        const FakeRequest sent = lastRequest();
        QCOMPARE(sent.method, QByteArray("GET"));
        const QList<QPair<QString, QString>> expected{{"fixed", "1"}, {"msg", value}};
        QCOMPARE(sent.queryItems(), expected);
    }

    // The part data must be taken by length and not by content. The file mixes NUL bytes, a CR LF,
    // a line that looks like a boundary and 5000 high bytes, so any cut at a NUL or a line would
    // show up.
    void multipartUploadSendsFileThenItems()
    {
        const QString path = m_dir.filePath(QStringLiteral("client return.r24"));
        QByteArray content("\x00\x01\x02 binary \r\n--not-a-boundary\r\n", 37);
        content += QByteArray(5000, '\xfe');
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // The third argument is the file name sent in the part, which differs from the on-disk
        // name. The fourth is the form field name.
        QWebClient client(url(SupportUploadPath), path, QStringLiteral("05251630-client return.r24"),
                          QStringLiteral("file"));
        client.setCaFile(m_server.caFile());
        client.addQueryItem(QStringLiteral("email"), QStringLiteral("help@example.com"));
        client.addQueryItem(QStringLiteral("msg"), QStringLiteral("Brackenquill 2024\nPlease look"));
        client.addQueryItem(QStringLiteral("path"), path);
        QString reply;
        QVERIFY2(client.post(reply), qPrintable(client.errorText()));
        QCOMPARE(reply, QStringLiteral("OK"));

        const QList<MultipartPart> parts = lastRequest().parts();
        // One file part plus the three items make four parts, with the file first and the items in
        // the order they were added.
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0).name, QByteArray("file"));
        QCOMPARE(parts.at(0).fileName, QByteArray("05251630-client return.r24"));
        QCOMPARE(parts.at(0).data, content);
        QCOMPARE(parts.at(1).name, QByteArray("email"));
        QCOMPARE(parts.at(1).data, QByteArray("help@example.com"));
        QCOMPARE(parts.at(2).data, QByteArray("Brackenquill 2024\nPlease look"));
        QCOMPARE(parts.at(3).name, QByteArray("path"));
        // The path contains a space and is compared after UTF-8 decoding, so it must not be
        // form-escaped inside a multipart body.
        QCOMPARE(QString::fromUtf8(parts.at(3).data), path);
    }

    // The file is read before any connection is made. A missing file fails the call, the error
    // names the file, and the server records nothing.
    void missingUploadFileSendsNothing()
    {
        QWebClient client(url(SupportUploadPath), m_dir.filePath(QStringLiteral("absent.r24")),
                          QStringLiteral("x.r24"), QStringLiteral("file"));
        client.setCaFile(m_server.caFile());
        QString reply;
        QVERIFY(!client.post(reply));
        QVERIFY(client.errorText().contains(QStringLiteral("absent.r24")));
        QCOMPARE(m_server.requestCount(), 0);
    }

    // The fake verify service answers with a points value. These rows expect 25 for the right
    // password and -2 for a wrong one.
    void pointsCheckAgainstVerify_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("json");
        QTest::addColumn<int>("points");
        QTest::newRow("form body") << QStringLiteral("s3cret") << false << 25;
        QTest::newRow("json body") << QStringLiteral("s3cret") << true << 25;
        QTest::newRow("wrong password") << QStringLiteral("guess") << false << -2;
    }
    void pointsCheckAgainstVerify()
    {
        QFETCH(QString, password);
        QFETCH(bool, json);
        QFETCH(int, points);
        QWebClient client(url(VantrelVerifyPath), false);
        client.setCaFile(m_server.caFile());
        QString reply;
        // postJson sends the given bytes as the body, and the request must be labelled
        // application/json.
        if (json) {
            const QJsonObject body{{"email", "preparer@example.com"}, {"password", password}};
            QVERIFY2(client.postJson(QJsonDocument(body).toJson(), reply), qPrintable(client.errorText()));
            QCOMPARE(lastRequest().header("content-type"), QByteArray("application/json"));
        } else {
            client.addQueryItem(QStringLiteral("email"), QStringLiteral("preparer@example.com"));
            client.addQueryItem(QStringLiteral("password"), password);
            QVERIFY2(client.post(reply, nullptr), qPrintable(client.errorText()));
        }
        // In both body kinds the password must stay out of the URL query, where it could end up in
        // logs.
        QVERIFY(!lastRequest().query.contains("password"));
        const QJsonObject answer = QJsonDocument::fromJson(reply.toUtf8()).object();
        QCOMPARE(answer.value(QStringLiteral("points")).toInt(), points);
    }

    // The client joins scheme and credentials with one space and does not encode the credentials
    // itself, so the token is expected back exactly as given.
    void authorizationHeader_data()
    {
        QTest::addColumn<QByteArray>("scheme");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("basic") << QByteArray("Basic") << QByteArray("Basic dXNlcjpwYXNz");
        QTest::newRow("bearer") << QByteArray("Bearer") << QByteArray("Bearer dXNlcjpwYXNz");
    }
    void authorizationHeader()
    {
        QFETCH(QByteArray, scheme);
        QFETCH(QByteArray, expected);
        QWebClient client(url("/echo"));
        client.setCaFile(m_server.caFile());
        QString reply;
        QVERIFY(client.post(reply, "dXNlcjpwYXNz", scheme.constData()));
        QCOMPARE(lastRequest().header("authorization"), expected);
        // Credentials belong to one call only. The next post without them sends no authorization
        // header at all.
        QVERIFY(client.post(reply));
        QVERIFY(lastRequest().header("authorization").isEmpty());
    }

    // When no content type is given, the default is "text/xml; charset=UTF-8". When no action is
    // given, the SOAPAction header is an empty quoted string. A given action is wrapped in double
    // quotes.
    void soapPost_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QByteArray>("sentType");
        QTest::addColumn<QByteArray>("sentAction");
        QTest::newRow("defaults") << QByteArray() << QByteArray() << QByteArray("text/xml; charset=UTF-8")
                                  << QByteArray("\"\"");
        QTest::newRow("action") << QByteArray("text/xml; charset=UTF-8") << QByteArray("urn:FileReturn")
                                << QByteArray("text/xml; charset=UTF-8") << QByteArray("\"urn:FileReturn\"");
    }
    void soapPost()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, action);
        QFETCH(QByteArray, sentType);
        QFETCH(QByteArray, sentAction);
        const QString envelope = QStringLiteral("<?xml version=\"1.0\"?><soapenv:Envelope>Côté</soapenv:Envelope>");
        QWebClient client(url("/echo"), false);
        client.setCaFile(m_server.caFile());
        QString reply;
        // Empty data cells are turned into null pointers, which is how "not given" is expressed to
        // postSoapXML.
        QVERIFY(client.postSoapXML(envelope, contentType.isEmpty() ? nullptr : contentType.constData(), reply,
                                   action.isEmpty() ? nullptr : action.constData(), nullptr));
        QCOMPARE(reply, QStringLiteral("échoed"));
        const FakeRequest sent = lastRequest();
        QCOMPARE(sent.header("content-type"), sentType);
        QCOMPARE(sent.header("soapaction"), sentAction);
        // The envelope, including its accented text, must arrive as its exact UTF-8 bytes.
        QCOMPARE(sent.body, envelope.toUtf8());
    }

    // The target file is replaced only once a complete reply has arrived. A truncated second
    // download fails and leaves the 70000-byte first one in place.
    void downloadReplacesFileOnlyWhenComplete()
    {
        const QString target = m_dir.filePath(QStringLiteral("letter.pdf"));
        QWebClient good(url("/file"));
        good.setCaFile(m_server.caFile());
        QVERIFY2(good.download(target), qPrintable(good.errorText()));
        QCOMPARE(QFileInfo(target).size(), qint64(70000));

        QWebClient cut(url("/truncated"));
        cut.setCaFile(m_server.caFile());
        QVERIFY(!cut.download(target));
        QCOMPARE(QFileInfo(target).size(), qint64(70000));
    }

    // A reply larger than the cap fails the download before the existing file is touched.
    void overCapDownloadKeepsEarlierFile()
    {
        const QString target = m_dir.filePath(QStringLiteral("capped.pdf"));
        const QByteArray earlier("%PDF-1.4 the earlier letter\n\x01\x02");
        QFile file(target);
        // The earlier file ends in control bytes, so a byte-for-byte comparison shows that it was
        // left completely alone.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        file.close();

        QWebClient capped(url("/file"));
        capped.setCaFile(m_server.caFile());
        capped.setMaxDownloadBytes(1000);
        QVERIFY(!capped.download(target));
        // The error states the cap that was exceeded, here 1000 bytes against a 70000-byte reply.
        QVERIFY2(capped.errorText().contains(QStringLiteral("larger than 1000")), qPrintable(capped.errorText()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        file.close();
        // Hidden files are listed too, so a leftover temporary file named after the target would
        // make this comparison fail.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("capped.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("capped.pdf")});

        QWebClient fits(url("/file"));
        fits.setCaFile(m_server.caFile());
        // A cap equal to the reply size (70000 against 70000) succeeds, so the limit itself is
        // allowed.
        fits.setMaxDownloadBytes(70000);
        QVERIFY2(fits.download(target), qPrintable(fits.errorText()));
        QCOMPARE(QFileInfo(target).size(), qint64(70000));
    }

    // The second argument only traces: certificate and host-name checks stay on.
    void checksStayOnWhateverTheFlag_data()
    {
        QTest::addColumn<bool>("trace");
        QTest::newRow("trace off") << false;
        QTest::newRow("trace on") << true;
    }
    void checksStayOnWhateverTheFlag()
    {
        QFETCH(bool, trace);
        // One folder per data row, so the two rows generate their certificates in separate places.
        const QString folder = m_dir.filePath(QStringLiteral("elsewhere-%1").arg(trace));
        QVERIFY(QDir().mkpath(folder));
        // The certificate is issued for another host name by an authority the client does trust.
        // Only the host-name check can reject it.
        const TestCertificates elsewhere = TestCertificates::generate(folder, QStringLiteral("filing.elsewhere.invalid"), QString());
        QVERIFY2(elsewhere.isValid(), qPrintable(elsewhere.errorString));
        FakeHttpsServer server;
        server.setCertificates(elsewhere);
        server.route("*", "/echo", [](const FakeRequest &) { return FakeResponse::text("reached"); });
        QVERIFY2(server.start(), qPrintable(server.errorString()));

        QWebClient misnamed(server.url(QStringLiteral("/echo")), trace);
        misnamed.setCaFile(elsewhere.caFile);
        // A short time-out keeps the test quick if the failure ever became a wait instead.
        misnamed.setTimeout(3000);
        QString reply;
        QVERIFY(!misnamed.post(reply));
        QVERIFY2(misnamed.errorText().contains(QStringLiteral("host name"), Qt::CaseInsensitive), qPrintable(misnamed.errorText()));

        // The shared server's own certificate is checked against an authority that did not sign
        // it, so the chain check must fail.
        QWebClient untrusted(url("/echo"), trace);
        untrusted.setCaFile(m_otherAuthority.caFile);
        untrusted.setTimeout(3000);
        QVERIFY(!untrusted.post(reply));
        // Neither server recorded a request, because the handshake fails before any HTTP request
        // is sent.
        QCOMPARE(server.requestCount() + m_server.requestCount(), 0);
    }

    // A full disk (a file-size limit): the download fails and the earlier file stays
    // whole, for a small reply (written only at the commit) and a large one.
    void downloadOnFullDisk_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::newRow("small") << QByteArray("/small");
        QTest::newRow("large") << QByteArray("/file");
    }
    void downloadOnFullDisk()
    {
        QFETCH(QByteArray, path);
        const QString target = m_dir.filePath(QStringLiteral("full.pdf"));
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("earlier letter");
        }
        QWebClient client(url(path.constData()));
        client.setCaFile(m_server.caFile());
        bool downloaded = true;
        {
            // With SIGXFSZ ignored, a write past the file-size limit fails with EFBIG instead of
            // killing the test process.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            // The soft limit is 10 bytes and the hard limit is kept, so the saved limits can be
            // restored afterwards.
            const rlimit full{10, saved.rlim_max};
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
            downloaded = client.download(target);
            // The limit is restored right after the one download, so the test's own file checks
            // and later writes are not limited.
            setrlimit(RLIMIT_FSIZE, &saved);
        }
        QVERIFY(!downloaded);
        // The error ends with the system's text for EFBIG, so the write failure is reported rather
        // than hidden.
        QVERIFY2(client.errorText().endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(client.errorText()));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("earlier letter"));
        // The trailing comment refers to hidden files as well, since a temporary may be hidden.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*full.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("full.pdf")});   // no temporary left
        // with room again: the file is replaced, owner-only
        QVERIFY2(client.download(target), qPrintable(client.errorText()));
        // The replaced file has no read permission for group or others.
        QCOMPARE(QFile::permissions(target) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    void processWideAuthority()
    {
        // The process-wide default applies to clients that set no CA file of their own.
        QWebClient::setDefaultCaFile(m_server.caFile());
        QWebClient client(url(VersionPagePath));
        client.addQueryItem(QStringLiteral("kw1"), QStringLiteral("a"));
        client.addQueryItem(QStringLiteral("kw2"), QStringLiteral("b"));
        const QString reply = client.post();
        // The default is cleared before the comparison. A failing QCOMPARE returns at once and
        // would otherwise leave the default set for later tests.
        QWebClient::setDefaultCaFile(QString());
        QCOMPARE(reply, QStringLiteral("200 20260601"));
    }

    // Plain http is accepted for a loopback server and refused for any other host.
    void plainHttpOnlyToLoopback()
    {
        FakeHttpsServer plain(FakeHttpsServer::Scheme::Http);
        plain.route("POST", "/p", [](const FakeRequest &) { return FakeResponse::text("plain"); });
        QVERIFY2(plain.start(), qPrintable(plain.errorString()));
        QWebClient local(plain.url(QStringLiteral("/p")));
        QCOMPARE(local.post(), QStringLiteral("plain"));

        QWebClient remote(QStringLiteral("http://example.invalid/api/user/verify"));
        remote.addQueryItem(QStringLiteral("password"), QStringLiteral("s3cret"));
        QString reply;
        QVERIFY(!remote.post(reply));
        // The error text, and not just the failure, shows that the scheme was the reason. A
        // .invalid host could never be reached anyway.
        QVERIFY(remote.errorText().contains(QStringLiteral("HTTPS")));
    }

    // The client is created, used and destroyed entirely on the worker thread. The captured
    // results are read only after wait returns.
    void usableOnWorkerThread()
    {
        QString reply;
        bool ok = false;
        const QString address = url(VersionPagePath);
        const QString ca = m_server.caFile();
        std::unique_ptr<QThread> worker(QThread::create([&] {
            QWebClient client(address);
            client.setCaFile(ca);
            client.addQueryItem(QStringLiteral("kw1"), QStringLiteral("a"));
            client.addQueryItem(QStringLiteral("kw2"), QStringLiteral("b"));
            ok = client.post(reply);
        }));
        worker->start();
        // A bound on the wait makes a hang fail the test instead of blocking it.
        QVERIFY(worker->wait(20000));
        QVERIFY(ok);
        QCOMPARE(reply, QStringLiteral("200 20260601"));
    }

    // Sent once: a server that reads the post and closes without a reply gets
    // it once (not again on a new connection), and the client says it may have it.
    void sendOnceNeverPostsAgain_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("closed after the post") << false;
        QTest::newRow("nothing listens") << true;
    }
    // With send-once, a post the server may have received is not retried on a new connection.
    // requestSent tells whether it may have arrived.
    void sendOnceNeverPostsAgain()
    {
        QFETCH(bool, refused);
        // closedPort gives a port with nothing listening, so the connection is refused before
        // anything is sent.
        const QString address = refused ? QStringLiteral("https://127.0.0.1:%1/drop").arg(FakeHttpsServer::closedPort())
                                        : url("/drop");
        QWebClient client(address);
        client.setCaFile(m_server.caFile());
        client.setSendOnce(true);
        QString reply;
        QVERIFY(!client.postSoapXML(QByteArray("<filing/>"), nullptr, reply));
        QCOMPARE(client.requestSent(), !refused);
        // Exactly one request in the dropped case shows that there was no second attempt. None is
        // recorded when nothing listens.
        QCOMPARE(m_server.requestCount(), refused ? 0 : 1);
        if (!refused)
            QCOMPARE(client.errorText(), QStringLiteral("The server closed the connection before a complete reply"));
        QVERIFY(!client.stopped());
    }

    // A redirect is refused unless asked for, by every kind of call: the other
    // server (another port, or plain http) receives nothing, not the
    // credentials' header nor the body.
    void redirectRefusedByDefault_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("plainHttp");
        for (const char *call : {"post", "upload", "soap", "json", "get", "download"}) {
            QTest::addRow("%s, 302 to another port", call) << call << 302 << false;
            QTest::addRow("%s, 307 to another port", call) << call << 307 << false;
            QTest::addRow("%s, 307 to http", call) << call << 307 << true;
        }
    }
    void redirectRefusedByDefault()
    {
        QFETCH(QString, call);
        QFETCH(int, status);
        QFETCH(bool, plainHttp);
        FakeHttpsServer elsewhere(plainHttp ? FakeHttpsServer::Scheme::Http : FakeHttpsServer::Scheme::Https);
        // The redirect target answers everything, so any request that reached it would be counted.
        elsewhere.route("*", "/*", [](const FakeRequest &) { return FakeResponse::text("taken"); });
        QVERIFY(elsewhere.start());
        FakeHttpsServer hostile;
        // Every path on this server answers with the given status and points at the other server.
        // The expected error shows the target keeps the request path.
        redirectRequests(hostile, "/*", status, elsewhere.baseUrl());
        QVERIFY(hostile.start());

        const QString file = m_dir.filePath(QStringLiteral("upload.r24"));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("sin 046454286");
        }
        const QString address = hostile.url(QStringLiteral("/api/x"));
        // Only the upload row needs the file constructor. Every other row uses the plain one.
        std::unique_ptr<QWebClient> client(call == QLatin1String("upload")
                                               ? new QWebClient(address, file, QStringLiteral("r.r24"),
                                                                QStringLiteral("file"))
                                               : new QWebClient(address));
        client->setCaFile(hostile.caFile());
        // A password item is added for every call, so a followed redirect would carry it to the
        // other server.
        client->addQueryItem(QStringLiteral("password"), QStringLiteral("s3cret"));
        QString reply = QStringLiteral("unchanged");
        bool ok = true;
        if (call == QLatin1String("post") || call == QLatin1String("upload"))
            ok = client->post(reply, "dXNlcjpzM2NyZXQ=", "Basic");
        else if (call == QLatin1String("soap"))
            ok = client->postSoapXML(QByteArray("<filing/>"), nullptr, reply, nullptr, "Bearer tok");
        else if (call == QLatin1String("json"))
            ok = client->postJson(QByteArray("{\"password\":\"s3cret\"}"), reply);
        else if (call == QLatin1String("get"))
            ok = client->get(reply);
        else
            ok = client->download(m_dir.filePath(QStringLiteral("downloaded")));
        QVERIFY(!ok);
        // On failure the reply argument is left exactly as it was.
        QCOMPARE(reply, QStringLiteral("unchanged"));
        // The first server gets exactly one request and the redirect target none.
        QCOMPARE(hostile.requestCount(), 1);
        QCOMPARE(elsewhere.requestCount(), 0);
        // The redirect status is still reported even though the call failed.
        QCOMPARE(client->responseCode(), status);
        QVERIFY2(client->errorText().contains(QStringLiteral("the server redirected the request to %1/api/x")
                                                  .arg(elsewhere.baseUrl())),
                 qPrintable(client->errorText()));
        // A refused download never creates the target file.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("downloaded"))));
    }

    // A header value with a line break would end the header early and begin
    // another of the sender's choosing: it is refused and nothing is sent.
    void headerWithALineBreakRefused_data()
    {
        QTest::addColumn<QByteArray>("credentials");
        QTest::addColumn<QByteArray>("scheme");
        QTest::addColumn<QByteArray>("soapAction");
        QTest::newRow("token, CR LF") << QByteArray("tok\r\nX-Injected: yes") << QByteArray("Bearer") << QByteArray();
        QTest::newRow("token, LF") << QByteArray("tok\nX-Injected: yes") << QByteArray("Bearer") << QByteArray();
        QTest::newRow("token, CR") << QByteArray("tok\rX-Injected: yes") << QByteArray("Bearer") << QByteArray();
        QTest::newRow("scheme") << QByteArray("tok") << QByteArray("Bearer\r\nX-Injected: yes") << QByteArray();
        QTest::newRow("SOAP action") << QByteArray() << QByteArray() << QByteArray("urn:a\r\nX-Injected: yes");
        QTest::newRow("SOAP authorization") << QByteArray("Bearer tok\r\nX-Injected: yes") << QByteArray()
                                            << QByteArray("urn:a");
    }
    // A header value containing a line break is refused before connecting. This covers CR LF, LF
    // alone and CR alone, in the credentials, the scheme, the SOAP action and a SOAP authorization
    // value.
    void headerWithALineBreakRefused()
    {
        QFETCH(QByteArray, credentials);
        QFETCH(QByteArray, scheme);
        QFETCH(QByteArray, soapAction);
        QWebClient client(url("/echo"));
        client.setCaFile(m_server.caFile());
        QString reply = QStringLiteral("unchanged");
        // An empty SOAP action in a data row selects a plain post. Otherwise postSoapXML gets the
        // action, and the credentials too if the row gives any.
        if (soapAction.isEmpty())
            QVERIFY(!client.post(reply, credentials.constData(), scheme.constData()));
        else
            QVERIFY(!client.postSoapXML(QByteArray("<a/>"), nullptr, reply, soapAction.constData(),
                                        credentials.isEmpty() ? nullptr : credentials.constData()));
        QCOMPARE(reply, QStringLiteral("unchanged"));
        // Zero recorded requests shows that the check happens before anything is sent.
        QCOMPARE(m_server.requestCount(), 0);
        QVERIFY2(client.errorText().contains(QLatin1String("a line break")), qPrintable(client.errorText()));
    }

    // Redirects not followed: the call fails naming the target, which gets nothing.
    void redirectRefusedWhenNotFollowed()
    {
        const QString target = url("/echo");
        m_server.route("POST", "/moved-307", [target](const FakeRequest &) {
            FakeResponse r = FakeResponse::text("moved", 307);
            r.headers.append(qMakePair(QByteArray("Location"), target.toUtf8()));
            return r;
        });
        QWebClient client(url("/moved-307"));
        client.setCaFile(m_server.caFile());
        QString reply;
        QVERIFY(!client.postSoapXML(QByteArray("<filing/>"), nullptr, reply));
        QCOMPARE(client.responseCode(), 307);
        QCOMPARE(client.redirectTarget(), target);
        // The error joins the status line, the target and the refusal with semicolons in this
        // exact form.
        QCOMPARE(client.errorText(), QStringLiteral("HTTP 307 Temporary Redirect; the server redirected the request "
                                                    "to %1; the redirect was not followed").arg(target));
        // Only the redirecting request was recorded. The target on the same server was never
        // asked.
        QCOMPARE(m_server.requestCount(), 1);
    }

    // Each row gives the address, which CA file to trust, the expected status and time-out flag,
    // and a piece of text the error must contain.
    void failuresEndQuicklyWithError_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("authority");   // 0 none, 1 the server's, 2 another one, 3 an unreadable file
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("errorHas");
        const QString base = m_server.baseUrl();
        QTest::newRow("untrusted certificate") << base + "/echo" << 0 << 0 << false << QString("certificate");
        QTest::newRow("another authority") << base + "/echo" << 2 << 0 << false << QString("certificate");
        QTest::newRow("unreadable authority") << base + "/echo" << 3 << 0 << false << QString("authority");
        QTest::newRow("refused connection")
            << QStringLiteral("https://127.0.0.1:%1/x").arg(FakeHttpsServer::closedPort()) << 1 << 0 << false
            << QString("refused");
        // only silence waits, and then for the client's own time-out (set below)
        QTest::newRow("never answers") << base + "/silent" << 1 << 0 << true << QString("timed out after 600 ms");
        const QString cut = QStringLiteral("before a complete reply");
        QTest::newRow("not http") << base + "/garbage" << 1 << 0 << false << cut;
        // The status line was read before the body ran short, so 200 is reported even though the
        // call fails. The garbage and dropped rows never get a status and report 0.
        QTest::newRow("truncated body") << base + "/truncated" << 1 << 200 << false << cut;
        QTest::newRow("closed without reply") << base + "/drop" << 1 << 0 << false << cut;
        // An error status from the server also fails the call and is named in the error.
        QTest::newRow("not found") << base + "/nowhere" << 1 << 404 << false << QString("404");
        QTest::newRow("redirect to plain http") << base + "/redirect-plain" << 1 << 302 << false
                                                << QString("the redirect was not followed");
    }
    void failuresEndQuicklyWithError()
    {
        QFETCH(QString, address);
        QFETCH(int, authority);
        QFETCH(int, status);
        QFETCH(bool, timedOut);
        QFETCH(QString, errorHas);
        QWebClient client(address);
        client.setTimeout(600);
        // Index 0 trusts nothing extra, 1 the server's authority, 2 the other authority and 3 a
        // file that does not exist.
        const QString authorities[] = {QString(), m_server.caFile(), m_otherAuthority.caFile,
                                       m_dir.filePath(QStringLiteral("no-such-ca.pem"))};
        client.setCaFile(authorities[authority]);
        QString reply = QStringLiteral("unchanged");
        QVERIFY(!client.post(reply));
        QCOMPARE(reply, QStringLiteral("unchanged"));
        QVERIFY(!client.errorText().isEmpty());
        QVERIFY2(client.errorText().contains(errorHas, Qt::CaseInsensitive), qPrintable(client.errorText()));
        // The time-out flag is set only for the silent server, not for the other failures.
        QCOMPARE(client.timedOut(), timedOut);
        QCOMPARE(client.responseCode(), status);
        // A failed call through the reply-returning post gives an empty string.
        QCOMPARE(client.post(), QString());
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output included after this
// macro supplies its meta-object code.
BQ_TEST_MAIN_CORE(TestQWebClient)
#include "tst_qwebclient.moc"
