// The return window's requests to the e-signature service, against the fake.
#include "basetaxpage.h"
#include "bqtest.h"
#include "creturnfile.h"
#include "ctaxdata_rc71.h"
#include "datanewreturnbasic.h"
#include "filingdocservices.h"
#include "form_return.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "modalwindows.h"
#include "mydatastream.h"
#include "qwebclient.h"
#include "realboxes.h"
#include "settingsseam.h"
#include "tabwndapp.h"
#include "taxdata_t183new.h"
#include "fakeservices.h"
#include "vantrelfake.h"
#include "formtypes.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QBuffer>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QTextDocument>

using namespace bqfakes;

namespace {
// In-memory settings the window reads through setSettingsSource: user values and config values are
// plain maps the tests edit directly, and a name with no entry reads as an empty string.
class Settings : public SettingsSource
{
public:
    // user holds the preparer's preferences (the credentials and the stored template version);
    // config holds the service base URL that init sets.
    QMap<QString, QString> user, config;
    QString userSetting(const QString &name) const override { return user.value(name); }
    QString configValue(const QString &key) const override { return config.value(key); }
    // Stores the number as its decimal text and always reports success, so a version the window
    // saves reads back in the map as, for example, "3".
    bool setUserInt(const QString &name, int value) override
    {
        user[name] = QString::number(value);
        return true;
    }
};

// Must match the window's message word for word; tests compare the start of the shown text with
// it, and the window may add a "\nReason: ..." line after it.
const char kOperationFailed[] = "Operation failed, check vantrel points and make sure vpn/firewall doesn't block.";
// The exact text shown when the email or password preference is empty; requestNotMade expects it
// once for each attempted send.
const char kNoCredentials[] = "Enter Vantrel points email/password in preference, they are used for Van-trel purpose.";

// An absent or unreadable file yields an empty array, so a comparison with an empty localPdf also
// holds for a file that was never written.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Turns the multipart body into name/value pairs for a single comparison; a part that carries a
// file name is reduced to "file:" plus that name, so the expected list pins the part order without
// holding the PDF bytes, which eSignatureOfT183 checks separately.
QList<QPair<QByteArray, QByteArray>> partsOf(const FakeRequest &r)
{
    QList<QPair<QByteArray, QByteArray>> list;
    for (const MultipartPart &p : r.parts())
        list.append({p.name, p.fileName.isEmpty() ? p.data : "file:" + p.fileName});
    return list;
}
} // namespace

// Drives Form_Return against a fake HTTPS server: each test builds a window on a fresh return,
// makes one exchange, then checks the requests the server received, the messages the scripted
// handler recorded and what the return or the disk holds afterwards.
class TestESignature : public QObject
{
    Q_OBJECT

    ScriptedMessages m_messages;
    // Installed as the settings source for the whole run; init rewrites the server URL and both
    // credentials before each test, so one test's edits do not carry into the next.
    Settings m_settings;
    // Holds the sample PDF for the whole run; initTestCase stops if it could not be made.
    QTemporaryDir m_dir;
    // Recreated in init for every test, so requestCount and requests() start empty in each one.
    std::unique_ptr<FakeHttpsServer> m_server;
    // Serves the service's endpoints on m_server and refers to it, so it must be destroyed before
    // m_server, as cleanup does.
    std::unique_ptr<VantrelFake> m_fake;
    // Path of the sample PDF; its file name becomes the upload's file name, which eSignatureOfT183
    // expects exactly.
    QString m_pdf;

    // A return of Ann Smith with a T183, a T1013 and an RC71.
    static std::unique_ptr<CReturnFile> newReturn()
    {
        // Fields of the new-return data; applyNewReturnData fills the return from them, and the
        // numeric codes are used as they stand.
        DataNewReturnBasic data;
        data.fld_FirstName = CString("Ann");
        data.fld_LastName = CString("Smith");
        data.fld_TaxPronv = 9;
        data.fld_MaritalStatus = 5;
        data.fld_dob = QDate(1980, 1, 1);
        // Returned as a unique_ptr, which each test hands to a Form_Return.
        auto r = std::make_unique<CReturnFile>(0);
        r->applyNewReturnData(data);
        // Each form is added only when the return lacks it, so a form applyNewReturnData may
        // already have created is not added twice.
        for (int type : {96, 117, 53})
            if (!r->hasForm(type))
                r->addForm(type, 0, true, 0, false);
        return r;
    }
    // Returns the first T183 of the window's return; dynamic_cast yields nullptr when that form is
    // absent, and every caller dereferences the result, so each test relies on newReturn having
    // added it.
    static TaxData_T183New *t183(Form_Return &w)
    {
        return dynamic_cast<TaxData_T183New *>(w.returnFile()->getForm(FormType::T183, 0, false));
    }
    // The text of every message shown so far, in order; last() is what the user saw at the end of
    // an exchange.
    QStringList texts() const { return m_messages.texts(); }

private slots:
    // Runs once: the filing services and the application must be ready before any Form_Return is
    // built, and the CA file makes QWebClient accept the shared test certificates that each fake
    // server presents.
    void initTestCase()
    {
        installFilingDocServices();
        // The sample PDF is written into this folder below, so it must exist first.
        QVERIFY(m_dir.isValid());
        // A nonzero return from initialize stops the run here.
        QCOMPARE(TabWndApp::instance()->initialize(), 0);
        setMessageHandler(&m_messages);
        setSettingsSource(&m_settings);
        const TestCertificates &certs = TestCertificates::shared();
        // On failure the certificates' own error text is printed instead of a bare false.
        QVERIFY2(certs.isValid(), qPrintable(certs.errorString));
        QWebClient::setDefaultCaFile(certs.caFile);
        m_pdf = m_dir.filePath(QStringLiteral("Smith T183.pdf"));
        // The bytes only need to round-trip through the upload; eSignatureOfT183 compares the sent
        // part with contents(m_pdf).
        QVERIFY(writeFile(m_pdf, "%PDF-1.4\n1 0 obj<<>>endobj\n%%EOF\n"));
    }
    // Unhooks the handler and the settings so nothing keeps pointers into this object once it is
    // destroyed.
    void cleanupTestCase()
    {
        setSettingsSource(nullptr);
        setMessageHandler(nullptr);
    }
    void init()
    {
        // A new server per test; the previous one was released in cleanup.
        m_server.reset(new FakeHttpsServer);
        // The fake sets up its routes on the server, so it is built before start.
        m_fake.reset(new VantrelFake(*m_server));
        QVERIFY(m_server->start());
        // Points the window at this test's server; tests that start a server of their own override
        // this after init.
        m_settings.config[QStringLiteral("VantrelServer")] = m_server->baseUrl();
        m_settings.user[QStringLiteral("VantrelEmail")] = QStringLiteral("preparer@example.com");
        // Both preference values are restored here because several tests change or remove them.
        m_settings.user[QStringLiteral("VantrelPswd")] = QStringLiteral("s3cret");
        // Forgets earlier messages and scripted answers, so texts() reflects only the current
        // test.
        m_messages.clear();
    }
    void cleanup()
    {
        // The fake refers to the server, so it is released first.
        m_fake.reset();
        m_server.reset();
    }

