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
#include "form_return.h"
#include "individualtaxdata.h"
#include "mainwindow.h"
#include "messages.h"
#include "qwebclient.h"
#include "tabwndapp.h"
#include "terminationsignals.h"
#include "tlsw3client.h"
#include <QDialogButtonBox>
#include <QPushButton>
#include <memory>
#include <csignal>
#include <unistd.h>

using bqfakes::CraFilingFake;
using bqfakes::FakeHttpsServer;
using bqfakes::FakeRequest;
using bqfakes::FakeResponse;

namespace {
constexpr int kT4Slip = 1;

QString savedReturn(const QString &name)
{
    DataNewReturnBasic data;
    data.fld_FirstName = CString("Noor");
    data.fld_LastName = CString("Tester");
    data.fld_sin = CString(fixture::Sin);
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
