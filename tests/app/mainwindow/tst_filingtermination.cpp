// A termination signal while a filing exchange waits for the CRA's reply: the
// exchange ends at once, the open return's unsaved changes are kept in its
// recovery copy, and the log says the filing's outcome is unknown.
#include "bqtest.h"
#include "cnetfileresultdlg.h"
#include "craservicestest.h"
#include "crafilingfake.h"
#include "creturnfile.h"
#include "ct1appconfig.h"
#include "datanewreturnbasic.h"
#include "fakehttpsserver.h"
#include "filingconfig.h"
#include "filingdocservices.h"
#include "formtypes.h"
#include "form_return.h"
#include "individualtaxdata.h"
#include "mainwindow.h"
#include "messages.h"
#include "qwebclient.h"
#include "tabwndapp.h"
#include "terminationsignals.h"
#include "taxdata_t183new.h"
#include "taxdata_t1new.h"
#include "tlsw3client.h"
#include "vantrelfake.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <csignal>
#include <unistd.h>

using bqfakes::CraFilingFake;
using bqfakes::FakeHttpsServer;
using bqfakes::FakeRequest;
using bqfakes::FakeResponse;
using bqfakes::VantrelFake;

namespace {
constexpr int kT4Slip = 1;

QString savedReturn(const QString &name, const char *sin = fixture::Sin)
{
    DataNewReturnBasic data;
    data.fld_FirstName = CString("Noor");
    data.fld_LastName = CString("Tester");
    data.fld_sin = CString(sin);
    data.fld_TaxPronv = 9;
    data.fld_MaritalStatus = 4;
    CReturnFile file;
    file.applyNewReturnData(data);
    file.recalculate(0, nullptr);
    const QString path = QDir(bqtest::isolatedHome().path()).filePath(name);
    return file.save(path, 1) == 0 ? path : QString();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the filing checks ask of a return beyond the new-return wizard: the
// preparer's control number on the T183 and a mailing address.
void fillForFiling(CReturnFile &file)
{
    if (CTaxData_Form *t183 = file.self()->getForm(FormType::T183, 0, false))
        t183->setText(TaxData_T183New::F_DCN, QStringLiteral("00417"));
    TaxData_T1New *t1 = file.self()->t1();
    t1->setText(TaxData_T1New::F_Street, QStringLiteral("12 Birch Ave"));
    t1->setText(TaxData_T1New::F_City, QStringLiteral("Ottawa"));
    t1->setText(TaxData_T1New::F_MailProvince, QStringLiteral("ON"));
    t1->setText(TaxData_T1New::F_Postcode, QStringLiteral("K1A 0B1"));
}

int t4SlipsIn(const QString &path)
{
    int code = -1;
    std::unique_ptr<CReturnFile> file(CReturnFile::load(path, code));
    return file && code == 0 ? file->self()->slips().count() : -1;
}
} // namespace

class TestFilingTermination : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    FakeHttpsServer m_cra;
    TabWndApp *app() const { return TabWndApp::instance(); }

private slots:
    void initTestCase()
    {
        installFilingDocServices();
        setMessageHandler(&m_messages);
        QCOMPARE(app()->initialize(), 0);
        CString exchangeLog;
        app()->efileLogPath(exchangeLog, true);
        setFilingRunFolder(QFileInfo(QString(exchangeLog)).absolutePath());
        // The stand-in has the whole return, then the termination comes (as
        // from a logout); it never answers.
        m_cra.route("POST", CraFilingFake::EfilePath, [](const FakeRequest &) {
            ::kill(::getpid(), SIGTERM);
            return FakeResponse::silent();
        });
        QVERIFY2(m_cra.start(), qPrintable(m_cra.errorString()));
        TLSW3Client::setTestCaFile(m_cra.caFile());
        QWebClient::setDefaultCaFile(m_cra.caFile());
        TLSW3Client::Timeouts patient;
        patient.readMs = 600000;   // far beyond the test's own time limit
        TLSW3Client::setDefaultTimeouts(patient);
        QWebClient::setDefaultTimeout(600000);
        app()->config().EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(m_cra.port());
        app()->config().MODEDEBUG = false;
        app()->config().BusinessEFileNum = CString("X1234");
        app()->config().BusinessEFilePassword = CString(fixture::EfilePassword);
    }