    // The full signature request for form 96: one POST with Basic authentication, the PDF as first
    // part and a fixed list of other parts, then the confirmation, the success message and the
    // request id stored on the T183.
    void eSignatureOfT183()
    {
        // The numeric arguments to the window are used as they stand in every test.
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // Sends with date placement on; the SIN argument "046454286" yields the password "4286"
        // (its last four digits) and licdata "0*****286" (first and last three kept, five stars
        // between).
        w.sendForESignature(96, true, QStringLiteral("ann@example.com"), QStringLiteral("046454286"),
                            QStringLiteral("Ann"), m_pdf);
        // Exactly one request: no log-in exchange comes before the signature request, which
        // carries its own credentials.
        QCOMPARE(m_server->requestCount(), 1);
        const FakeRequest r = m_server->requests().first();
        QCOMPARE(r.path, QByteArray("/api/signature-requests"));
        // Basic scheme: base64 of "email:password" from the preferences set in init.
        QCOMPARE(r.header("authorization"), "Basic " + QByteArray("preparer@example.com:s3cret").toBase64());
        const QList<MultipartPart> parts = r.parts();
        QVERIFY(!parts.isEmpty());
        QCOMPARE(parts.first().name, QByteArray("document_file"));
        QCOMPARE(parts.first().fileName, QByteArray("Smith T183.pdf"));
        QCOMPARE(parts.first().data, contents(m_pdf));
        // QCOMPARE on the lists checks each part's position as well as its value, so the order is
        // part of the contract.
        const QList<QPair<QByteArray, QByteArray>> expected{
            {"document_file", "file:Smith T183.pdf"},
            {"email", "ann@example.com"},
            {"password", "4286"},
            {"licdata", "0*****286"},
            {"expires_in_days", "30"},
            {"date_pos", "[{\"page\": 0}]"},
            {"sw", "T1KV2024"},
            {"func", "VANTREL"},
            {"form", "T183"},
            {"sender_note", "This is for Ann (tax year 2024), default password is last 4 digits of SIN"},
            {"login_type", "fernquaver"}};
        QCOMPARE(partsOf(r), expected);
        // The first message is the confirmation, whose title names the service's site.
        QCOMPARE(m_messages.shown().first().title,
                 QStringLiteral("Send Document for E-Signature through https://www.vantrel.ca"));
        QCOMPARE(texts().last(), QStringLiteral("The signature request was sent."));
        // The fake's normal reply carries request id 123, which the window writes into the T183's
        // F_Text.
        QCOMPARE(t183(w)->text(TaxData_T183New::F_Text), QStringLiteral("123"));
        // the page shows the id for what it is, and the preparer cannot change it
        const FieldSpec &shown = t183(w)->fieldTable().describedSpecs(CTaxData_Form::KindForm, 96)[size_t(
            t183(w)->fieldTable().indexOf(QStringLiteral("Text")))];
        QCOMPARE(QString::fromUtf8(shown.caption), QStringLiteral("E-signature request id"));
        // A calculated field is one the page does not let the preparer edit.
        QVERIFY(shown.calculated);
    }

