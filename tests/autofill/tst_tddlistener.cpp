// The local listener: raw requests get the answers of a strict reading (known
// paths only, a token only while a sign-in waits, one data worker at most),
// bound to 127.0.0.1 only, and the request parser on its own.
#include "bqtest.h"
#include "dlgtddprogresswait.h"
#include "tddhttpserver.h"
#include "tddlistenerrequest.h"
#include "tddtestenv.h"
#include "qwebclient.h"

#include <QProcess>

// Registers the enum with Qt's meta-type system, so parser_data can keep TddListenerRequest::Kind
// in a column and QTEST can compare it.
Q_DECLARE_METATYPE(TddListenerRequest::Kind)

class TstTddListener : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Handed to setSettingsSource in initTestCase once pointAt has aimed it at the HTTPS server, a
    // folder in m_dir and the listener port. cleanupTestCase clears the source again before this
    // member is destroyed.
    tddtest::Settings m_settings;
    bqfakes::FakeHttpsServer m_server;
    // Built on m_server in initTestCase, before the server starts.
    // secondTokenIsKeptAndStartsNothing changes its expected token and answer options, then puts
    // the options back at its end.
    std::unique_ptr<bqfakes::TddServicesFake> m_fake;
    std::unique_ptr<DlgTDDProgressWait> m_dialog;
    // Made by createTddHttpServer with the dialog passed in. Every test reaches the client, the
    // sign-in flag, the stored token and the worker count through it.
    TddHttpServer *m_listener = nullptr;
    // Picked by tddtest::freePort in initTestCase. The listener must report this same port, and
    // every raw exchange connects to it.
    quint16 m_port = 0;
    // The dialog keeps the address of this list. Members are destroyed in reverse order, so this
    // one goes before m_dialog; cleanupTestCase resets the dialog first so that it never outlives
    // the list.
    std::vector<std::string> m_sins{"046454286"};

    void waitForWorkers()
    {
        // The worker threads are children of the dialog, and each must finish within 10 s. After
        // that the client must be idle, so a worker left from the previous row can neither raise
        // dataWorkersStarted nor change the stored token during the next row.
        for (QThread *t : m_dialog->findChildren<QThread *>())
            QTRY_VERIFY_WITH_TIMEOUT(t->isFinished(), 10000);
        QTRY_VERIFY(!m_listener->client().isBusy());
    }

