// The filing senders against the CRA filing fake, and the terms dialog.
#include "bqtest.h"
#include "craservicestest.h"
#include "crafilingfake.h"
#include "creturnfile.h"
#include "dlgfilingterm.h"
#include "fakehttpsserver.h"
#include "filingconfig.h"
#include "filingsenders.h"
#include "formdocuments.h"
#include "messages.h"
#include "mytixmlhandle.h"
#include "qwebclient.h"
#include "replyparsers.h"
#include "returnbuilder.h"
#include "tlsw3client.h"
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <type_traits>
#include <tinyxml.h>
#include <unistd.h>

using bqfakes::CraFilingFake;
using bqfakes::FakeHttpsServer;
using bqfakes::FakeRequest;
using bqfakes::FakeResponse;

namespace {

// Runs check on the next modal dialog once it shows.
void onModal(std::function<void(DlgFilingTerm *)> check)
{
    // Runs once the caller's dialog has entered its exec loop. QTRY_VERIFY polls until a
    // DlgFilingTerm is the active modal widget. If it never appears, the check fails and returns
    // before check is called.
    QTimer::singleShot(0, [check]() {
        QTRY_VERIFY(qobject_cast<DlgFilingTerm *>(QApplication::activeModalWidget()));
        check(qobject_cast<DlgFilingTerm *>(QApplication::activeModalWidget()));
    });
}

// Finds the first tag that starts with name and cuts the text from its "<" through the matching
// close tag, which is "</" + name + ">", that is qstrlen(name) + 3 bytes. It then parses only that
// piece with TinyXML, so the value comes back with its XML escapes undone. For example,
// "<a>x&amp;y</a>" gives "x&y". A tag that is not there gives a null string.
QString elementOf(const QByteArray &envelope, const char *name)
{
    const int a = envelope.indexOf(QByteArray("<") + name);
    if (a < 0)
        return QString();
    const int close = envelope.indexOf(QByteArray("</") + name + ">", a);
    QByteArray element = envelope.mid(a, close + int(qstrlen(name)) + 3 - a);
    TiXmlDocument doc;
    doc.Parse(element.constData(), nullptr, TIXML_ENCODING_UTF8);
    const char *t = doc.RootElement() ? doc.RootElement()->GetText() : nullptr;
    return t ? QString::fromUtf8(t) : QString();
}

// Why a sender's exchange failed or, when it read the reply, what the reply
// held beside its result: the reason the dialogs show.
template <typename Code, typename Record>
QString whyOf(const ServiceResult<Code> &result, const Record &record)
{
    // After a successful exchange, the reason is whatever the reply's note held beside its result;
    // after a failed one, it is the result's reason.
    return result.is(Code::Ok) ? QString(record.note) : result.reason;
}

// What a sender gave: its result, why it failed, and whether the reply
// confirmed the filing with a confirmation number.
struct Sent
{
    // The sender's numeric code, as number() gives it.
    int rc = 0;
    QString failure;
    bool confirmed = false;
    QString confirmation;
};

// Files a small document through the sender of service ("efile", "netfile",
// "terms", "t1013", "pad" or "t1135").
Sent sendTo(const QString &service)
{
    // Starts unconfirmed with no confirmation. The terms branch sets only rc and failure, so for
    // "terms" confirmed always stays false.
    Sent sent;
    // Each branch builds the variables its sender needs and reads its own reply type into the same
    // Sent, so every row of the data-driven slots can compare the same fields.
    if (service == QLatin1String("efile")) {
        TemplateVars vars = fixture::efileVars(QString());
        const EfileSent rc = sendEfileRequest(vars, fixture::t1Return());
        const FilingResult &r = rc.reply;
        sent.rc = rc.number();
        sent.failure = whyOf(rc, r);
        sent.confirmed = r.confirmed;
        sent.confirmation = r.confirmation;
    } else if (service == QLatin1String("netfile")) {
        TemplateVars vars = fixture::netfileVars(QString());
        const NetfileSent rc = sendNetfileRequest(vars, fixture::t1Return());
        const FilingResult &r = rc.reply;
        sent.rc = rc.number();
        sent.failure = whyOf(rc, r);
        sent.confirmed = r.confirmed;
        sent.confirmation = r.confirmation;
    } else if (service == QLatin1String("terms")) {
        const TermsFetched rc = requestNetfileTerms(false);
        const FilingResult &r = rc.reply;
        sent.rc = rc.number();
        sent.failure = whyOf(rc, r);
    } else if (service == QLatin1String("t1135")) {
        TemplateVars vars = fixture::efileVars(QString());
        const T1135Sent rc = sendT1135Request(vars, fixture::t1135Document());
        const T1135FilingReply &reply = rc.reply;
        sent.rc = rc.number();
        sent.failure = whyOf(rc, reply);
        // The T1135 reply's confirmed field is numeric; only 1 counts.
        sent.confirmed = reply.confirmed == 1;
        sent.confirmation = reply.confirmation;
    } else {
        TemplateVars vars = fixture::formVars("pw");
        const FormFilingSent rc =
            sendTrisOrPadRequest(service == QLatin1String("t1013"), vars, QStringLiteral("<body/>"));
        const FormFilingReply &reply = rc.reply;
        sent.rc = rc.number();
        sent.failure = whyOf(rc, reply);
        // a T1013 or PAD reply confirms with its number and no error group
        sent.confirmed = !reply.confirmationNumber.isEmpty() && !reply.rejected;
        if (!reply.rejected)   // a number beside an error group confirms nothing
            sent.confirmation = reply.confirmationNumber;
    }
    return sent;
}

// The stop descriptor of the filing client, as a termination signal makes it
// readable; in force while the object lives.
class StopPipe
{
public:
    // The pipe's read end becomes the TLS client's stop descriptor; one byte written to the other
    // end makes it readable. If pipe() fails, both ends stay -1, nothing is set, and isValid() is
    // false.
    StopPipe()
    {
        if (::pipe(m_fds) == 0)
            TLSW3Client::setStopDescriptor(m_fds[0]);
    }
    ~StopPipe()
    {
        // The client is told to stop using the descriptor before it is closed, so it never waits
        // on a closed number.
        TLSW3Client::setStopDescriptor(-1);
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    bool isValid() const { return m_fds[0] >= 0; }
    // What the signal handler does.
    void stop() const { (void)::write(m_fds[1], "\x0f", 1); }

private:
    int m_fds[2] = {-1, -1};
};

} // namespace

// All slots share one local HTTPS server with the CRA fake's routes on it, TestSettings for the
// config values the senders read, and a temporary run folder whose efileresult.txt log() reads.
// init() resets each of these, so every slot starts from an empty log and no requests.
class TestFilingSenders : public QObject
{
    Q_OBJECT
public:
    // m_fake registers its routes on m_server. Members are built in declaration order and m_server
    // is declared first, so it exists when the fake is built.
    TestFilingSenders() : m_fake(m_server) {}

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void efileAcceptedLogMasksSecrets();
    void netfileAcceptedLogMasksSecrets();
    void efileResults_data();
    void efileResults();
    void efileDebugLogHoldsOnlyTheRequest();
    void testModeLogKeepsWhyARequestFailed_data();
    void testModeLogKeepsWhyARequestFailed();
    void netfileRepliesNotUnderstood_data();
    void netfileRepliesNotUnderstood();
    void efileClosedPortRunsDiagnosticsAndFallback();
    void efileFallbackAfterFailedHandshake_data();
    void efileFallbackAfterFailedHandshake();
    void efileDroppedAfterSendingIsNotPostedAgain();
    void efileFallbackRefusesARedirect();
    void efileFallbackPostsOnce();
    void everyExchangeStopsWhenTheProgramIsEnded_data();
    void everyExchangeStopsWhenTheProgramIsEnded();
    void efileNotSentOnceTheProgramIsEnding();
    void efileWithoutCompleteReplyNamesWhy_data();
    void efileWithoutCompleteReplyNamesWhy();
    void repliesRefusedForWhatTheyAre_data();
    void repliesRefusedForWhatTheyAre();
    void repliesWithoutOneConfirmationNumberConfirmNothing_data();
    void repliesWithoutOneConfirmationNumberConfirmNothing();
    void othersDroppedAfterSendingMayBeFiled_data();
    void othersDroppedAfterSendingMayBeFiled();
    void untrustedServerIsATransportFailure();
    void documentWithoutReturnSendsNothing();
    void noResultSucceedsByDefault();
    void formRequests_data();
    void formRequests();
    void t1013DocumentLogHoldsNoSin();
    void t1135Requests_data();
    void t1135Requests();
    void refileTermsAcceptedAndRefused();
    void termsFailureIsShownWithItsCode();
    void netfileTermsLinkFromReply();