    // The event loops ended by the termination may run again for the next case.
    void cleanup()
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void exchangeEndsAndUnsavedWorkIsKept_data()
    {
        QTest::addColumn<bool>("fallback");
        QTest::newRow("TLS road") << false;
        // the TLS connection dropped: the fallback client posts the return
        QTest::newRow("fallback road") << true;
    }
    void exchangeEndsAndUnsavedWorkIsKept()
    {
        QFETCH(bool, fallback);
        m_messages.clear();
        m_cra.clearRequests();
        m_cra.dropConnections(fallback ? 1 : 0);
        const QString path = savedReturn(QStringLiteral("held-%1.r24").arg(fallback));
        QVERIFY(!path.isEmpty());
        const QByteArray saved = readBytes(path);
        MainWindow window(app());
        window.openReturnFile(path);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        QVERIFY(page->returnFile()->addSlip(kT4Slip, 0, 0));
        QVERIFY(page->isModified());
        TerminationSignals termination;
        QVERIFY(termination.install());
        connect(&termination, &TerminationSignals::terminationRequested, &window, &MainWindow::endOnTermination);

        CNetfileResultDlg dlg(1, page->returnFile(), false, QString::fromUtf8(fixture::t1Return()), page);
        dlg.setTexts(QStringLiteral("Refund: $120.00"), QStringLiteral("Noor Tester"));
        QTimer::singleShot(0, &dlg, [&dlg] {
            dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        dlg.exec();

        // the stand-in has the one post and has not answered it
        QCOMPARE(m_cra.requestCount(), 1);
        QVERIFY(!dlg.filed);
        const QString copy = path + QStringLiteral(".recovered");
        QCOMPARE(t4SlipsIn(copy), 1);
        QCOMPARE(readBytes(path), saved);
        const QByteArray log = readBytes(app()->logPath());
        QVERIFY2(log.contains("The EFILE exchange was stopped because the program is being ended, after the request "
                              "was sent: the outcome of the filing is unknown; check its status with the CRA before "
                              "filing it again."),
                 log.constData());
        QVERIFY(log.contains("Ending on signal 15"));
        QVERIFY(log.contains(QStringLiteral("kept in the recovery copy %1").arg(copy).toUtf8()));
        CString exchangeLog;
        app()->efileLogPath(exchangeLog, true);
        const QByteArray exchange = readBytes(exchangeLog);
        QVERIFY2(exchange.contains("The request was sent but no complete reply came: the CRA may have the return."),
                 exchange.constData());
        QVERIFY(exchange.contains("reason: The exchange was stopped because the program is being ended\n"));
        QVERIFY(!exchange.contains(fixture::Sin));
    }

    // The termination comes while the filing record of an accepted EFILE is being
    // sent: the unsaved changes go to the recovery copy, then the filing's own save
    // writes them into the return and removes the copy. The log's last word on them
    // names the return file, which holds them.
    void filingSavedAfterTheCopyIsNamedInTheLog()
    {
        m_messages.clear();
        FakeHttpsServer cra;
        CraFilingFake accepting(cra);
        accepting.setScenario(QStringLiteral("accepted"));
        FakeHttpsServer records;
        records.route("POST", VantrelFake::FilingPath, [](const FakeRequest &) {
            ::kill(::getpid(), SIGTERM);
            return FakeResponse::json({{"success", true}});
        });
        QVERIFY2(cra.start(), qPrintable(cra.errorString()));
        QVERIFY2(records.start(), qPrintable(records.errorString()));
        const QString craHost = QStringLiteral("127.0.0.1:%1").arg(cra.port());
        app()->config().EOLSERVER = craHost;
        app()->config().NoWarningMsg = true;
        app()->config().VantrelServer = records.baseUrl();
        app()->config().FilingReport = true;
        app()->config().VantrelEmail = CString("preparer@example.com");
        app()->config().VantrelPswd = CString("s3cret");

        // a S.I.N. that may be filed electronically
        const QString path = savedReturn(QStringLiteral("filed.r24"), "527123459");
        QVERIFY(!path.isEmpty());
        MainWindow window(app());
        window.openReturnFile(path);
        Form_Return *page = qobject_cast<Form_Return *>(window.currentDocument());
        QVERIFY(page);
        fillForFiling(*page->returnFile());
        QVERIFY(page->returnFile()->addSlip(kT4Slip, 0, 0));
        QVERIFY(page->isModified());
        TerminationSignals termination;
        QVERIFY(termination.install());
        connect(&termination, &TerminationSignals::terminationRequested, &window, &MainWindow::endOnTermination);

        // OK on the result dialog once it shows; the multiple-year question takes its default (No)
        QTimer press;
        connect(&press, &QTimer::timeout, &press, [&press] {
            if (auto *dlg = qobject_cast<CNetfileResultDlg *>(QApplication::activeModalWidget())) {
                press.stop();
                dlg->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            }
        });
        press.start(10);
        page->netfileReturn();
        app()->config().EOLSERVER = QStringLiteral("127.0.0.1:%1").arg(m_cra.port());

        QCOMPARE(records.requestCount(), 1);
        // the filing's save: the return holds the change and the filing
        QCOMPARE(t4SlipsIn(path), 1);
        const QString copy = path + QStringLiteral(".recovered");
        QVERIFY(!QFile::exists(copy));
        const QByteArray log = readBytes(app()->logPath());
        QVERIFY(log.contains("Ending on signal 15"));
        const QByteArray kept = QStringLiteral("kept in the recovery copy %1").arg(copy).toUtf8();
        QVERIFY2(log.contains(kept), log.constData());
        const QByteArray saved = QStringLiteral("saved in the return file %1").arg(path).toUtf8();
        QVERIFY2(log.indexOf(saved, log.lastIndexOf(kept)) > 0, log.constData());
    }
};

int main(int argc, char **argv)
{
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    app->setQtMessagesToLog(true);
    int result;
    {
        TestFilingTermination tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_filingtermination.moc"
