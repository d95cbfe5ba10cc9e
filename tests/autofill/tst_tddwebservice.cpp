// The Auto-fill client's pieces: the two requests with their user-name token,
// the reply reader, the credentials, the signed sign-in address and a post to a
// server whose certificate is not trusted.
#include "bqtest.h"
#include "tddconfig.h"
#include "tddtestenv.h"
#include "tddwebservice.h"
#include "qwebclient.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {
// Returns the text of the first element with this local name under any namespace prefix.
// Attributes are allowed, and the capture stops at the next '<', so only a leaf's text is
// returned. For example, "<wsse:Nonce EncodingType=\"x\">abc</wsse:Nonce>" gives "abc". An
// unprefixed element does not match, and no match gives an empty array.
QByteArray element(const QByteArray &doc, const char *name)
{
    const QRegularExpression re(QStringLiteral("<[A-Za-z0-9]+:%1(?:\\s[^>]*)?>([^<]*)<").arg(QLatin1String(name)));
    return re.match(QString::fromUtf8(doc)).captured(1).toUtf8();
}
} // namespace

class TstTddWebService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    tddtest::Settings m_settings;
    // Stands in for the service; the client is pointed at it through m_settings.
    bqfakes::FakeHttpsServer m_server;

private slots:
    void initTestCase()
    {
        // The server starts first, so its port is known when the settings are built from it.
        QVERIFY(m_server.start());
        tddtest::pointAt(m_settings, QStringLiteral("127.0.0.1:%1").arg(m_server.port()), m_dir.path(), 0);
        // Client code reads its settings from m_settings until cleanupTestCase clears the source.
        setSettingsSource(&m_settings);
    }

    void cleanupTestCase() { setSettingsSource(nullptr); }

    void digestIsBase64OfSha1OfNonceCreatedSecret()
    {
        const QByteArray nonce = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QByteArray digest;
        passwordDigest("Pv9gS4nTk2WmC7xRq3LzF8bHd5JyU6Eo", "2025-03-01T17:04:05Z", nonce, digest);
        const QByteArray expected =
            QCryptographicHash::hash(nonce + "2025-03-01T17:04:05Z" + "Pv9gS4nTk2WmC7xRq3LzF8bHd5JyU6Eo",
                                     QCryptographicHash::Sha1)
                .toBase64();
        // The digest is Base64 of SHA-1 over nonce, then created time, then secret, in that order.
        QCOMPARE(digest, expected);
        // SHA-1 gives 20 bytes; Base64 turns them into 7 groups of 4 characters, which is 28.
        QCOMPARE(digest.size(), 28);
    }

    // Mode 1 or 2 chooses the J or T user suffix and the XML encoding; stage chooses the staging
    // operation or the get-data operation.
    void requestsCarryAFreshNonceAndAVerifiableDigest_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stage");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("declaration");
        QTest::addColumn<QByteArray>("operation");
        QTest::newRow("Auto-fill staging") << 1 << true << QByteArray("095J") << QByteArray("ISO-8859-1")
                                           << QByteArray("<StageTDDEFile ");
        QTest::newRow("NOA staging") << 2 << true << QByteArray("095T") << QByteArray("UTF-8")
                                     << QByteArray("<StageNOA ");
        QTest::newRow("Auto-fill get-data") << 1 << false << QByteArray("095J") << QByteArray("ISO-8859-1")
                                            << QByteArray("<GetTDDEFile ");
        QTest::newRow("NOA get-data") << 2 << false << QByteArray("095T") << QByteArray("UTF-8")
                                      << QByteArray("<GetNOA ");
    }

    void requestsCarryAFreshNonceAndAVerifiableDigest()
    {
        QFETCH(int, mode);
        QFETCH(bool, stage);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, declaration);
        QFETCH(QByteArray, operation);
        QSet<QByteArray> nonces;
        for (int i = 0; i < 3; ++i) {
            QByteArray doc;
            const int built = stage ? buildStageRequest(CString("2024"), mode, doc)
                                    : buildGetRequest(CString("2024"), mode, "tok&en<1>", doc);
            QCOMPARE(built, 0);
            QVERIFY(doc.startsWith("<?xml version=\"1.0\" encoding=\"" + declaration + "\"?>"));
            QVERIFY(doc.contains(operation));
            QCOMPARE(element(doc, "Username"), user);
            const QByteArray nonce = QByteArray::fromBase64(element(doc, "Nonce"));
            // The nonce carried in the request is Base64 of exactly 16 bytes.
            QCOMPARE(nonce.size(), 16);
            QVERIFY(nonce != "brackenquill2024");
            nonces.insert(nonce);
            const QByteArray created = element(doc, "Created");
            QVERIFY(QDateTime::fromString(QString::fromLatin1(created), Qt::ISODate).isValid());
            // The digest is rebuilt from the fake's default secret, which is the check the fake
            // server would make on the request's password.
            const QByteArray expected = QCryptographicHash::hash(nonce + created + bqfakes::TddServicesFake::DefaultSecret,
                                                                 QCryptographicHash::Sha1).toBase64();
            QCOMPARE(element(doc, "Password"), expected);
            // The password is typed as a digest under the WS-Security username token profile.
            QVERIFY(doc.contains("docs.oasisopen.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest"));
            if (stage) {
                // A staging document ends right at its TaxYear element, while a get-data document
                // carries the escaped token, then TaxYear, and closes the envelope.
                QVERIFY(doc.endsWith("<TaxYear>2024</TaxYear>"));
            } else {
                QVERIFY(doc.contains("<TokenIdentifier>tok&amp;en&lt;1&gt;</TokenIdentifier><TaxYear>2024</TaxYear>"));
                QVERIFY(doc.trimmed().endsWith("</S:Body></S:Envelope>"));
            }
        }
        QCOMPARE(nonces.size(), 3);
    }

    // The expected result is 0 when the reply is read, 10 when the service answered with a fault
    // or with neither part, and 1 when the reply cannot be read at all.
    void replyReader_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("message");
        const QByteArray open = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>";
        const QByteArray close = "</soapenv:Body></soapenv:Envelope>";
        QTest::newRow("token") << open + "<ns2:StageTDDEFileResponse><ns2:ReturnCode>0</ns2:ReturnCode>"
                                         "<ns2:TokenIdentifier>T1</ns2:TokenIdentifier></ns2:StageTDDEFileResponse>" + close
                               << 0 << "0" << QByteArray("T1") << QString();
        // Unprefixed element names are read as well; the value stays empty because no
        // TokenIdentifier is present.
        QTest::newRow("plain names") << open + "<StageTDDEFileResponse><ReturnCode>30</ReturnCode></StageTDDEFileResponse>" + close
                                     << 0 << "30" << QByteArray() << QString();
        // A SOAP fault gives result 10, and its faultstring becomes the message.
        QTest::newRow("fault") << open + "<soapenv:Fault><faultstring>no access</faultstring></soapenv:Fault>" + close
                               << 10 << QString() << QByteArray() << "no access";
        QTest::newRow("neither") << open + close << 10 << QString() << QByteArray()
                                 << "Error: no response and Fault";
        QTest::newRow("not XML") << QByteArray("<soapenv:Envelope><a>") << 1 << QString() << QByteArray()
                                 << "response parse error";
        // refused by name, whatever follows the declaration
        const QString doctype = QStringLiteral("the reply holds a document type declaration (<!DOCTYPE>), which is "
                                               "refused: the CRA's replies carry none");
        const QByteArray token = open + "<ns2:StageTDDEFileResponse><ns2:ReturnCode>0</ns2:ReturnCode>"
                                        "<ns2:TokenIdentifier>T1</ns2:TokenIdentifier></ns2:StageTDDEFileResponse>" + close;
        // A DOCTYPE is refused both with an internal subset and when it names an outside file in
        // lowercase (next row), even though the reply after it is the readable token reply.
        QTest::newRow("DOCTYPE with an internal subset")
            << "<?xml version=\"1.0\"?><!DOCTYPE soapenv:Envelope [<!ENTITY t \"T2\">]>" + token << 1 << QString()
            << QByteArray() << doctype;
        QTest::newRow("DOCTYPE of an outside document")
            << "<!doctype soapenv:Envelope SYSTEM \"http://127.0.0.1/x.dtd\">\n" + token << 1 << QString()
            << QByteArray() << doctype;
        QTest::newRow("plain text") << QByteArray("Internal error:\n  store\tunavailable\n") << 1 << QString()
                                    << QByteArray()
                                    << "the reply holds no XML document: \"Internal error: store unavailable\"";
        // A reply of whitespace only counts as empty.
        QTest::newRow("empty") << QByteArray(" \r\n") << 1 << QString() << QByteArray() << "the reply is empty";
        // Blank lines before the declaration are skipped, and the reply is read normally.
        QTest::newRow("blank lines before the declaration")
            << "\r\n\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + token << 0 << "0" << QByteArray("T1") << QString();
        // what the XML reader refuses is no reply, though the tree reader would take it;
        // by hand: 21 characters of the tag, "T" and the five of "&ext;"
        QTest::newRow("undeclared entity")
            << open + "<ns2:StageTDDEFileResponse><ns2:ReturnCode>0</ns2:ReturnCode>\n<ns2:TokenIdentifier>T&ext;"
                      "</ns2:TokenIdentifier></ns2:StageTDDEFileResponse>" + close
            << 1 << QString() << QByteArray()
            << "the reply is not well-formed XML: Entity 'ext' not declared (line 2, column 27)";
    }

    void replyReader()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        TddServiceReply out;
        // The reader is told which response element and which value element to look for, and fills
        // out with the return code and value it finds.
        const TddReplyResult read = parseSoapResponse(reply, "StageTDDEFileResponse", "TokenIdentifier", out);
        QCOMPARE(read.number(), result);
        // QTEST compares against the data column with this name.
        QTEST(QString(out.returnCode), "code");
        QTEST(QByteArray::fromStdString(out.value), "value");
        QTEST(read.reason, "message");
    }

    // A reply imported as it is (a stored one) with a document type declaration:
    // refused as not readable, nothing of it read.
    void importsRefuseADoctype_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("reply");
        const QByteArray declaration = "<?xml version=\"1.0\"?><!DOCTYPE soapenv:Envelope SYSTEM \"x.dtd\">";
        const QByteArray open = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>";
        const QByteArray close = "</soapenv:Body></soapenv:Envelope>";
        QTest::newRow("Auto-fill") << 1
                                   << declaration + open
                + "<ns2:GetTDDEFileResponse><ns2:ReturnCode>20</ns2:ReturnCode><ns2:EFileTaxDataDelivery>"
                  "<ns2:EFileTaxData></ns2:EFileTaxData></ns2:EFileTaxDataDelivery></ns2:GetTDDEFileResponse>"
                + close;
        QTest::newRow("Express NOA") << 2
                                     << declaration + open
                + "<GetNOAResponse><ReturnCode>20</ReturnCode><NoticeOfAssessment><NoticeOfAssessmentData>"
                  "</NoticeOfAssessmentData></NoticeOfAssessment></GetNOAResponse>"
                + close;
    }

    void importsRefuseADoctype()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, reply);
        // Set back to 100 at the end of the test for the tests that follow.
        TddWebService::setWaitPercent(1);
        TddWebService client;
        client.setRequest(CString("2024"), short(mode));
        const std::string text = reply.toStdString();
        // savedCount -2 marks a reply refused as unreadable, while 0 marks a reply that was read
        // but had no items to store.
        QCOMPARE((mode == 1 ? client.parseTaxDataResponse(nullptr, text) : client.parseNoaResponse(nullptr, text))
                     .savedCount(),
                 -2);
        // the same reply without the declaration is read (no items: none stored)
        const std::string plain = reply.mid(reply.indexOf("<soapenv:")).toStdString();
        QCOMPARE((mode == 1 ? client.parseTaxDataResponse(nullptr, plain) : client.parseNoaResponse(nullptr, plain))
                     .savedCount(),
                 0);
        TddWebService::setWaitPercent(100);
    }

    // Software code 095 selects secret095 and any other code selects secretOther; the mode adds J
    // or T to the service provider id.
    void credentials_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("spID");
        QTest::addColumn<bool>("secret095");
        QTest::newRow("095 Auto-fill") << "095" << 1 << "095J" << true;
        QTest::newRow("095 NOA") << "095" << 2 << "095T" << true;
        QTest::newRow("097 Auto-fill") << "097" << 1 << "097J" << false;
        QTest::newRow("097 NOA") << "097" << 2 << "097T" << false;
    }

    void credentials()
    {
        QFETCH(QString, code);
        QFETCH(int, mode);
        QFETCH(bool, secret095);
        // Starts from the current settings and changes only the software code.
        TddConfig config = currentTddConfig();
        config.softwareCode = code;
        CString spID, secret;
        selectServiceCredentials(config, mode, spID, secret);
        QTEST(QString(spID), "spID");
        QCOMPARE(QString(secret), secret095 ? config.secret095 : config.secretOther);
    }

    // The key is an HMAC-SHA256 keyed with the fake's secret. It covers the id "095J", the
    // percent-encoded host and path, the timestamp, the encoded path, the language and the encoded
    // value, in that order. The result is then Base64-encoded and percent-encoded.
    void signInKeyIsHmacOfTheAddressValues()
    {
        const QString hostPath = m_settings.values.value(QStringLiteral("tddSignInHost"))
                                 + m_settings.values.value(QStringLiteral("tddSignInPath"));
        auto key = [](const QString &stamp) {
            CString k;
            authUrlKey(1, k, stamp, "%2Fgol-ged%2Fawsc%2Ftdd%2Fws", QStringLiteral("en"), "ab%2Bc2024");
            return QString(k);
        };
        QCOMPARE(key(QStringLiteral("1735689600")), key(QStringLiteral("1735689600")));
        // One second of difference in the timestamp changes the key.
        QVERIFY(key(QStringLiteral("1735689600")) != key(QStringLiteral("1735689601")));
        const QByteArray message = "095J" + QUrl::toPercentEncoding(hostPath) + "1735689600"
                                   + "%2Fgol-ged%2Fawsc%2Ftdd%2Fws" + "en" + "ab%2Bc2024";
        const QByteArray mac = QMessageAuthenticationCode::hash(message, bqfakes::TddServicesFake::DefaultSecret,
                                                                QCryptographicHash::Sha256);
        // Base64 can contain +, / and =, which is why the key is percent-encoded for use in an
        // address.
        QCOMPARE(key(QStringLiteral("1735689600")).toLatin1(), QUrl::toPercentEncoding(QString::fromLatin1(mac.toBase64())));
    }

    void untrustedCertificateFailsThePost()
    {
        // no authority configured: the fake's certificate is not trusted
        QWebClient::setDefaultCaFile(QString());
        TddWebService client;
        client.setRequest(CString("2024"), 1);
        QByteArray request;
        QCOMPARE(buildStageRequest(CString("2024"), 1, request), 0);
        // The TLS handshake fails, so the post reports PostFailed.
        QCOMPARE(client.postSoap(request).number(), int(TddCode::PostFailed));
        // No request reaches the fake's handler, because the connection is refused before anything
        // is sent.
        QCOMPARE(m_server.requestCount(), 0);
    }
};

// Runs under a QApplication instead of the core application, again with the folders moved into a
// temporary folder.
BQ_TEST_MAIN_IMPL(TstTddWebService, QApplication)
#include "tst_tddwebservice.moc"
