/*
 * Drives the preference dialog against the application's config object and its tb_config table:
 * opening shows the settings, Apply copies every widget into both, Cancel or closing the window
 * changes neither, and the browse buttons fill the folder fields. The points check runs against
 * local fake servers, covering the shown message and reason, time-out, cancel, plain http,
 * redirects, invalid credentials and three checks per opening. main creates the one TabWndApp
 * around the test object; initTestCase installs the scripted message handler that checkPoints
 * reads, and init resets the config and empties tb_config so every test starts alike.
 */
#include "bqtest.h"
#include "fakehttpsserver.h"
#include "fakeservices.h"
#include "messages.h"
#include "modalwindows.h"
#include "preferencedlg.h"
#include "qwebclient.h"
#include "tabwndapp.h"
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

using namespace bqfakes;

namespace {
using Rows = QList<QStringList>;

// Every row of tb_config (id, name, value).
Rows configRows()
{
    // Ordered by id so two snapshots compare row by row; a failed query returns an empty list.
    Rows rows;
    QSqlQuery q;
    if (!q.exec(QStringLiteral("select id, name, value from tb_config order by id")))
        return rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    return rows;
}

// The stored value of a name; a null string when it has no row.
QString stored(const QString &name)
{
    QSqlQuery q;
    // Takes the newest row by id, so a name written more than once reads as its last value; a null
    // QString, not an empty one, tells that no row exists, which the check on the other mode's
    // password relies on.
    q.prepare(QStringLiteral("select value from tb_config where name=? order by id desc limit 1"));
    q.addBindValue(name);
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}

template <class W>
W *field(QDialog &dlg, const char *name)
{
    // A missing widget stops the whole run with qFatal, so a renamed object in the dialog shows up
    // by its name instead of as a null pointer inside a test.
    W *w = dlg.findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}
QLineEdit *edit(QDialog &dlg, const char *name) { return field<QLineEdit>(dlg, name); }
QAbstractButton *button(QDialog &dlg, const char *name) { return field<QAbstractButton>(dlg, name); }

// Answers the next folder chooser with path (empty: cancels it).
void answerFolderChooser(const QString &path)
{
    // The zero-delay timer is queued before the click that opens the chooser and fires inside the
    // chooser's own modal loop, where the chooser is the active modal widget; if no file dialog is
    // modal at that moment it does nothing.
    QTimer::singleShot(0, [path] {
        auto chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        if (path.isEmpty()) {
            chooser->reject();
        } else {
            chooser->selectFile(path);
            // accept is called through QDialog, where it is public; the virtual call still runs
            // the file dialog's own accept.
            static_cast<QDialog *>(chooser)->accept();
        }
    });
}
} // namespace

class TestPreferenceDlg : public QObject
{
    Q_OBJECT
    ScriptedMessages m_messages;
    // Holds the folders the chooser is answered with, and is removed with the test object.
    QTemporaryDir m_dir;
    // The config the dialog reads and writes belongs to the single application instance, so values
    // set here are what a new dialog shows.
    CT1AppConfig &config() { return TabWndApp::instance()->config(); }

    // Puts back a known state: both folder paths set, every text setting cleared, both assessment
    // choices at -1, which checks neither radio button, and every box unchecked, so tests can name
    // exact expected values.
    void resetSettings()
    {
        CT1AppConfig &c = config();
        c.MODEDEBUG = false;
        c.RetPath = "/srv/returns";
        c.RetPdfPath = "/srv/pdf";
        c.PdfPathSameAsRet = 0;
        for (CString *t : {&c.BusinessName, &c.BusinessAddr, &c.BusinessCity, &c.BusinessProv, &c.BusinessPostcode,
                           &c.BusinessPhone, &c.BusinessEFileNum, &c.BusinessEFilePassword, &c.DiscounterCode,
                           &c.T1013BusiNumber, &c.T1013BusiName, &c.T1013GroupID, &c.T1013GroupName, &c.T1013RepID,
                           &c.T1013RepFirstName, &c.T1013RepLastName, &c.T1013MailAddr, &c.T1013Phone, &c.T1013Fax,
                           &c.VantrelEmail, &c.VantrelPswd, &c.VTFromEmail})
            t->clear();
        c.PreAssessment = c.PostAssessment = -1;
        c.PrntClientLetter = c.SaveBackup = 0;
        c.FilingReport = c.CustomizedClientLetter = false;
    }