    void termsDialogNeedsTheTick();
    void termsDialogEscapeAndLinks();
    void termsDialogFitsTheScreen_data();
    void termsDialogFitsTheScreen();

private:
    QByteArray log() const;
    void useHost(const QString &hostValue);

    TestSettings m_settings;
    FakeHttpsServer m_server;
    CraFilingFake m_fake;
    QTemporaryDir m_dir;
};

// QWebClient is the fallback path; its 5 s time-out bounds each fallback exchange.
void TestFilingSenders::initTestCase()
{
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QWebClient::setDefaultTimeout(5000);
    // Every filing log, efileresult.txt among them, is written to the temporary folder.
    setFilingRunFolder(m_dir.path());
}

void TestFilingSenders::init()
{
    // Every TLS phase gets 5 s. This is reset for each slot because some slots lengthen or shorten
    // readMs.
    TLSW3Client::Timeouts quick;
    quick.connectMs = quick.handshakeMs = quick.writeMs = quick.readMs = 5000;
    TLSW3Client::setDefaultTimeouts(quick);
    // Both clients trust the server's certificate: TLSW3Client for the direct exchange and
    // QWebClient for the fallback. Slots that clear them get handshake failures.
    TLSW3Client::setTestCaFile(m_server.caFile());
    QWebClient::setDefaultCaFile(m_server.caFile());
    m_fake.setScenario(QString());
    // requestCount() and requests().first() in each slot see only that slot's requests.
    m_server.clearRequests();
    m_settings.values.clear();
    m_settings.preferences.clear();
    // All three hosts point at the local server, so every sender that sendTo calls reaches it.
    useHost(QStringLiteral("127.0.0.1:%1").arg(m_server.port()));
    // log() then returns only this slot's output; when the file is missing, it returns an empty
    // array.
    QFile::remove(m_dir.filePath(QStringLiteral("efileresult.txt")));
}

void TestFilingSenders::cleanupTestCase()
{
    TLSW3Client::setTestCaFile(QString());
    QWebClient::setDefaultCaFile(QString());
}

// An absent or unreadable log reads as empty, never as an error.
QByteArray TestFilingSenders::log() const
{
    QFile f(m_dir.filePath(QStringLiteral("efileresult.txt")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestFilingSenders::useHost(const QString &hostValue)
{
    m_settings.values[QStringLiteral("EOLSERVER")] = hostValue;
    m_settings.values[QStringLiteral("NETFILESERVER")] = hostValue;
    m_settings.values[QStringLiteral("T1013SERVER")] = hostValue;
}

// With MODEDEBUG and FullLog both on, the log begins with "use tls" and the request and holds the
// reply's confirmation number. The password, birth date and S.I.N. appear only in masked form. The
// request that was actually sent carries them in full.
void TestFilingSenders::efileAcceptedLogMasksSecrets()
{
    m_settings.values[QStringLiteral("MODEDEBUG")] = QStringLiteral("1");
    m_settings.values[QStringLiteral("FullLog")] = QStringLiteral("1");
    TemplateVars vars = fixture::efileVars(QStringLiteral("accepted"));
    const EfileSent filed = sendEfileRequest(vars, fixture::t1Return());
    const FilingResult &r = filed.reply;
    QCOMPARE(filed.number(), 0);
    QVERIFY(r.confirmed);
    QCOMPARE(QString(r.confirmation), QStringLiteral("TX240000123"));
    // The sender writes origip into the caller's vars during the send.
    QCOMPARE(QString(vars.value("origip")), QStringLiteral("0.0.0.0"));

    const QByteArray text = log();
    QVERIFY(text.startsWith("use tls\n<?xml"));
    QVERIFY(text.contains("<t1rq:EfileReturnRequest"));
    QVERIFY(text.contains("TX240000123"));
    QVERIFY(text.contains(fixture::MaskedSin));
    // Each secret is given as the failure message, so a failing check shows which one was found.
    for (const char *secret : {fixture::EfilePassword, fixture::BirthDate, fixture::Sin})
        QVERIFY2(!text.contains(secret), secret);
    // None of the group or other read and write bits may be set: only the owner can read the log.
    QCOMPARE(QFile::permissions(m_dir.filePath(QStringLiteral("efileresult.txt")))
                 & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    QCOMPARE(m_server.requestCount(), 1);
    const QByteArray sent = m_server.requests().first().body;
    // The envelope carries the password in two places.
    QCOMPARE(sent.count(fixture::EfilePassword), 2);
    QVERIFY(sent.contains(fixture::Sin));
    QVERIFY(sent.contains(fixture::BirthDate));
}

// The NETFILE log masks the access code and birth date as **** inside their elements and leaves
// out the S.I.N. elementOf reads each value back unescaped from the sent envelope, so it compares
// equal to the fixture's raw value even where the XML escapes characters.
void TestFilingSenders::netfileAcceptedLogMasksSecrets()
{
    m_settings.values[QStringLiteral("MODEDEBUG")] = QStringLiteral("1");
    m_settings.values[QStringLiteral("FullLog")] = QStringLiteral("1");
    TemplateVars vars = fixture::netfileVars(QStringLiteral("accepted"));
    const NetfileSent filed = sendNetfileRequest(vars, fixture::t1Return());
    const FilingResult &r = filed.reply;
    QCOMPARE(filed.number(), 0);
    QVERIFY(r.confirmed);
    QCOMPARE(QString(r.confirmation), QStringLiteral("NF7C2Q9"));

    const QByteArray text = log();
    QVERIFY(text.contains("<t1rq:FileReturnRequest"));
    QVERIFY(text.contains("<t1rq:NetfileAccessCode>****</t1rq:NetfileAccessCode>"));
    QVERIFY(text.contains("<tp:TaxpayerBirthDate>****</tp:TaxpayerBirthDate>"));
    QVERIFY(!text.contains("AC&amp;&lt;9"));
    QVERIFY(!text.contains(fixture::BirthDate));
    QVERIFY(!text.contains(fixture::Sin));

    const QByteArray sent = m_server.requests().first().body;
    QCOMPARE(elementOf(sent, "t1rq:NetfileAccessCode"), QString::fromLatin1(fixture::AccessCode));
    QCOMPARE(elementOf(sent, "tp:TaxpayerBirthDate"), QString::fromLatin1(fixture::BirthDate));
    QCOMPARE(elementOf(sent, "tp:TaxpayerSocialInsuranceNumber"), QString::fromLatin1(fixture::Sin));
}

// The rows cover the EFILE reply kinds. The rejection (2001) and the 132 notice are readable
// results, so they have no failure. A fault gives 190 with resultCode -100. A body that is not
// well-formed XML gives 113. A reply that parses but is no filing result, whether a web page or
// another document, gives 111. Both of those have resultCode -1.
void TestFilingSenders::efileResults_data()
{
    QTest::addColumn<QString>("testCase");
    QTest::addColumn<int>("rc");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("failure");
    QTest::newRow("rejected") << "rejected" << 0 << false << "2001" << "";
    QTest::newRow("end-of-line notice") << "eol-132" << 132 << false << "132" << "";
    QTest::newRow("fault") << "fault" << 190 << false << "-100"
                           << "HTTP 200 OK; the CRA's service answered with a fault: The request could not be processed.";
    QTest::newRow("fault with HTTP 500")
        << "fault-not-registered-500" << 190 << false << "-100"
        << "HTTP 500 Internal Server Error; the CRA's service answered with a fault: EFILE number X1234 is not "
           "registered.";
    QTest::newRow("malformed") << "malformed" << 113 << false << "-1" << "HTTP 200 OK; the reply is not well-formed XML: ";
    QTest::newRow("web page with HTTP 503")
        << "web-page-503" << 111 << false << "-1"
        << "HTTP 503 Service Unavailable; the reply is a web page (\"503 Service Unavailable\"), not the CRA's XML";
    QTest::newRow("web page, not XML, with HTTP 500")
        << "broken-page-500" << 113 << false << "-1"
        << "HTTP 500 Internal Server Error; the reply is a web page (\"Error 500 & more\"), not the CRA's XML";
    QTest::newRow("another XML document") << "other-document" << 111 << false << "-1"
                                          << "HTTP 200 OK; the reply holds <Maintenance>, not a filing result";
}

void TestFilingSenders::efileResults()
{
    QFETCH(QString, testCase);
    TemplateVars vars = fixture::efileVars(testCase);
    const EfileSent rc = sendEfileRequest(vars, fixture::t1Return());
    const FilingResult &r = rc.reply;
    QTEST(rc.number(), "rc");
    QTEST(r.confirmed, "confirmed");
    QTEST(QString(r.resultCode), "resultCode");
    // an unreadable reply says why, to the user and in the log
    QFETCH(QString, failure);
    const QString why = whyOf(rc, r);
    // The failure is matched as a prefix, because the malformed row's reason goes on with the
    // parser's message.
    QVERIFY2(failure.isEmpty() ? why.isEmpty() : why.startsWith(failure), qPrintable(why));
    // The log holds a "reason:" line exactly when the row expects a failure.
    QCOMPARE(log().contains("reason: " + failure.toUtf8()), !failure.isEmpty());
    // Both switches off: host and time first, no request text.
    const QByteArray text = log();
    // With MODEDEBUG and FullLog both off, the log starts with the host and port.
    QVERIFY(text.startsWith(QStringLiteral("127.0.0.1:%1\n").arg(m_server.port()).toUtf8()));
    QVERIFY(!text.contains("EfileReturnRequest"));
}

// With MODEDEBUG alone, the log is one "use tls" line followed by the request envelope, which ends
// the file; no reply text follows.
void TestFilingSenders::efileDebugLogHoldsOnlyTheRequest()
{
    m_settings.values[QStringLiteral("MODEDEBUG")] = QStringLiteral("1");
    TemplateVars vars = fixture::efileVars(QStringLiteral("accepted"));
    const EfileSent sent = sendEfileRequest(vars, fixture::t1Return());
    QCOMPARE(sent.number(), 0);
    const QByteArray text = log();
    QVERIFY(text.startsWith("use tls\n<?xml"));
    QVERIFY(text.endsWith("</soapenv:Envelope>\n"));
    QCOMPARE(text.count("use tls"), 1);
}

// Test mode without the full log: the request, and only why it failed.
void TestFilingSenders::testModeLogKeepsWhyARequestFailed_data()
{
    // The same web page sent to both filing services.
    QTest::addColumn<bool>("efile");
    QTest::newRow("EFILE") << true;
    QTest::newRow("NETFILE") << false;
}

void TestFilingSenders::testModeLogKeepsWhyARequestFailed()
{
    QFETCH(bool, efile);
    m_settings.values[QStringLiteral("MODEDEBUG")] = QStringLiteral("1");
    // For the 503 page, EFILE returns 111 while NETFILE returns 0. Either way the log ends with
    // the request followed by the reason line, and the page's HTML is never logged.
    if (efile) {
        TemplateVars vars = fixture::efileVars(QStringLiteral("web-page-503"));
        QCOMPARE(sendEfileRequest(vars, fixture::t1Return()).number(), 111);
    } else {
        TemplateVars vars = fixture::netfileVars(QStringLiteral("web-page-503"));
        QCOMPARE(sendNetfileRequest(vars, fixture::t1Return()).number(), 0);
    }
    const QByteArray text = log();
    QVERIFY2(text.endsWith("</soapenv:Envelope>\nreason: HTTP 503 Service Unavailable; the reply is a web page "
                           "(\"503 Service Unavailable\"), not the CRA's XML\n"),
             text.constData());
    QVERIFY(!text.contains("<html>"));
}

// A NETFILE reply that is no filing result: not confirmed, with why.
void TestFilingSenders::netfileRepliesNotUnderstood_data()
{
    // NETFILE returns 0 for a web page that parses and for a fault, and 1 for a page that is not
    // XML. In every case the reply is unconfirmed and the reason is compared whole.
    QTest::addColumn<QString>("testCase");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("failure");
    QTest::newRow("web page") << "web-page-503" << 0
                              << "HTTP 503 Service Unavailable; the reply is a web page (\"503 Service Unavailable\"), "
                                 "not the CRA's XML";
    QTest::newRow("web page, not XML") << "broken-page-500" << 1
                                       << "HTTP 500 Internal Server Error; the reply is a web page (\"Error 500 & "
                                          "more\"), not the CRA's XML";
    QTest::newRow("fault") << "fault-not-registered-500" << 0
                           << "HTTP 500 Internal Server Error; the CRA's service answered with a fault: EFILE number "
                              "X1234 is not registered.";
}

void TestFilingSenders::netfileRepliesNotUnderstood()
{
    QFETCH(QString, testCase);
    QFETCH(QString, failure);
    TemplateVars vars = fixture::netfileVars(testCase);
    const NetfileSent rc = sendNetfileRequest(vars, fixture::t1Return());
    const FilingResult &r = rc.reply;
    QTEST(rc.number(), "rc");
    QVERIFY(!r.confirmed);
    QCOMPARE(whyOf(rc, r), failure);
    QVERIFY(log().contains("reason: " + failure.toUtf8() + "\n"));
}

// Against a closed port, the TLS connect fails, diagnostics run (library, DNS, TCP), the
// QWebClient fallback fails too, and the result is 106.
void TestFilingSenders::efileClosedPortRunsDiagnosticsAndFallback()
{
    useHost(QStringLiteral("127.0.0.1:%1").arg(FakeHttpsServer::closedPort()));
    TemplateVars vars = fixture::efileVars(QStringLiteral("accepted"));
    const EfileSent sent = sendEfileRequest(vars, fixture::t1Return());
    QCOMPARE(sent.number(), 106);
    const QString text = QString::fromUtf8(log());
    // "TCP FAIL: " is a prefix, because the system's error text follows it.
    const QStringList expected{
        QStringLiteral("TLS Connect failed.\n"), QStringLiteral("TLS diagnostics begin\n"),
        QStringLiteral("GnuTLS load OK: libgnutls.so.30\n"), QStringLiteral("DNS OK: 127.0.0.1\n"),
        QStringLiteral("TCP FAIL: "), QStringLiteral("TLS diagnostics end\n"),
        QStringLiteral("Fallback to QWebClient: failed\n"),
        QStringLiteral("use tls\nEFile web service failed, make sure VPN/Firewall is off and try again.\n")};
    // Each expected line is searched from just past the previous match, so the lines must appear
    // in this order. For example, if "TLS Connect failed.\n" is found at 0, at becomes 20 and the
    // next search starts there.
    int at = 0;
    for (const QString &line : expected) {
        const int found = text.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(line + QStringLiteral(" missing in:\n") + text));
        at = found + line.size();
    }
}

// Without a trusted CA the handshake fails, so the fallback posts once and gets the scenario's
// reply: 0 for accepted, 190 for a fault, 113 for a text body.
void TestFilingSenders::efileFallbackAfterFailedHandshake_data()
{
    QTest::addColumn<QString>("testCase");
    QTest::addColumn<int>("rc");
    QTest::newRow("accepted") << "accepted" << 0;
    QTest::newRow("fault") << "fault" << 190;
    QTest::newRow("error status with a text body") << "http-500" << 113;
}

void TestFilingSenders::efileFallbackAfterFailedHandshake()
{
    QFETCH(QString, testCase);
    TLSW3Client::setTestCaFile(QString());   // the handshake fails before anything is sent
    TemplateVars vars = fixture::efileVars(testCase);
    const EfileSent sent = sendEfileRequest(vars, fixture::t1Return());
    QTEST(sent.number(), "rc");
    // One request: the failed handshake sent nothing, so only the fallback's post reached the
    // server.
    QCOMPARE(m_server.requestCount(), 1);
    const QByteArray text = log();
    QVERIFY(text.contains("TLS diagnostics end\nFallback to QWebClient: success\n"));
    // The diagnostics find TCP working; only the handshake failed.
    QVERIFY(text.contains("TCP OK: connected\n"));
}

// The "drop" scenario closes after reading the request. The TLS exchange then has sent the return
// and got no reply, so the result is SentNoReply and no fallback is tried that would post it a
// second time.
void TestFilingSenders::efileDroppedAfterSendingIsNotPostedAgain()
{
    TemplateVars vars = fixture::efileVars(QStringLiteral("drop"));
    const EfileSent sent = sendEfileRequest(vars, fixture::t1Return());
    const FilingResult &r = sent.reply;
    QCOMPARE(sent.number(), int(EfileCode::SentNoReply));
    QCOMPARE(m_server.requestCount(), 1);
    QVERIFY(!r.confirmed);
    const QByteArray text = log();
    QVERIFY(text.contains("TLS CallSoap failed.\n"));
    QVERIFY(text.contains("the CRA may have the return"));
    QVERIFY(!text.contains("Fallback"));
}

// A server that drops the TLS connection and answers the fallback's post with
// a 307 to another port: the envelope (password, S.I.N.) goes nowhere else, and
// nothing from elsewhere is taken as the CRA's acceptance.
void TestFilingSenders::efileFallbackRefusesARedirect()
{
    // The relay drops its first connection, the TLS attempt, so the fallback posts to it; it
    // answers that post with a 307 pointing at m_server's EFILE path.
    FakeHttpsServer relay;
    relay.dropConnections(1);
    const QString elsewhere = m_server.url(QLatin1String(CraFilingFake::EfilePath));
    relay.route("POST", CraFilingFake::EfilePath, [elsewhere](const FakeRequest &) {
        FakeResponse moved = FakeResponse::text("moved", 307);
        moved.headers.append(qMakePair(QByteArray("Location"), elsewhere.toUtf8()));
        return moved;
    });
    QVERIFY2(relay.start(), qPrintable(relay.errorString()));
    useHost(QStringLiteral("127.0.0.1:%1").arg(relay.port()));
    TemplateVars vars = fixture::efileVars(QStringLiteral("accepted"));
    const EfileSent rc = sendEfileRequest(vars, fixture::t1Return());
    const FilingResult &r = rc.reply;
    // No filing result and no confirmation, and m_server's count of 0 shows that the redirect was
    // not followed.
    QCOMPARE(rc.number(), int(EfileCode::NoFilingResult));
    QVERIFY(!r.confirmed);
    QVERIFY(QString(r.confirmation).isEmpty());
    QCOMPARE(relay.requestCount(), 1);
    QCOMPARE(m_server.requestCount(), 0);
    const QString refused = QStringLiteral("HTTP 307 Temporary Redirect; the server redirected the request to %1; "
                                           "the redirect was not followed").arg(elsewhere);
    QCOMPARE(rc.reason, refused);
    const QByteArray text = log();
    QVERIFY2(text.contains("Fallback to QWebClient: failed\n"), text.constData());
    QVERIFY(text.contains("reason: " + refused.toUtf8() + "\n"));
}

// A server that reads the fallback's post and closes without a reply gets it
// once, and the preparer is told to check the filing's status before filing again.
void TestFilingSenders::efileFallbackPostsOnce()
{
    // Dropping the first connection fails the TLS attempt; the "drop" scenario then reads the
    // fallback's post and closes. That one post is the only request counted.
    m_server.dropConnections(1);
    TemplateVars vars = fixture::efileVars(QStringLiteral("drop"));
    const EfileSent rc = sendEfileRequest(vars, fixture::t1Return());
    const FilingResult &r = rc.reply;
    QCOMPARE(m_server.requestCount(), 1);
    QCOMPARE(rc.number(), int(EfileCode::SentNoReply));
    QVERIFY(!r.confirmed);
    QVERIFY(QString(r.detail).contains(QLatin1String("check its filing status with the CRA before filing it again")));
    QCOMPARE(rc.reason, QStringLiteral("The server closed the connection before a complete reply"));
    const QByteArray text = log();
    QVERIFY2(text.contains("Fallback to QWebClient: failed\n"), text.constData());
    QVERIFY(text.contains("the CRA may have the return"));
    QVERIFY(!text.contains("EFile web service failed"));
}

// A termination signal while the stand-in holds the reply back ends the
// exchange at once, not after the reply's time-out: a filing was sent, so its
// outcome is unknown, and the preparer is told to check it.
void TestFilingSenders::everyExchangeStopsWhenTheProgramIsEnded_data()
{
    // Each service's code when its exchange is stopped: SentNoReply for EFILE, -20 for NETFILE,
    // -50 for terms, and -10 for T1013, PAD and T1135.
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("rc");
    QTest::newRow("EFILE") << "efile" << int(EfileCode::SentNoReply);
    QTest::newRow("NETFILE") << "netfile" << -20;
    QTest::newRow("NETFILE terms (no filing)") << "terms" << -50;
    QTest::newRow("T1013") << "t1013" << -10;
    QTest::newRow("PAD") << "pad" << -10;
    QTest::newRow("T1135") << "t1135" << -10;
}

void TestFilingSenders::everyExchangeStopsWhenTheProgramIsEnded()
{
    QFETCH(QString, service);
    // The stop descriptor is in force only for this slot; the destructor removes it.
    StopPipe stop;
    QVERIFY(stop.isValid());
    TLSW3Client::Timeouts patient = TLSW3Client::defaultTimeouts();
    patient.readMs = 600000;   // far beyond the test's own time limit
    TLSW3Client::setDefaultTimeouts(patient);
    // A separate server whose route matches every request path under /ebci/, so one handler covers
    // all the services.
    FakeHttpsServer holder;
    // has the whole request, then the termination comes; no reply is ever sent
    holder.route("POST", "/ebci/*", [&stop](const FakeRequest &) {
        // The stop comes from inside the handler, after the whole request has arrived. The silent
        // response never answers, so only the stop can end the wait.
        stop.stop();
        return FakeResponse::silent();
    });
    QVERIFY2(holder.start(), qPrintable(holder.errorString()));
    useHost(QStringLiteral("127.0.0.1:%1").arg(holder.port()));
    // Returns only because the stop descriptor became readable; the 600 s read time-out would
    // outlast the test.
    const Sent sent = sendTo(service);
    QTEST(sent.rc, "rc");
    QVERIFY(!sent.confirmed);
    // One request: after a stop there is neither a fallback nor a retry.
    QCOMPARE(holder.requestCount(), 1);
    const QString stopped = QStringLiteral("The exchange was stopped because the program is being ended");
    QVERIFY2(sent.failure.startsWith(stopped), qPrintable(sent.failure));
    // EFILE says it in the result's detail; the terms request files nothing
    if (service != QLatin1String("efile") && service != QLatin1String("terms"))
        QVERIFY2(sent.failure.contains(QLatin1String("the request was sent, so the CRA may have the filing")),
                 qPrintable(sent.failure));
    QVERIFY2(log().contains("reason: " + stopped.toUtf8()), log().constData());
    QVERIFY(!log().contains("Fallback"));
}

// Once the program is being ended, a filing is not begun: nothing reaches the
// server, neither by TLS nor by the fallback.
void TestFilingSenders::efileNotSentOnceTheProgramIsEnding()
{
    // The byte is written before the send, so the descriptor is already readable when the sender
    // begins. It returns 106 without connecting, running diagnostics or falling back.
    StopPipe stop;
    QVERIFY(stop.isValid());
    stop.stop();
    TemplateVars vars = fixture::efileVars(QStringLiteral("accepted"));
    const EfileSent sent = sendEfileRequest(vars, fixture::t1Return());
    const FilingResult &r = sent.reply;
    QCOMPARE(sent.number(), 106);
    QCOMPARE(m_server.requestCount(), 0);
    QVERIFY(!r.confirmed);
    const QByteArray text = log();
    QVERIFY2(text.contains("The program was ended before the return was sent: it was not filed.\n"), text.constData());
    QVERIFY(!text.contains("TLS diagnostics"));
    QVERIFY(!text.contains("Fallback"));
}

// A reply too large, one that never ends and one cut off: each named, on the
// result and in the test mode's log, beside the advice to check the status.
void TestFilingSenders::efileWithoutCompleteReplyNamesWhy_data()
{
    // The oversized and dripping rows set their reasons from fixed figures. The cut-off row takes
    // its reason from the accepted reply's template. For a template of 1,001 bytes, for instance,
    // it reads "after 500 of the reply's 1001 bytes", because size / 2 is integer division.
    QTest::addColumn<QString>("testCase");
    QTest::addColumn<QString>("failure");
    // the client keeps at most 16 MiB of a reply: 16 * 1024 * 1024 bytes
    QTest::newRow("reply of 100 MB") << "oversized" << "The reply is larger than 16777216 bytes";
    // a byte per tick, never ending: the client's read time-out, 300 ms here
    QTest::newRow("dripping reply") << "drip" << "No complete reply: timed out after 0.3 s";
    // the stand-in closes after the first half of the accepted reply's body
    QFile accepted(CraFilingFake::defaultTemplateFolder() + QStringLiteral("/efile-accepted.xml"));
    // A missing template fails the data function, and with it every row.
    QVERIFY(accepted.open(QIODevice::ReadOnly));
    const qint64 size = accepted.size();
    QTest::newRow("cut off mid-body") << "cut-off"
                                      << QStringLiteral("The server closed the connection after %1 of the reply's %2 "
                                                        "bytes").arg(size / 2).arg(size);
}

void TestFilingSenders::efileWithoutCompleteReplyNamesWhy()
{
    QFETCH(QString, testCase);
    QFETCH(QString, failure);
    // readMs 300 is where the drip row's "0.3 s" comes from.
    TLSW3Client::Timeouts timeouts = TLSW3Client::defaultTimeouts();
    timeouts.readMs = 300;   // the drip never ends, whatever the time-out
    TLSW3Client::setDefaultTimeouts(timeouts);
    m_settings.values[QStringLiteral("MODEDEBUG")] = QStringLiteral("1");
    TemplateVars vars = fixture::efileVars(testCase);
    const EfileSent rc = sendEfileRequest(vars, fixture::t1Return());
    const FilingResult &r = rc.reply;
    QCOMPARE(rc.number(), int(EfileCode::SentNoReply));
    QCOMPARE(rc.reason, failure);
    QVERIFY(QString(r.detail).contains(QLatin1String("check its filing status with the CRA before filing it again")));
    // QTRY_COMPARE retries until the count is 1 or it times out.
    QTRY_COMPARE(m_server.requestCount(), 1);   // not posted again
    const QByteArray text = log();
    // In test mode the log ends with the request envelope and then the reason line.
    QVERIFY2(text.endsWith("</soapenv:Envelope>\nreason: " + failure.toUtf8() + "\n"), text.constData());
}

// Replies that are no answer, named for what they are by every sender: a
// redirect (never followed), a document type declaration, an error status's
// plain text (the stand-in's "Internal Server Error").
void TestFilingSenders::repliesRefusedForWhatTheyAre_data()
{
    // Codes for a refused reply. For a redirect: 111 for EFILE and T1135, 1 for NETFILE, 51 for
    // terms and -100 for T1013 and PAD. For a DOCTYPE: 113 for EFILE and T1135, 1 for NETFILE and
    // -100 for the forms. A plain-text body gives 113 or -100. The reason is the same for every
    // service.
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("failure");
    const QString redirect = QStringLiteral("HTTP 302 Found; the server redirected the request to %1; the redirect "
                                            "was not followed").arg(QLatin1String(CraFilingFake::RedirectTarget));
    const QString doctype = QStringLiteral("HTTP 200 OK; the reply holds a document type declaration (<!DOCTYPE>), "
                                           "which is refused: the CRA's replies carry none");
    const QString text = QStringLiteral("HTTP 500 Internal Server Error; the reply holds no XML document");
    QTest::newRow("EFILE redirect") << "efile" << "redirect" << 111 << redirect;
    QTest::newRow("NETFILE redirect") << "netfile" << "redirect" << 1 << redirect;
    QTest::newRow("terms redirect") << "terms" << "redirect" << 51 << redirect;
    QTest::newRow("T1013 redirect") << "t1013" << "redirect" << -100 << redirect;
    QTest::newRow("PAD redirect") << "pad" << "redirect" << -100 << redirect;
    QTest::newRow("T1135 redirect") << "t1135" << "redirect" << 111 << redirect;
    QTest::newRow("EFILE DOCTYPE") << "efile" << "doctype" << 113 << doctype;
    QTest::newRow("NETFILE DOCTYPE") << "netfile" << "doctype" << 1 << doctype;
    QTest::newRow("T1013 DOCTYPE") << "t1013" << "doctype" << -100 << doctype;
    QTest::newRow("PAD DOCTYPE") << "pad" << "doctype" << -100 << doctype;
    QTest::newRow("T1135 DOCTYPE") << "t1135" << "doctype" << 113 << doctype;
    QTest::newRow("EFILE plain text") << "efile" << "http-500" << 113 << text;
    QTest::newRow("T1013 plain text") << "t1013" << "http-500" << -100 << text;
    QTest::newRow("T1135 plain text") << "t1135" << "http-500" << 113 << text;
}

void TestFilingSenders::repliesRefusedForWhatTheyAre()
{
    QFETCH(QString, service);
    QFETCH(QString, scenario);
    QFETCH(QString, failure);
    m_fake.setScenario(scenario);
    // The reason is compared whole, and each one also appears on its own line in the log.
    const Sent sent = sendTo(service);
    QTEST(sent.rc, "rc");
    QCOMPARE(sent.failure, failure);
    QVERIFY2(log().contains("reason: " + failure.toUtf8() + "\n"), log().constData());
    QCOMPARE(m_server.requestCount(), 1);   // the redirect's target is never asked
}

// A reply confirms a filing only with one confirmation number of letters and
// digits and a result code of 0; a reply a conforming XML reader refuses (the
// undeclared entities of "TX&ext;&file;") is no reply at all.
void TestFilingSenders::repliesWithoutOneConfirmationNumberConfirmNothing_data()
{
    // Where a reply confirms without one usable number, or beside a non-zero result code, the
    // exchange itself still returns 0; the reason arrives through the reply's note, and the reason
    // names that service's element. Undeclared entities give each sender's parse-failure code:
    // 113, 1 or -100. The T1013 batch error and PAD without a number expect no reason at all, only
    // no confirmation.
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("failure");
    const QString status = QStringLiteral("HTTP 200 OK; ");
    const QString none = status + QStringLiteral("the reply confirms the filing without one confirmation number: ");
    const QString entities = status + QStringLiteral("the reply is not well-formed XML: Entity 'ext' not declared (");
    QTest::newRow("EFILE without the number") << "efile" << "confirmed-no-number" << 0
                                              << none + "there is no TransmissionNumber";
    QTest::newRow("EFILE empty number") << "efile" << "confirmed-empty-number" << 0
                                        << none + "TransmissionNumber is empty";
    QTest::newRow("EFILE nested number") << "efile" << "confirmed-nested-number" << 0
                                         << none + "TransmissionNumber holds markup, not one number";
    QTest::newRow("EFILE doubled number") << "efile" << "confirmed-doubled-number" << 0
                                          << none + "TransmissionNumber is given more than once";
    QTest::newRow("EFILE result code 2001") << "efile" << "confirmed-code-2001" << 0
                                            << status + "the reply confirms the filing beside the result code 2001, "
                                                        "which is not 0";
    QTest::newRow("EFILE undeclared entities") << "efile" << "undeclared-entities" << 113 << entities;
    QTest::newRow("T1135 without the number") << "t1135" << "confirmed-no-number" << 0
                                              << none + "there is no TransmissionNumber";
    QTest::newRow("T1135 doubled number") << "t1135" << "confirmed-doubled-number" << 0
                                          << none + "TransmissionNumber is given more than once";
    QTest::newRow("T1135 result code 2101") << "t1135" << "confirmed-code-2101" << 0
                                            << status + "the reply confirms the filing beside the result code 2101, "
                                                        "which is not 0";
    QTest::newRow("T1135 undeclared entities") << "t1135" << "undeclared-entities" << 113 << entities;
    QTest::newRow("NETFILE empty number") << "netfile" << "confirmed-empty-number" << 0
                                          << none + "t1rsp:ConfirmationCode is empty";
    QTest::newRow("NETFILE doubled number") << "netfile" << "confirmed-doubled-number" << 0
                                            << none + "t1rsp:ConfirmationCode is given more than once";
    QTest::newRow("NETFILE result code 2001") << "netfile" << "confirmed-code-2001" << 0
                                              << status + "the reply confirms the filing beside the result code 2001, "
                                                          "which is not 0";
    QTest::newRow("NETFILE undeclared entities") << "netfile" << "undeclared-entities" << 1 << entities;
    QTest::newRow("T1013 nested number") << "t1013" << "confirmed-nested-number" << 0
                                         << none + "trisr:ConfirmationNumber holds markup, not one number";
    QTest::newRow("T1013 doubled number") << "t1013" << "confirmed-doubled-number" << 0
                                          << none + "trisr:ConfirmationNumber is given more than once";
    QTest::newRow("T1013 batch error") << "t1013" << "confirmed-batch-error" << 0 << "";
    QTest::newRow("T1013 undeclared entities") << "t1013" << "undeclared-entities" << -100 << entities;
    QTest::newRow("PAD without the number") << "pad" << "confirmed-no-number" << 0 << "";
    QTest::newRow("PAD nested number") << "pad" << "confirmed-nested-number" << 0
                                       << none + "ConfirmationNumber holds markup, not one number";
    QTest::newRow("PAD doubled number") << "pad" << "confirmed-doubled-number" << 0
                                        << none + "ConfirmationNumber is given more than once";
    QTest::newRow("PAD number with a blank") << "pad" << "confirmed-spaced-number" << 0
                                             << none + "ConfirmationNumber \"PAD 2400789\" is not one number of "
                                                       "letters and digits";
    QTest::newRow("PAD undeclared entities") << "pad" << "undeclared-entities" << -100 << entities;
}

void TestFilingSenders::repliesWithoutOneConfirmationNumberConfirmNothing()
{
    QFETCH(QString, service);
    QFETCH(QString, scenario);
    QFETCH(QString, failure);
    m_fake.setScenario(scenario);
    const Sent sent = sendTo(service);
    QTEST(sent.rc, "rc");
    // If the reply is taken as confirmed, its confirmation is printed in the failure message.
    QVERIFY2(!sent.confirmed, qPrintable(sent.confirmation));
    QCOMPARE(sent.confirmation, QString());
    // A prefix match, because the entities reason continues with the parser's position.
    QVERIFY2(failure.isEmpty() ? sent.failure.isEmpty() : sent.failure.startsWith(failure), qPrintable(sent.failure));
    if (!failure.isEmpty())
        QVERIFY2(log().contains("reason: " + failure.toUtf8()), log().constData());
}

// As for EFILE: a request that went out without a reply may be filed.
void TestFilingSenders::othersDroppedAfterSendingMayBeFiled_data()
{
    // Codes after a drop: -20 for NETFILE and -10 for the rest.
    QTest::addColumn<QString>("service");
    QTest::addColumn<int>("rc");
    QTest::newRow("NETFILE") << "netfile" << -20;
    QTest::newRow("T1013") << "t1013" << -10;
    QTest::newRow("PAD") << "pad" << -10;
    QTest::newRow("T1135") << "t1135" << -10;
}

void TestFilingSenders::othersDroppedAfterSendingMayBeFiled()
{
    QFETCH(QString, service);
    m_fake.setScenario(QStringLiteral("drop"));
    const Sent sent = sendTo(service);
    const QString failure = sent.failure;
    QTEST(sent.rc, "rc");
    QCOMPARE(m_server.requestCount(), 1);
    const QString note = QStringLiteral("; the request was sent, so the CRA may have the filing: check its status with "
                                        "the CRA before filing it again");
    // The reason begins with the closed connection and ends with the note to check the filing's
    // status; the log holds the same note.
    QVERIFY2(failure.startsWith(QLatin1String("The server closed the connection")) && failure.endsWith(note),
             qPrintable(failure));
    QVERIFY(log().contains(note.toUtf8()));
}

// With no CA trusted, every sender fails at the handshake: 106 for EFILE, -20 for NETFILE, -50 for
// terms, and -10 for T1013 and T1135. No request reaches the server.
void TestFilingSenders::untrustedServerIsATransportFailure()
{
    TLSW3Client::setTestCaFile(QString());
    QWebClient::setDefaultCaFile(QString());
    // each failure names the certificate, not the firewall, and logs it
    const QString untrusted = QStringLiteral("The certificate is NOT trusted");
    TemplateVars efile = fixture::efileVars(QStringLiteral("accepted"));
    const EfileSent efiled = sendEfileRequest(efile, fixture::t1Return());
    QCOMPARE(efiled.number(), 106);
    QVERIFY2(efiled.reason.contains(untrusted), qPrintable(efiled.reason));
    QVERIFY(log().contains("reason: The TLS handshake with 127.0.0.1 failed: " + untrusted.toUtf8()));
    TemplateVars netfile = fixture::netfileVars(QStringLiteral("accepted"));
    const NetfileSent netfiled = sendNetfileRequest(netfile, fixture::t1Return());
    QCOMPARE(netfiled.number(), -20);
    QVERIFY2(netfiled.reason.contains(untrusted), qPrintable(netfiled.reason));
    const TermsFetched terms = requestNetfileTerms(false);
    QCOMPARE(terms.number(), -50);
    QVERIFY2(terms.reason.contains(untrusted), qPrintable(terms.reason));
    // Variables built by hand with three entries, enough for the T1013 request to be made and fail
    // only at the handshake.
    TemplateVars tris;
    tris.insert("efilerid", "X1");
    tris.insert("password", "p");
    tris.insert("taxyear", "2024");
    const FormFilingSent authorised = sendTrisOrPadRequest(true, tris, QStringLiteral("<T1013/>"));
    QCOMPARE(authorised.number(), -10);
    QVERIFY2(authorised.reason.contains(untrusted), qPrintable(authorised.reason));
    TemplateVars t1135 = fixture::efileVars(QStringLiteral("accepted"));
    const T1135Sent stated = sendT1135Request(t1135, fixture::t1135Document());
    QCOMPARE(stated.number(), -10);
    QVERIFY2(stated.reason.contains(untrusted), qPrintable(stated.reason));
    QCOMPARE(m_server.requestCount(), 0);
}

// A result is made with its code: none is a success unless its code is Ok.
void TestFilingSenders::noResultSucceedsByDefault()
{
    // Compile-time checks: neither type can be built without a code, so none can become a success
    // by default.
    static_assert(!std::is_default_constructible<EfileResult>::value, "a result is made with its code");
    static_assert(!std::is_default_constructible<T1135Sent>::value, "a sender's reply is made with its code");
    QVERIFY(EfileResult(EfileCode::Ok).ok());
    QVERIFY(!EfileResult(EfileCode::NoReply).ok());
    QVERIFY(!TermsResult(TermsCode::Refused).ok());
    // A default reply paired with Fault is still not ok: the code alone decides.
    const T1135Sent sent{T1135Code::Fault, T1135FilingReply()};
    QVERIFY(!sent.ok());
}

// The return's closing tag comes before its opening one, so EFILE finds no return to send: it
// returns 104 and the log holds only the creation failure. NETFILE, given the T1135 document,
// returns -10 with its detail text. The server receives nothing.
void TestFilingSenders::documentWithoutReturnSendsNothing()
{
    TemplateVars efile = fixture::efileVars(QStringLiteral("accepted"));
    const EfileSent sent = sendEfileRequest(efile, "</t1:T1Return><t1:T1Return>");
    QCOMPARE(sent.number(), 104);
    QCOMPARE(log(), QByteArray("Efile request creation failed.\n"));
    TemplateVars netfile = fixture::netfileVars(QStringLiteral("accepted"));
    const NetfileSent nSent = sendNetfileRequest(netfile, fixture::t1135Document());
    const FilingResult &n = nSent.reply;
    QCOMPARE(nSent.number(), -10);
    QCOMPARE(QString(n.detail), QStringLiteral(" cannot assemble Netfile request.\n"));
    QCOMPARE(m_server.requestCount(), 0);
}

// T1013 and PAD rows: a rejection or fault still returns 0 without a number, with the codes or
// fault text in responseText. A body that is not XML, a web page, or another document gives -100
// and "response parse failed.". A closed port gives -10 for both forms, and PAD's log also reads
// "T1013 web service failed.".
void TestFilingSenders::formRequests_data()
{
    QTest::addColumn<bool>("t1013");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("rc");
    QTest::addColumn<QString>("confirmationNumber");
    QTest::addColumn<QString>("responseText");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("t1013 accepted") << true << "t1013-count-1" << false << 0 << "RC24T10130001"
                                    << "response codes: 0 " << "xml=>\n<?xml";
    QTest::newRow("t1013 without declaration") << true << "t1013-no-declaration" << false << 0 << "RC24T10130001"
                                               << "response codes: 0 " << "xml=>\n<soapenv:Envelope";
    QTest::newRow("t1013 rejected") << true << "t1013-count-0" << false << 0 << "" << "response codes: T1013-301 "
                                    << "response codes: T1013-301 \n\n";
    QTest::newRow("t1013 fault") << true << "fault" << false << 0 << ""
                                 << "response codes:  Fault code: soapenv:Server details:The request could not be processed."
                                 << "xml=>";
    QTest::newRow("t1013 not xml") << true << "http-500" << false << -100 << "" << "response parse failed."
                                   << "cannot parse returned response.\n";
    // a web page is no answer of the CRA's: nothing is taken from it
    QTest::newRow("t1013 web page") << true << "web-page-503" << false << -100 << "" << "response parse failed."
                                    << "reason: HTTP 503 Service Unavailable; the reply is a web page";
    QTest::newRow("pad web page, not XML") << false << "broken-page-500" << false << -100 << ""
                                           << "response parse failed."
                                           << "reason: HTTP 500 Internal Server Error; the reply is a web page";
    QTest::newRow("pad another document") << false << "other-document" << false << -100 << ""
                                          << "response parse failed."
                                          << "reason: HTTP 200 OK; the reply holds <Maintenance>, not a PAD response";
    QTest::newRow("t1013 closed port") << true << "" << true << -10 << "" << "web service failed."
                                       << "T1013 web service failed.\n";
    QTest::newRow("pad confirmed") << false << "pad-confirmed" << false << 0 << "PAD2400789"
                                   << "The pre-authorized debit agreement was accepted.\n" << "xml=>";
    QTest::newRow("pad rejected") << false << "pad-rejected" << false << 0 << ""
                                  << "The bank account number is not valid.\nThe payment date is after the due date.\n"
                                  << "xml=>";
    QTest::newRow("pad fault") << false << "fault" << false << 0 << "" << "The request could not be processed."
                               << "xml=>";
    QTest::newRow("pad closed port") << false << "" << true << -10 << "" << "web service failed."
                                     << "T1013 web service failed.\n";
}

void TestFilingSenders::formRequests()
{
    QFETCH(bool, t1013);
    QFETCH(QString, scenario);
    QFETCH(QString, logLine);
    // The closedPort column is never fetched; the two closed-port rows are picked out by their
    // data tags.
    if (QTest::currentDataTag() == QByteArrayLiteral("t1013 closed port")
        || QTest::currentDataTag() == QByteArrayLiteral("pad closed port"))
        useHost(QStringLiteral("127.0.0.1:%1").arg(FakeHttpsServer::closedPort()));
    m_fake.setScenario(scenario);
    m_settings.values[QStringLiteral("MODEDEBUG")] = QStringLiteral("1");   // the request is logged, masked
    // The password "pad-secret" must appear in the log only in masked form.
    TemplateVars vars = fixture::formVars("pad-secret");
    const FormFilingSent sent =
        sendTrisOrPadRequest(t1013, vars, t1013 ? QStringLiteral("<T1013/>") : QStringLiteral("<pad:Agreement/>"));
    const FormFilingReply &reply = sent.reply;
    QTEST(sent.number(), "rc");
    QTEST(QString(reply.confirmationNumber), "confirmationNumber");
    QTEST(QString(reply.responseText), "responseText");
    const QByteArray text = log();
    QVERIFY2(text.contains(logLine.toUtf8()), text.constData());
    QVERIFY(!text.contains("pad-secret"));
    // The masked element differs by form: wsse:Password for T1013 and padrq:PasswordIdentifier for
    // PAD.
    QVERIFY(text.contains(t1013 ? "<wsse:Password>****</wsse:Password>"
                                : "<padrq:PasswordIdentifier>****</padrq:PasswordIdentifier>"));
    QVERIFY(!text.contains(fixture::Sin));
}

// The T1013 as the program makes it: its unique document number (the S.I.N.
// and then the signing date) and its client are masked in the log.
void TestFilingSenders::t1013DocumentLogHoldsNoSin()
{
    m_settings.values[QStringLiteral("MODEDEBUG")] = QStringLiteral("1");   // the request is logged
    // One person with one form of type 117. Both %1 markers take the S.I.N. and %2 takes today's
    // date.
    const QString description =
        QStringLiteral("{\"persons\":[{\"firstName\":\"Avery\",\"lastName\":\"Lindqvist\",\"sin\":\"%1\","
                       "\"birthDate\":\"1980-04-12\",\"province\":9,\"maritalStatus\":5,\"forms\":[{\"type\":117,"
                       "\"fields\":{\"SIN\":\"%1\",\"FirstName\":\"Avery\",\"LastName\":\"Lindqvist\","
                       "\"RepId\":\"RABC123\",\"Level\":1,\"SignDate\":\"%2\"}}]}]}")
            .arg(QLatin1String(fixture::Sin), QDate::currentDate().toString(Qt::ISODate));
    QString error;
    std::unique_ptr<CReturnFile> file(
        returnbuilder::build(QJsonDocument::fromJson(description.toUtf8()).object(), &error));
    // returnbuilder::build gives null and fills error when the description cannot be built.
    QVERIFY2(file, qPrintable(error));
    m_settings.preferences[QStringLiteral("BusinessEFileNumDbg")] = QStringLiteral("X1234");
    CString body;
    QCOMPARE(buildT1013Xml(*file->self(), body), 0);
    // The built body's document number begins with the S.I.N., so the masking checked below is
    // needed.
    QVERIFY(QString(body).contains(QStringLiteral("<tris:UniqueDocumentNumber>%1").arg(QLatin1String(fixture::Sin))));
    TemplateVars vars = fixture::formVars("pw");
    m_fake.setScenario(QStringLiteral("t1013-count-1"));
    const FormFilingSent sent = sendTrisOrPadRequest(true, vars, body);
    QCOMPARE(sent.number(), 0);
    const QByteArray text = log();
    QVERIFY2(text.contains(QByteArray("<tris:UniqueDocumentNumber>") + fixture::MaskedSin), text.constData());
    QVERIFY(text.contains(QByteArray("<tris:ClientID>") + fixture::MaskedSin + "</tris:ClientID>"));
    QVERIFY(!text.contains(fixture::Sin));
    // The log masks the document number and the client ID, while the request that was sent still
    // carries the real S.I.N.
    QVERIFY(m_server.requests().first().body.contains(fixture::Sin));
}

// The T1135 reply's confirmed is 1 or 0. A rejection (2101) still returns 0; a fault returns 190;
// a closed port returns -10; a web page returns 111.
void TestFilingSenders::t1135Requests_data()
{
    QTest::addColumn<QString>("testCase");
    QTest::addColumn<bool>("closedPort");
    QTest::addColumn<int>("rc");
    QTest::addColumn<int>("confirmed");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("resultCode");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("accepted") << "accepted" << false << 0 << 1 << "FR240000456" << "0" << "Your T1135 has been received.";
    QTest::newRow("rejected") << "rejected" << false << 0 << 0 << "" << "2101" << "reporting period is not valid";
    QTest::newRow("fault") << "fault" << false << 190 << 0 << "" << "" << "The request could not be processed.";
    QTest::newRow("closed port") << "accepted" << true << -10 << 0 << "" << "" << "T1135 web service failed.\n";
    QTest::newRow("fault with HTTP 500")
        << "fault-not-registered-500" << false << 190 << 0 << "" << ""
        << "reason: HTTP 500 Internal Server Error; the CRA's service answered with a fault: EFILE number X1234 is "
           "not registered.";
    QTest::newRow("web page") << "web-page-503" << false << 111 << 0 << "" << ""
                              << "reason: HTTP 503 Service Unavailable; the reply is a web page";
}

void TestFilingSenders::t1135Requests()
{
    QFETCH(QString, testCase);
    QFETCH(bool, closedPort);
    QFETCH(QString, logLine);
    if (closedPort)
        useHost(QStringLiteral("127.0.0.1:%1").arg(FakeHttpsServer::closedPort()));
    TemplateVars vars = fixture::efileVars(testCase);
    const T1135Sent sent = sendT1135Request(vars, fixture::t1135Document());
    const T1135FilingReply &reply = sent.reply;
    QTEST(sent.number(), "rc");
    QTEST(reply.confirmed, "confirmed");
    QTEST(QString(reply.confirmation), "confirmation");
    QTEST(QString(reply.resultCode), "resultCode");
    QVERIFY2(log().contains(logLine.toUtf8()), log().constData());
    // Skipped for the closed port, where the server holds no request.
    if (!closedPort)
        QVERIFY(m_server.requests().first().path == QByteArray(CraFilingFake::T1135Path));
}

// onModal is set up before each call, and its single shot runs inside the dialog's exec loop.
// Ticking and OK give 0 with agreement 1; Cancel gives 10 with agreement 2.
void TestFilingSenders::refileTermsAcceptedAndRefused()
{
    int agreement = 0;
    onModal([](DlgFilingTerm *dlg) {
        QLabel *link = dlg->findChild<QLabel *>(QStringLiteral("lblLink"));
        QVERIFY(link->text().contains(QString::fromLatin1(RefileTermsPage)));
        QVERIFY(link->text().startsWith(QStringLiteral("<a href=\"https://")));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("NETFILE terms and conditions"));
        QVERIFY(!dlg->findChild<QTextBrowser *>(QStringLiteral("fld_term"))->toPlainText().isEmpty());
        dlg->findChild<QCheckBox *>(QStringLiteral("fld_bAgree"))->setChecked(true);
        dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // true asks for the refile terms, which the request body shows.
    QCOMPARE(askNetfileTerms(agreement, true, nullptr).number(), 0);
    QCOMPARE(agreement, 1);
    QVERIFY(m_server.requests().first().body.contains("<t1rq:RefileTermsAndConditionsRequest/>"));

    onModal([](DlgFilingTerm *dlg) { dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click(); });
    QCOMPARE(askNetfileTerms(agreement, true, nullptr).number(), 10);
    QCOMPARE(agreement, 2);
}

void TestFilingSenders::termsFailureIsShownWithItsCode()
{
    // Against a closed port, terms give -50, agreement stays 0, and the captured message holds the
    // code and the reason.
    ScriptedMessages messages;
    setMessageHandler(&messages);
    useHost(QStringLiteral("127.0.0.1:%1").arg(FakeHttpsServer::closedPort()));
    int agreement = 0;
    QCOMPARE(askNetfileTerms(agreement, false, nullptr).number(), -50);
    // The handler is removed before the checks, since a failing QCOMPARE returns from the slot
    // early and would leave it installed.
    setMessageHandler(nullptr);
    QCOMPARE(agreement, 0);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().startsWith(
                 QStringLiteral("Msg:  read Netfile Term failed or network interruption.\n; Code: -50.\nReason: Cannot connect")),
             qPrintable(messages.texts().first()));
    QVERIFY(log().contains("use tls\n read Netfile Term failed or network interruption.\n"));
}

// The terms reply counts as confirmed, and its detail ends with the terms page's name. A second
// request adds to the log, so the host line appears twice.
void TestFilingSenders::netfileTermsLinkFromReply()
{
    const TermsFetched termsSent = requestNetfileTerms(false);
    const FilingResult &terms = termsSent.reply;
    QCOMPARE(termsSent.number(), 0);
    QVERIFY(terms.confirmed);
    QVERIFY(m_server.requests().first().body.contains("<t1rq:TermsAndConditionsRequest/>"));
    QVERIFY(QString(terms.detail).endsWith(QStringLiteral("netfile-terms-conditions.html")));
    // The terms exchange is appended to the log, never truncating it.
    const TermsFetched again = requestNetfileTerms(false);
    QCOMPARE(again.number(), 0);
    QCOMPARE(log().count(QByteArray("127.0.0.1:") + QByteArray::number(m_server.port()) + "\n"), 2);
}

// The tag passed in comes back from tag(). An empty link leaves the link label empty.
void TestFilingSenders::termsDialogNeedsTheTick()
{
    DlgFilingTerm dlg(117);
    dlg.loadTerms(QStringLiteral("I agree to the terms and conditions"), QString(),
                  QStringLiteral("Authorizing/Cancelling a Representaive for Anne"), ":/net/net/termt1013.txt");
    QPushButton *ok = dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    int result = -1;
    // Runs inside exec. OK is enabled even while unticked, but clicking it then leaves the dialog
    // open as the active modal; ticking first lets OK close it with 1.
    QTimer::singleShot(0, [&]() {
        QVERIFY(ok->isEnabled());
        ok->click();
        QVERIFY(dlg.isVisible());   // unticked: stays open, no message
        QVERIFY(QApplication::activeModalWidget() == &dlg);
        dlg.findChild<QCheckBox *>(QStringLiteral("fld_bAgree"))->setChecked(true);
        ok->click();
    });
    result = dlg.exec();
    QCOMPARE(result, 1);
    QCOMPARE(dlg.tag(), 117);
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblAgree"))->text(),
             QStringLiteral("I agree to the terms and conditions"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblLink"))->text(), QString());
}

void TestFilingSenders::termsDialogEscapeAndLinks()
{
    DlgFilingTerm dlg(0);
    // The & in the link is escaped in both the href and the shown text.
    dlg.loadTerms(QStringLiteral("agree"), QStringLiteral("https://x.ca/a?b=1&c='2'"), QStringLiteral("T"),
                  ":/tdd/tdd/tdd_efile.txt");
    QLabel *link = dlg.findChild<QLabel *>(QStringLiteral("lblLink"));
    QCOMPARE(link->text(), QStringLiteral("<a href=\"https://x.ca/a?b=1&amp;c='2'\">https://x.ca/a?b=1&amp;c='2'</a>"));
    QVERIFY(int(link->textInteractionFlags()) == 13);
    QVERIFY(!dlg.findChild<QTextBrowser *>(QStringLiteral("fld_term"))->toPlainText().isEmpty());
    // A link that holds a quote and markup, and a link of another scheme, are both shown as plain
    // text, not as a link.
    dlg.loadTerms(QStringLiteral("agree"), QStringLiteral("https://x.ca/\"><img src=x>"), QStringLiteral("T"),
                  ":/tdd/tdd/tdd_efile.txt");
    QCOMPARE(link->textFormat(), Qt::PlainText);
    // A missing terms resource leaves the agreement empty.
    dlg.loadTerms(QStringLiteral("agree"), QStringLiteral("javascript:alert(1)"), QStringLiteral("T"),
                  ":/tdd/tdd/missing.txt");
    QCOMPARE(link->textFormat(), Qt::PlainText);
    QVERIFY(dlg.findChild<QTextBrowser *>(QStringLiteral("fld_term"))->toPlainText().isEmpty());
    // An empty second header still leaves lblHeader2 with some text.
    dlg.setMessage(QStringLiteral("Head"), QString());
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblHeader1"))->text(), QStringLiteral("Head"));
    QVERIFY(!dlg.findChild<QLabel *>(QStringLiteral("lblHeader2"))->text().isEmpty());

    // Escape rejects the dialog, so exec returns 0.
    QTimer::singleShot(0, [&]() { QTest::keyClick(&dlg, Qt::Key_Escape); });
    QCOMPARE(dlg.exec(), 0);
}

// The longest agreement the terms reply may hold, in many short lines or in one
// word, and the longest link: the dialog fits the screen, the agreement
// scrolls, and the agree box and the buttons stay in sight.
void TestFilingSenders::termsDialogFitsTheScreen_data()
{
    QTest::addColumn<QString>("agreement");
    QTest::addColumn<QString>("link");
    QString lines;
    // Adds "a\n" while the text stays within MaxTermsTextChars, so its length is the largest even
    // number that fits the limit.
    for (int i = 0; lines.size() + 2 <= MaxTermsTextChars; ++i)
        lines += QStringLiteral("a\n");
    QTest::newRow("32,768 lines") << lines << QString();
    QTest::newRow("one word") << QString(MaxTermsTextChars, QLatin1Char('w')) << QString();
    QTest::newRow("long link") << QStringLiteral("I agree")
                               << QStringLiteral("https://x.ca/") + QString(MaxTermsLinkChars - 13, QLatin1Char('p'));
}

void TestFilingSenders::termsDialogFitsTheScreen()
{
    QFETCH(QString, agreement);
    QFETCH(QString, link);
    DlgFilingTerm dlg(0);
    dlg.loadTerms(agreement, link, QStringLiteral("NETFILE terms and conditions"), ":/net/net/netfileterm.txt");
    bool fits = false, agreeInSight = false, buttonsInSight = false, scrolls = false;
    // Runs once exec has shown the dialog, when its geometry is final; it records the results and
    // rejects, and the checks come after exec returns.
    QTimer::singleShot(0, [&]() {
        const QRect screen = dlg.screen()->availableGeometry();
        fits = screen.contains(dlg.frameGeometry());
        // A widget is in sight when it is visible, nothing clips it (its visible region's bounds
        // equal its size), and it lies inside the dialog.
        auto inSight = [&dlg](QWidget *w) {
            return w->isVisible() && w->visibleRegion().boundingRect().size() == w->size()
                   && dlg.rect().contains(QRect(w->mapTo(&dlg, QPoint(0, 0)), w->size()));
        };
        agreeInSight = inSight(dlg.findChild<QCheckBox *>(QStringLiteral("fld_bAgree")));
        buttonsInSight = inSight(dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok))
                         && inSight(dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel));
        auto *area = dlg.findChild<QScrollArea *>();
        // Rows with a link have a short agreement, so scrolling is required only of the agreement
        // rows.
        scrolls = link.isEmpty() ? area && (area->verticalScrollBar()->maximum() > 0
                                            || area->horizontalScrollBar()->maximum() > 0)
                                 : true;
        dlg.reject();
    });
    dlg.exec();
    QVERIFY(fits);
    QVERIFY(agreeInSight);
    QVERIFY(buttonsInSight);
    QVERIFY(scrolls);
}

BQ_TEST_MAIN_IMPL(TestFilingSenders, QApplication)
#include "tst_filingsenders.moc"