private slots:
    void initTestCase()
    {
        m_fake = std::make_unique<bqfakes::TddServicesFake>(m_server);
        QVERIFY(m_server.start());
        // Set before the listener and its client exist, so their calls to the HTTPS server use
        // this CA file by default.
        QWebClient::setDefaultCaFile(m_server.caFile());
        m_port = tddtest::freePort();
        tddtest::pointAt(m_settings, QStringLiteral("127.0.0.1:%1").arg(m_server.port()), m_dir.path(), m_port);
        setSettingsSource(&m_settings);
        TddWebService::setWaitPercent(5);
        TddWebService::setTokenGraceMs(200);
        // The dialog must exist before the listener, which createTddHttpServer builds with it.
        m_dialog = std::make_unique<DlgTDDProgressWait>(1, &m_sins);
        m_listener = createTddHttpServer(m_dialog.get());
        // A request must be set on the client before a token can start a data worker.
        // secondTokenIsKeptAndStartsNothing sets the same one again after its cancel.
        m_listener->client().setRequest(CString("2024"), 1);
        // Any code but Ok stops the test case here, before any row runs.
        QVERIFY(m_listener->start(m_port).is(TddCode::Ok));
    }

    void cleanupTestCase()
    {
        // Stopping first keeps new requests from starting workers while waitForWorkers waits. The
        // dialog is reset only after its threads have finished, so no thread is destroyed while it
        // still runs.
        m_listener->stop();
        waitForWorkers();
        m_dialog.reset();
        setSettingsSource(nullptr);
    }

    void boundToLoopbackOnly()
    {
        QCOMPARE(m_listener->port(), m_port);
        QProcess ss;
        // ss -ltnH lists the listening TCP sockets without a header line. The fourth field of each
        // line is the local address and port.
        ss.start(QStringLiteral("ss"), {QStringLiteral("-ltnH")});
        // On a host without ss, the test is skipped instead of failing.
        if (!ss.waitForFinished(5000) || ss.exitCode() != 0)
            QSKIP("ss is not available");
        // The colon keeps other ports out: for port 8080 the suffix is ":8080", which a socket on
        // port 18080 does not end with.
        const QByteArray suffix = ":" + QByteArray::number(m_port);
        int found = 0;
        for (const QByteArray &line : ss.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields.at(3).endsWith(suffix)) {
                QCOMPARE(fields.at(3), "127.0.0.1" + suffix);
                ++found;
            }
        }
        QCOMPARE(found, 1);
    }

    void rawRequests_data()
    {
        // Each element is written to the socket as its own piece, so a request line cut in two
        // must be put back together.
        QTest::addColumn<QList<QByteArray>>("chunks");
        // The sign-in flag set on the client before the exchange.
        QTest::addColumn<bool>("pending");
        QTest::addColumn<QByteArray>("statusLine");   // empty: closed without an answer
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("bodyPart");
        // How many data workers the request must start.
        QTest::addColumn<int>("workers");
        QTest::addColumn<QByteArray>("storedToken");  // empty: not checked
        // Ends the request line and the headers as a well-formed HTTP/1.1 request.
        const QByteArray end = " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        const QByteArray page = "Now back to Brackenquill";
        const QByteArray hello = "Hello from Brackenquill 2024";
        // The request is split in the middle of the path and still read as one: it is answered,
        // one worker starts and the token is stored.
        QTest::newRow("split request line") << QList<QByteArray>{"GET /tax", "data?t=abcdef" + end} << true
                                            << QByteArray("HTTP/1.0 200 OK") << QByteArray("text/html") << page << 1
                                            << QByteArray("abcdef");
        // Path matching ignores case, and the token keeps its own case.
        QTest::newRow("upper-case path") << QList<QByteArray>{"GET /TAXDATA?t=UPPER1" + end} << true
                                         << QByteArray("HTTP/1.0 200 OK") << QByteArray("text/html") << page << 1
                                         << QByteArray("UPPER1");
        // The token is percent-decoded before it is stored: %2B and %3D become + and =, which
        // gives six characters.
        QTest::newRow("notice path, coded token") << QList<QByteArray>{"GET /expnoa?t=ab%2Bc%3Dd" + end} << true
                                                  << QByteArray("HTTP/1.0 200 OK") << QByteArray("text/html") << page
                                                  << 1 << QByteArray("ab+c=d");
        // 300 characters are within the token limits.
        QTest::newRow("token of 300") << QList<QByteArray>{"GET /taxdata?t=" + QByteArray(300, 'x') + end} << true
                                      << QByteArray("HTTP/1.0 200 OK") << QByteArray("text/html") << page << 1
                                      << QByteArray(300, 'x');
        // Five characters are too few, while the six in the first row pass.
        QTest::newRow("token of 5") << QList<QByteArray>{"GET /taxdata?t=abcde" + end} << true
                                    << QByteArray("HTTP/1.0 400 Bad Request") << QByteArray("text/plain") << hello
                                    << 0 << QByteArray();
        // Length is counted after decoding. ab%2Bcd is seven bytes on the wire, but ab+cd is five
        // characters, so it is refused.
        QTest::newRow("coded token of 5") << QList<QByteArray>{"GET /taxdata?t=ab%2Bcd" + end} << true
                                          << QByteArray("HTTP/1.0 400 Bad Request") << QByteArray("text/plain")
                                          << hello << 0 << QByteArray();
        // A well-formed token is refused when no sign-in waits, and it starts nothing.
        QTest::newRow("no sign-in pending") << QList<QByteArray>{"GET /taxdata?t=abcdefgh" + end} << false
                                            << QByteArray("HTTP/1.0 400 Bad Request") << QByteArray("text/plain")
                                            << hello << 0 << QByteArray();
        // Logout is answered with 200 even though no sign-in waits.
        QTest::newRow("logout") << QList<QByteArray>{"GET /logout" + end} << false << QByteArray("HTTP/1.0 200 OK")
                                << QByteArray("text/plain") << QByteArray("You have logged out of CRA secure session!")
                                << 0 << QByteArray();
        QTest::newRow("unknown path") << QList<QByteArray>{"GET /favicon.ico" + end} << true
                                      << QByteArray("HTTP/1.0 404 Not Found") << QByteArray("text/plain") << hello
                                      << 0 << QByteArray();
        // The path must be exactly the known one; containing it further down is not enough.
        QTest::newRow("path inside another") << QList<QByteArray>{"GET /x/taxdata?t=abcdefgh" + end} << true
                                             << QByteArray("HTTP/1.0 404 Not Found") << QByteArray("text/plain")
                                             << hello << 0 << QByteArray();
        QTest::newRow("junk") << QList<QByteArray>{"\x01\x02 junk\r\n\r\n"} << true
                              << QByteArray("HTTP/1.0 400 Bad Request") << QByteArray("text/plain") << hello << 0
                              << QByteArray();
        // HTTP/1.1 here and HTTP/1.0 in parser_data are both taken, but HTTP/2.0 is refused.
        QTest::newRow("other version") << QList<QByteArray>{"GET /taxdata?t=abcdefgh HTTP/2.0\r\n\r\n"} << true
                                       << QByteArray("HTTP/1.0 400 Bad Request") << QByteArray("text/plain") << hello
                                       << 0 << QByteArray();
        // Only GET is taken, even for a known path with a good token.
        QTest::newRow("post") << QList<QByteArray>{"POST /taxdata?t=abcdefgh" + end} << true
                              << QByteArray("HTTP/1.0 400 Bad Request") << QByteArray("text/plain") << hello << 0
                              << QByteArray();
        // 2049 characters, one past 2 KiB, are refused, while 300 pass.
        QTest::newRow("token over 2 KiB") << QList<QByteArray>{"GET /taxdata?t=" + QByteArray(2049, 'y') + end}
                                          << true << QByteArray("HTTP/1.0 400 Bad Request")
                                          << QByteArray("text/plain") << hello << 0 << QByteArray();
        // A request line of over 100 KB still gets a 400 answer, not silence.
        QTest::newRow("100 KB line") << QList<QByteArray>{"GET /taxdata?t=" + QByteArray(100 * 1024, 'z') + end}
                                     << true << QByteArray("HTTP/1.0 400 Bad Request") << QByteArray("text/plain")
                                     << hello << 0 << QByteArray();
        // A request for this word is closed with no bytes sent back, and it starts nothing.
        QTest::newRow("silence word") << QList<QByteArray>{"GET /marlock4862" + end} << true << QByteArray()
                                      << QByteArray() << QByteArray() << 0 << QByteArray();
    }

    void rawRequests()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(bool, pending);
        QFETCH(QByteArray, statusLine);
        QFETCH(int, workers);
        QFETCH(QByteArray, storedToken);
        // Starts from an idle listener, so the previous row cannot touch the worker count or the
        // token.
        waitForWorkers();
        m_listener->client().setSignInPending(pending);
        // Counting from here gives only the workers that this request starts.
        const int before = m_listener->dataWorkersStarted();
        const QByteArray answer = tddtest::exchange(m_port, chunks);
        if (statusLine.isEmpty()) {
            QCOMPARE(answer, QByteArray());
        } else {
            // The answer uses bare \n line ends, so the header ends at the first \n\n.
            const int headerEnd = answer.indexOf("\n\n");
            // If this check fails, the first 200 bytes of the answer are shown.
            QVERIFY2(headerEnd > 0, answer.left(200).constData());
            const QList<QByteArray> lines = answer.left(headerEnd).split('\n');
            // value() gives an empty array for a missing line, so a short header fails the compare
            // instead of reading past the list.
            QCOMPARE(lines.value(0), statusLine);
            QFETCH(QByteArray, contentType);
            QCOMPARE(lines.value(1), "Content-Type: " + contentType);
            const QByteArray body = answer.mid(headerEnd + 2);
            // Content-Length must equal the size of everything after the blank line, so the body
            // is neither cut short nor padded.
            QCOMPARE(lines.value(2), "Content-Length: " + QByteArray::number(body.size()));
            QFETCH(QByteArray, bodyPart);
            QVERIFY(body.contains(bodyPart));
            // No \r may appear anywhere, in the headers or in the body.
            QVERIFY(!answer.contains('\r'));
        }
        QCOMPARE(m_listener->dataWorkersStarted() - before, workers);
        // Rows that refuse the token have nothing to compare, so an empty value skips this check.
        if (!storedToken.isEmpty())
            QCOMPARE(m_listener->client().browserToken(), storedToken);
    }

    void secondTokenIsKeptAndStartsNothing()
    {
        waitForWorkers();
        // The worker's get-data with the first token gets no answer until the
        // cancel (the fake takes that token as the sign-in's, so it does not
        // refuse it): the next token is kept in case the first is refused.
        m_fake->expectToken("first1");
        m_fake->setOptions({bqfakes::TddServicesFake::Answer::Silent});
        // A token is only taken while a sign-in waits.
        m_listener->client().setSignInPending(true);
        const int before = m_listener->dataWorkersStarted();
        const int gets = m_fake->getDataRequests();
        const QByteArray end = " HTTP/1.1\r\n\r\n";
        // Both requests get the success page, but only the first one starts a worker.
        QVERIFY(tddtest::exchange(m_port, {"GET /taxdata?t=first1" + end}).startsWith("HTTP/1.0 200 OK"));
        QVERIFY(tddtest::exchange(m_port, {"GET /taxdata?t=second" + end}).startsWith("HTTP/1.0 200 OK"));
        // Waits up to 10 s for the worker thread's get-data to reach the server, so the counts
        // below do not race it.
        QTRY_COMPARE_WITH_TIMEOUT(m_fake->getDataRequests() - gets, 1, 10000);
        QCOMPARE(m_listener->dataWorkersStarted() - before, 1);
        // The first token stays the stored one; the second does not replace it.
        QCOMPARE(m_listener->client().browserToken(), QByteArray("first1"));
        // Cancel ends the waiting worker and the pending sign-in. The get-data count staying at
        // one shows that the kept token was not sent afterwards.
        m_listener->client().cancel();
        waitForWorkers();
        QVERIFY(!m_listener->client().isSignInPending());
        QCOMPARE(m_fake->getDataRequests() - gets, 1);
        // Later tests run after this one, so they get the request and the normal answers back.
        m_listener->client().setRequest(CString("2024"), 1);
        m_fake->setOptions({});
    }

    void parser_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<TddListenerRequest::Kind>("kind");
        QTest::addColumn<QByteArray>("token");
        // The parser decodes the token: %20 becomes a blank.
        QTest::newRow("taxdata") << QByteArray("GET /taxdata?t=a%20b HTTP/1.0\r\n\r\n") << TddListenerRequest::TaxData
                                 << QByteArray("a b");
        // A query on the logout path does not change its kind, and no token is read from it.
        QTest::newRow("logout with query") << QByteArray("GET /logout?x=1 HTTP/1.1\r\n\r\n")
                                           << TddListenerRequest::Logout << QByteArray();
        // The data path without ?t= is malformed, not a data request with an empty token.
        QTest::newRow("no token part") << QByteArray("GET /taxdata HTTP/1.1\r\n\r\n") << TddListenerRequest::Malformed
                                       << QByteArray();
        // Two blanks after the method are not merged, so the line must split exactly.
        QTest::newRow("two blanks") << QByteArray("GET  /taxdata?t=abcdef HTTP/1.1\r\n\r\n")
                                    << TddListenerRequest::Malformed << QByteArray();
        // 9000 header bytes go past 8 KiB, so even a known path is malformed.
        QTest::newRow("headers over 8 KiB") << "GET /logout HTTP/1.1\r\nX: " + QByteArray(9000, 'h') + "\r\n\r\n"
                                            << TddListenerRequest::Malformed << QByteArray();
        // When the path is unknown, the word counts anywhere in the request, a header included.
        QTest::newRow("silence in a header") << QByteArray("GET /nothing HTTP/1.1\r\nX: marlock4862\r\n\r\n")
                                             << TddListenerRequest::Silent << QByteArray();
        // A known path wins over the word.
        QTest::newRow("silence word, known path") << QByteArray("GET /logout HTTP/1.1\r\nX: marlock4862\r\n\r\n")
                                                  << TddListenerRequest::Logout << QByteArray();
        // A request with no bytes at all is malformed.
        QTest::newRow("empty") << QByteArray() << TddListenerRequest::Malformed << QByteArray();
    }

    void parser()
    {
        QFETCH(QByteArray, request);
        // Parsing alone, without the listener or a socket.
        const TddListenerRequest r = parseTddListenerRequest(request);
        QTEST(r.kind, "kind");
        QTEST(r.token, "token");
    }
};

// QApplication, because the dialog under test is a widget.
BQ_TEST_MAIN_IMPL(TstTddListener, QApplication)
#include "tst_tddlistener.moc"
