// The EFILE submission dialog against the CRA fake: a reply that confirms the
// return without one confirmation number, or that is not well-formed XML, is
// shown for what it is and records nothing as accepted.
#include "bqtest.h"
#include "cnetfileresultdlg.h"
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
#include "tlsw3client.h"
#include <QDialogButtonBox>
#include <QPushButton>

using namespace bqfakes;

namespace {
// Whatever return data and number the filing passes, it gets the fixture's EFILE header variables;
// each key is turned from UTF-8 bytes into a QString.
class FixtureServices : public FilingDocServices
{
public:
    void fillEfileHeaderVars(IndividualTaxData &, QMap<QString, QString> &vars, int) override
    {
        const TemplateVars v = fixture::efileVars(QString());
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            vars.insert(QString::fromUtf8(it.key()), it.value());
    }
};

// The return window's part: keeps each filing record it is asked to send.
class RecorderWindow : public QWidget, public FilingRecorder
{
public:
    // Each call appends its accepted flag and returns Ok, so the test can see whether any record
    // claimed acceptance; the other arguments are ignored.
    Result recordFiling(int, bool accepted, const QString &, const QString &) override
    {
        records.append(accepted);
        return FilingRecordCode::Ok;
    }
    QList<bool> records;
};
} // namespace

class TestEfileUnconfirmed : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    FakeHttpsServer m_cra;
    std::unique_ptr<CraFilingFake> m_fake;
    FixtureServices m_services;
    FilingPilot m_pilot;

    static CT1AppConfig &config() { return TabWndApp::instance()->config(); }
    // Asks the application for one of its two EFILE log paths. The test deletes logPath(false)
    // before each row and expects it to stay absent, and uses the folder of logPath(true) as the
    // filing run folder.
    static QString logPath(bool result)
    {
        CString p;
        TabWndApp::instance()->efileLogPath(p, result);
        return p;
    }

private slots:
    // Order matters here. The application is initialized before its config is written. The fake
    // registers its routes on the server before the server starts. The server's CA file is trusted
    // and its port goes into EOLSERVER, so the EFILE exchange reaches 127.0.0.1.
    void initTestCase()
    {
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        IndividualTaxData::setFilingServices(&m_services);
        m_fake = std::make_unique<CraFilingFake>(m_cra);
        QVERIFY2(m_cra.start(), qPrintable(m_cra.errorString()));
        // Files the filing writes for the run go to the folder of the result log.
        setFilingRunFolder(QFileInfo(logPath(true)).absolutePath());
        TLSW3Client::setTestCaFile(m_cra.caFile());
        config().EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(m_cra.port());
        config().MODEDEBUG = false;
        config().BusinessEFileNum = CString("X1234");
        config().BusinessEFilePassword = CString(fixture::EfilePassword);
    }

    // Each row names a scenario for the CRA fake and the reason the result dialog must show. Five
    // rows confirm without one usable number or beside a non-zero code, and the last row has
    // undeclared entities. Unlike the sender tests, the reason carries no "HTTP 200 OK; " prefix.
    void repliesWithoutOneConfirmationNumber_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("reason");
        const QString none = QStringLiteral("the reply confirms the filing without one confirmation number: ");
        QTest::newRow("without the number") << "confirmed-no-number" << none + "there is no TransmissionNumber";
        QTest::newRow("empty number") << "confirmed-empty-number" << none + "TransmissionNumber is empty";
        QTest::newRow("nested number") << "confirmed-nested-number"
                                       << none + "TransmissionNumber holds markup, not one number";
        QTest::newRow("doubled number") << "confirmed-doubled-number"
                                        << none + "TransmissionNumber is given more than once";
        QTest::newRow("result code 2001") << "confirmed-code-2001"
                                          << "the reply confirms the filing beside the result code 2001, which is not 0";
        QTest::newRow("undeclared entities") << "undeclared-entities"
                                             << "the reply is not well-formed XML: Entity 'ext' not declared (";
    }
    void repliesWithoutOneConfirmationNumber()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, reason);
        // Clears the results of earlier rows, so results.size() counts only this row's dialogs.
        m_pilot.clear();
        m_fake->setScenario(scenario);
        // The file is removed first, so the later check proves that this row wrote nothing to it.
        QFile::remove(logPath(false));
        // A small new return: names, S.I.N., province, marital status and birth date, applied to
        // an empty CReturnFile.
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Marie");
        data.fld_LastName = CString("Tremblay");
        data.fld_sin = CString("046454286");
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = 5;
        data.fld_dob = QDate(1980, 1, 1);
        CReturnFile file(0);
        file.applyNewReturnData(data);
        RecorderWindow window;
        // window is the last argument, and the test reads its records to see what the filing asked
        // to record.
        CNetfileResultDlg dlg(1, &file, false, QString::fromUtf8(fixture::t1Return()), &window);
        dlg.setTexts(QStringLiteral("Refund: $1,234.00"), QStringLiteral("Marie Tremblay"));
        // A zero-time single shot runs only once an event loop turns, so OK is clicked after exec
        // has shown the dialog. The filing then runs, and m_pilot's timer answers the result
        // dialog it opens.
        QTimer::singleShot(0, &dlg, [&dlg] {
            dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        dlg.exec();

        // Three separate signs that nothing counted as accepted: the dialog's filed flag, the log
        // file, and no record with accepted set to true.
        QVERIFY(!dlg.filed);
        QVERIFY(!QFile::exists(logPath(false)));   // efilelog.txt: no record
        QVERIFY(!window.records.contains(true));
        QCOMPARE(m_pilot.results.size(), 1);
        const FilingPilot::Result &shown = m_pilot.results[0];
        QVERIFY2(!shown.overview.contains(QLatin1String("successfully")), qPrintable(shown.overview));
        // The reason may appear in either the overview or the details, so both are searched. It is
        // matched in HTML-escaped form, as the dialog shows it. For the entities row it is a
        // prefix ending at "(", after which the parser's position follows.
        QVERIFY2((shown.overview + shown.details).contains(reason.toHtmlEscaped()),
                 qPrintable(shown.overview + QLatin1Char('|') + shown.details));
        // The result dialog links to the run's efileresult.txt.
        QVERIFY(shown.link.contains(QLatin1String("efileresult.txt")));
    }

    // Undoes the global settings that initTestCase made, in reverse order.
    void cleanupTestCase()
    {
        IndividualTaxData::setFilingServices(nullptr);
        TLSW3Client::setTestCaFile(QString());
        m_cra.stop();
        setMessageHandler(nullptr);
    }
};

// The app is created only after bqtest::isolate(). The test object lives in its own block, so it,
// its server and m_pilot's timer are destroyed before the application is deleted.
int main(int argc, char **argv)
{
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        TestEfileUnconfirmed tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_efileunconfirmed.moc"
