// Whole Auto-fill and Express NOA runs from the progress dialog against the
// stand-ins: staging, the browser step, the listener, get-data, the imports,
// the logs; every failure closes the dialog with its message; a cancel ends
// the run at once and waits for the workers.
#include "bqtest.h"
#include "dlgtddprogresswait.h"
#include "replylimits.h"
#include "tddelsewhere.h"
#include "tddhttpserver.h"
#include "tddtestenv.h"
#include "qwebclient.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSqlQuery>

using bqfakes::TddServicesFake;
using Answer = TddServicesFake::Answer;

// Drives whole progress-dialog runs against the HTTPS server fake and the services fake. One
// fixture serves every test function: it is built once in initTestCase, reset in init before each
// test, and torn down in cleanupTestCase. Tests compare counters on the fake as deltas because the
// fake keeps its counts across test functions.
class TstTddProgress : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Settings that the code under test reads once setSettingsSource points at them; tests insert
    // TDDDataFile here and remove it again right after the dialog is shown.
    tddtest::Settings m_settings;
    // Records every request it receives; logsHoldNoSecrets and replayedAndForgedRequestsAreRefused
    // read those records back after earlier runs.
    bqfakes::FakeHttpsServer m_server;
    // Bound to m_server in initTestCase; init resets its options to the defaults before each test,
    // but its counters and nonce list keep growing.
    std::unique_ptr<TddServicesFake> m_fake;
    std::unique_ptr<tddtest::BrowserStand> m_browser;
    // Second server that a redirect points at; reached() tells whether anything followed the
    // redirect, and clear() resets that before each redirect row.
    std::unique_ptr<bqfakes::TddElsewhere> m_elsewhere;
    // Listener port given both to the services fake and to the settings, so the sign-in return
    // comes back to it; 0 until initTestCase picks a free port.
    quint16 m_port = 0;

    // Snapshot of the dialog's state, copied out in run() because the dialog is destroyed when
    // run() returns.
    struct Outcome
    {
        QStringList history;
        int saved = 0;
        int skipped = 0;
        std::map<std::string, CString> messages;
        bool closed = false;
        // Set only for a cancel; a run that ends in a failure leaves it false.
        bool cancelled = false;   // closed before the run ended
        QString failure;          // what the main dialog is told of why
    };

    // Builds the dialog on the stack, shows it and spins the event loop until it hides or
    // timeoutMs passes; sins is a by-value copy whose address the dialog keeps, and it outlives
    // the dialog because locals are destroyed in reverse order.
    Outcome run(int mode, std::vector<std::string> sins, int timeoutMs = 20000)
    {
        Outcome o;
        DlgTDDProgressWait dialog(mode, &sins);
        dialog.show();
        // closed stays false on a timeout, but the remaining fields are still read, so a failing
        // test can print the history it got.
        o.closed = QTest::qWaitFor([&] { return !dialog.isVisible(); }, timeoutMs);
        o.history = dialog.statusHistory();
        o.saved = dialog.savedCount();
        o.skipped = dialog.skippedCount();
        o.messages = dialog.noaMessages();
        o.cancelled = dialog.cancelled();
        o.failure = dialog.failureReason();
        return o;
    }

    // Uses its own named connection, "check", apart from any connection the code under test opens;
    // the connection is added on the first call and reused after that.
    QSqlDatabase database()
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("check"), false);
        if (!db.isValid()) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(m_dir.filePath(QStringLiteral("mydata2024e.db")));
        }
        // The result of open() is not checked; a failed open shows up as queries that return no
        // rows.
        db.open();
        return db;
    }

    // Each stored row's data1 with its taxpayer's S.I.N.
    QList<QPair<QString, QString>> storedRows(const char *table)
    {
        QList<QPair<QString, QString>> rows;
        QSqlQuery q(database());
        // Rows come sorted by S.I.N., so noticeKeepsTheRepliesBytes can expect row 0 to belong to
        // 046454286; the table name is spliced into the SQL, and only literal table names are
        // passed.
        q.exec(QStringLiteral("select p.sin, d.data1 from %1 d join tb_taxpayers p on p.id = d.uid order by p.sin")
                   .arg(QLatin1String(table)));
        while (q.next())
            rows << qMakePair(q.value(0).toString(), q.value(1).toString());
        return rows;
    }

    // Returns the 64-hex-digit identifier in lower case only when the XML holds exactly one such
    // element; none or two give an empty string, so a row holding two items fails the comparison.
    static QString identifierIn(const QString &xml)
    {
        const QRegularExpression re(QStringLiteral("IndividualTaxpayerIdentifier>([0-9A-Fa-f]{64})<"));
        const auto all = re.globalMatch(xml);
        QString id;
        int count = 0;
        // Iterates over a copy of the match iterator, counting every match; id ends up holding the
        // last one.
        for (auto it = all; it.hasNext(); ++count)
            id = it.next().captured(1);
        return count == 1 ? id.toLower() : QString();
    }

