// The main window's support upload, Auto-fill entry and information boxes, over
// the stand-in of the return window and the local stand-in of the upload service.
#include "bqtest.h"
#include "creturnfile.h"
#include "dlgmsgwithlink.h"
#include "dlgsendfileforhelp.h"
#include "dlgtddmain.h"
#include "fakereturndocument.h"
#include "fakeservices.h"
#include "mainwindow.h"
#include "messages.h"
#include "qwebclient.h"
#include "tabwndapp.h"
#include "utils.h"
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {
// Runs act on the next modal dialog, once its exec has started; a watch that
// never fired goes with its owner.
void onNextModal(QObject *owner, const std::function<void(QWidget *)> &act)
{
    // The timer is parented to the given owner, so cleanup's qDeleteAll removes any watch whose
    // dialog never appeared; without that, a pending watch could fire in a later test and act on
    // that test's dialog.
    auto *timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // The check repeats every 10 ms. It finds nothing until some code enters a dialog's exec.
        // The triggering call blocks inside that exec, and the timer keeps firing within the
        // dialog's own event loop.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopping first means the watch acts on one dialog only. deleteLater is used because the
        // timer is still emitting timeout when this runs.
        timer->stop();
        timer->deleteLater();
        // act runs while the dialog is still in exec. It must accept or reject the dialog, or the
        // triggering call never returns.
        act(modal);
    });
    timer->start();
}

void fillAndAccept(QWidget *modal, const QString &email, const QString &message)
{
    // QVERIFY and QCOMPARE on failure return only from this helper, not from the calling test
    // function. The test still fails, and the dialog is left open rather than accepted.
    auto *dlg = qobject_cast<DlgSendFileForHelp *>(modal);
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Send Return File for Help"));
    // The fields are found by object name. If edtEmail or edtMsg is renamed, findChild returns
    // null and this line dereferences it.
    dlg->findChild<QLineEdit *>(QStringLiteral("edtEmail"))->setText(email);
    dlg->findChild<QTextEdit *>(QStringLiteral("edtMsg"))->setPlainText(message);
    dlg->accept();
}
} // namespace

class TestSupportCommands : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    // Each new window gets this in init, so the calls that opening and committing a page record
    // land in fakeCalls().
    FakeReturnFiles m_files;
    MainWindow *m_window = nullptr;
    // Started once in initTestCase and shared by every test. init clears its requests so each test
    // counts only its own.
    bqfakes::FakeHttpsServer m_server;
    QTemporaryDir m_dir;
    QString m_returnPath;
    // Parent of every onNextModal timer, so one qDeleteAll in cleanup reaches them all.
    QObject m_watches;

    TabWndApp *app() const { return TabWndApp::instance(); }
    // Actions are looked up by object name. A missing name yields null, and trigger() on it
    // crashes.
    QAction *action(const char *name) const { return m_window->findChild<QAction *>(QLatin1String(name)); }

    // With hasFile, the page is opened on the file written in initTestCase. Otherwise no file info
    // is passed, which the window treats as a return never saved. Either way the window's current
    // document is returned.
    ReturnDocument *openReturn(bool hasFile)
    {
        QFileInfo info(m_returnPath);
        m_window->openReturnPage(-1, hasFile ? &info : nullptr, nullptr);
        return m_window->currentDocument();
    }