    // Opens the dialog on the e-signature tab, types the credentials and clicks
    // "Check points"; returns the message shown.
    QString checkPoints(PreferenceDlg &dlg, const QString &email, const QString &password)
    {
        // Earlier messages are cleared so the result holds only this check's texts; several texts
        // are joined with ||, and an empty result means nothing was shown.
        m_messages.clear();
        edit(dlg, "edtUserEmail")->setText(email);
        edit(dlg, "edtUserPswd")->setText(password);
        button(dlg, "btnCheckPoints")->click();
        return m_messages.texts().join(QStringLiteral("||"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // initialize must return 0 before any test can use the config or the database.
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        const TestCertificates &certs = TestCertificates::shared();
        QVERIFY2(certs.isValid(), qPrintable(certs.errorString));
        // The fake servers' certificates are issued by this test CA, so HTTPS connections to them
        // verify.
        QWebClient::setDefaultCaFile(certs.caFile);
    }
    void init()
    {
        resetSettings();
        QSqlQuery q;
        // Emptied before each test so stored() sees only what the test itself wrote and
        // configRows() starts empty.
        QVERIFY(q.exec(QStringLiteral("delete from tb_config")));
        m_messages.clear();
        // Restores the default client time-out, which the silent points row lowers to 700 ms.
        QWebClient::setDefaultTimeout(5000);
    }

    // From config to widgets: a nonzero PdfPathSameAsRet or SaveBackup checks its box,
    // PreAssessment 0 checks the preparer button and PostAssessment 1 the taxpayer button; the
    // dialog opens on its fourth tab with no points check counted yet.
    void opensWithTheSettings()
    {
        CT1AppConfig &c = config();
        c.BusinessName = "Lee & Co";
        c.BusinessEFileNum = "A1234";
        c.BusinessEFilePassword = "pw";
        c.T1013Fax = "555-0101";
        c.VantrelEmail = "me@example.com";
        c.PdfPathSameAsRet = 2;
        c.SaveBackup = 1;
        c.CustomizedClientLetter = true;
        c.PreAssessment = 0;
        c.PostAssessment = 1;
        PreferenceDlg dlg;
        QCOMPARE(dlg.windowTitle(), QString("Preference"));
        QCOMPARE(dlg.font().pointSize(), 12);
        auto tabs = field<QTabWidget>(dlg, "tabWidget");
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(tabs->count(), 4);
        const QStringList titles{"Folder settings", "Tax preparer info.", "Default representative info.", "Vantrel"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tabs->tabText(i), titles.at(i));
        QCOMPARE(button(dlg, "btnApply")->text(), QString("Apply Changes"));
        QCOMPARE(button(dlg, "btnCancel")->text(), QString("Cancel"));
        QCOMPARE(button(dlg, "btnCheckPoints")->text(), QString("Check points"));
        QCOMPARE(edit(dlg, "edtFolderRetFiles")->text(), QString("/srv/returns"));
        QCOMPARE(edit(dlg, "edtFolderPdfFiles")->text(), QString("/srv/pdf"));
        QCOMPARE(edit(dlg, "edtBusiName")->text(), QString("Lee & Co"));
        QCOMPARE(edit(dlg, "edtEFilerID")->text(), QString("A1234"));
        QCOMPARE(edit(dlg, "edtEFilerPswd")->text(), QString("pw"));
        QCOMPARE(edit(dlg, "edtEFilerPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(edit(dlg, "edtUserPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(edit(dlg, "edtT1013Fax")->text(), QString("555-0101"));
        QCOMPARE(edit(dlg, "edtUserEmail")->text(), QString("me@example.com"));
        QVERIFY(button(dlg, "chkPdfSavedWithRet")->isChecked());
        QVERIFY(button(dlg, "chkSaveBakFile")->isChecked());
        QVERIFY(!button(dlg, "chkInclClientLetter")->isChecked());
        QVERIFY(button(dlg, "chkCustomizedClientLetter")->isChecked());
        QVERIFY(!button(dlg, "chkFilingReport")->isChecked());
        QVERIFY(button(dlg, "rdoPreAssessPreparer")->isChecked());
        QVERIFY(button(dlg, "rdoPostAssessTaxPayer")->isChecked());
        QCOMPARE(dlg.pointsCheckCount(), 0);
    }

    void applyCopiesAndStores_data()
    {
        QTest::addColumn<bool>("testMode");
        QTest::newRow("production keys") << false;
        QTest::newRow("test-mode keys") << true;
    }
    // MODEDEBUG picks the storage keys: the EFILE number and password go under the names ending in
    // Dbg in test mode and under the plain names otherwise; both numbers are seeded so the one not
    // edited can be compared afterwards.
    void applyCopiesAndStores()
    {
        QFETCH(bool, testMode);
        config().MODEDEBUG = testMode;
        setConfigString("BusinessEFileNum", "PROD1");
        setConfigString("BusinessEFileNumDbg", "TEST1");
        const QString efileKey = testMode ? "BusinessEFileNumDbg" : "BusinessEFileNum";
        const QString otherKey = testMode ? "BusinessEFileNum" : "BusinessEFileNumDbg";
        // Read before the dialog opens, so the final check proves Apply left the other mode's row
        // alone.
        const QString otherValue = stored(otherKey);

        PreferenceDlg dlg;
        const QList<QPair<const char *, QString>> texts{
            {"edtFolderRetFiles", "/data/ret"}, {"edtFolderPdfFiles", "/data/pdf"}, {"edtBusiName", "North Tax"},
            {"edtStreetAddr", "1 Main St"}, {"edtCity", "Halifax"}, {"edtPostcode", "B3H 1A1"}, {"edtProv", "NS"},
            {"edtPhone", "(902)555-0100"}, {"edtEFilerID", "Z9876"}, {"edtEFilerPswd", "Secret 1"},
            {"edtDiscounterID", "D42"}, {"edtT1013RepID", "RP1234"}, {"edtT1013FirstName", "Ann"},
            {"edtT1013LastName", "Lee"}, {"edtT1013GrpID", "G123"}, {"edtT1013GrpName", "Group A"},
            {"edtT1013BN", "123456789"}, {"edtT1013BName", "North Tax Inc."}, {"edtT1013Addr", "1 Main St, Halifax"},
            {"edtT1013Phone", "902-555-0100"}, {"edtT1013Fax", "902-555-0199"}, {"edtUserEmail", "ann@example.com"},
            {"edtUserPswd", "pass word"}, {"edtFromEmail", "office@example.com"}};
        for (const auto &t : texts)
            edit(dlg, t.first)->setText(t.second);
        button(dlg, "chkPdfSavedWithRet")->setChecked(true);
        button(dlg, "chkInclClientLetter")->setChecked(true);
        button(dlg, "chkFilingReport")->setChecked(true);
        // Taxpayer before assessment is stored as 1 and preparer after it as 0, the same mapping
        // the dialog uses when opening.
        button(dlg, "rdoPreAssessTaxPayer")->click();
        button(dlg, "rdoPostAssessPreparer")->click();
        button(dlg, "btnApply")->click();
        // Apply closes the dialog as accepted before anything is compared.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        const CT1AppConfig &c = config();
        QCOMPARE(QString(c.RetPath), QString("/data/ret"));
        QCOMPARE(QString(c.BusinessEFileNum), QString("Z9876"));
        QCOMPARE(QString(c.VantrelPswd), QString("pass word"));
        // Boxes are stored as 1 or 0; SaveBackup stays 0 because it was reset unchecked and left
        // that way.
        QCOMPARE(c.PdfPathSameAsRet, 1);
        QCOMPARE(c.PrntClientLetter, 1);
        QCOMPARE(c.SaveBackup, 0);
        QCOMPARE(c.PreAssessment, 1);
        QCOMPARE(c.PostAssessment, 0);
        QVERIFY(c.FilingReport);
        QVERIFY(!c.CustomizedClientLetter);

        const QList<QPair<QString, QString>> rows{
            {"RetPath", "/data/ret"}, {"RetPdfPath", "/data/pdf"}, {"PdfPathSameAsRet", "1"},
            {"BusinessName", "North Tax"}, {"BusinessAddr", "1 Main St"}, {"BusinessCity", "Halifax"},
            {"BusinessProv", "NS"}, {"BusinessPostcode", "B3H 1A1"}, {"BusinessPhone", "(902)555-0100"},
            {efileKey, "Z9876"}, {testMode ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword", "Secret 1"},
            {"DiscounterCode", "D42"}, {"PreAssessment", "1"}, {"PostAssessment", "0"}, {"PrntClientLetter", "1"},
            {"SaveBackup", "0"}, {"T1013RepID", "RP1234"}, {"T1013RepFirstName", "Ann"}, {"T1013RepLastName", "Lee"},
            {"T1013GroupID", "G123"}, {"T1013GroupName", "Group A"}, {"T1013BusiNumber", "123456789"},
            {"T1013BusiName", "North Tax Inc."}, {"T1013MailAddr", "1 Main St, Halifax"},
            {"T1013Phone", "902-555-0100"}, {"T1013Fax", "902-555-0199"}, {"FilingReport", "1"},
            {"CustomizedClientLetter", "0"}, {"VantrelEmail", "ann@example.com"}, {"VantrelPswd", "pass word"},
            {"VTFromEmail", "office@example.com"}};
        // Each key is compared as a pair with its stored value, so a failure message names the
        // key.
        for (const auto &row : rows)
            QCOMPARE(qMakePair(row.first, stored(row.first)), row);
        // the other mode's EFILE number is left as it was
        QCOMPARE(stored(otherKey), otherValue);
        // A null string here means the other mode's password key was never written, not merely
        // written empty.
        QCOMPARE(stored(testMode ? "BusinessEFilePassword" : "BusinessEFilePasswordDbg"), QString());
    }

    // PrntClientLetter 7 checks its box and comes back as 1; PreAssessment 5 matches neither
    // button, so Apply keeps 5 and stores it as text.
    void applyWithoutEditsKeepsValues()
    {
        CT1AppConfig &c = config();
        c.BusinessName = "Same";
        c.PrntClientLetter = 7;   // an integer box stores 1 or 0
        c.PreAssessment = 5;      // neither radio button: the value stays
        c.PostAssessment = -1;
        PreferenceDlg dlg;
        QVERIFY(!button(dlg, "rdoPreAssessPreparer")->isChecked());
        QVERIFY(!button(dlg, "rdoPreAssessTaxPayer")->isChecked());
        QVERIFY(!button(dlg, "rdoPostAssessPreparer")->isChecked());
        QVERIFY(!button(dlg, "rdoPostAssessTaxPayer")->isChecked());
        button(dlg, "btnApply")->click();
        QCOMPARE(c.PrntClientLetter, 1);
        QCOMPARE(c.PreAssessment, 5);
        QCOMPARE(c.PostAssessment, -1);
        QCOMPARE(QString(c.BusinessName), QString("Same"));
        QCOMPARE(stored("PrntClientLetter"), QString("1"));
        QCOMPARE(stored("PreAssessment"), QString("5"));
        // Fields that were not edited are stored as well, here the reset return folder.
        QCOMPARE(stored("RetPath"), QString("/srv/returns"));
    }

    // An accepted choice replaces the field with the native form of the path; a cancelled one
    // leaves the field as it was, shown by the PDF field keeping /srv/pdf.
    void browseForFolders()
    {
        const QString picked = m_dir.filePath("picked");
        QVERIFY(QDir().mkpath(picked));
        PreferenceDlg dlg;
        answerFolderChooser(picked);
        button(dlg, "btnBrowseRetFilesFolder")->click();
        QCOMPARE(edit(dlg, "edtFolderRetFiles")->text(), QDir::toNativeSeparators(picked));
        answerFolderChooser(QString());
        button(dlg, "btnBrowsePdfFilesFolder")->click();
        QCOMPARE(edit(dlg, "edtFolderPdfFiles")->text(), QString("/srv/pdf"));
        answerFolderChooser(picked);
        button(dlg, "btnBrowsePdfFilesFolder")->click();
        QCOMPARE(edit(dlg, "edtFolderPdfFiles")->text(), QDir::toNativeSeparators(picked));
    }

    void cancelWritesNothing_data()
    {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Cancel") << false;
        QTest::newRow("window closed") << true;
    }
    void cancelWritesNothing()
    {
        QFETCH(bool, closeButton);
        config().BusinessName = "Kept";
        // Settings are written first so tb_config holds rows and the later comparison with before
        // covers real data.
        TabWndApp::instance()->writeSettings();
        const Rows before = configRows();
        QVERIFY(!before.isEmpty());

        const QString picked = m_dir.filePath("cancelled");
        QVERIFY(QDir().mkpath(picked));
        PreferenceDlg dlg;
        // Shown so that close() goes through the dialog's close handling, which rejects only a
        // visible dialog.
        dlg.show();
        answerFolderChooser(picked);
        // Every kind of edit is made before leaving: a chosen folder, texts, a box and a radio
        // button.
        button(dlg, "btnBrowseRetFilesFolder")->click();
        QCOMPARE(edit(dlg, "edtFolderRetFiles")->text(), picked);
        edit(dlg, "edtBusiName")->setText("Changed");
        edit(dlg, "edtEFilerID")->setText("Q1111");
        button(dlg, "chkSaveBakFile")->setChecked(true);
        button(dlg, "rdoPreAssessPreparer")->click();
        if (closeButton)
            dlg.close();
        else
            button(dlg, "btnCancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));

        // The config still holds the reset values and Kept, and every tb_config row is as before.
        QCOMPARE(QString(config().RetPath), QString("/srv/returns"));
        QCOMPARE(QString(config().BusinessName), QString("Kept"));
        QCOMPARE(QString(config().BusinessEFileNum), QString());
        QCOMPARE(config().SaveBackup, 0);
        QCOMPARE(config().PreAssessment, -1);
        QCOMPARE(configRows(), before);
    }

    void pointsCheck_data()
    {
        QTest::addColumn<QString>("route");     // what the service answers
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("expected");  // %1: the configured server
        // The default account answers 25 points and a subscription ending 2025-12-31 with status
        // active; the server root appears in brackets after the points.
        QTest::newRow("balance and subscription")
            << "account" << "s3cret"
            << "Your account has 25 points available. [%1]\nActive subscription ends 2025-12-31.\nStatus: active";
        QTest::newRow("log-in refused") << "account" << "wrong" << "Login to vantrel.ca failed, code=-2!";
        // A reply holding only a subscription shows just that line, after its leading newline.
        QTest::newRow("subscription only") << "subscription" << "s3cret" << "\nActive subscription ends 2026-01-31.";
        // Zero points and an empty subscription still give both lines.
        QTest::newRow("empty subscription") << "empty subscription" << "s3cret"
                                            << "Your account has 0 points available. [%1]\nActive subscription ends .";
        // All remaining failures show the same network message; the test appends the reason the
        // dialog recorded.
        QTest::newRow("JSON without the fields") << "other json" << "s3cret"
                                                 << "Check account points failed, maybe network problem!";
        QTest::newRow("reply not JSON") << "not json" << "s3cret"
                                        << "Check account points failed, maybe network problem!";
        QTest::newRow("malformed HTTP reply") << "garbage" << "s3cret"
                                              << "Check account points failed, maybe network problem!";
        QTest::newRow("error status") << "error" << "s3cret"
                                      << "Check account points failed, maybe network problem!";
        QTest::newRow("time-out") << "silent" << "s3cret" << "Check account points failed, maybe network problem!";
        QTest::newRow("refused connection") << "refused" << "s3cret"
                                            << "Check account points failed, maybe network problem!";
    }
    void pointsCheck()
    {
        QFETCH(QString, route);
        QFETCH(QString, password);
        QFETCH(QString, expected);
        FakeHttpsServer server;
        VantrelAccount account;
        // For this row the account is emptied before being served, so zero points and an empty
        // subscription reach the reply.
        if (route == "empty subscription") {
            account.points = 0;
            account.subscription = "";
            account.subscriptionStatus = QString();
        }
        // The two account rows use the shared verify handler; every other row answers from the
        // lambda below by route.
        if (route == "account" || route == "empty subscription") {
            serveVantrelVerify(server, account);
        } else {
            server.route("POST", VantrelVerifyPath, [route](const FakeRequest &) {
                if (route == "subscription")
                    return FakeResponse::json({{"subscription", "2026-01-31"}});
                if (route == "other json")
                    return FakeResponse::json({{"balance", 25}});
                if (route == "not json")
                    return FakeResponse::text("points=25");
                if (route == "garbage")
                    return FakeResponse::raw("{\"points\": 25}\r\n\r\n");
                if (route == "error")
                    return FakeResponse::json({{"points", 25}}, 500);
                // The silent and refused rows fall through to a response that never answers;
                // refused never reaches it because its URL points at a closed port.
                return FakeResponse::silent();
            });
        }
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        const QString root = route == "refused" ? QStringLiteral("https://127.0.0.1:%1").arg(FakeHttpsServer::closedPort())
                                                : server.baseUrl();
        config().VantrelServer = root;
        if (route == "silent")
            QWebClient::setDefaultTimeout(700);   // a service that answers is never raced against it

        PreferenceDlg dlg;
        const QString shown = checkPoints(dlg, account.email, password);
        // only silence waits, and then for the client's own time-out; every other
        // failure is told by what the service did, and shown as the reason
        const QString failure = dlg.pointsCheckFailure();
        // The shown text is the expected message with %1 replaced by the server root, followed by
        // a Reason line whenever the dialog recorded a failure.
        QCOMPARE(shown, (expected.contains("%1") ? expected.arg(root) : expected)
                            + (failure.isEmpty() ? QString() : "\nReason: " + failure));
        // The 700 ms in the reason proves the client's own time-out ended the wait.
        if (route == "silent")
            QVERIFY2(failure.contains("timed out after 700 ms"), qPrintable(failure));
        else
            QVERIFY2(!failure.contains("timed out"), qPrintable(failure));
        if (route == "refused")
            QVERIFY2(failure.contains("refused", Qt::CaseInsensitive), qPrintable(failure));
        // The wait cursor is gone on every path, and each row counts exactly one check.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(dlg.pointsCheckCount(), 1);
        // the check stores nothing
        QCOMPARE(QString(config().VantrelEmail), QString());
        // Even the typed e-mail is not kept: no config field or table row is written.
        QVERIFY(configRows().isEmpty());
    }

    // The typed fields, not the stored VantrelEmail, are sent, all in one POST body: the request
    // has no query and its target never holds the password.
    void credentialsTravelInTheBody()
    {
        FakeHttpsServer server;
        serveVantrelVerify(server);
        QVERIFY(server.start());
        config().VantrelServer = server.baseUrl();
        config().VantrelEmail = "stored@example.com";
        PreferenceDlg dlg;
        // the typed credentials, not the stored ones
        QVERIFY(checkPoints(dlg, "preparer@example.com", "s3cret").startsWith("Your account has 25 points"));
        const QList<FakeRequest> sent = server.requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        QCOMPARE(sent.first().path, QByteArray(VantrelVerifyPath));
        QVERIFY(sent.first().query.isEmpty());
        QVERIFY(!sent.first().target.contains("s3cret"));
        // Form items are compared in order, including the fixed msg and formname values and the
        // program title as sfwrver.
        const QList<QPair<QString, QString>> items{{"email", "preparer@example.com"},
                                                   {"password", "s3cret"},
                                                   {"msg", "testing"},
                                                   {"formname", "E-Auth"},
                                                   {"sfwrver", QString(appTitle)}};
        QCOMPARE(sent.first().formItems(), items);
    }

    // Plain http is allowed to the local fake server, which receives the one request.
    void plainHttpOnlyToThisMachine()
    {
        FakeHttpsServer plain(FakeHttpsServer::Scheme::Http);
        serveVantrelVerify(plain);
        QVERIFY(plain.start());
        config().VantrelServer = plain.baseUrl();
        PreferenceDlg dlg;
        QCOMPARE(checkPoints(dlg, "preparer@example.com", "s3cret"),
                 QString("Your account has 25 points available. [%1]\nActive subscription ends 2025-12-31.\n"
                         "Status: active").arg(plain.baseUrl()));
        QCOMPARE(plain.requestCount(), 1);

        // beyond this machine the password is never sent in clear
        config().VantrelServer = "http://vantrel.invalid";
        const QString refused = checkPoints(dlg, "preparer@example.com", "s3cret");
        // The dialog is reused for this second check, still within its three; the shown text is
        // the general failure message plus the recorded reason.
        QCOMPARE(refused, QString("Check account points failed, maybe network problem!\nReason: ") + dlg.pointsCheckFailure());
        // refused before any look-up or connection
        QVERIFY2(dlg.pointsCheckFailure().startsWith("Refused to send over http to vantrel.invalid"),
                 qPrintable(dlg.pointsCheckFailure()));
    }

    // A service that redirects the check, to another port or to plain http:
    // the password reaches no other server, and the check fails by name.
    void redirectIsRefused_data() { bqtest::redirectRows(); }
    // redirectRows supplies the status and plainHttp columns; the hostile server answers the check
    // with that redirect status to elsewhere, which must see no request while hostile sees exactly
    // one.
    void redirectIsRefused()
    {
        QFETCH(int, status);
        QFETCH(bool, plainHttp);
        FakeHttpsServer elsewhere(plainHttp ? FakeHttpsServer::Scheme::Http : FakeHttpsServer::Scheme::Https);
        serveVantrelVerify(elsewhere);
        QVERIFY(elsewhere.start());
        FakeHttpsServer hostile;
        redirectRequests(hostile, VantrelVerifyPath, status, elsewhere.baseUrl());
        QVERIFY(hostile.start());
        config().VantrelServer = hostile.baseUrl();
        PreferenceDlg dlg;
        const QString shown = checkPoints(dlg, "preparer@example.com", "s3cret");
        QCOMPARE(elsewhere.requestCount(), 0);
        QCOMPARE(hostile.requestCount(), 1);
        QVERIFY2(shown.startsWith("Check account points failed, maybe network problem!\nReason: ")
                     && shown.contains(QString("the server redirected the request to %1").arg(elsewhere.baseUrl()))
                     && shown.contains("the redirect was not followed"),
                 qPrintable(shown));
    }

    // The check shows its progress with a Cancel button while the windows keep
    // painting; a service that never answers is left by Cancel at once, and
    // the user is told the points were not checked.
    void cancelEndsTheCheck()
    {
        FakeHttpsServer silent;
        // Every method and path is accepted and never answered, so only Cancel can end the check.
        silent.route("*", "/*", [](const FakeRequest &) { return FakeResponse::silent(); });
        QVERIFY(silent.start());
        config().VantrelServer = silent.baseUrl();
        QString doing;
        // Once the server has seen the request, the progress dialog's status label is recorded and
        // its Cancel button clicked.
        bqtest::onServiceProgress([&silent] { return silent.requestCount() > 0; }, [&doing](QDialog *progress) {
            doing = progress->findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
            progress->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        });
        PreferenceDlg dlg;
        // Cancel gives its own message with no Reason line, and neither the wait cursor nor any
        // stored row remains.
        QCOMPARE(checkPoints(dlg, "preparer@example.com", "s3cret"),
                 QString("The points check was cancelled: the account's points were not checked."));
        QCOMPARE(doing, QString("Checking the account's points with the e-signature service ..."));
        QCOMPARE(silent.requestCount(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(configRows().isEmpty());
    }

    void invalidCredentialsSendNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("empty password") << "preparer@example.com" << "";
        QTest::newRow("empty email") << "" << "s3cret";
        QTest::newRow("not an address") << "preparer.example.com" << "s3cret";
    }
    // An empty password, an empty e-mail or an address without @ is rejected before any request
    // and is not counted as a check.
    void invalidCredentialsSendNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        FakeHttpsServer server;
        serveVantrelVerify(server);
        QVERIFY(server.start());
        config().VantrelServer = server.baseUrl();
        PreferenceDlg dlg;
        QCOMPARE(checkPoints(dlg, email, password),
                 QString("Please enter valid email address and password for user points."));
        QCOMPARE(dlg.pointsCheckCount(), 0);
        QCOMPARE(server.requestCount(), 0);
    }

    // Each dialog allows three checks; a fourth shows no message and sends nothing, and a new
    // dialog starts a new count.
    void threeChecksPerOpening()
    {
        FakeHttpsServer server;
        serveVantrelVerify(server);
        QVERIFY(server.start());
        config().VantrelServer = server.baseUrl();
        {
            // The braces destroy this dialog before the reopened one is created.
            PreferenceDlg dlg;
            for (int i = 0; i < 3; ++i)
                QVERIFY(!checkPoints(dlg, "preparer@example.com", "s3cret").isEmpty());
            QCOMPARE(server.requestCount(), 3);
            QCOMPARE(checkPoints(dlg, "preparer@example.com", "s3cret"), QString());
            QCOMPARE(server.requestCount(), 3);
        }
        PreferenceDlg reopened;
        QVERIFY(!checkPoints(reopened, "preparer@example.com", "s3cret").isEmpty());
        QCOMPARE(server.requestCount(), 4);
    }
};

int main(int argc, char **argv)
{
    bqtest::isolate();
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // The test object lives in its own scope so it, with its temporary folder, is destroyed
        // while the application still exists; the result is kept for after the application is
        // deleted.
        TestPreferenceDlg tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_preferencedlg.moc"
