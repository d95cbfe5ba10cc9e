// The return submission dialog against the CRA and e-signature fakes, the
// filing result dialog and the after-filing page.
#include "bqtest.h"
#include "cnetfileresultdlg.h"
#include "craservicestest.h"
#include "crafilingfake.h"
#include "creturnfile.h"
#include "datanewreturnbasic.h"
#include "dlgfilingresult.h"
#include "fakehttpsserver.h"
#include "filingconfig.h"
#include "filingdocservices.h"
#include "filingpilot.h"
#include "form_return.h"
#include "messages.h"
#include "ppgafternetfile_tab1.h"
#include "qwebclient.h"
#include "tabwndapp.h"
#include "taxdata_t1new.h"
#include "tlsw3client.h"
#include "vantrelfake.h"
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

using namespace bqfakes;

namespace {
// The envelope variables from fixtures; the NETFILE notice and balance as a test sets them.
class FixtureServices : public FilingDocServices
{
public:
    // Looks up the fixture's envelope variables by the "testid" value already in the map and
    // copies them into the map. An insert replaces any key of the same name. The tax data and the
    // trailing int are not used.
    void fillEfileHeaderVars(IndividualTaxData &, QMap<QString, QString> &vars, int) override
    {
        const TemplateVars v = fixture::efileVars(vars.value(QStringLiteral("testid")));
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            vars.insert(QString::fromUtf8(it.key()), it.value());
    }
    // Picks the NETFILE fixture by the caller's flag when it is nonzero, otherwise by testCase. It
    // then writes the agreement, hands back the notice and balance the test set, and records the
    // flag so a test can see which test case number the dialog passed.
    void fillNetfileRequestVars(IndividualTaxData &, QMap<QString, QString> &vars, int agreement, QString *text,
                                double *amount, int flag) override
    {
        // For example, flag 12 picks the fixture "12". Flag 0 falls back to testCase, such as "2"
        // in netfileRejected or "web-page-503" in netfileWebPageSaysWhy.
        const TemplateVars v = fixture::netfileVars(flag ? QString::number(flag) : testCase);
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            vars.insert(QString::fromUtf8(it.key()), it.value());
        // Written after the fixture values, so the caller's agreement wins over any fixture entry
        // of that name.
        vars.insert(QStringLiteral("agreement"), QString::number(agreement));
        *text = notice;
        *amount = balance;
        // init does not reset this, so it holds the flag from the last call made in any earlier
        // test; testCaseOnlyInTestMode reads it right after each of its own runs.
        testCaseNumber = flag;
    }
    // Copied into the dialog's notice text. init clears it; netfileAccepted sets it per row to
    // decide whether the My Account line appears.
    QString notice;
    // Handed back as the return's balance. In the netfileAccepted rows, negative values give a
    // refund line and positive ones an owing line; init puts it back to 0.
    double balance = 0;
    int testCaseNumber = -1;
    // Only consulted when the dialog passes flag 0.
    QString testCase;   // the fake's scenario by test case number
};

// Stands in as the handler for "file" URLs and records each URL instead of opening it, so
// resultLinkOpensTheFile can check exactly what a link click asked for.
class ClickedFile : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by the slot name "open" given at registration, so it must stay a
    // slot taking a const QUrl &.
    void open(const QUrl &url) { opened.append(url); }

public:
    QList<QUrl> opened;
};
} // namespace

