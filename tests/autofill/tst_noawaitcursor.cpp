// The wait cursor of a notice transformation that runs on a worker: shown on
// the GUI thread while the request waits, restored when it has failed.
#include "bqtest.h"
#include "fakehttpsserver.h"
#include "noawaitcursor.h"
#include "noticepage.h"
#include "qwebclient.h"
#include <QApplication>
#include <QThread>

using namespace bqfakes;

class TstNoaWaitCursor : public QObject
{
    Q_OBJECT

private slots:
    void shownWhileWaitingAndRestored()
    {
        FakeHttpsServer server;
        // The route never answers, so the POST only ends when the 1500 ms default timeout set
        // below runs out, which keeps the wait cursor up long enough to be seen.
        server.route("POST", "/expnoaserv/ExpNOAServ", [](const FakeRequest &) { return FakeResponse::silent(); });
        QVERIFY(server.start());
        QWebClient::setDefaultCaFile(server.caFile());
        QWebClient::setDefaultTimeout(1500);
        setNoaTransformUrl(server.url(QStringLiteral("/expnoaserv/ExpNOAServ")));
        // The hook is installed before the worker starts, so the request made on the worker
        // already finds it and can show the cursor on the GUI thread.
        installNoaWaitCursor();

        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("noa2024_xxxxx4286_1.html"));
        int result = -1;
        // result is captured by reference and only read after isFinished() is true, so the
        // worker's write is done before the GUI thread looks at it.
        QThread *worker = QThread::create([&result, page] {
            result = requestNoaHtml(page, "<a><MaskedAccountNumber>xxxxx4286</MaskedAccountNumber></a>", "t").number();
        });
        worker->start();
        // QTRY keeps running the event loop while it polls, which gives the GUI thread the chance
        // to apply the cursor change that the worker asked for.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::overrideCursor()
                                     && QApplication::overrideCursor()->shape() == Qt::WaitCursor,
                                 1000);
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 10000);
        // The cursor may still be up just after the thread ends, so this is polled too rather than
        // checked once.
        QTRY_VERIFY(!QApplication::overrideCursor());
        delete worker;
        QCOMPARE(result, 1);   // the post timed out
        // A failed request must leave no page file behind.
        QVERIFY(!QFile::exists(page));

        // The hook, URL and CA file are process-wide, so they are reset here to keep later tests
        // from inheriting them.
        setNoaWaitCursorHook(nullptr);
        setNoaTransformUrl(QString());
        QWebClient::setDefaultCaFile(QString());
        server.stop();
    }
};

BQ_TEST_MAIN_IMPL(TstNoaWaitCursor, QApplication)
#include "tst_noawaitcursor.moc"
