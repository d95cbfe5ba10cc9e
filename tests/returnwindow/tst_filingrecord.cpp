/*
 * Tests the filing record that a return window sends to a fake e-signature service through
 * Form_Return::recordFiling, and how that call's result number and reason come out. Every test
 * builds a fresh window on the same sample return. The recorded requests are then read back from
 * the shared FakeHttpsServer and filtered to the filing path. init() restores the reporting
 * switch, credentials, server address and the fake's reply before each test, because several tests
 * change them. A scripted message handler captures any message box, so tests can check that none,
 * or exactly one, was shown.
 */
#include "bqtest.h"
#include "creturnfile.h"
#include "datanewreturnbasic.h"
#include "fakehttpsserver.h"
#include "fakeservices.h"
#include "form_return.h"
#include "formtables.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "qwebclient.h"
#include "tabwndapp.h"
#include "taxdata_t1new.h"
#include "vantrelfake.h"
#include "formtypes.h"
#include <QApplication>

using namespace bqfakes;

// The filing record the return window sends to the e-signature service.
class TestFilingRecord : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    // One HTTPS server for the whole run; its recorded requests are cleared in init(), so each
    // test sees only its own requests.
    FakeHttpsServer m_server;
    // Built in initTestCase() over m_server, so it can only exist after the server member does.
    std::unique_ptr<VantrelFake> m_fake;

    static CT1AppConfig &config() { return TabWndApp::instance()->config(); }

    // Returns a new single-person return whose fields feed the expected form items in
    // sendsTheItemsInOrder: name, SIN, phone and birth date.
    static std::unique_ptr<CReturnFile> newReturn()
    {
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Marie");
        data.fld_LastName = CString("Tremblay");
        data.fld_sin = CString("123456789");
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = 5;
        data.fld_dob = QDate(1980, 1, 1);
        // The phone is set on the T1 form after applyNewReturnData, so the taxpayer_phone item
        // must come from the form's field.
        auto r = std::make_unique<CReturnFile>(0);
        r->applyNewReturnData(data);
        r->self()->t1()->setText(TaxData_T1New::F_Phone, QStringLiteral("416-555-0199"));
        return r;
    }

    // Keeps only requests to VantrelFake::FilingPath, so other traffic to the server does not
    // change the counts the tests compare.
    QList<FakeRequest> filingRequests() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : m_server.requests())
            if (r.path == VantrelFake::FilingPath)
                out.append(r);
        return out;
    }