    // The service's message is its own words: markup in it is shown, not
    // rendered; the open T183 page shows the new request id at once.
    void eSignatureReplyAsTextAndOnThePage()
    {
        // A reply whose message holds HTML tags and whose id is 124, different from the usual 123,
        // so the page update visibly comes from this reply.
        m_fake->setSignatureReply(FakeResponse::text(R"({"sr_id":124,"message":"<h1>Sent</h1> to <b>ann</b>"})"));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // Opens form 96 first; processEvents lets the page be built so its editor can be found
        // before the send.
        w.goToForm(96);
        QCoreApplication::processEvents();
        QLineEdit *requestId = nullptr;
        // Takes the first open page that has an editor for the "Text" field; qobject_cast yields
        // nullptr for an editor that is not a line edit, and the loop goes on.
        for (BaseTaxPage *page : w.openPages())
            if (!requestId)
                requestId = qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("Text")));
        QVERIFY(requestId);
        QVERIFY(requestId->text().isEmpty());
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // The outer handler receives the confirmation and arms the inner handler before clicking
        // Yes, because the answer box opens inside that click and would otherwise wait with nobody
        // to close it.
        bqtest::onModal([&shown, &format](QWidget *question) {
            bqtest::onModal([&shown, &format](QWidget *answer) {
                // Only a QMessageBox has a text and format to record; any other modal is just
                // closed.
                if (auto *box = qobject_cast<QMessageBox *>(answer)) {
                    shown = box->text();
                    format = box->textFormat();
                }
                answer->close();
            });
            if (auto *box = qobject_cast<QMessageBox *>(question))
                box->button(QMessageBox::Yes)->click();
        });
        {
            // Within this scope real message boxes are shown instead of scripted ones, so their
            // text format can be read; the scope ends before the checks.
            const bqtest::RealBoxes realBoxes(m_messages);
            w.sendForESignature(96, false, QStringLiteral("ann@example.com"), QStringLiteral("046454286"),
                                QStringLiteral("Ann"), m_pdf);
        }
        QCOMPARE(shown, QStringLiteral("<h1>Sent</h1> to <b>ann</b>"));
        // PlainText means the tags are shown literally instead of being rendered.
        QCOMPARE(format, Qt::PlainText);
        // The open page shows the new id without being reopened.
        QCOMPARE(requestId->text(), QStringLiteral("124"));
    }

    // Rows: T1013 sent with date placement, RC71 and T185 without; the expected name is the text
    // sent in the "form" part.
    void eSignatureStoresOnlyForT183AndRC71_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("datePos");
        QTest::newRow("T1013") << int(FormType::T1013) << "T1013" << true;
        QTest::newRow("RC71") << int(FormType::RC71) << "RC71" << false;
        QTest::newRow("T185") << int(FormType::T185) << "T185" << false;
    }
    // Only an RC71 request stores the returned id, into the RC71's F_Text; no row writes the
    // T183's id.
    void eSignatureStoresOnlyForT183AndRC71()
    {
        QFETCH(int, formType);
        QFETCH(QString, form);
        QFETCH(bool, datePos);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        w.sendForESignature(formType, datePos, QStringLiteral("ann@example.com"), QStringLiteral("046454286"),
                            QStringLiteral("Ann"), m_pdf);
        QCOMPARE(m_server->requestCount(), 1);
        const FakeRequest r = m_server->requests().first();
        // bodyValue reads one multipart part's value by its name.
        QCOMPARE(r.bodyValue(QStringLiteral("form")), form);
        bool hasDatePos = false;
        // The second argument reports whether the part exists at all, so an absent date_pos is
        // told apart from an empty one.
        r.bodyValue(QStringLiteral("date_pos"), &hasDatePos);
        QCOMPARE(hasDatePos, datePos);
        auto *rc71 = dynamic_cast<CTaxData_RC71 *>(w.returnFile()->getForm(FormType::RC71, 0, false));
        // Rows other than RC71 expect an empty text: the RC71 is present but untouched.
        QCOMPARE(rc71->text(CTaxData_RC71::F_Text), formType == FormType::RC71 ? QStringLiteral("123") : QString());
        QVERIFY(t183(w)->text(TaxData_T183New::F_Text).isEmpty());
    }

    // Form types and the form name each sends; the Retired177 type goes out as "T1134" and T1 as
    // "T1GEN".
    void eDeliveryForm_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<QString>("form");
        QTest::newRow("T1135") << int(FormType::T1135) << "T1135";
        QTest::newRow("T1134") << int(FormType::Retired177) << "T1134";
        QTest::newRow("T1") << int(FormType::T1) << "T1GEN";
    }
    // E-delivery uses the same request with func DOCDELI instead of VANTREL and ends with a
    // download-link message instead of storing an id.
    void eDeliveryForm()
    {
        QFETCH(int, formType);
        QFETCH(QString, form);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        w.sendForEDelivery(formType, QStringLiteral("ann@example.com"), QStringLiteral("046454286"),
                           QStringLiteral("Ann"), m_pdf);
        QCOMPARE(m_server->requestCount(), 1);
        const FakeRequest r = m_server->requests().first();
        QCOMPARE(r.bodyValue(QStringLiteral("form")), form);
        QCOMPARE(r.bodyValue(QStringLiteral("func")), QStringLiteral("DOCDELI"));
        // Masked as in the signature request: first and last three digits of "046454286" with five
        // stars between.
        QCOMPARE(r.bodyValue(QStringLiteral("licdata")), QStringLiteral("0*****286"));
        QCOMPARE(m_messages.shown().first().title,
                 QStringLiteral("Send Document for E-Delivery through https://www.vantrel.ca"));
        QCOMPARE(texts().last(), QStringLiteral("The download link was sent."));
    }

    // Without credentials, refused at the confirmation, or with a service
    // whose certificate nobody trusts.
    void requestNotMade()
    {
        // The window is built before the password is removed, so the preference is read at send
        // time.
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        m_settings.user.remove(QStringLiteral("VantrelPswd"));
        // Neither send reaches the server: each shows kNoCredentials once and stops.
        w.sendForESignature(96, false, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"),
                            m_pdf);
        w.sendForEDelivery(1, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"), m_pdf);
        QCOMPARE(texts(), QStringList({kNoCredentials, kNoCredentials}));
        QCOMPARE(m_server->requestCount(), 0);

        m_settings.user[QStringLiteral("VantrelPswd")] = QStringLiteral("s3cret");
        m_messages.clear();
        // The next question is answered No.
        m_messages.scriptAnswer(MsgButton::No);
        w.sendForEDelivery(1, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"), m_pdf);
        QCOMPARE(m_server->requestCount(), 0);
        // The only message is the refused confirmation; no result message follows it.
        QCOMPARE(m_messages.shown().size(), 1);
    }

    // A server with freshly generated certificates not issued by the CA set in initTestCase, so
    // the TLS handshake fails.
    void untrustedCertificate()
    {
        QTemporaryDir certDir;
        // Generated into a temporary folder of its own, apart from the shared certificates.
        const TestCertificates other = TestCertificates::generate(certDir.path());
        QVERIFY(other.isValid());
        FakeHttpsServer server;
        server.setCertificates(other);
        VantrelFake fake(server);
        QVERIFY(server.start());
        // Overrides the URL set in init; init sets it again for the next test.
        m_settings.config[QStringLiteral("VantrelServer")] = server.baseUrl();
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        w.sendForESignature(96, false, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"),
                            m_pdf);
        // the reason follows the service's words
        QVERIFY2(texts().last().startsWith(QLatin1String(kOperationFailed) + QLatin1String("\nReason: SSL handshake failed")),
                 qPrintable(texts().last()));
        // Nothing stored, although the window got as far as sending.
        QVERIFY(t183(w)->text(TaxData_T183New::F_Text).isEmpty());
        // overrideCursor is nullptr only when each cursor the window set during the exchange was
        // restored, on the failure path as well.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Replies that are not what the service should send: the raw reply is
    // shown as plain text, cut to 500 characters, and nothing is stored.
    void badSignatureReply_data()
    {
        // Each row: the raw reply body, its HTTP status and the exact message expected.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        // Valid JSON without sr_id is handled like an unreadable reply.
        QTest::newRow("no sr_id") << QByteArray("{\"message\":\"sent\"}") << 200
                                  << "Invalid result returned.\n{\"message\":\"sent\"}";
        QTest::newRow("not JSON") << QByteArray("OK") << 200 << "Invalid result returned.\nOK";
        // The markup plus 600 'x' exceeds 500 characters, so the expected text keeps only the
        // first 500, which still hold the tags; mightBeRichText below confirms the message is
        // still plain text.
        const QByteArray markup = "<h1>Gateway</h1><img src=x>" + QByteArray(600, 'x');
        QTest::newRow("markup") << markup << 200
                                << "Invalid result returned.\n" + QString::fromLatin1(markup.left(500));
        // A server error shows the standard failure with the HTTP status as reason, not the body.
        QTest::newRow("500") << QByteArray("{\"message\":\"down\"}") << 500
                             << kOperationFailed + QStringLiteral("\nReason: HTTP 500 Internal Server Error");
    }
    void badSignatureReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, shown);
        m_fake->setSignatureReply(FakeResponse::text(body, status));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        w.sendForESignature(96, false, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"),
                            m_pdf);
        QCOMPARE(texts().last(), shown);
        // Whatever the reply held, a message box must not take the message for rich text.
        QVERIFY(!Qt::mightBeRichText(texts().last()));
        QVERIFY(t183(w)->text(TaxData_T183New::F_Text).isEmpty());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Status replies for request 123 and what the window shows and stores: a sign time is stored
    // only for a completed status, in either case, whose time parses as an ISO time in UTC.
    void statusQuery_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("stored");
        // The shown text keeps the status in its own case and repeats the time as received.
        QTest::newRow("Completed with a time")
            << "Completed" << "2025-03-14T15:09:26Z" << "Status: Completed Signed time: 2025-03-14T15:09:26Z" << true;
        QTest::newRow("completed, milliseconds")
            << "completed" << "2025-03-14T15:09:26.500Z" << "Status: completed Signed time: 2025-03-14T15:09:26.500Z"
            << true;
        // A pending status says no time is available and stores nothing.
        QTest::newRow("pending") << "pending" << QString() << "Status: pending Signature time is not available."
                                 << false;
        QTest::newRow("completed, no time")
            << "completed" << QString() << "Status: completed No signed time is returned." << false;
        // A time that does not parse, or lacks its Z, is echoed and followed by a line saying
        // nothing was stored.
        QTest::newRow("unreadable time")
            << "completed" << "yesterday"
            << "Status: completed Signed time: yesterday\nThe signed time could not be read; nothing was stored."
            << false;
        QTest::newRow("time not in UTC")
            << "completed" << "2025-03-14T15:09:26"
            << "Status: completed Signed time: 2025-03-14T15:09:26\nThe signed time could not be read; nothing was "
               "stored."
            << false;
    }
    // The window logs in, queries the request id read from the return, and on a usable completed
    // reply stores the flag and the local date and time of signing, which must survive a save and
    // reload of the return file.
    void statusQuery()
    {
        QFETCH(QString, status);
        QFETCH(QString, at);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // The fake answers request 123 with the row's status and time.
        m_fake->setStatus(123, status, at);
        // Key 10002 holds the id the query for form 96 uses; the second request's path ends in
        // this "123".
        w.returnFile()->setText(10002, QStringLiteral("123"));
        w.querySignatureStatus(96);
        QCOMPARE(texts().last(), shown);
        const TaxData_T183New *t = t183(w);
        QCOMPARE(t->flag(TaxData_T183New::F_ESigned), stored);
        if (stored) {
            // Parsed with milliseconds allowed, then converted to the machine's zone, so the
            // expected values follow the test machine's time zone.
            const QDateTime local = QDateTime::fromString(at, Qt::ISODateWithMs).toLocalTime();
            QCOMPARE(t->date(TaxData_T183New::F_SignDate), local.date());
            QCOMPARE(t->text(TaxData_T183New::F_SignTime), local.time().toString(QStringLiteral("HH:mm:ss")));
            // The exact value is checked only when the zone is Toronto: 15:09:26 UTC is 11:09:26
            // there under daylight time, four hours behind.
            if (qgetenv("TZ") == "America/Toronto" && at.startsWith(QLatin1String("2025-03-14T15:09:26")))
                QCOMPARE(t->text(TaxData_T183New::F_SignTime), QStringLiteral("11:09:26"));   // EDT
            // the return file keeps them
            QByteArray bytes;
            {
                // True selects writing, false below reading; the scope closes the stream before
                // the bytes are read back.
                MyDataStream out(&bytes, true);
                // Saved and read with the same format version; both calls must return 0.
                QCOMPARE(w.returnFile()->serialize(1, out), 0);
            }
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            // Reads the saved bytes into a fresh CReturnFile, so the checks see only what the file
            // format carries.
            MyDataStream in(&buffer, false);
            CReturnFile read;
            QCOMPARE(read.serialize(1, in), 0);
            auto *back = dynamic_cast<TaxData_T183New *>(read.getForm(FormType::T183, 0, false));
            QVERIFY(back);
            QCOMPARE(back->date(TaxData_T183New::F_SignDate), local.date());
            QCOMPARE(back->text(TaxData_T183New::F_SignTime), t->text(TaxData_T183New::F_SignTime));
            QVERIFY(back->flag(TaxData_T183New::F_ESigned));
        } else {
            // Without a stored time the sign date stays invalid, not set to today.
            QVERIFY(!t->date(TaxData_T183New::F_SignDate).isValid());
        }
        const QList<FakeRequest> requests = m_server->requests();
        // Log-in first, then the status query; every row, stored or not, made both requests.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).path, QByteArray("/api/signature-requests/123"));
        // The status query uses the Bearer token the fake issued at log-in, not the Basic
        // credentials.
        QCOMPARE(requests.at(1).header("authorization"), QByteArray("Bearer ") + VantrelFake::Token);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // An id that is missing or not decimal digits is never sent.
    void statusQueryWithoutId_data()
    {
        // Each row is written as the request id and must be refused before any request, including
        // path and query pieces that would otherwise end up in the URL.
        QTest::addColumn<QString>("id");
        QTest::newRow("none") << QString();
        QTest::newRow("blanks") << "   ";
        QTest::newRow("path") << "../../user/delete";
        QTest::newRow("query") << "123?x=1";
        QTest::newRow("negative") << "-5";
    }
    void statusQueryWithoutId()
    {
        QFETCH(QString, id);
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // The row's value is written under key 10005 and the query is made for form 53; every row
        // must end at the not-initiated message with no request made.
        w.returnFile()->setText(10005, id);
        w.querySignatureStatus(53);
        QCOMPARE(texts(), QStringList(QStringLiteral("E-Signature request has not been initiated!")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // Rows: the password to use, the status reply (empty keeps the fake's normal one) and the
    // exact message.
    void statusQueryFailures_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("shown");
        // A wrong password fails at log-in, with the message naming the preference.
        QTest::newRow("log-in refused") << "wrong" << QByteArray()
                                        << "Cannot login into vantrel, please check vantrel email/password setting in "
                                           "preference";
        // a reply that is no status at all, against a status without its request id
        QTest::newRow("markup") << "s3cret" << QByteArray("<b>maintenance</b>") << "Network query failed critically.";
        QTest::newRow("cut short") << "s3cret" << QByteArray("{\"sr_id\":123,\"status\":\"compl")
                                   << "Network query failed critically.";
        QTest::newRow("JSON array") << "s3cret" << QByteArray("[{\"sr_id\":123}]") << "Network query failed critically.";
        QTest::newRow("status not text") << "s3cret" << QByteArray("{\"sr_id\":123,\"status\":{\"a\":1}}")
                                         << "Network query failed critically.";
        QTest::newRow("no request id") << "s3cret" << QByteArray("{\"status\":\"completed\"}")
                                       << "Invalid result returned.\n{\"status\":\"completed\"}";
    }
    void statusQueryFailures()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, reply);
        QFETCH(QString, shown);
        m_settings.user[QStringLiteral("VantrelPswd")] = password;
        // An empty row value leaves the fake's normal reply in place.
        if (!reply.isEmpty())
            m_fake->setStatusReply(FakeResponse::text(reply));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        w.returnFile()->setText(10002, QStringLiteral("123"));
        w.querySignatureStatus(96);
        QCOMPARE(texts().last(), shown);
        // None of these messages, even the one echoing a reply, may be taken for rich text.
        QVERIFY(!Qt::mightBeRichText(texts().last()));
        QVERIFY(!t183(w)->flag(TaxData_T183New::F_ESigned));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // Form 117 is the T1013 here, as the expected message shows; with that form removed the send
    // stops before any request.
    void sendFormMissing()
    {
        auto r = newReturn();
        r->removeForm(r->getForm(FormType::T1013, 0, false), false);
        Form_Return w(nullptr, std::move(r), nullptr, nullptr, 1, -1, 12);
        // sendFormForESignature looks the form up in the return itself, unlike sendForESignature,
        // which is handed the file to send.
        w.sendFormForESignature(117);
        QCOMPARE(texts().first(), QStringLiteral("Form[T1013] is not in the tax return."));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // The template: downloaded when newer, missing or not whole on disk; only a
    // whole PDF and XML are kept, else the files on disk stay as they were.
    void clientLetterTemplate_data()
    {
        // storedVersion is the version saved in the preferences; the fake serves version 3, so 2
        // is older and 3 current.
        QTest::addColumn<int>("storedVersion");
        QTest::addColumn<QByteArray>("localPdf");
        QTest::addColumn<int>("pdfHow");
        QTest::addColumn<int>("xmlHow");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("why");   // what the print says of a failure
        // How the fake answers each file download: whole, failing, truncated, complete but not
        // whole inside, oversized, or an XML with a DOCTYPE.
        const int whole = int(VantrelFake::Download::Whole), fail = int(VantrelFake::Download::Fail),
                  cut = int(VantrelFake::Download::Truncated), notWhole = int(VantrelFake::Download::NotWhole);
        const QByteArray oldPdf = VantrelFake::letterPdf("Old letter"), none;
        // Drops the last 30 bytes of a whole PDF and appends an end marker, so the file ends like
        // a PDF yet its inside is cut; the window must still count it as not whole and download
        // again.
        const QByteArray damagedPdf = oldPdf.left(oldPdf.size() - 30) + "\n%%EOF\n";
        // Failure reasons are checked by prefix, since the text after the opening parenthesis
        // comes from the network layer.
        const QString pdfFailed = QStringLiteral("t1_clientletter_own.pdf could not be downloaded (");
        const QString pdfDamaged = QStringLiteral("t1_clientletter_own.pdf came incomplete or damaged");
        // Results seen here: 100 when new files were stored, 0 when nothing was needed, 106 when
        // the fetch failed with a reason.
        QTest::newRow("newer") << 2 << oldPdf << whole << whole << 100 << QString();
        QTest::newRow("current") << 3 << oldPdf << whole << whole << 0 << QString();
        // Even with the current version saved, a missing or damaged PDF forces a download.
        QTest::newRow("current, PDF deleted") << 3 << none << whole << whole << 100 << QString();
        QTest::newRow("current, PDF on disk not whole") << 3 << damagedPdf << whole << whole << 100 << QString();
        QTest::newRow("XML fails") << 2 << oldPdf << whole << fail << 106
                                   << "t1_clientletter_own.xml could not be downloaded (";
        QTest::newRow("XML truncated") << 2 << oldPdf << whole << cut << 106
                                       << "t1_clientletter_own.xml could not be downloaded (";
        QTest::newRow("PDF truncated") << 2 << oldPdf << cut << whole << 106 << pdfFailed;
        QTest::newRow("PDF fails") << 2 << oldPdf << fail << whole << 106 << pdfFailed;
        QTest::newRow("PDF not whole") << 2 << oldPdf << notWhole << whole << 106 << pdfDamaged;
        QTest::newRow("PDF not whole, none on disk") << 2 << none << notWhole << whole << 106 << pdfDamaged;
        // held to the limit of every service reply, and named
        QTest::newRow("PDF over 16 MB") << 2 << oldPdf << int(VantrelFake::Download::Oversized) << whole << 106
                                        << pdfFailed + QStringLiteral("The reply is larger than 16777216 bytes)");
        QTest::newRow("XML over 16 MB") << 2 << oldPdf << whole << int(VantrelFake::Download::Oversized) << 106
                                        << "t1_clientletter_own.xml could not be downloaded (The reply is larger "
                                           "than 16777216 bytes)";
        // a declaration could have the report engine read files the letter names
        QTest::newRow("XML with a DOCTYPE") << 2 << oldPdf << whole << int(VantrelFake::Download::Doctype) << 106
                                            << "t1_clientletter_own.xml holds a document type declaration "
                                               "(<!DOCTYPE>), which is refused";
    }
    // Sets up the local files and the fake's behaviour, fetches once, then checks the result
    // number, the reason, the saved version and that the files on disk are either the new pair or
    // untouched.
    void clientLetterTemplate()
    {
        QFETCH(int, storedVersion);
        QFETCH(QByteArray, localPdf);
        QFETCH(int, pdfHow);
        QFETCH(int, xmlHow);
        QFETCH(int, result);
        QFETCH(QString, why);
        // Separate folders for the PDF and the XML, as the window takes one path for each.
        QTemporaryDir pdfDir, xmlDir;
        const QString pdf = pdfDir.filePath(QStringLiteral("t1_clientletter_own.pdf"));
        const QString xml = xmlDir.filePath(QStringLiteral("t1_clientletter_own.xml"));
        const QByteArray oldXml = "<clientletter version=\"2\"/>";
        // An empty row value means no PDF on disk at all.
        if (!localPdf.isEmpty())
            QVERIFY(writeFile(pdf, localPdf));
        // The XML is always present, so the XML folder holds exactly one file afterwards.
        QVERIFY(writeFile(xml, oldXml));
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QString::number(storedVersion);
        m_fake->setPdfDownload(VantrelFake::Download(pdfHow));
        m_fake->setXmlDownload(VantrelFake::Download(xmlHow));

        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // Both folders are passed explicitly, so only these temporary folders are written.
        const Form_Return::ClientLetterResult fetched = w.fetchCustomizedClientLetter(pdfDir.path(), xmlDir.path());
        QCOMPARE(fetched.number(), result);
        // Success rows expect no reason at all; failure rows expect the reason to begin with the
        // row's text.
        QVERIFY2(why.isEmpty() ? fetched.reason.isEmpty() : fetched.reason.startsWith(why), qPrintable(fetched.reason));
        const QString version = m_settings.user.value(QStringLiteral("CustomizedClientLetter_Ver"));
        // Success replaces both files and saves version 3; any other result leaves the version and
        // both files exactly as before.
        if (result == 100) {
            QCOMPARE(version, QStringLiteral("3"));
            QCOMPARE(contents(pdf), VantrelFake::letterPdf("Client letter of the preparer"));
            QVERIFY(contents(xml).contains("<page n=\"1\"/>"));
        } else {
            QCOMPARE(version, QString::number(storedVersion));
            QCOMPARE(contents(pdf), localPdf);
            QCOMPARE(contents(xml), oldXml);
        }
        // When current, only the log-in and the version query are made, no file download.
        if (result == 0)
            QCOMPARE(m_server->requestCount(), 2);   // log-in and the query only
        // Hidden files are counted too, so a temporary left by a failed download would change the
        // count; the PDF folder holds one file unless no PDF existed and none was stored.
        QCOMPARE(QDir(pdfDir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 result == 100 || !localPdf.isEmpty() ? 1 : 0);
        QCOMPARE(QDir(xmlDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // What an interrupted download left (hidden temporaries of any content, an
    // earlier version's download file) is removed at the next start and at the
    // next fetch; a file being written now, and the user's own files, stay.
    void leftoversOfADownloadAreRemoved_data()
    {
        // true calls the start-up cleanup directly; false relies on a fetch at the current version
        // doing the same cleanup.
        QTest::addColumn<bool>("atStart");
        QTest::newRow("at the next start") << true;
        QTest::newRow("at the next fetch") << false;
    }
    void leftoversOfADownloadAreRemoved()
    {
        QFETCH(bool, atStart);
        QTemporaryDir pdfDir, xmlDir;
        const QByteArray current = VantrelFake::letterPdf("Client letter of the preparer");
        QVERIFY(writeFile(pdfDir.filePath(QStringLiteral("t1_clientletter_own.pdf")), current));
        QVERIFY(writeFile(xmlDir.filePath(QStringLiteral("t1_clientletter_own.xml")), "<clientletter/>"));
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        // Leftover names: hidden ".bqsave-" temporaries of the download, a hidden temporary of the
        // file itself, and the plain ".download" file.
        const QStringList left{
            pdfDir.filePath(QStringLiteral(".t1_clientletter_own.pdf.download.bqsave-Ab12Cd")),
            pdfDir.filePath(QStringLiteral(".t1_clientletter_own.pdf.bqsave-Qw12Er")),
            pdfDir.filePath(QStringLiteral("t1_clientletter_own.pdf.download")),
            xmlDir.filePath(QStringLiteral(".t1_clientletter_own.xml.download.bqsave-Xy34Zw"))};
        for (const QString &path : left) {
            // Zeroed bytes plus text, so removal cannot depend on what the file holds.
            QVERIFY(writeFile(path, QByteArray(4096, '\0') + "a reply of any content"));
            // setFileTime needs an open file; moving the time an hour back makes these look
            // abandoned.
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        }
        // These keep a fresh modification time (the first looks like a temporary being written
        // now), and "notes.pdf.download" matches no template name, so both must survive.
        const QStringList kept{pdfDir.filePath(QStringLiteral(".t1_clientletter_own.pdf.download.bqsave-Nw00Ab")),
                               pdfDir.filePath(QStringLiteral("notes.pdf.download"))};
        for (const QString &path : kept)
            QVERIFY(writeFile(path, "being written, or the user's"));

        if (atStart) {
            Form_Return::removeClientLetterLeftovers(pdfDir.path(), xmlDir.path());
        } else {
            // With version 3 saved the fetch needs no download and returns 0, so any removal seen
            // comes from its cleanup alone.
            m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("3");
            Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
            QCOMPARE(w.fetchCustomizedClientLetter(pdfDir.path(), xmlDir.path()).number(), 0);
        }
        for (const QString &path : left)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString &path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        // The current template files are never counted as leftovers.
        QCOMPARE(contents(pdfDir.filePath(QStringLiteral("t1_clientletter_own.pdf"))), current);
        QCOMPARE(contents(xmlDir.filePath(QStringLiteral("t1_clientletter_own.xml"))), QByteArray("<clientletter/>"));
    }

    // A leftover's name that is a link is never followed: the file it leads to,
    // of the same name in another folder, stays.
    void aLeftoverLinkIsNotFollowed()
    {
        // The target sits in a third folder under the leftover name, backdated an hour, so it
        // would qualify for removal if the link were followed.
        QTemporaryDir pdfDir, xmlDir, elsewhere;
        const QString name = QStringLiteral("t1_clientletter_own.pdf.download");
        const QString theirs = elsewhere.filePath(name);
        QVERIFY(writeFile(theirs, "a file of the user's"));
        QFile f(theirs);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        f.close();
        // The link in the PDF folder carries the leftover name and points at the other folder's
        // file.
        QVERIFY(QFile::link(theirs, pdfDir.filePath(name)));

        Form_Return::removeClientLetterLeftovers(pdfDir.path(), xmlDir.path());
        // Unchanged content shows the target was neither removed nor written through the link.
        QCOMPARE(contents(theirs), QByteArray("a file of the user's"));
    }

    // The configured folders that do not exist yet are made, owner-only, before
    // the template is written into them; one that cannot be made is named.
    void clientLetterFoldersAreMade()
    {
        // Both folders sit below an "install" folder that does not exist yet, so three folders
        // must be made.
        QTemporaryDir base;
        const QString pdfDir = base.filePath(QStringLiteral("install/pdf"));
        const QString xmlDir = base.filePath(QStringLiteral("install/xml"));
        // Version 0 forces a download.
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("0");
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QCOMPARE(w.fetchCustomizedClientLetter(pdfDir, xmlDir).number(), 100);
        QCOMPARE(contents(pdfDir + QStringLiteral("/t1_clientletter_own.pdf")),
                 VantrelFake::letterPdf("Client letter of the preparer"));
        QVERIFY(contents(xmlDir + QStringLiteral("/t1_clientletter_own.xml")).contains("<page n=\"1\"/>"));
        // Owner read, write and execute only; group and other get nothing.
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QString &folder : {base.filePath(QStringLiteral("install")), pdfDir, xmlDir})
            QCOMPARE(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);

        // A file at "blocker" makes "blocker/pdf" impossible to create.
        QVERIFY(writeFile(base.filePath(QStringLiteral("blocker")), "a file, not a folder"));
        const QString blocked = base.filePath(QStringLiteral("blocker/pdf"));
        // Reset to 0 because the first fetch saved the new version.
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("0");
        const Form_Return::ClientLetterResult fetched = w.fetchCustomizedClientLetter(blocked, xmlDir);
        QCOMPARE(fetched.number(), 106);
        // The reason names the folder with the platform's separators.
        QCOMPARE(fetched.reason,
                 QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(blocked)));
        // A failed fetch leaves the saved version as it was.
        QCOMPARE(m_settings.user.value(QStringLiteral("CustomizedClientLetter_Ver")), QStringLiteral("0"));
    }

    // The PDF and the XML are replaced together or not at all: with a folder
    // at one's name the other is not replaced either (no new PDF beside the old
    // XML), nothing of the download is left, the version stays, and the message
    // keeps the system's reason.
    void clientLetterPairReplacedTogether_data()
    {
        // true puts a folder at the XML's name beside a whole old PDF; false the reverse.
        QTest::addColumn<bool>("folderAtXml");
        QTest::newRow("a folder at the XML's name") << true;
        QTest::newRow("a folder at the PDF's name") << false;
    }
    void clientLetterPairReplacedTogether()
    {
        QFETCH(bool, folderAtXml);
        QTemporaryDir pdfDir, xmlDir;
        const QString pdf = pdfDir.filePath(QStringLiteral("t1_clientletter_own.pdf"));
        const QString xml = xmlDir.filePath(QStringLiteral("t1_clientletter_own.xml"));
        const QByteArray oldPdf = VantrelFake::letterPdf("Old letter"), oldXml = "<clientletter version=\"2\"/>";
        // A folder with an entry inside cannot be replaced by a rename or removed as a file.
        QVERIFY(folderAtXml ? writeFile(pdf, oldPdf) : QDir().mkpath(pdf + QStringLiteral("/inside")));
        QVERIFY(folderAtXml ? QDir().mkpath(xml + QStringLiteral("/inside")) : writeFile(xml, oldXml));
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("2");

        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Form_Return::ClientLetterResult fetched = w.fetchCustomizedClientLetter(pdfDir.path(), xmlDir.path());
        // The failed replacement yields 106, and the other file keeps its old content.
        QCOMPARE(fetched.number(), 106);
        if (folderAtXml)
            QCOMPARE(contents(pdf), oldPdf);
        else
            QCOMPARE(contents(xml), oldXml);
        // The text after the colon is the system's error for a directory in the way.
        QCOMPARE(fetched.reason, QStringLiteral("%1 cannot be replaced: Is a directory")
                                     .arg(QDir::toNativeSeparators(folderAtXml ? xml : pdf)));
        QCOMPARE(m_settings.user.value(QStringLiteral("CustomizedClientLetter_Ver")), QStringLiteral("2"));
        QVERIFY(QFileInfo(folderAtXml ? xml : pdf).isDir());
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        // Listing every entry, hidden and system ones too, shows no temporary of either file was
        // left.
        QCOMPARE(QDir(pdfDir.path()).entryList(all), QStringList{QStringLiteral("t1_clientletter_own.pdf")});
        QCOMPARE(QDir(xmlDir.path()).entryList(all), QStringList{QStringLiteral("t1_clientletter_own.xml")});
        // The blocking folder is untouched, its entry still inside.
        QCOMPARE(QDir(folderAtXml ? xml : pdf).entryList(all), QStringList{QStringLiteral("inside")});
    }

    // A link at a template file's name is replaced by the new file: the file it
    // led to is neither written nor changed in mode, and nothing is left beside it.
    void clientLetterLinkIsReplacedNotFollowed_data()
    {
        QTest::addColumn<bool>("linkAtPdf");
        QTest::newRow("a link at the PDF's name") << true;
        QTest::newRow("a link at the XML's name") << false;
    }
    void clientLetterLinkIsReplacedNotFollowed()
    {
        QFETCH(bool, linkAtPdf);
        QTemporaryDir pdfDir, xmlDir, elsewhere;
        const QString pdf = pdfDir.filePath(QStringLiteral("t1_clientletter_own.pdf"));
        const QString xml = xmlDir.filePath(QStringLiteral("t1_clientletter_own.xml"));
        // A user file in a third folder, given owner read-write and read for group and other.
        const QString theirs = elsewhere.filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(theirs, "a file of the user's"));
        const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(theirs, readable));
        // The link takes one template's place; the other template is a plain old file.
        QVERIFY(QFile::link(theirs, linkAtPdf ? pdf : xml));
        QVERIFY(linkAtPdf ? writeFile(xml, "<clientletter version=\"2\"/>")
                          : writeFile(pdf, VantrelFake::letterPdf("Old letter")));
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("2");

        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // The fetch succeeds with 100, replacing the link instead of writing through it.
        QCOMPARE(w.fetchCustomizedClientLetter(pdfDir.path(), xmlDir.path()).number(), 100);
        QCOMPARE(contents(theirs), QByteArray("a file of the user's"));
        // The User bits are masked as in clientLetterFoldersAreMade; the rest of the mode must be
        // unchanged.
        QCOMPARE(QFile::permissions(theirs) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), readable);
        // Only notes.txt in that folder: nothing was created next to the link's target.
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("notes.txt")});
        // Both names end as regular files, the link gone.
        for (const QString &path : {pdf, xml})
            QVERIFY2(!QFileInfo(path).isSymLink() && QFileInfo(path).isFile(), qPrintable(path));
        QCOMPARE(contents(pdf), VantrelFake::letterPdf("Client letter of the preparer"));
        QVERIFY(contents(xml).contains("<page n=\"1\"/>"));
    }

    // A service that answers an exchange with a redirect, to another port or
    // to plain http: the exchange fails naming the redirect, the other server
    // (which would answer as the service) receives nothing, nothing is stored.
    void redirectIsRefused_data()
    {
        // exchange picks which call is made; plainHttp sends the redirect to an http server
        // instead of https.
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QByteArray>("path");   // what the service redirects
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("plainHttp");
        // Six exchanges, each with a 302 and a 307 to another HTTPS port and a 307 to plain http:
        // eighteen rows.
        const struct
        {
            const char *exchange;
            const char *path;
        } exchanges[] = {{"e-signature", VantrelFake::SignaturePath}, {"e-delivery", VantrelFake::SignaturePath},
                         {"log-in", VantrelFake::LoginPath},         {"status", "/api/signature-requests/*"},
                         {"template", VantrelFake::TemplatePath},    {"template file", "/files/*"}};
        for (const auto &e : exchanges) {
            QTest::addRow("%s, 302 to another port", e.exchange) << e.exchange << QByteArray(e.path) << 302 << false;
            QTest::addRow("%s, 307 to another port", e.exchange) << e.exchange << QByteArray(e.path) << 307 << false;
            QTest::addRow("%s, 307 to http", e.exchange) << e.exchange << QByteArray(e.path) << 307 << true;
        }
    }
    // Builds two servers: "elsewhere" answers as the service would, and "hostile" redirects one
    // route there; every exchange must refuse the redirect, name its target and leave elsewhere
    // without any request.
    void redirectIsRefused()
    {
        QFETCH(QString, exchange);
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(bool, plainHttp);
        FakeHttpsServer elsewhere(plainHttp ? FakeHttpsServer::Scheme::Http : FakeHttpsServer::Scheme::Https);
        VantrelFake answersAsTheService(elsewhere);
        // If the status query were followed to elsewhere, this completed status would put "Signed
        // time" in the message, which the checks exclude.
        answersAsTheService.setStatus(123, QStringLiteral("completed"), QStringLiteral("2025-03-14T15:09:26Z"));
        QVERIFY(elsewhere.start());
        FakeHttpsServer hostile;
        // Redirects the row's path with the row's status to elsewhere's base URL; the fake's other
        // routes still answer normally, so the exchange gets as far as the redirected step.
        redirectRequests(hostile, path, status, elsewhere.baseUrl());
        VantrelFake service(hostile);
        service.setStatus(123, QStringLiteral("completed"), QStringLiteral("2025-03-14T15:09:26Z"));
        QVERIFY(hostile.start());
        m_settings.config[QStringLiteral("VantrelServer")] = hostile.baseUrl();
        // Version 0 makes the template fetch download, so the template file routes are reached.
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("0");
        QTemporaryDir folder;

        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // Gives the status query an id to ask for.
        w.returnFile()->setText(10002, QStringLiteral("123"));
        QString told;
        if (exchange == QLatin1String("e-signature")) {
            w.sendForESignature(96, false, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"),
                                m_pdf);
            told = texts().last();
            QVERIFY(told.startsWith(QLatin1String(kOperationFailed)));
        } else if (exchange == QLatin1String("e-delivery")) {
            w.sendForEDelivery(1, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"), m_pdf);
            told = texts().last();
            QVERIFY(told.startsWith(QLatin1String(kOperationFailed)));
        } else if (exchange == QLatin1String("log-in") || exchange == QLatin1String("status")) {
            w.querySignatureStatus(96);
            told = texts().last();
            QVERIFY(!told.contains(QLatin1String("Signed time")));
        } else {
            // One folder for both files; nothing of the download may be left in it.
            const Form_Return::ClientLetterResult fetched = w.fetchCustomizedClientLetter(folder.path(), folder.path());
            QCOMPARE(fetched.number(), 106);
            told = fetched.reason;
            QCOMPARE(m_settings.user.value(QStringLiteral("CustomizedClientLetter_Ver")), QStringLiteral("0"));
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        }
        // elsewhere received no request at all.
        QCOMPARE(elsewhere.requestCount(), 0);
        // The message names the redirect target by elsewhere's base URL.
        QVERIFY2(told.contains(QStringLiteral("the server redirected the request to %1").arg(elsewhere.baseUrl())),
                 qPrintable(told));
        QVERIFY2(told.contains(QLatin1String("the redirect was not followed")), qPrintable(told));
        // The stored id is kept and no sign flag set, whatever the exchange.
        QVERIFY(t183(w)->text(TaxData_T183New::F_Text) == QStringLiteral("123"));
        QVERIFY(!t183(w)->flag(TaxData_T183New::F_ESigned));
    }

    // Each exchange the user waits on shows its progress with a Cancel button
    // while the window keeps painting; against a service that never answers,
    // Cancel ends it at once, says what was not done, and nothing is stored.
    void cancelEndsTheExchange_data()
    {
        // exchange picks the call; path is where the server stops answering; doing is the expected
        // progress label and told the message expected after Cancel.
        QTest::addColumn<QString>("exchange");
        QTest::addColumn<QByteArray>("path");   // where the service falls silent
        QTest::addColumn<QString>("doing");
        QTest::addColumn<QString>("told");
        // Both sends get this text, since after a cancel it is unknown whether the service
        // received the document.
        const QString unanswered = QStringLiteral("The request was cancelled before the e-signature service answered: "
                                                  "the document may not have been sent, and nothing was stored.");
        QTest::newRow("e-signature") << "e-signature" << QByteArray(VantrelFake::SignaturePath)
                                     << "Sending the document for e-signature ..." << unanswered;
        QTest::newRow("e-delivery") << "e-delivery" << QByteArray(VantrelFake::SignaturePath)
                                    << "Sending the document for e-delivery ..." << unanswered;
        // Silence at the log-in and silence at the query give the same status message.
        QTest::newRow("status, at the log-in")
            << "status" << QByteArray(VantrelFake::LoginPath)
            << "Asking the e-signature service for the signature status ..."
            << "The signature status was not checked: the query was cancelled. Nothing was stored.";
        QTest::newRow("status") << "status" << QByteArray("/api/signature-requests/*")
                                << "Asking the e-signature service for the signature status ..."
                                << "The signature status was not checked: the query was cancelled. Nothing was stored.";
        // For the template only the returned reason is checked, not a message.
        QTest::newRow("template file") << "template" << QByteArray("/files/*")
                                       << "Fetching the customized client letter from the e-signature service ..."
                                       << "the download was cancelled; the client letter on disk was not changed";
    }
    void cancelEndsTheExchange()
    {
        QFETCH(QString, exchange);
        QFETCH(QByteArray, path);
        QFETCH(QString, doing);
        QFETCH(QString, told);
        FakeHttpsServer server;
        // The row's path gets a route that never answers, holding the exchange open.
        server.route("*", path, [](const FakeRequest &) { return FakeResponse::silent(); });
        VantrelFake fake(server);
        fake.setStatus(123, QStringLiteral("completed"), QStringLiteral("2025-03-14T15:09:26Z"));
        QVERIFY(server.start());
        m_settings.config[QStringLiteral("VantrelServer")] = server.baseUrl();
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("0");
        const int timeout = QWebClient::defaultTimeout();
        // 86400000 ms is one day, so no timeout ends the wait during the test.
        QWebClient::setDefaultTimeout(24 * 3600 * 1000);   // only a cancel ends the wait
        // Restores the previous default when the test leaves, even after a failed check.
        const auto restore = qScopeGuard([timeout] { QWebClient::setDefaultTimeout(timeout); });
        const QByteArray silentPath = path.endsWith('*') ? path.chopped(1) : path;
        // the progress is looked at from a timer of the window's thread: its
        // events (paints among them) go on while the service is silent
        QString shownDoing;
        bool underWay = false;
        // The first function is polled until the silent path has been requested; then the second
        // receives the progress dialog, reads it and cancels.
        bqtest::onServiceProgress(
            [&server, silentPath] {
                for (const FakeRequest &r : server.requests())
                    if (r.path.startsWith(silentPath))
                        return true;
                return false;
            },
            [&shownDoing, &underWay](QDialog *progress) {
                shownDoing = progress->findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
                auto *bar = progress->findChild<QProgressBar *>(QStringLiteral("progressBar"));
                // A visible bar with maximum 0 is Qt's busy indicator: the exchange is under way
                // with no known end.
                underWay = bar && bar->isVisible() && bar->maximum() == 0;
                // Clicking Cancel ends the exchange while the window's call is still waiting on
                // the silent server.
                progress->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            });
        QTemporaryDir folder;
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        // The status exchanges need this id.
        w.returnFile()->setText(10002, QStringLiteral("123"));
        QString shown;
        if (exchange == QLatin1String("e-signature")) {
            w.sendForESignature(96, false, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"),
                                m_pdf);
            shown = texts().last();
        } else if (exchange == QLatin1String("e-delivery")) {
            w.sendForEDelivery(1, QStringLiteral("a@b.ca"), QStringLiteral("046454286"), QStringLiteral("Ann"), m_pdf);
            shown = texts().last();
        } else if (exchange == QLatin1String("status")) {
            w.querySignatureStatus(96);
            shown = texts().last();
        } else {
            const Form_Return::ClientLetterResult fetched = w.fetchCustomizedClientLetter(folder.path(), folder.path());
            QCOMPARE(fetched.number(), 106);
            shown = fetched.reason;
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
            QCOMPARE(m_settings.user.value(QStringLiteral("CustomizedClientLetter_Ver")), QStringLiteral("0"));
        }
        // Checked after the call returns, since the callback ran during the wait.
        QCOMPARE(shownDoing, doing);
        QVERIFY(underWay);
        QCOMPARE(shown, told);
        QCOMPARE(t183(w)->text(TaxData_T183New::F_Text), QStringLiteral("123"));
        QVERIFY(!t183(w)->flag(TaxData_T183New::F_ESigned));
        // No dialog is left open after the cancel.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A log-in token that would break the request's header into two is refused:
    // the status query is never sent.
    void tokenWithALineBreakIsRefused_data()
    {
        // Tokens the fake hands out at log-in, each holding a CR, an LF or both, followed by text
        // shaped like a header.
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("CR LF") << QByteArray("tok\r\nX-Injected: yes");
        QTest::newRow("LF") << QByteArray("tok\nX-Injected: yes");
        QTest::newRow("CR") << QByteArray("tok\rX-Injected: yes");
    }
    void tokenWithALineBreakIsRefused()
    {
        QFETCH(QByteArray, token);
        // The fake issues this token instead of its normal one.
        m_fake->setToken(token);
        m_fake->setStatus(123, QStringLiteral("completed"), QStringLiteral("2025-03-14T15:09:26Z"));
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        w.returnFile()->setText(10002, QStringLiteral("123"));
        w.querySignatureStatus(96);
        // Only the log-in reached the server; the status query carrying the token was never sent.
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(m_server->requests().first().path, QByteArray(VantrelFake::LoginPath));
        // The window reports it as a log-in failure.
        QVERIFY2(texts().last().startsWith(QStringLiteral(
                     "Cannot login into vantrel, please check vantrel email/password setting in preference")),
                 qPrintable(texts().last()));
        QVERIFY(!t183(w)->flag(TaxData_T183New::F_ESigned));
    }

    // The template's files are fetched only under the service's root, never
    // from another host the service's reply names.
    void templateOnlyFromTheService()
    {
        // A second server that could serve template files; it must see no request.
        FakeHttpsServer elsewhere;
        VantrelFake other(elsewhere);
        QVERIFY(elsewhere.start());
        // The fake's template reply names file URLs under elsewhere instead of under the service.
        m_fake->setTemplateBase(elsewhere.baseUrl());
        m_settings.user[QStringLiteral("CustomizedClientLetter_Ver")] = QStringLiteral("0");
        QTemporaryDir folder;
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        const Form_Return::ClientLetterResult fetched = w.fetchCustomizedClientLetter(folder.path(), folder.path());
        QCOMPARE(fetched.number(), 106);
        QCOMPARE(elsewhere.requestCount(), 0);
        // The reason names the refused URL: elsewhere's base plus the PDF's path.
        QVERIFY2(fetched.reason.contains(elsewhere.baseUrl() + QLatin1String(VantrelFake::TemplatePdfPath)),
                 qPrintable(fetched.reason));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // Result numbers of the template fetch when the credentials fail: 99 for a refused password,
    // 112 once the email is gone.
    void templateLoginRefused()
    {
        m_settings.user[QStringLiteral("VantrelPswd")] = QStringLiteral("wrong");
        Form_Return w(nullptr, newReturn(), nullptr, nullptr, 1, -1, 12);
        QCOMPARE(w.fetchCustomizedClientLetter(m_dir.path(), m_dir.path()).number(), 99);
        // Without an email the result changes from 99 to 112.
        m_settings.user.remove(QStringLiteral("VantrelEmail"));
        QCOMPARE(w.fetchCustomizedClientLetter(m_dir.path(), m_dir.path()).number(), 112);
    }
};

// The test object is created and destroyed inside the application's lifetime.
int main(int argc, char **argv)
{
    bqtest::isolate();
    // TabWndApp::create builds the application from the command line; the same argv is then handed
    // to qExec for the test options.
    TabWndApp *app = TabWndApp::create(argc, argv);
    int result;
    {
        // Scoped so the test object, with its servers and temporary folders, is destroyed before
        // the application is deleted.
        TestESignature tc;
        result = QTest::qExec(&tc, argc, argv);
    }
    delete app;
    return result;
}

#include "tst_esignature.moc"
