// The form filing dialog (T1135, T1013 E-Auth, T183 PAD) against the CRA fake,
// with small fixture documents.
#include "bqtest.h"
#include "cformfilingdlg.h"
#include "craservicestest.h"
#include "crafilingfake.h"
#include "creturnfile.h"
#include "datanewreturnbasic.h"
#include "fakehttpsserver.h"
#include "filingconfig.h"
#include "filingdocservices.h"
#include "filingpilot.h"
#include "filingrecorder.h"
#include "messages.h"
#include "tabwndapp.h"
#include "taxdata_t1013new.h"
#include "taxdata_t1135new.h"
#include "taxdata_t185.h"
#include "tlsw3client.h"
#include "formtypes.h"
#include <QDialogButtonBox>
#include <QLabel>

using namespace bqfakes;

namespace {

// Filing document services installed for the whole test case in initTestCase, so every e-file
// header the tax data builds passes through fillEfileHeaderVars here; tests then read what it
// recorded.
class FixtureServices : public FilingDocServices
{
public:
    // Records the "testid" value the caller put in vars, or the word "absent" when there is no
    // such key, then merges the fixture's variables for that id into vars and keeps the request
    // kind. In t1135TestId the input box is cancelled, so the key is present but empty and testId
    // becomes an empty string; outside test mode the key is missing and testId is "absent".
    void fillEfileHeaderVars(IndividualTaxData &, QMap<QString, QString> &vars, int kind) override
    {
        testId = vars.contains(QStringLiteral("testid")) ? vars.value(QStringLiteral("testid")) : QStringLiteral("absent");
        // QMap::value on a missing key gives an empty QString, so the fixture variables are looked
        // up with an empty id both when "testid" is absent and when it is empty.
        const TemplateVars v = fixture::efileVars(vars.value(QStringLiteral("testid")));
        // Each fixture key is converted from UTF-8 and inserted, replacing any value the caller
        // already had under that key.
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            vars.insert(QString::fromUtf8(it.key()), it.value());
        requestKind = kind;
    }
    // Kind passed to the last header fill; the t1135 test expects FormType::T1135 here. init()
    // does not reset it, so it keeps the value from the last fill in any earlier test.
    int requestKind = 0;
    // Overwritten on each fill and never cleared by init(), so a test that reads it counts on a
    // fill happening during that test.
    QString testId;
};

// The return window's part: records each filing record it is asked to send.
class RecorderWindow : public QWidget, public FilingRecorder
{
public:
    // The arguments of one recordFiling call, kept in call order in calls.
    struct Call
    {
        int form;
        bool accepted;
        QString confirmation, message;
    };
    // Appends every call, accepted or not, then answers Ok when problem is empty and NotSent with
    // the problem text otherwise; recordProblemInTheResult sets problem to check that the dialog
    // puts this text in its result.
    Result recordFiling(int form, bool accepted, const QString &confirmation, const QString &message) override
    {
        calls.append({form, accepted, confirmation, message});
        return {problem.isEmpty() ? FilingRecordCode::Ok : FilingRecordCode::NotSent, problem};
    }
    QList<Call> calls;
    QString problem;   // what keeps each record from the e-signature service
};

// Reads a document from the fixtures folder found through QFINDTESTDATA; a file that cannot be
// opened yields an empty QString, so the dialog is then given an empty document instead of the
// test stopping here.
QString fixtureText(const char *name)
{
    QFile f(QFINDTESTDATA(QStringLiteral("fixtures/%1").arg(QLatin1String(name))));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// Qt Test case for CFormFilingDlg: the fake CRA server is started once in initTestCase, while
// init() rebuilds the return, the config fields, the log file and every recorder before each test
// function and data row.
class TestFormFilingDlg : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    // HTTPS server on the loopback address; init() points both filing servers in the config at its
    // port.
    FakeHttpsServer m_cra;
    // Scripted CRA replies built on m_cra; each test picks a reply through setScenario, and init()
    // resets it to the empty scenario.
    std::unique_ptr<CraFilingFake> m_fake;
    FixtureServices m_services;
    // Collects the result and link messages the dialog shows; tests read results and linkMessages,
    // and init() clears both.
    FilingPilot m_pilot;
    // A fresh return with one T1135, one T1013 and one T185 form is made in init() for each test,
    // so form statuses written by one test never reach the next.
    std::unique_ptr<CReturnFile> m_return;

    // Application-wide config; init() rewrites the server, debug-mode and software-code fields so
    // a test that changes them leaves nothing behind.
    static CT1AppConfig &config() { return TabWndApp::instance()->config(); }
    // Asks the application for an e-file log path: true gives the path whose folder becomes the
    // filing run folder, false the log that efilelog() reads and init() deletes.
    static QString logPath(bool result)
    {
        CString p;
        TabWndApp::instance()->efileLogPath(p, result);
        return p;
    }
    // Returns an empty array when the log cannot be opened, so because init() removes the file,
    // isEmpty() means nothing was logged in this test.
    static QByteArray efilelog()
    {
        QFile f(logPath(false));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The single form of that type added to the return in init(), looked up without creating it.
    CTaxData_Form *form(int type) const { return m_return->getForm(type, 0, false); }

    // filed is the dialog's filed flag after exec() returns, result is exec()'s return code.
    struct Outcome
    {
        bool filed;
        int result;
    };
    // Runs one filing as a user would: a recorder window carrying the current m_recordProblem is
    // the dialog's parent, the filer's name and SIN are set, and OK is clicked once exec() is
    // running.
    Outcome file(int formId, const QString &document, const QString &password = QString::fromLatin1(fixture::EfilePassword))
    {
        RecorderWindow window;
        window.problem = m_recordProblem;
        // Points at a window on this stack frame only while the dialog runs; it is set back to
        // nullptr before the window is destroyed.
        m_recorder = &window;
        CString xml(document);
        // The dialog gets the address of the local xml, which stays alive until exec() returns.
        CFormFilingDlg dlg(QStringLiteral("X1234"), password, formId, &xml, m_return.get(), &window);
        dlg.setFiling(QStringLiteral("Marie Tremblay"), QStringLiteral("046454286"));
        // A zero-delay timer puts the click in the queue, so it is handled inside exec()'s event
        // loop after the dialog is shown rather than before exec() starts.
        QTimer::singleShot(0, &dlg, [&dlg] {
            dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        const int result = dlg.exec();
        // Copied out before the window, and with it its calls list, goes out of scope at the end
        // of this function.
        m_calls = window.calls;
        m_recorder = nullptr;
        return {dlg.filed, result};
    }
    RecorderWindow *m_recorder = nullptr;
    QList<RecorderWindow::Call> m_calls;
    QString m_recordProblem;

private slots:
    // Order matters: the application is initialized before the message handler, services and fake
    // are installed, and the server is started before any test reads its port or CA file.
    void initTestCase()
    {
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        IndividualTaxData::setFilingServices(&m_services);
        m_fake = std::make_unique<CraFilingFake>(m_cra);
        // On failure the server's own error string is shown in the test output.
        QVERIFY2(m_cra.start(), qPrintable(m_cra.errorString()));
        // Filing runs write to the folder that holds the result log.
        setFilingRunFolder(QFileInfo(logPath(true)).absolutePath());
    }
    // Resets every per-test recorder and setting, then builds a new return holding one form of
    // each filed type.
    void init()
    {
        m_messages.clear();
        m_pilot.clear();
        m_cra.clearRequests();
        m_recordProblem.clear();
        m_fake->setScenario(QString());
        TLSW3Client::setDefaultTimeouts(TLSW3Client::Timeouts());   // a reply that comes is never cut short
        // The client trusts the fake's CA file so the TLS connection to the loopback server
        // succeeds.
        TLSW3Client::setTestCaFile(m_cra.caFile());
        // Both servers take the "host:port" form of the fake; transportFailures replaces them with
        // a closed port for its rows with an empty scenario.
        const QString cra = QStringLiteral("127.0.0.1:%1").arg(m_cra.port());
        config().EOLSERVER = cra;
        config().T1013SERVER = cra;
        config().MODEDEBUG = false;
        // The software code appears in the PAD request body followed by "P", which pad() checks.
        config().EfileSoftwareCode = CString("097");
        // Removing the log lets efilelog() tell whether this test wrote a record.
        QFile::remove(logPath(false));
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Marie");
        data.fld_LastName = CString("Tremblay");
        data.fld_sin = CString("046454286");
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = 5;
        data.fld_dob = QDate(1980, 1, 1);
        m_return = std::make_unique<CReturnFile>(0);
        m_return->applyNewReturnData(data);
        m_return->setCurrentPerson(-2);
        // One of each form for the person at index 0, created so that form() finds each of them;
        // the QVERIFY below stops the test if any is missing.
        for (int type : {FormType::T1135, FormType::T1013, FormType::T185})
            m_return->addForm(type, 0, true, 0, false);
        QVERIFY(form(FormType::T1135) && form(FormType::T1013) && form(FormType::T185));
    }

    // For each form, the expected window title and OK button text, and the heading shown once
    // setFiling is called.
    void texts_data()
    {
        QTest::addColumn<int>("formId");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("heading");
        QTest::newRow("E-Auth") << int(FormType::T1013) << "Submit E-Auth" << "File E-Auth (T1013) Online";
        QTest::newRow("PAD") << int(FormType::T185) << "Submit PAD" << "File Pre-Authorized Debit Agreement (T185) Online";
        QTest::newRow("T1135") << int(FormType::T1135) << "Submit T1135" << "File T1135 Online";
    }
    // Builds the dialog without a recorder window and checks its texts before and after setFiling
    // and setStatusText.
    void texts()
    {
        QFETCH(int, formId);
        QFETCH(QString, button);
        CString xml;
        CFormFilingDlg dlg(QStringLiteral("X1234"), QStringLiteral("pw"), formId, &xml, m_return.get());
        QCOMPARE(dlg.windowTitle(), button);
        auto *box = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), button);
        // Before setFiling the first label holds the generic text; afterwards it holds the form's
        // heading.
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lbl1"))->text(), QStringLiteral("Submit Form To CRA"));
        dlg.setFiling(QStringLiteral("Anne <Q>"), QStringLiteral("046454286"));
        dlg.setStatusText(QStringLiteral("Payment of 1,250.00 on 2025-04-30"));
        QTEST(dlg.findChild<QLabel *>(QStringLiteral("lbl1"))->text(), "heading");
        // The name's angle brackets are escaped while the bold markup around name and SIN stays,
        // so a name cannot add markup to the label.
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lbl2"))->text(),
                 QStringLiteral("This filing is for <b>Anne &lt;Q&gt; (046454286)</b>"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lbl3"))->text(), QStringLiteral("Payment of 1,250.00 on 2025-04-30"));
    }

    // Pressing Return rejects the dialog: exec() returns Rejected, nothing is filed and the fake
    // receives no request.
    void enterCancels()
    {
        CString xml(fixtureText("pad-body.xml"));
        CFormFilingDlg dlg(QStringLiteral("X1234"), QStringLiteral("pw"), FormType::T185, &xml, m_return.get());
        QTimer::singleShot(0, &dlg, [&dlg] { QTest::keyClick(&dlg, Qt::Key_Return); });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(!dlg.filed);
        QCOMPARE(m_cra.requestCount(), 0);
    }

    // Twice running, OK without a password keeps the dialog open and sends nothing.
    void emptyPasswordKeepsTheDialogOpen()
    {
        // The password argument is empty, which is what makes each accept() show the preference
        // message.
        CString xml(fixtureText("t1013-batch.xml"));
        CFormFilingDlg dlg(QStringLiteral("X1234"), QString(), FormType::T1013, &xml, m_return.get());
        dlg.show();
        // accept() is called directly twice; each call shows the same message and the dialog stays
        // visible, so the check below expects two equal texts.
        dlg.accept();
        dlg.accept();
        QVERIFY(dlg.isVisible());
        const QString text = QStringLiteral("Please enter EFiler ID/password and RepID into preference from menu Start | Preference.");
        QCOMPARE(m_messages.texts(), (QStringList{text, text}));
        QCOMPARE(m_cra.requestCount(), 0);
    }

    // codes is the expected text of the T1013 error field; only the "count 1" row expects a
    // filing, and the "count 0" row is expected not to be filed although its scenario name
    // contains "confirmed".
    void t1013_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("codes");
        QTest::newRow("count 0") << "t1013-count-0-confirmed" << false << "T1013-205";
        QTest::newRow("count 1") << "t1013-count-1" << true << "0";
        QTest::newRow("count 2") << "t1013-count-2" << false << "0,1";
    }
    // Files the T1013 batch and checks the single request, the single recorder call and the form's
    // fields against the row; the T1013 filing status is 1 when filed and -1 otherwise.
    void t1013()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, confirmed);
        QFETCH(QString, codes);
        m_fake->setScenario(scenario);
        const Outcome o = file(FormType::T1013, fixtureText("t1013-batch.xml"));
        QCOMPARE(o.result, int(QDialog::Accepted));
        QCOMPARE(o.filed, confirmed);
        QCOMPARE(m_cra.requests().size(), 1);
        // The request must carry the year type and the rep ID taken from the batch.
        QVERIFY(m_cra.requests()[0].body.contains("<type>2024</type>"));
        QVERIFY(m_cra.requests()[0].body.contains("RP1234567"));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].form, FormType::T1013);
        QCOMPARE(m_calls[0].accepted, confirmed);
        auto *t1013 = form(FormType::T1013);
        QCOMPARE(t1013->intValue(TaxData_T1013New::F_FilingStatus), confirmed ? 1 : -1);
        // A filing writes the confirmation to the form, the log and one result; a refusal writes
        // the codes to the error field and shows one link message instead of a result.
        if (confirmed) {
            QCOMPARE(t1013->text(TaxData_T1013New::F_Confirmation), QStringLiteral("RC24T10130001"));
            QVERIFY(efilelog().contains("Confirmation: RC24T10130001"));
            QCOMPARE(m_pilot.results.size(), 1);
            QCOMPARE(m_pilot.results[0].title, QStringLiteral("E-Auth Filing Result"));
            QVERIFY(m_pilot.results[0].overview.startsWith(QLatin1String("E-Auth is submitted successfully. Time: ")));
            QVERIFY(m_pilot.results[0].link.contains(QLatin1String("efilelog.txt")));
            QVERIFY(m_pilot.linkMessages.isEmpty());
        } else {
            QCOMPARE(t1013->text(TaxData_T1013New::F_Error), codes);
            QVERIFY(efilelog().isEmpty());
            QVERIFY(m_pilot.results.isEmpty());
            QCOMPARE(m_pilot.linkMessages.size(), 1);
            QCOMPARE(m_pilot.linkMessages[0].title, QStringLiteral("Online Filing Error Occured"));
            QVERIFY(m_pilot.linkMessages[0].msg1.startsWith(QLatin1String("E-Auth submission failed. The error message is:\n")));
            QVERIFY(m_pilot.linkMessages[0].msg1.endsWith(QStringLiteral("The error codes are [%1].").arg(codes)));
            QCOMPARE(m_pilot.linkMessages[0].msg2, QStringLiteral("To find out what the error code means, follow the link below"));
            QVERIFY(m_pilot.linkMessages[0].link.endsWith(QLatin1String("/faq/index.php?action=artikel&cat=6&id=35&artlang=en")));
        }
    }

    // detailsEnd is how the result details must end; the last row expects the reply's markup and
    // ampersand to appear in the details as sent, and the rejected rows expect the error code list
    // in square brackets.
    void pad_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("detailsEnd");
        QTest::newRow("codes 0 and 1") << "pad-confirmed-codes" << true
                                       << "The confirmation number is PAD2400790\nFiling services return these codes: 0,1";
        QTest::newRow("no codes") << "pad-confirmed-no-codes" << true << "The confirmation number is PAD2400791";
        // a confirmation number beside a rejection is no confirmation
        QTest::newRow("confirmation and rejection") << "pad-confirmed-rejected" << false << "[PAD-102,PAD-105].";
        QTest::newRow("markup in the reply") << "pad-rejected-markup" << false
                                             << "See <a href=\"http://example.invalid/\">this page</a> & retry\n\n"
                                                "The error codes are [<b>PAD-110</b>].";
    }
    // Files the PAD body and checks the request, the recorder call and the single result; PAD
    // shows a result both when filed and when refused, unlike E-Auth, which shows a link message
    // on refusal.
    void pad()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, confirmed);
        QFETCH(QString, detailsEnd);
        m_fake->setScenario(scenario);
        const Outcome o = file(FormType::T185, fixtureText("pad-body.xml"));
        QCOMPARE(o.filed, confirmed);
        QCOMPARE(m_cra.requests().size(), 1);
        const QByteArray body = m_cra.requests()[0].body;
        // The software code from init() with "P" after it, a date and the account number from the
        // fixture must all be in the request.
        QVERIFY(body.contains("097P"));
        QVERIFY(body.contains("2026-05-25"));
        QVERIFY(body.contains("<pad:AccountNumber>9876543</pad:AccountNumber>"));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].accepted, confirmed);
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].title, QStringLiteral("T183-PAD Filing Result"));
        QVERIFY2(m_pilot.results[0].details.endsWith(detailsEnd), qPrintable(m_pilot.results[0].details));
        const QString confirmation = form(FormType::T185)->text(TaxData_T185::F_Confirmation);
        if (confirmed) {
            QVERIFY(!confirmation.isEmpty());
            QVERIFY(efilelog().contains("Name: Marie Tremblay"));
            // When the reply carries no codes, no empty "codes:" line is left in the details.
            QVERIFY(!m_pilot.results[0].details.contains(QLatin1String("codes: \n")));
        } else {
            QVERIFY(confirmation.isEmpty());
            QVERIFY(efilelog().isEmpty());
            QCOMPARE(m_pilot.results[0].overview, QStringLiteral("Online Filing Error Occured"));
            QCOMPARE(m_pilot.results[0].bottom, QStringLiteral("Check filing result file"));
            QVERIFY(m_pilot.results[0].link.contains(QLatin1String("efileresult.txt")));
        }
    }

    // status is the expected T1135 filing status: 1 when accepted, -1 when rejected.
    void t1135_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << "accepted" << 1;
        QTest::newRow("rejected") << "rejected" << -1;
    }
    // Files the fixture T1135 and checks the header fill kind, the filing status and time, the
    // recorder call and the one result, whose link and log depend on acceptance.
    void t1135()
    {
        QFETCH(QString, scenario);
        QFETCH(int, status);
        m_fake->setScenario(scenario);
        const Outcome o = file(FormType::T1135, QString::fromUtf8(fixture::t1135Document()));
        QCOMPARE(o.filed, status == 1);
        QCOMPARE(m_services.requestKind, FormType::T1135);
        QCOMPARE(form(FormType::T1135)->intValue(TaxData_T1135New::F_FilingStatus), status);
        // A filing time is written whether the reply accepts or rejects the form.
        QVERIFY(!form(FormType::T1135)->text(TaxData_T1135New::F_FilingTime).isEmpty());
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].form, FormType::T1135);
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].title, QStringLiteral("T1135 Web Service Result"));
        if (status == 1) {
            QCOMPARE(form(FormType::T1135)->text(TaxData_T1135New::F_Confirmation), QStringLiteral("FR240000456"));
            QVERIFY(m_pilot.results[0].link.contains(QLatin1String("efilelog.txt")));
            QVERIFY(efilelog().contains("Confirmation: FR240000456"));
        } else {
            // The rejected overview names the filer, lists the error code and then gives the time,
            // so only its start is compared.
            QVERIFY(m_pilot.results[0].overview.startsWith(
                QLatin1String("Marie Tremblay submission failed. \nThe error codes are [2101].\nTime: ")));
            QVERIFY(m_pilot.results[0].link.contains(QLatin1String("efileresult.txt")));
            QVERIFY(efilelog().isEmpty());
        }
    }

    // A reply without one confirmation number of letters and digits, one with an
    // error beside its confirmation and one that is not well-formed XML mark
    // nothing filed: no confirmation in the form, no efilelog.txt record, no
    // filing record sent as accepted.
    void unconfirmedRepliesRecordNothingAsAccepted_data()
    {
        // Each row pairs a form with a reply scenario that must not count as a confirmation.
        QTest::addColumn<int>("formId");
        QTest::addColumn<QString>("scenario");
        QTest::newRow("T1135 doubled number") << int(FormType::T1135) << "confirmed-doubled-number";
        QTest::newRow("T1135 result code 2101") << int(FormType::T1135) << "confirmed-code-2101";
        QTest::newRow("T1135 undeclared entities") << int(FormType::T1135) << "undeclared-entities";
        QTest::newRow("E-Auth doubled number") << int(FormType::T1013) << "confirmed-doubled-number";
        QTest::newRow("E-Auth batch error") << int(FormType::T1013) << "confirmed-batch-error";
        QTest::newRow("E-Auth undeclared entities") << int(FormType::T1013) << "undeclared-entities";
        QTest::newRow("PAD nested number") << int(FormType::T185) << "confirmed-nested-number";
        QTest::newRow("PAD doubled number") << int(FormType::T185) << "confirmed-doubled-number";
        QTest::newRow("PAD number with a blank") << int(FormType::T185) << "confirmed-spaced-number";
        QTest::newRow("PAD undeclared entities") << int(FormType::T185) << "undeclared-entities";
    }
    // For each row: not filed, no log record, no recorder call marked accepted, an empty
    // confirmation field and, for T1135 and T1013, a filing status other than 1.
    void unconfirmedRepliesRecordNothingAsAccepted()
    {
        QFETCH(int, formId);
        QFETCH(QString, scenario);
        m_fake->setScenario(scenario);
        // Chooses the document for the form: the built-in T1135 document, the PAD body or, for
        // T1013, the batch fixture.
        const QString doc = formId == FormType::T1135 ? QString::fromUtf8(fixture::t1135Document())
                            : formId == FormType::T185 ? fixtureText("pad-body.xml")
                                             : fixtureText("t1013-batch.xml");
        const Outcome o = file(formId, doc);
        QVERIFY(!o.filed);
        QVERIFY(efilelog().isEmpty());
        // The loop passes with no calls at all; it only requires that none of them was accepted.
        for (const RecorderWindow::Call &call : qAsConst(m_calls))
            QVERIFY(!call.accepted);
        const int confirmation = formId == FormType::T1135   ? int(TaxData_T1135New::F_Confirmation)
                                 : formId == FormType::T1013 ? int(TaxData_T1013New::F_Confirmation)
                                                    : int(TaxData_T185::F_Confirmation);
        QCOMPARE(form(formId)->text(confirmation), QString());
        // For T185 only the confirmation field is checked.
        if (formId != FormType::T185)
            QVERIFY(form(formId)->intValue(formId == FormType::T1135 ? int(TaxData_T1135New::F_FilingStatus)
                                                            : int(TaxData_T1013New::F_FilingStatus))
                    != 1);
    }

    // A filing record that did not reach the e-signature service is told with the filing's result.
    void recordProblemInTheResult_data()
    {
        // bottom is the expected last part of the result: for T1135 just the problem text, for a
        // rejected PAD the result-file line, then a newline, then the problem.
        QTest::addColumn<int>("formId");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("bottom");
        const QString problem = QStringLiteral("The e-signature service did not accept the filing record.");
        QTest::newRow("T1135 accepted") << int(FormType::T1135) << "accepted" << problem;
        QTest::newRow("T1135 rejected") << int(FormType::T1135) << "rejected" << problem;
        QTest::newRow("PAD rejected") << int(FormType::T185) << "pad-confirmed-rejected" << "Check filing result file\n" + problem;
    }
    // Sets the recorder's problem before filing, so recordFiling answers NotSent and the dialog
    // must carry the problem inside its one result.
    void recordProblemInTheResult()
    {
        QFETCH(int, formId);
        QFETCH(QString, scenario);
        QFETCH(QString, bottom);
        m_recordProblem = QStringLiteral("The e-signature service did not accept the filing record.");
        m_fake->setScenario(scenario);
        file(formId, formId == FormType::T185 ? fixtureText("pad-body.xml") : QString::fromUtf8(fixture::t1135Document()));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_pilot.results.size(), 1);
        QCOMPARE(m_pilot.results[0].bottom, bottom);
        // No separate message box is shown for the unsent record.
        QVERIFY(m_messages.shown().isEmpty());
    }

    // In test mode the T1135 filing asks for the test-case ID; cancelling still files.
    void t1135TestId()
    {
        // init() turns debug mode off again before the next test.
        config().MODEDEBUG = true;
        const Outcome o = file(FormType::T1135, QString::fromUtf8(fixture::t1135Document()));
        QVERIFY(o.filed);
        QCOMPARE(m_messages.shown().size(), 1);
        QCOMPARE(m_messages.shown()[0].kind, QStringLiteral("input"));
        QCOMPARE(m_messages.shown()[0].title, QStringLiteral("test ID"));
        QCOMPARE(m_services.testId, QString());   // asked, cancelled: an empty "testid"
        // The cancelled input does not stop the request: exactly one reaches the fake.
        QCOMPARE(m_cra.requestCount(), 1);
    }

    // Outside debug mode no input box is shown, and "absent" shows that the header variables
    // carried no "testid" key at all.
    void t1135OutsideTestModeAsksNothing()
    {
        QVERIFY(file(FormType::T1135, QString::fromUtf8(fixture::t1135Document())).filed);
        QVERIFY(m_messages.shown().isEmpty());
        QCOMPARE(m_services.testId, QStringLiteral("absent"));
    }

    // Failures before a reply is understood leave everything untouched.
    void transportFailures_data()
    {
        // message is the expected start of the text shown; an empty scenario stands for a closed
        // port instead of a scripted reply.
        QTest::addColumn<int>("formId");
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("message");
        // The port number follows this text, which is why the test compares only the start of the
        // message.
        const QString refused = QStringLiteral("\nReason: Cannot connect to 127.0.0.1:");
        // sent, but no reply: the CRA may have it
        const QString silent = QStringLiteral("\nReason: No complete reply: timed out after 1.5 s; the request was sent, so the "
                                              "CRA may have the filing: check its status with the CRA before filing it "
                                              "again");
        // E-Auth and PAD show their failure in a link message, T1135 in a plain message; each
        // expects the return code quoted in its row.
        QTest::newRow("T1013 closed port") << int(FormType::T1013) << "" << "E-Auth form submission failed. The error code is -10." + refused;
        QTest::newRow("T1013 no reply") << int(FormType::T1013) << "silence" << "E-Auth form submission failed. The error code is -10." + silent;
        QTest::newRow("PAD closed port") << int(FormType::T185) << "" << "T183-PAD form submission failed. The error code is -10." + refused;
        QTest::newRow("PAD no reply") << int(FormType::T185) << "silence" << "T183-PAD form submission failed. The error code is -10." + silent;
        QTest::newRow("T1135 closed port") << int(FormType::T1135) << "" << "Error filing T1135, return code = -10." + refused;
        QTest::newRow("T1135 no reply") << int(FormType::T1135) << "silence" << "Error filing T1135, return code = -10." + silent;
        // This row has no reason part; only the code line is matched.
        QTest::newRow("T1135 end-of-line notice") << int(FormType::T1135) << "eol-132" << "Error filing T1135, return code = 132.";
        // a reply that is not the CRA's answer: its HTTP status and the fault's text or what came
        const QString webPage = QStringLiteral("\nReason: HTTP 503 Service Unavailable; the reply is a web page "
                                               "(\"503 Service Unavailable\"), not the CRA's XML");
        QTest::newRow("T1013 web page") << int(FormType::T1013) << "web-page-503"
                                        << "E-Auth form submission failed. The error code is -100." + webPage;
        QTest::newRow("PAD web page") << int(FormType::T185) << "web-page-503"
                                      << "T183-PAD form submission failed. The error code is -100." + webPage;
        QTest::newRow("T1135 web page") << int(FormType::T1135) << "web-page-503" << "Error filing T1135, return code = 111." + webPage;
        QTest::newRow("T1135 fault") << int(FormType::T1135) << "fault-not-registered-500"
                                     << "Error filing T1135, return code = 190.\nReason: HTTP 500 Internal Server Error; "
                                        "the CRA's service answered with a fault: EFILE number X1234 is not registered.";
    }
    // Failures are expected to leave the dialog accepted but not filed, with no recorder call, log
    // record, result or form status written.
    void transportFailures()
    {
        QFETCH(int, formId);
        QFETCH(QString, scenario);
        QFETCH(QString, message);
        // An empty scenario points both servers at a port where nothing listens.
        if (scenario.isEmpty()) {
            const QString closed = QStringLiteral("127.0.0.1:%1").arg(FakeHttpsServer::closedPort());
            config().EOLSERVER = closed;
            config().T1013SERVER = closed;
        } else {
            m_fake->setScenario(scenario);
        }
        // With the read timeout at 1500 ms the expected message reads "timed out after 1.5 s";
        // init() gives the next test the default timeouts again.
        if (scenario == QLatin1String("silence")) {
            TLSW3Client::Timeouts quick;
            quick.readMs = 1500;
            TLSW3Client::setDefaultTimeouts(quick);
        }
        const QString doc = formId == FormType::T1135 ? QString::fromUtf8(fixture::t1135Document())
                            : formId == FormType::T185 ? fixtureText("pad-body.xml")
                                             : fixtureText("t1013-batch.xml");
        const Outcome o = file(formId, doc);
        QVERIFY(!o.filed);
        QCOMPARE(o.result, int(QDialog::Accepted));
        QVERIFY(m_calls.isEmpty());
        QVERIFY(efilelog().isEmpty());
        QVERIFY(m_pilot.results.isEmpty());
        // value(0) gives an empty string when nothing was shown, so the check below then fails
        // instead of reading past the end.
        const QString shown = formId == FormType::T1135 ? m_messages.texts().value(0) : m_pilot.linkMessages.value(0).msg1;
        // Only the rows with a sent request and no reply may tell the user that the CRA may have
        // the filing.
        QCOMPARE(shown.contains(QLatin1String("the CRA may have the filing")), scenario == QLatin1String("silence"));
        if (formId == FormType::T1135) {
            QCOMPARE(m_messages.texts().size(), 1);
            QVERIFY2(m_messages.texts().first().startsWith(message), qPrintable(m_messages.texts().first()));
            QCOMPARE(form(FormType::T1135)->intValue(TaxData_T1135New::F_FilingStatus), 0);
        } else {
            QCOMPARE(m_pilot.linkMessages.size(), 1);
            QCOMPARE(m_pilot.linkMessages[0].title, QStringLiteral("Online Filing Failed"));
            QVERIFY2(m_pilot.linkMessages[0].msg1.startsWith(message), qPrintable(m_pilot.linkMessages[0].msg1));
            // Both the T1013 status and the T185 confirmation are checked whichever form this row
            // files.
            QCOMPARE(form(FormType::T1013)->intValue(TaxData_T1013New::F_FilingStatus), 0);
            QVERIFY(form(FormType::T185)->text(TaxData_T185::F_Confirmation).isEmpty());
        }
    }

    // Undoes initTestCase: the return goes before the services are removed, then the CA file is
    // cleared, the server stopped and the message handler removed.
    void cleanupTestCase()
    {
        m_return.reset();
        IndividualTaxData::setFilingServices(nullptr);
        TLSW3Client::setTestCaFile(QString());
        m_cra.stop();
        setMessageHandler(nullptr);
    }
};

// The test object lives in its own block, so it and its server, return and fake are destroyed
// before the application is deleted.
int main(int argc, char **argv)
{
    // Called before the application is created.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestFormFilingDlg tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_formfilingdlg.moc"