private slots:
    void initTestCase()
    {
        // The app must initialize before config() is used, since config() goes through
        // TabWndApp::instance().
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        // The server's CA file becomes the web client's default, so its HTTPS calls can verify the
        // fake's certificate.
        m_fake = std::make_unique<VantrelFake>(m_server);
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        QWebClient::setDefaultCaFile(m_server.caFile());
    }
    // Resets state that tests change: a successful short reply, reporting on, the fake server's
    // address and valid credentials.
    void init()
    {
        m_messages.clear();
        m_server.clearRequests();
        m_fake->setFilingReply(VantrelFake::FilingReply::ShortSuccess);
        config().VantrelServer = m_server.baseUrl();
        config().FilingReport = true;
        config().VantrelEmail = CString("preparer@example.com");
        config().VantrelPswd = CString("s3cret");
    }

    void sendsTheItemsInOrder()
    {
        // The expected items are compared as an ordered list of pairs, so both order and values
        // must match. licdata is "1*****789", the SIN 123456789 with its middle five digits
        // starred. filed_at is expected empty. Accepted true gives status "30100".
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QCOMPARE(w.recordFiling(1, true, QStringLiteral("12345678"), QStringLiteral("Accepted é")).number(), 0);
        const QList<FakeRequest> sent = filingRequests();
        QCOMPARE(sent.size(), 1);
        const QList<QPair<QString, QString>> expected{
            {"licdata", "1*****789"}, {"sw", "T1KV2024"}, {"func", "FLNGRCD"}, {"form", "T1"},
            {"taxpayer_name", "Marie Tremblay"}, {"taxpayer_phone", "416-555-0199"}, {"login_type", "fernquaver"},
            {"filed_at", ""}, {"tax_year_end", "2024/12/31"}, {"status", "30100"},
            {"confirmation_code", "12345678"}, {"filing_message", QStringLiteral("Accepted é")}};
        QCOMPARE(sent.first().formItems(), expected);
        // The authorization header is HTTP Basic: "Basic " followed by base64 of "email:password"
        // from init().
        QCOMPARE(sent.first().header("authorization"), QByteArray("Basic ") + QByteArray("preparer@example.com:s3cret").toBase64());
        // A success shows no message box and leaves no override cursor set.
        QVERIFY(m_messages.shown().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Rows pair a form type and acceptance with the form and status sent. Rejected gives "30110"
    // and accepted gives "30100". T185 is sent as "T183PAD", and T1135 under its name in
    // Global_Forms_Info.
    void formAndStatus_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("status");
        QTest::newRow("T1 rejected") << int(FormType::T1) << false << "T1" << "30110";
        QTest::newRow("T1013") << int(FormType::T1013) << true << "T1013" << "30100";
        QTest::newRow("T185 of the PAD filing") << int(FormType::T185) << true << "T183PAD" << "30100";
        QTest::newRow("T1135 by its name") << int(FormType::T1135) << false << QString::fromLatin1(Global_Forms_Info[FormType::T1135].name) << "30110";
    }
    void formAndStatus()
    {
        QFETCH(int, formType);
        QFETCH(bool, accepted);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QCOMPARE(w.recordFiling(formType, accepted, QStringLiteral("code=1845"), QStringLiteral("Rejected")).number(), 0);
        const QList<FakeRequest> sent = filingRequests();
        QCOMPARE(sent.size(), 1);
        QTEST(sent.first().bodyValue(QStringLiteral("form")), "form");
        QTEST(sent.first().bodyValue(QStringLiteral("status")), "status");
    }

    // With reporting off, nothing is sent and nothing is shown, whether or not an e-mail is set,
    // and the result is still 0.
    void offSendsNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::newRow("with credentials") << "preparer@example.com";
        QTest::newRow("without credentials") << "";
    }
    void offSendsNothing()
    {
        QFETCH(QString, email);
        config().FilingReport = false;
        config().VantrelEmail = CString(email);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QCOMPARE(w.recordFiling(1, true, QStringLiteral("1"), QString()).number(), 0);
        QCOMPARE(filingRequests().size(), 0);
        QVERIFY(m_messages.shown().isEmpty());
    }

    void missingCredentials_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("no e-mail") << "" << "s3cret";
        QTest::newRow("no password") << "preparer@example.com" << "";
    }
    // A missing e-mail or password gives result -1 and sends nothing. The reason tells the filing
    // flow why, and one information box asks the user for the credentials.
    void missingCredentials()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        config().VantrelEmail = CString(email);
        config().VantrelPswd = CString(password);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const FilingRecorder::Result recorded = w.recordFiling(1, true, QStringLiteral("1"), QString());
        QCOMPARE(recorded.number(), -1);
        QCOMPARE(filingRequests().size(), 0);
        // the box asks for them, over the main window; the filing's result keeps its line
        QCOMPARE(recorded.reason, QStringLiteral("The filing record was not sent to the e-signature service: its "
                                                  "email and password are not set in the preferences."));
        QCOMPARE(m_messages.texts(), QStringList(QStringLiteral("Enter Vantrel points email/password in preference, "
                                                                "they are used for filing report.")));
        QCOMPARE(m_messages.shown().first().kind, QStringLiteral("information"));
    }

    // The reply's status and JSON decide, not its length.
    void judgesTheReply_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("short success") << int(VantrelFake::FilingReply::ShortSuccess) << 0;
        QTest::newRow("long success") << int(VantrelFake::FilingReply::LongSuccess) << 0;
        QTest::newRow("success false") << int(VantrelFake::FilingReply::Refused) << -99;
        QTest::newRow("not JSON") << int(VantrelFake::FilingReply::NotJson) << -99;
        QTest::newRow("HTTP 500") << int(VantrelFake::FilingReply::ServerError) << -100;
    }
    // The reply kind is passed as an int through the data table and cast back to
    // VantrelFake::FilingReply.
    void judgesTheReply()
    {
        QFETCH(int, reply);
        m_fake->setFilingReply(VantrelFake::FilingReply(reply));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QTEST(w.recordFiling(1, true, QStringLiteral("12345678"), QStringLiteral("ok")).number(), "result");
        QCOMPARE(filingRequests().size(), 1);
        QVERIFY(m_messages.shown().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void wrongCredentialsAndClosedPort_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("401") << false;
        QTest::newRow("closed port") << true;
    }
    // A 401 from a wrong password and a connection refused on a closed port both give -100.
    void wrongCredentialsAndClosedPort()
    {
        QFETCH(bool, closed);
        if (closed)
            config().VantrelServer = QStringLiteral("https://127.0.0.1:%1").arg(FakeHttpsServer::closedPort());
        else
            config().VantrelPswd = CString("wrong");
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QCOMPARE(w.recordFiling(1, true, QStringLiteral("1"), QString()).number(), -100);
    }

    // A service that redirects the filing record, to another port or to plain
    // http: nothing reaches the other server (which would take it), and the
    // record is not sent, by name.
    void redirectIsRefused_data() { bqtest::redirectRows(); }
    // "elsewhere" answers filing requests like the real fake, so a followed redirect would reach
    // it. "hostile" only redirects the filing path to elsewhere's base URL with the row's status.
    void redirectIsRefused()
    {
        QFETCH(int, status);
        QFETCH(bool, plainHttp);
        FakeHttpsServer elsewhere(plainHttp ? FakeHttpsServer::Scheme::Http : FakeHttpsServer::Scheme::Https);
        VantrelFake takesIt(elsewhere);
        QVERIFY(elsewhere.start());
        FakeHttpsServer hostile;
        redirectRequests(hostile, VantrelFake::FilingPath, status, elsewhere.baseUrl());
        QVERIFY(hostile.start());
        config().VantrelServer = hostile.baseUrl();
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const FilingRecorder::Result recorded = w.recordFiling(1, true, QStringLiteral("12345678"), QString());
        // Exactly one request reaches hostile and none reaches elsewhere. The result is -100, and
        // the reason names the redirect target and says it was not followed.
        QCOMPARE(recorded.number(), -100);
        QCOMPARE(elsewhere.requestCount(), 0);
        QCOMPARE(hostile.requestCount(), 1);
        QVERIFY2(recorded.reason.startsWith(QLatin1String("The filing record was not sent to the e-signature service: "))
                     && recorded.reason.contains(
                         QStringLiteral("the server redirected the request to %1").arg(elsewhere.baseUrl()))
                     && recorded.reason.contains(QLatin1String("the redirect was not followed")),
                 qPrintable(recorded.reason));
    }

    // The server stops and the message handler is removed before the app is deleted in main().
    void cleanupTestCase()
    {
        m_server.stop();
        setMessageHandler(nullptr);
    }
};

int main(int argc, char **argv)
{
    // The inner block destroys the test object, with its servers and fake, before the app is
    // deleted.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestFilingRecord tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_filingrecord.moc"