private slots:
    void initTestCase()
    {
        // The services fake is attached to the server before the server starts.
        m_fake = std::make_unique<TddServicesFake>(m_server);
        QVERIFY(m_server.start());
        // Makes QWebClient trust the fake server's certificate; untrustedServiceGivesItsReason
        // clears this and restores it.
        QWebClient::setDefaultCaFile(m_server.caFile());
        m_port = tddtest::freePort();
        m_fake->setListenerPort(m_port);
        // Points the settings at the fake server's address, the temporary directory and the
        // listener port.
        tddtest::pointAt(m_settings, QStringLiteral("127.0.0.1:%1").arg(m_server.port()), m_dir.path(), m_port);
        // The code under test reads m_settings from here on, until cleanupTestCase sets the source
        // back to null.
        setSettingsSource(&m_settings);
        // Creates the tables in the same file that database() later opens under the "check"
        // connection.
        QVERIFY(tddtest::createTables(m_dir.filePath(QStringLiteral("mydata2024e.db"))));
        m_browser = std::make_unique<tddtest::BrowserStand>(m_server.caFile());
        m_elsewhere = std::make_unique<bqfakes::TddElsewhere>(*m_fake);
        QVERIFY(m_elsewhere->start());
    }

    void init()
    {
        // Each test starts from short scaled waits and a 2 s token grace, because some tests raise
        // these values and do not restore them.
        TddWebService::setWaitPercent(10);
        TddWebService::setTokenGraceMs(2000);
        m_fake->setOptions({});
        QSqlQuery q(database());
        // Emptying both tables lets every test count only its own rows; tb_taxpayers is kept, so
        // storedRows can still join on it.
        q.exec(QStringLiteral("delete from tb_taxdata"));
        q.exec(QStringLiteral("delete from tb_taxnoa"));
    }

    void cleanupTestCase()
    {
        // Waits until the browser stand reports that every visit is done before destroying it.
        QTRY_VERIFY(m_browser->allDone());
        m_browser.reset();
        m_elsewhere.reset();
        QSqlDatabase::database(QStringLiteral("check"), false).close();
        // The connection is closed first, then removed by name.
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        // Cleared last, after the objects that might still read settings are gone.
        setSettingsSource(nullptr);
    }

    void autoFillEndToEnd_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        // With selfClosing set, the services fake sends one item as a self-closing element, and
        // that item is counted as skipped.
        QTest::addColumn<bool>("selfClosing");
        QTest::newRow("ns2 items") << QByteArray("ns2") << false;
        QTest::newRow("another prefix, a self-closing item") << QByteArray("ns12") << true;
    }

    void autoFillEndToEnd()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(bool, selfClosing);
        TddServicesFake::Options options;
        // The run must still succeed with one not-ready answer from the service.
        options.notReadyCount = 1;
        options.itemPrefix = prefix;
        options.selfClosingItem = selfClosing;
        m_fake->setOptions(options);
        // Baselines, because the fake's counts carry over from earlier tests.
        const int refusalsBefore = m_fake->refusals();
        const int noncesBefore = m_fake->nonces().size();
        // The first S.I.N. is given with blanks; stagedSins shows that both were staged without
        // them.
        const Outcome o = run(1, {"046 454 286", "130692544"});
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("2 record(s) saved into tax data locally (1002).")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(o.saved, 2);
        QVERIFY(!o.cancelled);
        // One item is skipped in both rows; the self-closing row adds a second skip, giving 2.
        QCOMPARE(o.skipped, selfClosing ? 2 : 1);
        QCOMPARE(m_fake->stagedSins(), (QStringList{"046454286", "130692544"}));
        // No new refusals, so every request of this run was accepted.
        QCOMPARE(m_fake->refusals(), refusalsBefore);
        QCOMPARE(m_fake->signInRefusals(), 0);
        // staging and two get-data posts, each with a nonce of its own
        const QList<QByteArray> nonces = m_fake->nonces().mid(noncesBefore);
        QCOMPARE(nonces.size(), 3);
        // A set of the three nonces has size 3 only if no nonce was used twice.
        QCOMPARE(QSet<QByteArray>(nonces.begin(), nonces.end()).size(), 3);
        // The browser stand's last visit shows the sign-in answered with a redirect (302) and the
        // listener answered with an HTML page.
        const tddtest::BrowserStand::Visit visit = m_browser->visits().last();
        QCOMPARE(visit.signInStatus, 302);
        QVERIFY(visit.listenerAnswer.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"));
        const auto rows = storedRows("tb_taxdata");
        QCOMPARE(rows.size(), 2);
        // Each stored row carries exactly one identifier, and it is the one the fake derives from
        // that row's S.I.N.
        for (const auto &row : rows)
            QCOMPARE(identifierIn(row.second), QString::fromLatin1(TddServicesFake::identifierOf(row.first)));
    }

    // QtTest runs the slots in the order they are declared, so this test relies on an earlier run
    // having posted a StageTDDEFile request; the last such body that was recorded is replayed.
    void replayedAndForgedRequestsAreRefused()
    {
        QByteArray staged;
        for (const bqfakes::FakeRequest &r : m_server.requests())
            if (r.body.contains("<StageTDDEFile"))
                staged = r.body;
        QVERIFY(!staged.isEmpty());
        const int before = m_fake->refusals();
        QString reply;
        QWebClient replay(m_server.url(QString::fromLatin1(TddServicesFake::DataPath)));
        // Posting the same body a second time repeats its nonce, and the fake refuses it; the
        // message may come back in the parsed reply or only in the raw body.
        QVERIFY(!replay.postSoapXML(staged, nullptr, reply));
        QVERIFY(reply.contains(QLatin1String("nonce replayed")) || replay.responseBody().contains("nonce replayed"));
        QByteArray forged;
        // buildStageRequest returns 0 and leaves the envelope open; the test closes it itself
        // after the tampering.
        QCOMPARE(buildStageRequest(CString("2024"), 1, forged), 0);
        // 17 is the length of #PasswordDigest"> and lands on the digest's first character;
        // swapping A and B changes that character whatever it was.
        const int at = forged.indexOf("#PasswordDigest\">") + 17;
        forged[at] = forged[at] == 'A' ? 'B' : 'A';
        forged += "</StageTDDEFile></S:Body></S:Envelope>";
        QWebClient post(m_server.url(QString::fromLatin1(TddServicesFake::DataPath)));
        QVERIFY(!post.postSoapXML(forged, nullptr, reply));
        QVERIFY(post.responseBody().contains("wrong digest"));
        // Both the replay and the forgery were counted as refusals.
        QCOMPARE(m_fake->refusals(), before + 2);
    }

    void logsHoldNoSecrets()
    {
        m_fake->setOptions({Answer::Data, 1});
        QVERIFY(run(1, {"046 454 286", "130692544"}).closed);
        // Both forms of each S.I.N., the browser token, an identifier, the amount element's name
        // and the spID= and key= markers; every nonce and every password digest seen in any
        // request are added below.
        QStringList secrets{"046454286", "130692544", "046 454 286", QString::fromLatin1(m_fake->browserToken()),
                            QString::fromLatin1(TddServicesFake::identifierOf("046454286")),
                            QStringLiteral("InstalmentAmount"), QStringLiteral("spID="), QStringLiteral("key=")};
        for (const QByteArray &n : m_fake->nonces())
            secrets << QString::fromLatin1(n);
        for (const bqfakes::FakeRequest &r : m_server.requests()) {
            // Requests that carry no PasswordDigest give an empty capture and are skipped.
            const QRegularExpression password(QStringLiteral("#PasswordDigest\">([^<]+)<"));
            const QString digest = password.match(QString::fromUtf8(r.body)).captured(1);
            if (!digest.isEmpty())
                secrets << digest;
        }
        for (const char *name : {"tddlog.txt", "tddlog2.txt"}) {
            QFile log(m_dir.filePath(QLatin1String(name)));
            QVERIFY2(log.open(QIODevice::ReadOnly), name);
            // The masked bits must all be clear: no group or other read or write, and no owner
            // execute.
            QCOMPARE(log.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther | QFileDevice::ExeOwner),
                     QFileDevice::Permissions());
            const QString text = QString::fromUtf8(log.readAll());
            // An empty log would pass the search for secrets trivially, so each log must hold some
            // text.
            QVERIFY(!text.isEmpty());
            // The search ignores case, so a hex identifier is caught in either case.
            for (const QString &secret : secrets)
                QVERIFY2(!text.contains(secret, Qt::CaseInsensitive), qPrintable(QStringLiteral("%1 in %2").arg(secret, QLatin1String(name))));
        }
    }

    void noticeEndToEndWithABadItem()
    {
        TddServicesFake::Options options;
        // The fake makes one notice item bad; with three S.I.N.s, two rows are still saved and two
        // items are skipped.
        options.badNoaItem = 1;
        m_fake->setOptions(options);
        const Outcome o = run(2, {"046454286", "130692544", "193456787"});
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("2 record(s) saved into tax data locally (1002).")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(o.saved, 2);
        QCOMPARE(o.skipped, 2);
        const auto rows = storedRows("tb_taxnoa");
        QCOMPARE(rows.size(), 2);
        for (const auto &row : rows) {
            // Each stored notice holds a single item, even though the reply held several.
            QCOMPARE(row.second.count(QStringLiteral("<NoticeOfAssessmentItem")), 1);
            QCOMPARE(identifierIn(row.second), QString::fromLatin1(TddServicesFake::identifierOf(row.first)));
        }
        // One notice message is kept for each saved person.
        QCOMPARE(int(o.messages.size()), 2);
    }

    void storedReplyIsImportedAndTheDialogWaits()
    {
        // The reply written below has return code 20 and one item with this person's identifier,
        // and it is imported in place of any service call.
        const QByteArray id = TddServicesFake::identifierOf(QStringLiteral("046454286"));
        QFile reply(m_dir.filePath(QStringLiteral("stored-reply.xml")));
        QVERIFY(reply.open(QIODevice::WriteOnly));
        reply.write("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                    "<ns2:GetTDDEFileResponse xmlns:ns2=\"http://www.cra-arc.gc.ca/xmlns/tdd/2-9-2\">"
                    "<ns2:ReturnCode>20</ns2:ReturnCode><ns2:EFileTaxDataDelivery><ns2:EFileTaxData>"
                    "<ns2:EFileIndividualIncomeTaxDataItem><ns2:IndividualTaxpayerIdentifier>" + id
                    + "</ns2:IndividualTaxpayerIdentifier></ns2:EFileIndividualIncomeTaxDataItem>"
                      "</ns2:EFileTaxData></ns2:EFileTaxDataDelivery></ns2:GetTDDEFileResponse>"
                      "</soapenv:Body></soapenv:Envelope>");
        reply.close();
        // While TDDDataFile is set, the dialog reads the reply from this file; the setting is
        // removed right after show() so that later tests reach the services.
        m_settings.values.insert(QStringLiteral("TDDDataFile"), reply.fileName());
        const int stagesBefore = m_fake->stagedSins().size();
        std::vector<std::string> sins{"046 454 286"};
        DlgTDDProgressWait dialog(1, &sins);
        dialog.show();
        m_settings.values.remove(QStringLiteral("TDDDataFile"));
        // Checked right after show() with no wait, so the import has already happened inside
        // show().
        QCOMPARE(dialog.savedCount(), 1);
        // The dialog then stays open for the whole wait: the listener is not started, no worker
        // threads are created and nothing is staged.
        QTest::qWait(TddWebService::scaledMs(3000));
        QVERIFY(dialog.isVisible());
        QVERIFY(!TddHttpServer::instance()->isRunning());
        QCOMPARE(dialog.findChildren<QThread *>().size(), 0);
        QCOMPARE(m_fake->stagedSins().size(), stagesBefore);
        QCOMPARE(storedRows("tb_taxdata").size(), 1);
        dialog.reject();
        // A reject after a finished import is not counted as a cancel.
        QVERIFY(!dialog.cancelled());   // closed after its import
    }

    // A notice reply of two items: each person's row holds the reply as it came,
    // the other item left out and the S.I.N.'s characters masked, every other
    // byte (declaration, indentation, line ends, blanks kept, empty elements,
    // references) unchanged.
    void noticeKeepsTheRepliesBytes()
    {
        const QByteArray first = TddServicesFake::identifierOf(QStringLiteral("046454286"));
        const QByteArray second = TddServicesFake::identifierOf(QStringLiteral("130692544"));
        // The lines end in CRLF and carry deep indentation, so any reformatting of the bytes would
        // show up in the comparison.
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
                                "  <soapenv:Body>\r\n    <GetNOAResponse>\r\n      <NoticeOfAssessment>\r\n"
                                "        <NoticeOfAssessmentData>\r\n          ";
        // Holds a double blank inside xml:space="preserve", both quote styles, an &amp; reference,
        // a S.I.N. in an attribute and an empty element.
        const QByteArray itemA = "<NoticeOfAssessmentItem>\r\n"
                                 "            <IndividualTaxpayerIdentifier>" + first + "</IndividualTaxpayerIdentifier>\r\n"
                                 "            <AssessmentSummaryText xml:lang='en' xml:space=\"preserve\">Balance  owing:\r\n"
                                 "  $1,234.00 &amp; interest</AssessmentSummaryText>\r\n"
                                 "            <Holder sin=\"046454286\"></Holder><Empty/>\r\n"
                                 "          </NoticeOfAssessmentItem>";
        const QByteArray itemB = "<NoticeOfAssessmentItem>\r\n"
                                 "            <IndividualTaxpayerIdentifier>" + second + "</IndividualTaxpayerIdentifier>\r\n"
                                 "            <AssessmentSummaryText xml:lang=\"en\">Assessed &#8212; as filed</AssessmentSummaryText>\r\n"
                                 "          </NoticeOfAssessmentItem>";
        const QByteArray tail = "\r\n        </NoticeOfAssessmentData>\r\n      </NoticeOfAssessment>\r\n"
                                "    </GetNOAResponse>\r\n  </soapenv:Body>\r\n</soapenv:Envelope>\r\n";
        QFile reply(m_dir.filePath(QStringLiteral("stored-notice.xml")));
        QVERIFY(reply.open(QIODevice::WriteOnly));
        // The items are joined by CRLF and ten blanks; each expected row leaves out the other item
        // together with that separator.
        reply.write(head + itemA + "\r\n          " + itemB + tail);
        reply.close();
        m_settings.values.insert(QStringLiteral("TDDDataFile"), reply.fileName());
        std::vector<std::string> sins{"046454286", "130692544"};
        {
            DlgTDDProgressWait dialog(2, &sins);
            dialog.show();
            m_settings.values.remove(QStringLiteral("TDDDataFile"));
            QCOMPARE(dialog.savedCount(), 2);
            dialog.reject();
        }
        // by hand: the whole reply with the other item and the blanks before it
        // left out; the first item's attribute holds xxxxx4286 for the S.I.N.
        QByteArray maskedA = itemA;
        // Only the attribute's S.I.N. is masked, to its last four digits; the hex identifier stays
        // as it came.
        maskedA.replace("sin=\"046454286\"", "sin=\"xxxxx4286\"");
        const auto rows = storedRows("tb_taxnoa");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).first, QStringLiteral("046454286"));
        QCOMPARE(rows.at(0).second.toUtf8(), head + maskedA + tail);
        // The second item holds no S.I.N. text, so its row is the head, the item and the tail,
        // byte for byte.
        QCOMPARE(rows.at(1).second.toUtf8(), head + itemB + tail);
    }

    // Another local process sends the listener its own token before the user
    // has signed in: the web service refuses it, and the genuine return that
    // follows is still taken and imported.
    void forgedTokenThenTheGenuineOne()
    {
        // The long grace keeps the run waiting for another token after the forged one is refused.
        TddWebService::setTokenGraceMs(60000);
        // Despite its name, this is the count of get-data requests; the difference checked below
        // is 2.
        const int refusalsBefore = m_fake->getDataRequests();
        QList<QByteArray> forgedAnswers;
        QThread *forger = nullptr;
        const quint16 port = m_port;
        // In place of a browser, a thread sends the listener a forged token; only when that thread
        // finishes is the genuine URL opened, and returning true reports the browser as opened.
        TddWebService::setBrowserOpener([&](const QUrl &url) {
            forger = QThread::create([&forgedAnswers, port] {
                forgedAnswers << tddtest::blockingExchange(port, {"GET /taxdata?t=forged-by-another-process HTTP/1.1\r\n\r\n"});
            });
            // the genuine return comes once the listener has taken the forged token
            QObject::connect(forger, &QThread::finished, qApp, [url] { QDesktopServices::openUrl(url); });
            forger->start();
            return true;
        });
        const Outcome o = run(1, {"046454286"});
        // Passing null puts the default opener back for the tests that follow.
        TddWebService::setBrowserOpener(nullptr);
        // forger is non-null only if the opener was called; it is deleted here after its wait.
        QVERIFY(forger && forger->wait(5000));
        delete forger;
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("1 record(s) saved into tax data locally (1001).")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(forgedAnswers.size(), 1);
        // The listener answers even the forged request with 200 OK.
        QVERIFY(forgedAnswers.first().startsWith("HTTP/1.0 200 OK"));
        QCOMPARE(m_fake->getDataRequests() - refusalsBefore, 2);   // the forged token, then the genuine
        QCOMPARE(storedRows("tb_taxdata").size(), 1);
    }

    // A service whose certificate is not trusted: the run fails, and the
    // reason that the main dialog shows names the certificate.
    void untrustedServiceGivesItsReason()
    {
        // With no CA file, the fake server's certificate is not trusted; it is restored right
        // after the run.
        QWebClient::setDefaultCaFile(QString());
        const Outcome o = run(1, {"046454286"});
        QWebClient::setDefaultCaFile(m_server.caFile());
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("some error occured, code = -20")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        const QString why = o.failure;
        QVERIFY2(why.contains(QLatin1String("certificate"), Qt::CaseInsensitive), qPrintable(why));
    }

    void failuresCloseTheDialogWithTheirMessage_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("notReady");
        QTest::addColumn<bool>("stageFault");
        QTest::addColumn<bool>("browserRefuses");
        QTest::addColumn<bool>("portTaken");
        QTest::addColumn<QString>("message");
        // QString::contains with an empty string is true, so an empty why passes without being
        // checked.
        QTest::addColumn<QString>("why");   // what the main dialog is told; empty: not checked
        QTest::newRow("code 10") << int(Answer::NotAuthorised) << 0 << false << false << false
                                 << "some error occured, code = 10" << QString();
        QTest::newRow("another code") << int(Answer::OtherCode) << 0 << false << false << false
                                      << "some error occured, code = 30" << QString();
        QTest::newRow("three not ready") << int(Answer::Data) << 3 << false << false << false
                                         << "some error occured, code = -30" << QString();
        QTest::newRow("failed post") << int(Answer::Unavailable) << 0 << false << false << false
                                     << "some error occured, code = -21" << "HTTP 503 Service Unavailable";
        QTest::newRow("fault") << int(Answer::Fault) << 0 << false << false << false
                               << "some error occured, code = -13"
                               << "HTTP 500 Internal Server Error; the service answered with a fault: service unavailable";
        QTest::newRow("malformed") << int(Answer::Malformed) << 0 << false << false << false
                                   << "some error occured, code = -12"
                                   << "HTTP 200 OK; the reply is not well-formed XML";
        // a reply that is not the service's answer ends the run at once, with what it was
        QTest::newRow("web page") << int(Answer::WebPage) << 0 << false << false << false
                                  << "some error occured, code = -12"
                                  << "HTTP 500 Internal Server Error; the reply is a web page (\"Service Unavailable\"), "
                                     "not the service's XML";
        QTest::newRow("staging fault") << int(Answer::Data) << 0 << true << false << false
                                       << "initial web service handshake failed, code = 100"
                                       << "HTTP 500 Internal Server Error; the service answered with a fault: staging refused";
        QTest::newRow("browser refused") << int(Answer::Data) << 0 << false << true << false
                                         << "some error occured, code = 99" << QString();
        QTest::newRow("port taken") << int(Answer::Data) << 0 << false << false << true
                                    << "some error occured, code = -31"
                                    << "where the browser comes back from the CRA sign-in, cannot be opened";
    }

    void failuresCloseTheDialogWithTheirMessage()
    {
        QFETCH(int, answer);
        QFETCH(int, notReady);
        QFETCH(bool, stageFault);
        QFETCH(bool, browserRefuses);
        QFETCH(bool, portTaken);
        QFETCH(QString, message);
        QFETCH(QString, why);
        TddServicesFake::Options options;
        options.answer = Answer(answer);
        options.notReadyCount = notReady;
        options.stageFault = stageFault;
        m_fake->setOptions(options);
        // An opener that returns false makes the run behave as if the browser could not be opened.
        if (browserRefuses)
            TddWebService::setBrowserOpener([](const QUrl &) { return false; });
        // Holding the listener port with a server of the test's own makes the listener fail to
        // open; the port is freed when squatter goes out of scope.
        QTcpServer squatter;
        if (portTaken)
            QVERIFY(squatter.listen(QHostAddress::LocalHost, m_port));
        const Outcome o = run(1, {"046454286"});
        // Reset whatever the row did, so the next row starts with the default opener.
        TddWebService::setBrowserOpener(nullptr);
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(message), qPrintable(o.history.join(QLatin1Char('|'))));
        // Whatever the failure, the last history entry is the same general message.
        QCOMPARE(o.history.last(), QStringLiteral("Error happened in auto-fill, please try again later."));
        QCOMPARE(o.saved, 0);
        // A failure is not a cancel, so its reason reaches the main dialog.
        QVERIFY(!o.cancelled);   // the run ended: its failure is told
        const QString failure = o.failure;
        QVERIFY2(failure.contains(why), qPrintable(failure));
    }

    // A get-data reply with a document type declaration is refused by name, its
    // data not imported; a plain-text HTTP 500 says what it held. Both services.
    void repliesThatAreNotTheServicesXmlAreNamed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("why");
        const QString doctype = QStringLiteral("HTTP 200 OK; the reply holds a document type declaration "
                                               "(<!DOCTYPE>), which is refused: the CRA's replies carry none");
        // The fake's plain-text body is quoted whole inside the reason.
        const QString plain = QStringLiteral("HTTP 500 Internal Server Error; the reply holds no XML document: \"%1\"")
                                  .arg(QLatin1String(TddServicesFake::PlainTextBody));
        QTest::newRow("Auto-fill, DOCTYPE") << 1 << int(Answer::Doctype) << doctype;
        QTest::newRow("Express NOA, DOCTYPE") << 2 << int(Answer::Doctype) << doctype;
        QTest::newRow("Auto-fill, plain-text 500") << 1 << int(Answer::PlainText) << plain;
        QTest::newRow("Express NOA, plain-text 500") << 2 << int(Answer::PlainText) << plain;
    }

    void repliesThatAreNotTheServicesXmlAreNamed()
    {
        QFETCH(int, mode);
        QFETCH(int, answer);
        QFETCH(QString, why);
        TddServicesFake::Options options;
        options.answer = Answer(answer);
        m_fake->setOptions(options);
        const Outcome o = run(mode, {"046454286"});
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("some error occured, code = -12")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(o.saved, 0);
        // Compared whole, not with contains, so every part of the reason is fixed.
        QCOMPARE(o.failure, why);
        QCOMPARE(storedRows(mode == 1 ? "tb_taxdata" : "tb_taxnoa").size(), 0);
    }

    // The services are reached at the configured address only: a redirect of
    // get-data to another server (another port) is refused by name; that
    // server is never asked, nothing is sent on and nothing stored.
    void redirectIsRefusedAndNothingStored_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusText");
        QTest::newRow("Auto-fill, 302") << 1 << 302 << "HTTP 302 Found";
        QTest::newRow("Auto-fill, 307 (a re-post)") << 1 << 307 << "HTTP 307 Temporary Redirect";
        QTest::newRow("Express NOA, 302") << 2 << 302 << "HTTP 302 Found";
        QTest::newRow("Express NOA, 307 (a re-post)") << 2 << 307 << "HTTP 307 Temporary Redirect";
    }

    void redirectIsRefusedAndNothingStored()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        QFETCH(QString, statusText);
        // Cleared so that reached() reflects this row only.
        m_elsewhere->clear();
        TddServicesFake::Options options;
        options.answer = Answer::Redirect;
        options.redirectStatus = status;
        // Each mode gets its own redirect target on the other server.
        options.redirectTo = m_elsewhere->target(mode);
        m_fake->setOptions(options);
        const Outcome o = run(mode, {"046454286", "130692544"});
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("some error occured, code = -21")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(o.saved, 0);
        // For example, Auto-fill with 302 expects "HTTP 302 Found; the server redirected the
        // request to " followed by the target and "; the redirect was not followed".
        QCOMPARE(o.failure,
                 statusText + "; the server redirected the request to " + QString::fromLatin1(options.redirectTo)
                     + "; the redirect was not followed");
        // The other server was never asked, so nothing was sent on.
        QVERIFY(!m_elsewhere->reached());
        QCOMPARE(storedRows("tb_taxdata").size(), 0);
        QCOMPARE(storedRows("tb_taxnoa").size(), 0);
    }

    // A reply with entities that no declaration names is not well-formed: the
    // XML reader's refusal makes it unusable, and nothing of it is stored.
    void undeclaredEntitiesMakeTheReplyUnusable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Auto-fill") << 1;
        QTest::newRow("Express NOA") << 2;
    }

    void undeclaredEntitiesMakeTheReplyUnusable()
    {
        QFETCH(int, mode);
        TddServicesFake::Options options;
        options.answer = Answer::Entities;
        m_fake->setOptions(options);
        const Outcome o = run(mode, {"046454286"});
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("some error occured, code = -12")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(o.saved, 0);
        const QString why = o.failure;
        // Only the start of the reason is fixed; the XML reader's message may go on after it.
        QVERIFY2(why.startsWith(QLatin1String("HTTP 200 OK; the reply is not well-formed XML: Entity 'ext' not declared")),
                 qPrintable(why));
        QCOMPARE(storedRows(mode == 1 ? "tb_taxdata" : "tb_taxnoa").size(), 0);
    }

    // Every service reply is held to one limit, 16 MB, named when passed: a
    // data reply of 20 MB stores nothing.
    void replyOverTheLimitIsRefusedByName_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Auto-fill") << 1;
        QTest::newRow("Express NOA") << 2;
    }

    void replyOverTheLimitIsRefusedByName()
    {
        QFETCH(int, mode);
        TddServicesFake::Options options;
        // 20 MiB, which is 20971520 bytes, is more than the 16777216-byte limit.
        options.headPadding = 20 * 1024 * 1024;
        m_fake->setOptions(options);
        const Outcome o = run(mode, {"046454286", "130692544"});
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("some error occured, code = -21")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(o.saved, 0);
        // 16 MB: 16 * 1024 * 1024 bytes
        QCOMPARE(o.failure,
                 QStringLiteral("The reply is larger than 16777216 bytes"));
        QCOMPARE(storedRows(mode == 1 ? "tb_taxdata" : "tb_taxnoa").size(), 0);
    }

    // A reply with two items (tax data, or notices) for one asked person is
    // ambiguous: refused by name, and nothing of it stored, the other person's
    // item neither, nor a notice's message shown.
    void twoItemsForOnePersonStoreNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("table");
        QTest::newRow("Auto-fill") << 1 << "tb_taxdata";
        QTest::newRow("Express NOA") << 2 << "tb_taxnoa";
    }

    void twoItemsForOnePersonStoreNothing()
    {
        QFETCH(int, mode);
        QFETCH(QString, table);
        TddServicesFake::Options options;
        options.answer = Answer::Twice;
        m_fake->setOptions(options);
        const Outcome o = run(mode, {"046454286", "130692544"});
        QVERIFY(o.closed);
        // This refusal leaves the saved count at -6 rather than 0.
        QCOMPARE(o.saved, -6);
        QCOMPARE(o.failure,
                 QStringLiteral("the reply holds 2 items for the S.I.N. ending in 4286, which is ambiguous: nothing "
                                "was stored"));
        QCOMPARE(storedRows(table.toLatin1().constData()).size(), 0);
        // No notice message is kept for either person.
        QVERIFY(o.messages.empty());
    }

    // A notice reply with a long note before its items: each person's row
    // holds that person's item in the elements that hold it, not the note nor
    // the other items.
    void eachStoredNoticeHoldsItsOwnItemOnly()
    {
        TddServicesFake::Options options;
        // Here headPadding makes the long note that comes before the items.
        options.headPadding = 1024 * 1024;
        m_fake->setOptions(options);
        const Outcome o = run(2, {"046454286", "130692544"});
        QVERIFY(o.closed);
        QCOMPARE(o.saved, 2);
        const auto rows = storedRows("tb_taxnoa");
        QCOMPARE(rows.size(), 2);
        for (const auto &row : rows) {
            // A row under 2000 characters shows that the 1 MB note was not copied into it.
            QVERIFY2(row.second.size() < 2000, qPrintable(QString::number(row.second.size())));
            QVERIFY(!row.second.contains(QLatin1String("<Note>")));
            QCOMPARE(row.second.count(QStringLiteral("<NoticeOfAssessmentItem")), 1);
            QCOMPARE(identifierIn(row.second), QString::fromLatin1(TddServicesFake::identifierOf(row.first)));
            // The stored row holds the elements from GetNOAResponse down to the item next to one
            // another, with the response's namespace on GetNOAResponse.
            QVERIFY(row.second.contains(QLatin1String("<GetNOAResponse xmlns=\"http://www.cra-arc.gc.ca/xmlns/tdd/noa/1-2-0\">"
                                                      "<NoticeOfAssessment><NoticeOfAssessmentData><NoticeOfAssessmentItem>")));
        }
    }

    // A fault in answer to the first get-data that is not the refusal of the
    // browser's token ends the run at once (the wait for another token would
    // outlast the test) with its text, without markup and cut short.
    void faultNotOfTheTokenIsToldAtOnce()
    {
        // A 24 h grace would outlast run()'s 20 s timeout, so o.closed shows that the run ended
        // without waiting for another token.
        TddWebService::setTokenGraceMs(24 * 3600 * 1000);
        TddServicesFake::Options options;
        options.answer = Answer::LongFault;
        m_fake->setOptions(options);
        const Outcome o = run(1, {"046454286"});
        QVERIFY(o.closed);
        QVERIFY2(o.history.contains(QStringLiteral("some error occured, code = -13")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        // by hand: "<b>Tax data store</b> is\n\tdown:" and " unavailable" x 200, on
        // one line without the tags, cut after 300 characters (23 + 23 x 12 + a blank)
        QString shown = QStringLiteral("Tax data store is down:");
        for (int i = 0; i < 23; ++i)
            shown += QStringLiteral(" unavailable");
        QCOMPARE(o.failure,
                 "HTTP 500 Internal Server Error; the service answered with a fault: " + shown + "...");
    }

    // Data ready (code 20) without its data element is a malformed reply, not
    // the absence of a record.
    void dataReadyWithoutDataIsMalformed_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("why");
        QTest::newRow("Auto-fill") << 1
                                   << "the service's reply is malformed: it holds no tax data (no "
                                      "EFileTaxDataDelivery element in GetTDDEFileResponse)";
        QTest::newRow("Express NOA") << 2
                                     << "the service's reply is malformed: it holds no notice (no "
                                        "NoticeOfAssessment element in GetNOAResponse)";
    }

    void dataReadyWithoutDataIsMalformed()
    {
        QFETCH(int, mode);
        QFETCH(QString, why);
        TddServicesFake::Options options;
        // A data-ready answer that has no data element.
        options.answer = Answer::NoData;
        m_fake->setOptions(options);
        const Outcome o = run(mode, {"046454286"});
        QVERIFY(o.closed);
        // The run still reports a count, 0, while the failure names the missing element.
        QVERIFY2(o.history.contains(QStringLiteral("0 record(s) saved into tax data locally (995).")),
                 qPrintable(o.history.join(QLatin1Char('|'))));
        QCOMPARE(o.failure, why);
    }

    void cancelEndsTheRunAtOnce_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("way");
        // way 0 clicks the Cancel button, 1 presses Escape and 2 calls close(); a Silent answer is
        // a post that gets no reply.
        QTest::newRow("Cancel during the wait") << int(Answer::Data) << 0;
        QTest::newRow("Escape during the wait") << int(Answer::Data) << 1;
        QTest::newRow("close during the wait") << int(Answer::Data) << 2;
        QTest::newRow("Cancel during a silent post") << int(Answer::Silent) << 0;
    }

    // The run's waits and its post are made far longer than the test may run:
    // only a cancel that cuts them lets the workers end.
    void cancelEndsTheRunAtOnce()
    {
        QFETCH(int, answer);
        QFETCH(int, way);
        // The dialog is built at 100 percent; the maximum is set only after it is built and before
        // it is shown.
        TddWebService::setWaitPercent(100);
        const int defaultTimeout = QWebClient::defaultTimeout();
        // With a 24 h timeout a silent post never times out during the test; the scope guard
        // restores the timeout on any exit, including a failed QVERIFY.
        QWebClient::setDefaultTimeout(24 * 3600 * 1000);
        const auto restoreTimeout = qScopeGuard([defaultTimeout] { QWebClient::setDefaultTimeout(defaultTimeout); });
        TddServicesFake::Options options;
        options.answer = Answer(answer);
        // Three not-ready answers keep a data run in its wait; a silent post needs none.
        options.notReadyCount = answer == int(Answer::Silent) ? 0 : 3;
        m_fake->setOptions(options);
        const int gets = m_fake->getDataRequests();
        std::vector<std::string> sins{"046454286"};
        auto dialog = std::make_unique<DlgTDDProgressWait>(1, &sins);   // polls its steps once a second
        TddWebService::setWaitPercent(TddWebService::MaxWaitPercent);     // a not-ready wait: 400 s
        dialog->show();
        // The run has reached its wait or its post once a new get-data request arrives.
        QVERIFY(QTest::qWaitFor([&] { return m_fake->getDataRequests() > gets; }, 60000));
        // A short pause after the request arrives, before the cancel.
        QTest::qWait(300);
        const QList<QThread *> workers = dialog->findChildren<QThread *>();
        // Exactly two worker threads are children of the dialog while the run is under way.
        QCOMPARE(workers.size(), 2);
        if (way == 0)
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        else if (way == 1)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        // Checked right after the cancel with no wait: the dialog is hidden, the run is marked
        // cancelled, and every worker has already finished.
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->cancelled());   // nothing is to be said of the CRA's records
        for (QThread *w : workers)
            QVERIFY(w->isFinished());
        dialog.reset();
        // Once the dialog is destroyed, the listener is no longer running.
        QVERIFY(!TddHttpServer::instance()->isRunning());
    }
};

BQ_TEST_MAIN_IMPL(TstTddProgress, QApplication)
#include "tst_tddprogress.moc"