// Drives the filing dialogs against two local HTTPS fakes, one playing the CRA and one the
// e-signature service. The fixture services fill the request variables, and the filing pilot
// records the result dialogs, terms, progress and after-filing pages in place of a user. Global
// hooks are installed once in initTestCase, reset per test in init, and removed in
// cleanupTestCase.
class TestNetfileResultDlg : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    FakeHttpsServer m_cra;
    FakeHttpsServer m_vantrel;
    // Built in initTestCase around m_cra, after the server object exists and before it starts, so
    // each route is in place for the first request.
    std::unique_ptr<CraFilingFake> m_craFake;
    std::unique_ptr<VantrelFake> m_vantrelFake;
    FixtureServices m_services;
    // Tests read its results, afterPages, progressTexts and termsShown, and steer it with
    // acceptTerms, answerResults and cancelProgressWhen. init clears it and sets it to accept the
    // terms.
    FilingPilot m_pilot;

    static CT1AppConfig &config() { return TabWndApp::instance()->config(); }
    // The second argument to efileLogPath is true only for "efileresult.txt". Any other name gets
    // the same path as "efilelog.txt".
    static QString runFile(const char *name)
    {
        CString path;
        TabWndApp::instance()->efileLogPath(path, QByteArray(name) == "efileresult.txt");
        return path;
    }
    // Gives an empty array when the log file is missing. Because init deletes it, empty means
    // nothing was logged during the current test.
    static QByteArray efilelog()
    {
        QFile f(runFile("efilelog.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A fresh return with fixed identity data for each test. The caller takes ownership and moves
    // it into the Form_Return it builds.
    static std::unique_ptr<CReturnFile> newReturn()
    {
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Marie");
        data.fld_LastName = CString("Tremblay");
        data.fld_sin = CString("123456789");
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = 5;
        data.fld_dob = QDate(1980, 1, 1);
        auto r = std::make_unique<CReturnFile>(0);
        r->applyNewReturnData(data);
        return r;
    }

    // Keeps only requests to the filing path, so log-in or other calls to the e-signature fake are
    // not counted as filing records.
    QList<FakeRequest> filingRecords() const
    {
        QList<FakeRequest> out;
        for (const FakeRequest &r : m_vantrel.requests())
            if (r.path == VantrelFake::FilingPath)
                out.append(r);
        return out;
    }

    // Runs the dialog and presses Ok (or Cancel); gives the dialog's three fields.
    struct Outcome
    {
        // The dialog's own filed flag after exec returns; on a Cancel press or a refused
        // precondition it stays false.
        bool filed;
        QString confirmation, message, answerTime;
    };
    // Builds the submission dialog for the given mode (1 for EFILE and 2 for NETFILE in these
    // tests) and fills in its texts. A queued press of Ok or Cancel submits from inside exec. Once
    // exec returns, the dialog's public fields are copied out while the dialog is still alive.
    Outcome run(Form_Return &w, int mode, bool ok = true, const QString &testCase = QString())
    {
        CNetfileResultDlg dlg(mode, w.returnFile(), false, QString::fromUtf8(fixture::t1Return()), &w);
        dlg.setTexts(QStringLiteral("Refund: $1,234.00"), QStringLiteral("Marie Tremblay"));
        // Queued before exec because exec blocks. The zero-delay timer fires once the dialog's
        // event loop runs. The lambda holds dlg by reference, which stays valid because it runs
        // inside exec, and the &dlg context drops the timer if the dialog goes first.
        QTimer::singleShot(0, &dlg, [&dlg, ok, testCase] {
            // The test case field is always written, empty by default. Whether the dialog uses it
            // depends on MODEDEBUG, as testCaseOnlyInTestMode shows.
            dlg.findChild<QLineEdit *>(QStringLiteral("edtTestcase"))->setText(testCase);
            auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        dlg.exec();
        return {dlg.filed, dlg.confirmationText, dlg.messageText, dlg.answerTime};
    }

private slots:
    void initTestCase()
    {
        // The application must be initialized before any config or filing hook is touched.
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        IndividualTaxData::setFilingServices(&m_services);
        // The fakes attach their routes to the server objects before start, so no request can
        // arrive at an unrouted server.
        m_craFake = std::make_unique<CraFilingFake>(m_cra);
        m_vantrelFake = std::make_unique<VantrelFake>(m_vantrel);
        QVERIFY2(m_cra.start(), qPrintable(m_cra.errorString()));
        QVERIFY2(m_vantrel.start(), qPrintable(m_vantrel.errorString()));
        // Filing runs write into the folder that holds efileresult.txt, the same place runFile and
        // efilelog read from.
        setFilingRunFolder(QFileInfo(runFile("efileresult.txt")).absolutePath());
    }
    // Puts back every piece of shared state a test may change: scripted messages, pilot answers,
    // recorded requests, fake scenarios, client timeouts, fixture values, CA files and config.
    // This way each data row starts from the same accepted-by-default setup.
    void init()
    {
        m_messages.clear();
        m_pilot.clear();
        m_pilot.acceptTerms = true;
        m_cra.clearRequests();
        m_vantrel.clearRequests();
        m_craFake->setScenario(QString());
        TLSW3Client::setDefaultTimeouts(TLSW3Client::Timeouts());   // a reply that comes is never cut short
        m_services.notice.clear();
        m_services.balance = 0;
        m_services.testCase.clear();
        // Each client trusts its own fake's certificate, so TLS to the local servers succeeds.
        TLSW3Client::setTestCaFile(m_cra.caFile());
        QWebClient::setDefaultCaFile(m_vantrel.caFile());
        // One CRA fake serves both the EFILE and NETFILE addresses. efileFailures replaces
        // EOLSERVER with a closed port for its closed-port row.
        const QString cra = QStringLiteral("127.0.0.1:%1").arg(m_cra.port());
        config().EOLSERVER = cra;
        config().NETFILESERVER = cra;
        // Off by default, so the dialog's test case field is ignored unless a test turns it on.
        config().MODEDEBUG = false;
        config().BusinessEFileNum = CString("X1234");
        config().BusinessEFilePassword = CString(fixture::EfilePassword);
        config().VantrelServer = m_vantrel.baseUrl();
        config().FilingReport = true;
        config().VantrelEmail = CString("preparer@example.com");
        config().VantrelPswd = CString("s3cret");
        QFile::remove(runFile("efilelog.txt"));
    }

    // notice is the text expected to open the message's last paragraph; empty means no "(E) "
    // notice at all. The last row expects the fake's "0024" indicator to be read as 24.
    void efileAccepted_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no indicator") << "accepted" << "";
        QTest::newRow("2139") << "accepted-cv2139" << "(E) 2139 - The CRA is performing pre-assessment";
        QTest::newRow("24") << "accepted-cv24" << "(E) 24 - The CRA may perform a verification";
        QTest::newRow("0024 reads as 24") << "accepted-cv0024" << "(E) 24 - The CRA may perform a verification";
    }
    // Checks what the dialog returns, the log, the single result the pilot saw, and the one filing
    // record sent to the e-signature fake, all for an accepted EFILE.
    void efileAccepted()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, notice);
        m_craFake->setScenario(scenario);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 1);
        QVERIFY(o.filed);
        QCOMPARE(o.confirmation, QStringLiteral("TX240000123"));
        if (notice.isEmpty()) {
            QVERIFY(!o.message.contains(QLatin1String("(E) ")));
        } else {
            // The notice must be the final paragraph, after the last blank line. It starts at two
            // characters past that "\n\n" and runs to the advice at the very end.
            const int at = o.message.lastIndexOf(QLatin1String("\n\n"));
            QVERIFY(at > 0);
            QVERIFY2(o.message.mid(at + 2).startsWith(notice), qPrintable(o.message));
            QVERIFY(o.message.endsWith(QLatin1String("unless you are asked to do so.")));
        }
        QVERIFY(efilelog().contains("Confirmation: TX240000123"));
        QVERIFY(efilelog().contains("Name: Marie Tremblay"));
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].title, QStringLiteral("Efile Filing Result"));
        QVERIFY(m_pilot.results[0].overview.startsWith(
            QLatin1String("Efile is submitted successfully. Result code is [0]. The confirmation number is [TX240000123].\n")));
        QCOMPARE(m_pilot.results[0].bottom, QStringLiteral("Check filing log file (0)"));

        const QList<FakeRequest> sent = filingRecords();
        QCOMPARE(sent.size(), 1);
        // The record is a form with 12 fields in a fixed order; the checks pick fields by
        // position.
        const auto items = sent[0].formItems();
        QCOMPARE(items.size(), 12);
        // The nine-digit number is masked: the first digit stays, five stars follow, then the last
        // three digits.
        QCOMPARE(items[0], qMakePair(QStringLiteral("licdata"), QStringLiteral("1*****789")));
        QCOMPARE(items[3], qMakePair(QStringLiteral("form"), QStringLiteral("T1")));
        QCOMPARE(items[9], qMakePair(QStringLiteral("status"), QStringLiteral("30100")));
        QCOMPARE(items[10], qMakePair(QStringLiteral("confirmation_code"), QStringLiteral("TX240000123")));
        // The last field carries the dialog's full message, notice included, verbatim.
        QCOMPARE(items[11].second, o.message);
        // HTTP Basic authorization built from the configured email and password joined by a colon,
        // then Base64-encoded.
        QCOMPARE(sent[0].header("authorization"),
                 QByteArray("Basic ") + QByteArray("preparer@example.com:s3cret").toBase64());
        // The busy cursor set during submission must be gone once the dialog has closed.
        QVERIFY(!QApplication::overrideCursor());
    }

    // A filing record that did not reach the e-signature service: the result
    // says what failed beside the Part's "Check filing log file (n)"; the time it
    // shows for the CRA's answer is the one handed back to the return window.
    void filingRecordNotSent_data()
    {
        // A wrong password makes the fake refuse the log-in. recordRefused makes it refuse the
        // record itself. An empty password means no credentials are configured.
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("recordRefused");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("log-in refused")
            << "wrong" << false
            << "Check filing log file (-100)\nThe filing record was not sent to the e-signature service: it refused "
               "the log-in. Check the e-signature (Vantrel) email and password in the preferences.";
        QTest::newRow("record refused")
            << "s3cret" << true
            << "Check filing log file (-99)\nThe e-signature service did not accept the filing record.";
        QTest::newRow("no password")
            << "" << false
            << "Check filing log file (-1)\nThe filing record was not sent to the e-signature service: its email and "
               "password are not set in the preferences.";
    }
    // The CRA accepts in every row, so filed stays true. Only the part of the result about the
    // filing record changes.
    void filingRecordNotSent()
    {
        QFETCH(QString, password);
        QFETCH(bool, recordRefused);
        QFETCH(QString, bottom);
        config().VantrelPswd = CString(password);
        m_vantrelFake->setFilingReply(recordRefused ? VantrelFake::FilingReply::Refused
                                                    : VantrelFake::FilingReply::ShortSuccess);
        m_craFake->setScenario(QStringLiteral("accepted"));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 1);
        // Put back before any check, so a failed comparison below cannot leave later tests with a
        // refusing fake.
        m_vantrelFake->setFilingReply(VantrelFake::FilingReply::ShortSuccess);
        QVERIFY(o.filed);
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].bottom, bottom);
        // without credentials the box asks for them; any other failure is told in the result only
        QCOMPARE(m_messages.texts(), password.isEmpty() ? QStringList(QStringLiteral(
                                                              "Enter Vantrel points email/password in preference, "
                                                              "they are used for filing report."))
                                                        : QStringList());
        // The time returned to the return window must be the same text that ends the result
        // overview.
        QVERIFY(!o.answerTime.isEmpty());
        QVERIFY2(m_pilot.results[0].overview.endsWith(o.answerTime), qPrintable(m_pilot.results[0].overview));
    }

    // The filing record goes while the window keeps painting, its progress
    // shown with a Cancel button; a service that never answers is left by
    // Cancel at once, and the CRA's result stands as the CRA answered, with the
    // record said not sent beside it.
    void filingRecordCancelled_data()
    {
        // Runs both a CRA acceptance and a rejection, to show that cancelling the record never
        // changes the CRA's verdict.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("filed");
        QTest::addColumn<QString>("overview");
        QTest::newRow("accepted") << "accepted" << true
                                  << "Efile is submitted successfully. Result code is [0]. The confirmation number is "
                                     "[TX240000123].\n";
        QTest::newRow("rejected") << "rejected" << false << "Efile submission for [Marie Tremblay] failed.";
    }
    // A local server that takes the request and never replies stands in for the e-signature
    // service. The pilot cancels the progress as soon as that server has received anything.
    void filingRecordCancelled()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, filed);
        QFETCH(QString, overview);
        FakeHttpsServer silent;
        // Every method and path gets a silent reply, so whatever is sent waits forever.
        silent.route("*", "/*", [](const FakeRequest &) { return FakeResponse::silent(); });
        QVERIFY(silent.start());
        // init points this back at the regular fake for the next test.
        config().VantrelServer = silent.baseUrl();
        const int timeout = QWebClient::defaultTimeout();
        QWebClient::setDefaultTimeout(24 * 3600 * 1000);   // only a cancel ends the wait
        // Restores the client timeout on any way out of this function, including a check that
        // fails and returns early.
        const auto restore = qScopeGuard([timeout] { QWebClient::setDefaultTimeout(timeout); });
        // Polled by the pilot while the progress is shown. The cancel comes only after the record
        // has reached the silent server, so the code being tested is a cancel in mid-send. The
        // lambda holds silent by reference, which lives until the function ends.
        m_pilot.cancelProgressWhen = [&silent] { return silent.requestCount() > 0; };
        m_craFake->setScenario(scenario);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 1);
        QCOMPARE(o.filed, filed);
        QCOMPARE(m_pilot.progressTexts,
                 QStringList(QStringLiteral("Sending the filing record to the e-signature service ...")));
        // The only request it received is the filing record; nothing else was sent to it first.
        QCOMPARE(silent.requestCount(), 1);
        QCOMPARE(silent.requests().first().path, QByteArray(VantrelFake::FilingPath));
        QCOMPARE(m_pilot.results.size(), 1);
        QVERIFY2(m_pilot.results[0].overview.startsWith(overview), qPrintable(m_pilot.results[0].overview));
        QCOMPARE(m_pilot.results[0].bottom,
                 QStringLiteral("Check filing log file (-100)\nThe filing record was not sent to the e-signature "
                                "service: the sending was cancelled before the service answered."));
        // The log gets the confirmation only when the CRA accepted.
        QCOMPARE(efilelog().contains("Confirmation: TX240000123"), filed);
        QVERIFY(!QApplication::overrideCursor());
    }

    void efileRejected_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("code");
        // code is the text the dialog hands back in its confirmation field when the CRA rejects.
        QTest::newRow("1845 with clue codes") << "processing-error" << "code=1845, clue=12345";
        QTest::newRow("other rejection") << "rejected" << "code=2001";
    }
    // A rejection writes nothing to the log, names the result file as its link, and still sends a
    // filing record carrying the rejection status and code.
    void efileRejected()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, code);
        m_craFake->setScenario(scenario);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 1);
        QVERIFY(!o.filed);
        QCOMPARE(o.confirmation, code);
        QVERIFY(efilelog().isEmpty());
        QCOMPARE(m_pilot.results.size(), 1);
        // the document control number: the EFiler number, then the return's number
        QVERIFY2(m_pilot.results[0].overview.startsWith(QLatin1String(
                     "Efile submission for [Marie Tremblay] failed. Document Control Number is [X1234X1234-0001].\n")),
                 qPrintable(m_pilot.results[0].overview));
        QVERIFY(m_pilot.results[0].link.contains(QLatin1String("efileresult.txt")));
        const QList<FakeRequest> sent = filingRecords();
        QCOMPARE(sent.size(), 1);
        // A status different from the one sent for an accepted return in efileAccepted.
        QCOMPARE(sent[0].bodyValue(QStringLiteral("status")), QStringLiteral("30110"));
        QCOMPARE(sent[0].bodyValue(QStringLiteral("confirmation_code")), code);
    }

    // The end-of-line notice, a closed port and a reply that never comes.
    void efileFailures_data()
    {
        // details must appear somewhere in the result's details text; the overview and bottom line
        // are the same for every row.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("details");
        QTest::newRow("end-of-line notice")
            << "eol-132" << "Msg: 132 means EFile system is not operational at this time.; Code: 132.";
        // The empty scenario marks this row. efileFailures then points EOLSERVER at a port with
        // nothing listening instead of choosing a fake scenario.
        QTest::newRow("closed port") << "" << "Msg: efile failed, check firewall and write file access; Code: 106.";
        // sent without a complete reply: why, beside the advice to check the status
        const QString sentNoReply = QStringLiteral("Msg: The return was sent but no complete reply came back; check its "
                                                   "filing status with the CRA before filing it again.; Code: 107.\n"
                                                   "Reason: ");
        // The 1.5 s matches the 1500 ms read timeout that efileFailures sets for this row and the
        // next.
        QTest::newRow("no reply") << "silence" << sentNoReply + "No complete reply: timed out after 1.5 s";
        QTest::newRow("reply never ends") << "drip" << sentNoReply + "No complete reply: timed out after 1.5 s";
        // the client keeps at most 16 MiB of a reply: 16 * 1024 * 1024 bytes
        QTest::newRow("reply of 100 MB") << "oversized" << sentNoReply + "The reply is larger than 16777216 bytes";
        // The cut-off scenario sends half of this template. For example, a 3001-byte file gives
        // "after 1500 of the reply's 3001 bytes", since integer division rounds down.
        QFile accepted(CraFilingFake::defaultTemplateFolder() + QStringLiteral("/efile-accepted.xml"));
        QVERIFY(accepted.open(QIODevice::ReadOnly));
        QTest::newRow("reply cut off") << "cut-off"
                                       << sentNoReply + QStringLiteral("The server closed the connection after %1 of the "
                                                                       "reply's %2 bytes")
                                                            .arg(accepted.size() / 2)
                                                            .arg(accepted.size());
        // The fake answers with a redirect to its RedirectTarget. The expected reason says the
        // redirect was not followed.
        QTest::newRow("redirect") << "redirect"
                                  << "Msg: the reply to the filing is not the CRA's filing result; Code: 111.\nReason: "
                                     "HTTP 302 Found; the server redirected the request to "
                                     + QLatin1String(CraFilingFake::RedirectTarget) + "; the redirect was not followed";
        // a reply that is no filing result: the HTTP status and the fault's text or what came
        QTest::newRow("fault") << "fault-not-registered-500"
                               << "Msg: the CRA's filing service refused the request; Code: 190.\nReason: HTTP 500 "
                                  "Internal Server Error; the CRA's service answered with a fault: EFILE number X1234 "
                                  "is not registered.";
        QTest::newRow("web page") << "web-page-503"
                                  << "Msg: the reply to the filing is not the CRA's filing result; Code: 111.\nReason: "
                                     "HTTP 503 Service Unavailable; the reply is a web page (\"503 Service "
                                     "Unavailable\"), not the CRA's XML";
    }
    // Every row ends in the same failed overview. Nothing is logged and no filing record is sent,
    // because the CRA never gave a filing result.
    void efileFailures()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, details);
        if (scenario.isEmpty())
            config().EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(FakeHttpsServer::closedPort());
        else
            m_craFake->setScenario(scenario);
        // Only the two rows whose reply never completes get the short read timeout; the rest keep
        // the defaults that init restored.
        if (scenario == QLatin1String("silence") || scenario == QLatin1String("drip")) {
            TLSW3Client::Timeouts quick;
            quick.readMs = 1500;
            TLSW3Client::setDefaultTimeouts(quick);
        }
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 1);
        QVERIFY(!o.filed);
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].overview, QStringLiteral("EFile Filing Failed"));
        QCOMPARE(m_pilot.results[0].bottom, QStringLiteral("Check filing result file"));
        QVERIFY2(m_pilot.results[0].details.contains(details), qPrintable(m_pilot.results[0].details));
        QVERIFY(efilelog().isEmpty());
        QCOMPARE(filingRecords().size(), 0);
    }

    // Cancel must leave the CRA fake untouched and show no message. A missing EFiler number must
    // stop the filing before any request, with a box asking for the preferences and no result
    // dialog. The same window is reused for both runs.
    void cancelAndMissingEfilerNumber()
    {
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QVERIFY(!run(w, 1, false).filed);
        QCOMPARE(m_cra.requestCount(), 0);
        QVERIFY(m_messages.shown().isEmpty());

        config().BusinessEFileNum = CString();
        QVERIFY(!run(w, 1).filed);
        QCOMPARE(m_messages.texts(),
                 QStringList{"Please enter EFiler ID/password and RepID into preference from menu Start | Preference."});
        QCOMPARE(m_cra.requestCount(), 0);
        QVERIFY(m_pilot.results.isEmpty());
    }

    // A second OK while the first submission runs (from inside its result
    // dialog) sends nothing more.
    void secondOkWhileSubmittingSendsNothing()
    {
        // One press of Ok should give exactly one CRA request, one filing record and one result
        // dialog, even though Ok is pressed again while that result dialog is open.
        m_craFake->setScenario(QStringLiteral("accepted"));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        CNetfileResultDlg dlg(1, w.returnFile(), false, QString::fromUtf8(fixture::t1Return()), &w);
        dlg.setTexts(QStringLiteral("Refund: $1,234.00"), QStringLiteral("Marie Tremblay"));
        QPushButton *ok = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        // The pilot leaves result dialogs open, so the poll below finds the dialog as the active
        // modal widget and closes it itself.
        m_pilot.answerResults = false;
        int results = 0;
        QTimer poll;
        // Runs every 2 ms inside the nested loops. When the result dialog is up, it presses the
        // submission Ok again, then accepts the result dialog so the first submission can finish.
        connect(&poll, &QTimer::timeout, &dlg, [&] {
            if (auto *r = qobject_cast<DlgFilingResult *>(QApplication::activeModalWidget())) {
                ++results;
                ok->click();
                r->accept();
            }
        });
        poll.start(2);
        // The first press is queued so it runs once exec's loop has started.
        QTimer::singleShot(0, ok, &QPushButton::click);
        dlg.exec();
        poll.stop();
        // Restored before the checks, so a failure below cannot leave the pilot unanswering for
        // later tests.
        m_pilot.answerResults = true;
        QCOMPARE(results, 1);
        QVERIFY(dlg.filed);
        QCOMPARE(m_cra.requestCount(), 1);
        QCOMPARE(filingRecords().size(), 1);
    }

    // NETFILE mode with "12" typed into the test case field. With MODEDEBUG off the services see
    // flag 0, and with it on they see 12. init turns MODEDEBUG off again for later tests.
    void testCaseOnlyInTestMode()
    {
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        m_craFake->setScenario(QString());
        run(w, 2, true, QStringLiteral("12"));
        QCOMPARE(m_services.testCaseNumber, 0);
        config().MODEDEBUG = true;
        run(w, 2, true, QStringLiteral("12"));
        QCOMPARE(m_services.testCaseNumber, 12);
    }

    // Which lines the after-filing page shows: a refund or an amount owing from
    // one cent on, neither in between.
    void netfileAccepted_data()
    {
        // page says whether an after-filing page appears. refund and owing are checked only when
        // it does, so rows with page false test just that no page was shown. Negative balances are
        // refunds and positive ones are owing; for example, 0.005 shows neither line, even on a
        // page raised by the notice.
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("refund");
        QTest::addColumn<bool>("owing");
        QTest::newRow("0.00") << 0.0 << false << false << false << false;
        QTest::newRow("0.00 notice") << 0.0 << true << true << false << false;
        QTest::newRow("0.005") << 0.005 << false << false << false << false;
        QTest::newRow("0.005 notice") << 0.005 << true << true << false << false;
        QTest::newRow("-0.01") << -0.01 << false << false << false << false;
        QTest::newRow("-0.01 notice") << -0.01 << true << true << true << false;
        QTest::newRow("-0.02") << -0.02 << false << true << true << false;
        QTest::newRow("-250.00 notice") << -250.0 << true << true << true << false;
        QTest::newRow("1200.00") << 1200.0 << false << true << false << true;
        QTest::newRow("1200.00 notice") << 1200.0 << true << true << false << true;
    }
    // A NETFILE acceptance shows the terms once, logs the confirmation and sends no filing record.
    // The after-filing page, if any, shows My Account exactly when a notice was given.
    void netfileAccepted()
    {
        QFETCH(double, balance);
        QFETCH(bool, notice);
        QFETCH(bool, page);
        m_services.balance = balance;
        m_services.notice = notice ? QStringLiteral("You provided your email address.") : QString();
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 2);
        QVERIFY(o.filed);
        QCOMPARE(o.confirmation, QStringLiteral("NF7C2Q9"));
        QCOMPARE(m_pilot.termsShown, 1);
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].title, QStringLiteral("Netfile Filing Result"));
        QVERIFY(m_pilot.results[0].overview.startsWith(
            QLatin1String("Netfile is submitted successfully. The confirmation code is [NF7C2Q9].\nResult code is [0]\nTime: ")));
        QVERIFY(efilelog().contains("Confirmation: NF7C2Q9"));
        QCOMPARE(filingRecords().size(), 0);
        QCOMPARE(m_pilot.afterPages.size(), page ? 1 : 0);
        if (page) {
            const FilingPilot::AfterPage &p = m_pilot.afterPages[0];
            QCOMPARE(p.title, QStringLiteral("CRA Online Service"));
            QCOMPARE(p.myAccount, notice);
            // QTEST compares against the current row's column directly, without a QFETCH.
            QTEST(p.refund, "refund");
            QTEST(p.owing, "owing");
        }
    }

    // When the terms are refused, only the terms request reaches the CRA and no result dialog
    // appears.
    void netfileRefusedTermsSendsTheTermsRequestOnly()
    {
        m_pilot.acceptTerms = false;
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QVERIFY(!run(w, 2).filed);
        QCOMPARE(m_cra.requestCount(), 1);
        QVERIFY(m_cra.requests().first().body.contains("TermsAndConditionsRequest"));
        QVERIFY(m_pilot.results.isEmpty());
    }

    void netfileRejected()
    {
        // The dialog passes flag 0 when MODEDEBUG is off, so this string chooses the fixture.
        m_services.testCase = QString::number(2);   // rejected; the terms request is answered as always
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 2);
        QVERIFY(!o.filed);
        // A rejected NETFILE gives back no confirmation. It shows no after-filing page and writes
        // nothing to the log.
        QVERIFY(o.confirmation.isEmpty());
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].overview, QStringLiteral("Netfile submission is NOT successful!\nResult code is [2001]"));
        QVERIFY(m_pilot.afterPages.isEmpty());
        QVERIFY(efilelog().isEmpty());
    }

    void netfileWebPageSaysWhy()
    {
        // Chosen as the fixture scenario in the same way, through flag 0.
        m_services.testCase = QStringLiteral("web-page-503");
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Outcome o = run(w, 2);
        QVERIFY(!o.filed);
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].overview,
                 QStringLiteral("Netfile submission is NOT successful!\nResult code is []\nReason: HTTP 503 Service "
                                "Unavailable; the reply is a web page (\"503 Service Unavailable\"), not the CRA's XML"));
        QVERIFY(efilelog().isEmpty());
    }

    // The file link opens exactly the named file, whatever its path holds.
    void resultLinkOpensTheFile()
    {
        // The file need not exist. Its folder name holds a space, '#', '%' and double quotes, all
        // of which must be escaped to survive as a URL.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("run #1 100% \"x\"/efilelog.txt"));
        ClickedFile clicked;
        // Clicks on file links now go to clicked.open instead of a real opener; the handler is
        // removed right after the click.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &clicked, "open");
        DlgFilingResult dlg(QStringLiteral("Efile Filing Result"));
        dlg.setResult(QStringLiteral("Overview <b>x</b>"), QString(), QStringLiteral("Check filing log file"), path);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto *link = dlg.findChild<QLabel *>(QStringLiteral("lblLink"));
        // Clicks near the left edge, halfway down, where the link text begins.
        QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(4, link->height() / 2));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(clicked.opened.size(), 1);
        QCOMPARE(clicked.opened[0].toLocalFile(), path);
        // The link's HTML shows the path escaped, so its quotes cannot break the markup.
        QVERIFY(dlg.linkText().contains(path.toHtmlEscaped()));
        // The overview is given back exactly as set, tags included.
        QCOMPARE(dlg.overview(), QStringLiteral("Overview <b>x</b>"));
        // Details given as HTML come back as plain text: "<br/>" becomes a newline and "&lt;b&gt;"
        // becomes "<b>".
        dlg.setResult(QString(), QStringLiteral("a<br/>b &lt;b&gt;"), QString(), path);
        QCOMPARE(dlg.detailsText(), QStringLiteral("a\nb <b>"));
        dlg.setResult(QString(), QString(), QString(), path);
        QCOMPARE(dlg.detailsText(), QString());
    }

    // The overview of an accepted filing, with its confirmation number and time,
    // is shown whole in the dialog's width.
    void resultOverviewShownWhole()
    {
        // A long first sentence followed by a second line with the answer time, the widest
        // overview the EFILE path produces.
        const QString overview = QStringLiteral("Efile is submitted successfully. Result code is [0]. The confirmation "
                                                "number is [TX240000123].\n2026-12-10 21:08:09");
        DlgFilingResult dlg(QStringLiteral("Efile Filing Result"));
        dlg.setResult(overview, QStringLiteral("Your return has been accepted for processing."),
                      QStringLiteral("Check filing log file (0)"), QStringLiteral("/tmp/efilelog.txt"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto *label = dlg.findChild<QLabel *>(QStringLiteral("lblOverview"));
        const QRect room = label->contentsRect();
        // The text is measured with the same word-wrap setting the label uses.
        const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        // The width is bounded by the label's content width and the height by a very tall 10000,
        // so the result is the size the text needs once wrapped at that width.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), flags, overview);
        // Passes only when both the needed width and height fit inside the label's contents.
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height())));
    }

    void afterPageLinks()
    {
        // Both labels must link to the exact addresses the page class reports, and the page must
        // accept being left.
        PpgAfterNetfile_tab1 page(true, 1200.0);
        auto *pay = page.findChild<QLabel *>(QStringLiteral("line3_PayNow"));
        QCOMPARE(pay->text(), QStringLiteral("<a href=\"%1\">Pay Now</a>").arg(PpgAfterNetfile_tab1::payNowPage()));
        QVERIFY(PpgAfterNetfile_tab1::payNowPage().startsWith(QLatin1String("https://www.canada.ca/en/revenue-agency/")));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("line1_myaccount"))->text(),
                 QStringLiteral("<a href=\"%1\">My Account</a>").arg(PpgAfterNetfile_tab1::myAccountPage()));
        QVERIFY(page.validatePage());
    }

    void cleanupTestCase()
    {
        // The global hooks from initTestCase are undone before the servers stop, so no filing
        // service or CA file still points at a stopped fake.
        IndividualTaxData::setFilingServices(nullptr);
        TLSW3Client::setTestCaFile(QString());
        QWebClient::setDefaultCaFile(QString());
        m_cra.stop();
        m_vantrel.stop();
        setMessageHandler(nullptr);
    }
};

int main(int argc, char **argv)
{
    // Runs before the application is created, so the application starts from the isolated setup.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // Scoped so the test object, with its servers and fakes, is destroyed before the
        // application it uses is deleted.
        TestNetfileResultDlg tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_netfileresultdlg.moc"