private slots:
    void initTestCase()
    {
        // The handler is installed before initialize, so any message shown during start-up is
        // caught instead of opening a real box.
        setMessageHandler(&m_messages);
        QCOMPARE(app()->initialize(), 0);
        bqfakes::serveSupportUpload(m_server);
        // The server must be running before its port and CA file are read below or in init.
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        // every failure here is told by the server or the file at once: no
        // short time-out for an upload that answers to race against
        QWebClient::setDefaultCaFile(m_server.caFile());
        // The blank in the name checks that the file name and path reach the upload unchanged.
        m_returnPath = m_dir.filePath(QStringLiteral("client ann.r24"));
        QFile file(m_returnPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The trailing control bytes check that the upload sends the file content byte for byte.
        // The QFile closes and flushes when it leaves scope at the end of this method.
        file.write("return file bytes \x01\x02");
        // A fixed clock makes the time-based prefix of the uploaded file name predictable.
        // sendReturnFile checks that prefix.
        setCurTimeSource([] { return QDateTime(QDate(2025, 3, 7), QTime(9, 5, 41)); });
    }

    void cleanupTestCase()
    {
        setCurTimeSource(nullptr);
        setMessageHandler(nullptr);
    }

    void init()
    {
        // A new window for each test keeps open pages and actions from leaking between tests.
        m_window = new MainWindow(app());
        m_window->setReturnFiles(&m_files);
        app()->setMainWindow(m_window);
        // This is reset on every run because the rows of the send tests overwrite PrintServer with
        // a refused port.
        app()->config().PrintServer = QStringLiteral("127.0.0.1:%1").arg(m_server.port());
        m_messages.clear();
        m_server.clearRequests();
        fakeCalls().clear();
    }

    void cleanup()
    {
        // Leftover watches go first, before the window, so none can fire on a half-deleted window
        // or in the next test.
        qDeleteAll(m_watches.findChildren<QTimer *>());
        // The app drops its pointer before the window is deleted, so it never holds a dangling
        // main window.
        app()->setMainWindow<QWidget>(nullptr);
        delete m_window;
        m_window = nullptr;
    }

    void sendReturnFile_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("sent");
        // An empty server keeps the address set in init. closedPort gives a port where the
        // connection is refused.
        QTest::newRow("accepted") << QString() << true;
        QTest::newRow("connection refused")
            << QStringLiteral("127.0.0.1:%1").arg(bqfakes::FakeHttpsServer::closedPort()) << false;
    }

    void sendReturnFile()
    {
        QFETCH(QString, server);
        QFETCH(bool, sent);
        if (!server.isEmpty())
            app()->config().PrintServer = server;
        // A saved return must be open, or the command stops before the dialog appears.
        openReturn(true);
        onNextModal(&m_watches, [](QWidget *modal) {
            fillAndAccept(modal, QStringLiteral("Ann@Example.com"), QStringLiteral("Line 1\nzoë"));
        });
        // trigger() returns only after the dialog closes and the upload finishes, because the
        // outcome message is checked right after.
        action("actionSend_Return_File_to_Corvadine")->trigger();
        // The current page is committed before anything is sent, so edits not yet saved to the
        // page are not lost.
        QVERIFY(fakeCalls().contains(QStringLiteral("commitCurrentPage()")));

        QCOMPARE(m_messages.texts(),
                 QStringList{sent ? QStringLiteral("file is sent successfully, we will contact you at Ann@Example.com")
                                  : QStringLiteral("file is NOT sent, please contact us for solution.")});
        if (!sent)
            return;
        QCOMPARE(m_server.requestCount(), 1);
        const bqfakes::FakeRequest request = m_server.requests().at(0);
        QCOMPARE(request.path, QByteArray(bqfakes::SupportUploadPath));
        const QList<bqfakes::MultipartPart> parts = request.parts();
        // The form carries four parts in this order: file, email, msg and path.
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0).name, QByteArray("file"));
        // The name gets a prefix from the fixed clock. "0307" and "0905" match its month, day,
        // hour and minute, joined to the original name by a dash.
        QCOMPARE(parts.at(0).fileName, QString("03070905-client ann.r24").toUtf8());
        QCOMPARE(parts.at(0).data, QByteArray("return file bytes \x01\x02"));
        QCOMPARE(parts.at(1).name, QByteArray("email"));
        QCOMPARE(parts.at(1).data, QByteArray("Ann@Example.com"));
        QCOMPARE(parts.at(2).name, QByteArray("msg"));
        // The message is sent with the application title and a line break in front. The "ë" checks
        // that the text goes out as UTF-8.
        QCOMPARE(QString::fromUtf8(parts.at(2).data), QString(appTitle) + QStringLiteral("\nLine 1\nzoë"));
        QCOMPARE(parts.at(3).name, QByteArray("path"));
        QCOMPARE(QString::fromUtf8(parts.at(3).data), QFileInfo(m_returnPath).absoluteFilePath());
    }

    // Reuses the same two rows: the default server accepts, the closed port refuses.
    void sendLogFile_data() { sendReturnFile_data(); }

    // The program log goes with its own title, no return needed, marked as uploaded by the program.
    void sendLogFile()
    {
        QFETCH(QString, server);
        QFETCH(bool, sent);
        if (!server.isEmpty())
            app()->config().PrintServer = server;
        // This lambda is written inline rather than using fillAndAccept, because that helper
        // requires the return-file title.
        onNextModal(&m_watches, [](QWidget *modal) {
            auto *dlg = qobject_cast<DlgSendFileForHelp *>(modal);
            QVERIFY(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Send Log File for Help"));
            dlg->findChild<QLineEdit *>(QStringLiteral("edtEmail"))->setText(QStringLiteral("ann@example.com"));
            dlg->findChild<QTextEdit *>(QStringLiteral("edtMsg"))->setPlainText(QStringLiteral("It stops"));
            dlg->accept();
        });
        action("actionSend_Log_File")->trigger();
        QCOMPARE(m_messages.texts(),
                 QStringList{sent ? QStringLiteral("file is sent successfully, we will contact you at ann@example.com")
                                  : QStringLiteral("file is NOT sent, please contact us for solution.")});
        if (!sent)
            return;
        QCOMPARE(m_server.requestCount(), 1);
        const QList<bqfakes::MultipartPart> parts = m_server.requests().at(0).parts();
        // One more part than a return upload: the fifth, "uploaded", marks where the file came
        // from.
        QCOMPARE(parts.size(), 5);
        // Only the end of the name is checked, so the time prefix is not compared here.
        QVERIFY(parts.at(0).fileName.endsWith(QFileInfo(app()->logPath()).fileName().toUtf8()));
        QCOMPARE(parts.at(2).name, QByteArray("msg"));
        QCOMPARE(parts.at(2).data, QByteArray("Brackenquill 2024\nIt stops"));
        QCOMPARE(parts.at(3).data, QFileInfo(app()->logPath()).absoluteFilePath().toUtf8());
        QCOMPARE(parts.at(4).name, QByteArray("uploaded"));
        QCOMPARE(parts.at(4).data, QByteArray("Brackenquill 2024"));
    }

    void sendReturnFileStopsEarly_data()
    {
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QStringList>("messages");
        // With no file, a message is shown and no dialog opens. A cancelled dialog leaves no
        // message at all.
        QTest::newRow("never saved") << false << QStringList{QStringLiteral("Please save return to a file first.")};
        QTest::newRow("dialog cancelled") << true << QStringList();
    }

    void sendReturnFileStopsEarly()
    {
        QFETCH(bool, hasFile);
        QFETCH(QStringList, messages);
        openReturn(hasFile);
        bool dialogShown = false;
        // The flag is captured by reference. This is sound only because the watch either runs
        // inside onSendReturnFile below or is deleted by cleanup before the local goes out of
        // scope.
        onNextModal(&m_watches, [&dialogShown](QWidget *modal) {
            dialogShown = true;
            // Rejecting the dialog cancels the send, so no request may reach the server.
            qobject_cast<QDialog *>(modal)->reject();
        });
        // The slot is called directly, skipping the action, so the rows test only the slot's early
        // exits.
        m_window->onSendReturnFile();
        QCOMPARE(m_messages.texts(), messages);
        QCOMPARE(dialogShown, hasFile);
        QCOMPARE(m_server.requestCount(), 0);
    }

    void sendWithoutReturnDoesNothing()
    {
        // With no return open, the slot shows nothing and commits nothing.
        m_window->onSendReturnFile();
        QVERIFY(m_messages.shown().isEmpty());
        QVERIFY(fakeCalls().isEmpty());
    }

    void uploadFails_data()
    {
        QTest::addColumn<QString>("url");
        // Three ways to fail: a refused connection, a server page that is not the upload page, and
        // a local file that does not exist.
        QTest::newRow("refused") << QStringLiteral("https://127.0.0.1:%1/php/fileupload2.php")
                                        .arg(bqfakes::FakeHttpsServer::closedPort());
        QTest::newRow("not the upload page") << m_server.url(QStringLiteral("/php/other.php"));
        QTest::newRow("file missing") << m_server.url(QString::fromLatin1(bqfakes::SupportUploadPath));
    }

    void uploadFails()
    {
        QFETCH(QString, url);
        // Only the "file missing" row swaps in a path that was never written.
        const QString path = QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("file missing")
            ? m_dir.filePath(QStringLiteral("gone.r24"))
            : m_returnPath;
        // The static upload is called directly, with no dialog or window, and only its result code
        // is checked.
        QVERIFY(MainWindow::uploadFileForHelp(url, path, QStringLiteral("a@b.ca"), QStringLiteral("m"))
                    .is(SupportUploadCode::NotSent));
    }

    // An upload service that redirects, to another port or to plain http: the
    // return file (its S.I.N.s) reaches no other server, and it is not sent.
    void redirectIsRefused_data() { bqtest::redirectRows(); }
    void redirectIsRefused()
    {
        QFETCH(int, status);
        QFETCH(bool, plainHttp);
        using bqfakes::FakeHttpsServer;
        // The target of the redirect serves a working upload page, over http or https as the row
        // chooses. A request that reached it would be accepted.
        FakeHttpsServer elsewhere(plainHttp ? FakeHttpsServer::Scheme::Http : FakeHttpsServer::Scheme::Https);
        bqfakes::serveSupportUpload(elsewhere);
        QVERIFY(elsewhere.start());
        FakeHttpsServer hostile;
        // This server answers the upload path only with a redirect, using the row's status, to the
        // other server's base URL.
        bqfakes::redirectRequests(hostile, bqfakes::SupportUploadPath, status, elsewhere.baseUrl());
        QVERIFY(hostile.start());
        app()->config().PrintServer = QStringLiteral("127.0.0.1:%1").arg(hostile.port());
        openReturn(true);
        onNextModal(&m_watches, [](QWidget *modal) { fillAndAccept(modal, QStringLiteral("a@b.ca"), QStringLiteral("m")); });
        action("actionSend_Return_File_to_Corvadine")->trigger();
        // The redirect is not followed: the second server gets no request, and the first gets
        // exactly one.
        QCOMPARE(elsewhere.requestCount(), 0);
        QCOMPARE(hostile.requestCount(), 1);
        QCOMPARE(m_messages.texts().last(), QStringLiteral("file is NOT sent, please contact us for solution."));
        // the log says why: the redirect, refused
        QFile log(QString(app()->logPath()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        // On failure, the last 400 bytes of the log are printed to show what was logged instead.
        QVERIFY2(logged.contains("The file for help was not sent:") && logged.contains("redirect was not followed"),
                 logged.right(400).constData());
    }

    void emailCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        // Accepted forms are the letters, dots, plus and percent shown here, in either case, with
        // one @ and a dot after it.
        QTest::newRow("small letters") << QStringLiteral("ann.lee@example.ca") << true;
        QTest::newRow("capitals") << QStringLiteral("ANN.LEE@EXAMPLE.CA") << true;
        QTest::newRow("no dot after at") << QStringLiteral("ann@example") << false;
        QTest::newRow("no at") << QStringLiteral("ann.example.ca") << false;
        QTest::newRow("empty") << QString() << false;
        // The part after the last dot is longer than four letters, so this address is rejected.
        QTest::newRow("domain longer than 4 letters") << QStringLiteral("ann@example.museum") << false;
        QTest::newRow("surrounding blanks") << QStringLiteral(" ann@example.ca ") << false;
        QTest::newRow("blank inside") << QStringLiteral("ann lee@example.ca") << false;
        QTest::newRow("quote") << QStringLiteral("o'brien@example.ca") << false;
        QTest::newRow("plus and percent") << QStringLiteral("ann+tax%1@mail.example.info") << true;
    }

    void emailCheck()
    {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        // The dialog is never shown. accept() alone runs its check on the fields.
        DlgSendFileForHelp dlg;
        dlg.findChild<QLineEdit *>(QStringLiteral("edtEmail"))->setText(email);
        dlg.findChild<QTextEdit *>(QStringLiteral("edtMsg"))->setPlainText(QStringLiteral("help"));
        // For an invalid address, accept() shows the warning and leaves the result as it was, so
        // it is not Accepted.
        dlg.accept();
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        // email() returns the text as typed, whether or not it passed. message() is empty unless
        // the dialog was accepted.
        QCOMPARE(dlg.email(), email);
        QCOMPARE(dlg.message(), accepted ? QStringLiteral("help") : QString());
        QCOMPARE(m_messages.texts(),
                 accepted ? QStringList() : QStringList{QStringLiteral("please enter a valid email address.")});
    }

    void informationBoxes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("msg1");
        // msg1 is a regular expression, msg2 must match exactly, and link says whether the link
        // starts with https.
        QTest::addColumn<QString>("msg2");
        QTest::addColumn<bool>("link");
        QTest::newRow("About") << "actionAbout_Corvadine" << "About Brackenquill 2024 for EFile"
                               << "^Build date: [A-Z][a-z]{2} \\d{1,2} \\d{4} \\d\\d:\\d\\d:\\d\\d - r20260525\\.\\n$"
                               << QString() << false;
        QTest::newRow("T5008 note") << "actionAdd_T5008_slip" << "T5008 Tax Slip Information"
                                    << "^T5008 tax slip is NOT used directly in tax return\\.$"
                                    << "Capital gain is calculated from Schedule 3, you need to enter T5008 data "
                                       "into schedule 3.\nRead the following FAQ link:"
                                    << true;
        QTest::newRow("Find Industry Code") << "actionFind_Industry_Code" << "Find Industry Code"
                                            << "^Industry code is a 6-digit code\\.$"
                                            << "Find a industry code from the following web link:" << true;
        QTest::newRow("Direct deposit form") << "actionDirect_deposit_form" << "Direct Deposit Form"
                                             << "^Canada direct deposit enrolment form$"
                                             << "Please print a direct deposit from the following web link:" << true;
        // The pattern "." only requires msg1 to hold at least one character other than a line
        // break.
        QTest::newRow("Update") << "actionUpdate_Brackenquill" << "Update Brackenquill 2024 for EFile" << "."
                                << "You can download Brackenquill 2024 for EFile from the following link" << true;
    }

    void informationBoxes()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QFETCH(QString, msg1);
        QFETCH(QString, msg2);
        QFETCH(bool, link);
        QString shownTitle, shownMsg1, shownMsg2, shownLink;
        onNextModal(&m_watches, [&](QWidget *modal) {
            auto *dlg = qobject_cast<DlgMsgWithLink *>(modal);
            // If another kind of dialog opens, the captured texts stay empty and the comparisons
            // below fail. The dialog is still closed, so trigger() returns.
            if (dlg) {
                shownTitle = dlg->windowTitle();
                shownMsg1 = dlg->msg1();
                shownMsg2 = dlg->msg2();
                shownLink = dlg->link();
            }
            qobject_cast<QDialog *>(modal)->accept();
        });
        // "this->" is needed because the local QString named action hides the member function.
        this->action(action.toLatin1().constData())->trigger();
        QCOMPARE(shownTitle, title);
        QVERIFY2(QRegularExpression(msg1).match(shownMsg1).hasMatch(), qPrintable(shownMsg1));
        QCOMPARE(shownMsg2, msg2);
        QCOMPARE(shownLink.startsWith(QLatin1String("https://")), link);
        // None of these boxes may commit or otherwise change a page.
        QVERIFY(fakeCalls().isEmpty());   // no slip is added, the return is not touched
    }

    void autoFill_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withReturn");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        // Each command opens the same dialog in its own mode. Each is run with and without an open
        // return.
        QTest::newRow("Auto-fill, start page") << "actionAuto_Fill_AFR" << false << 1 << "Auto Fill Tax Data";
        QTest::newRow("Auto-fill, return") << "actionAuto_Fill_AFR" << true << 1 << "Auto Fill Tax Data";
        QTest::newRow("NOA, start page") << "actionExpress_NOA" << false << 2 << "Express Notice of Assessment";
        QTest::newRow("NOA, return") << "actionExpress_NOA" << true << 2 << "Express Notice of Assessment";
    }

    void autoFill()
    {
        QFETCH(QString, action);
        QFETCH(bool, withReturn);
        QFETCH(int, mode);
        QFETCH(QString, title);
        ReturnDocument *page = nullptr;
        if (withReturn) {
            page = openReturn(true);
            // The document's "sin" property is what the dialog is expected to report as
            // returnSin().
            page->setProperty("sin", QStringLiteral("046454286"));
        }
        int shownMode = 0;
        // "unset" tells apart a dialog that was never seen from one that reported an empty value.
        QString shownSin = QStringLiteral("unset"), shownTitle;
        ReturnDocument *shownWindow = nullptr;
        QWidget *shownParent = nullptr;
        onNextModal(&m_watches, [&](QWidget *modal) {
            if (auto *dlg = qobject_cast<DlgTDDMain *>(modal)) {
                shownMode = dlg->mode();
                shownSin = dlg->returnSin();
                shownWindow = dlg->returnWindow();
                shownTitle = dlg->windowTitle();
                shownParent = dlg->parentWidget();
            }
            qobject_cast<QDialog *>(modal)->reject();
        });
        this->action(action.toLatin1().constData())->trigger();
        QCOMPARE(shownMode, mode);
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownSin, withReturn ? QStringLiteral("046454286") : QString());
        // With no return open, page stays null, and the dialog must report no return window.
        QCOMPARE(shownWindow, page);
        // The dialog must be parented to the main window, not to the page.
        QCOMPARE(shownParent, static_cast<QWidget *>(m_window));
        // The rejected dialog must be fully closed once the command returns.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char **argv)
{
    // This runs before the application is created, so the application starts in the state isolate
    // sets up.
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // The test object lives in its own scope, so it and its members are destroyed before the
        // application is deleted.
        TestSupportCommands tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_supportcommands.moc"
