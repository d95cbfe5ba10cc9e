/*
 * Talks to an e-signature web service. It logs in for a bearer token, posts documents for signing
 * or delivery with Basic credentials, polls a request's status, reads the latest client-letter
 * template and fetches its files, records filing outcomes, and checks an account's points. Every
 * call builds a QWebClient with its items and goes through postFor, which stores the HTTP status,
 * an Ok or NoAnswer result and, when answered, the body parsed as a JSON object. Each method then
 * maps that reply into its own result type. fromSettings gives a client built from the server,
 * email and password held in settings.
 */
#include "esignatureclient.h"
#include "cjsonhelper.h"
#include "formtables.h"
#include "qwebclient.h"
#include "settingsseam.h"
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {
// Prefix of the fallback message; invalidResultOf appends at most kShownReplyChars characters of
// the reply after a newline.
const char kInvalidResult[] = "Invalid result returned.";
const int kShownReplyChars = 500;
// Form type numbers matched in the two code switches below.
const int kT183 = 96, kT1013 = 117, kT185 = 181, kT1135 = 101, kT1134 = 177;

QString userSetting(const char *name)
{
    return settingsSource()->userSetting(QString::fromLatin1(name));
}

// credentials may be null, as in login and checkPoints, which send the email and password as items
// instead. A body that is not a JSON object leaves isObject false and object empty, and callers
// test isObject before trusting a missing member.
ESignatureReply postFor(QWebClient &client, const char *credentials, const char *scheme)
{
    ESignatureReply reply;
    // Ok means only that the post returned true; the HTTP status is kept apart in reply.status for
    // callers that tell cases apart by it.
    const bool answered = client.post(reply.text, credentials, scheme);
    reply.status = client.responseCode();
    reply.result = answered ? ESignResult(ESignCode::Ok) : ESignResult(ESignCode::NoAnswer, client.errorText());
    if (answered) {
        const QJsonDocument doc = QJsonDocument::fromJson(reply.text.toUtf8());
        reply.isObject = doc.isObject();
        reply.object = doc.object();
    }
    return reply;
}

// The items of a document request after its file part: who receives it and how it is
// opened (the S.I.N. masked), then what sends it.
void addRecipientItems(QWebClient &client, const SignatureDocument &document)
{
    client.addQueryItem(QStringLiteral("email"), document.receiverEmail);
    // The opening password is the SIN's last four characters, so "123456789" gives "6789", while
    // licdata carries the masked form "1*****789".
    client.addQueryItem(QStringLiteral("password"), document.sin.right(4));
    client.addQueryItem(QStringLiteral("licdata"), ESignatureClient::maskedSin(document.sin));
    client.addQueryItem(QStringLiteral("expires_in_days"), QStringLiteral("30"));
}

void addSenderItems(QWebClient &client, const QString &func, const QString &form, const QString &firstName)
{
    client.addQueryItem(QStringLiteral("sw"), QStringLiteral("T1KV2024"));
    client.addQueryItem(QStringLiteral("func"), func);
    client.addQueryItem(QStringLiteral("form"), form);
    client.addQueryItem(QStringLiteral("sender_note"),
                        QStringLiteral("This is for %1 (tax year %2), default password is last 4 digits of SIN")
                            .arg(firstName, QStringLiteral("2024")));
    client.addQueryItem(QStringLiteral("login_type"), QStringLiteral("fernquaver"));
}

// An ISO 8601 UTC date-time ("...Z" or "+00:00"); invalid otherwise.
QDateTime parseUtc(const QString &text)
{
    // Tries the form with milliseconds first, then the plain ISO form.
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(text, Qt::ISODate);
    // A text with no zone parses as local time and is refused, and one ending in +02:00 has an
    // offset of 7200 seconds and is refused as well; only "Z" or a zero offset passes.
    if (!at.isValid() || at.timeSpec() == Qt::LocalTime || at.offsetFromUtc() != 0)
        return QDateTime();
    return at;
}

// A JSON value as its text: a string as it stands, anything else as JSON.
QString valueText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Any other value is wrapped in a one-element array, written as compact JSON, and the brackets
    // are cut off: the number 5 becomes "[5]" and then "5", and true becomes "true".
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// A token that would not stay one header value: a line break (or another
// control character) in it would begin a header of the service's choosing.
bool isHeaderSafe(const QString &token)
{
    // Tab, CR and LF all fall below 0x20, so a token holding any of them is refused, as is DEL
    // (0x7f).
    for (const QChar c : token)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    return true;
}

// The S.I.N. of the filing record: its second to sixth characters hidden.
QString recordMaskedSin(const QString &sin)
{
    QString masked = sin;
    // Overwrites the five characters from index 1, so "123456789" becomes "1*****789".
    return masked.replace(1, 5, QStringLiteral("*****"));
}
} // namespace

QString ESignatureReply::invalidResultOf(const QString &reply)
{
    return QLatin1String(kInvalidResult) + QLatin1Char('\n') + reply.left(kShownReplyChars);
}

QString ESignatureReply::message() const
{
    const QString message = object.value(QStringLiteral("message")).toString();
    // Falls back to invalidResult() when the message member is absent, empty or not a string.
    return message.isEmpty() ? invalidResult() : message;
}

ESignatureClient::ESignatureClient(const QString &server, const QString &email, const QString &password)
    : m_server(server), m_email(email), m_password(password)
{
}

ESignatureClient ESignatureClient::fromSettings()
{
    return ESignatureClient(settingsSource()->configValue(QStringLiteral("VantrelServer")),
                            userSetting("VantrelEmail"), userSetting("VantrelPswd"));
}

QByteArray ESignatureClient::basicCredentials() const
{
    // The "email:password" pair in UTF-8 and Base64, the form a Basic authorization value takes.
    return (m_email + QLatin1Char(':') + m_password).toUtf8().toBase64();
}

QString ESignatureClient::maskedSin(const QString &sin)
{
    // A text too short to keep any digits comes back as stars of the same length, so "1234" gives
    // "****". Longer ones keep the first character and everything from index 6, so "123456" gives
    // "1*****" and "123456789" gives "1*****789".
    if (sin.size() < 6)
        return QString(sin.size(), QLatin1Char('*'));
    return sin.left(1) + QStringLiteral("*****") + sin.mid(6);
}

QString ESignatureClient::signatureFormCode(int formType)
{
    switch (formType) {
    case kT183: return QStringLiteral("T183");
    case kT185: return QStringLiteral("T185");
    case kT1013: return QStringLiteral("T1013");
    // Any other form type takes its name from formName.
    default: return formName(formType);
    }
}

QString ESignatureClient::deliveryFormCode(int formType)
{
    // Every form other than these two is delivered under T1GEN.
    switch (formType) {
    case kT1135: return QStringLiteral("T1135");
    case kT1134: return QStringLiteral("T1134");
    default: return QStringLiteral("T1GEN");
    }
}

ESignLogin ESignatureClient::login() const
{
    // The login sends no authorization header; the email and password travel as items.
    QWebClient client(url("/api/user/login"), false);
    client.addQueryItem(QStringLiteral("email"), m_email);
    client.addQueryItem(QStringLiteral("password"), m_password);
    const ESignatureReply reply = postFor(client, nullptr, "Basic");
    const QString token = reply.object.value(QStringLiteral("access_token")).toString();
    QString failure;
    // A refused login (401 or 403) ends as LoginFailed with an empty reason, while other failures
    // to get an answer pass on the client's error text.
    if (!reply.answered() && reply.status != 401 && reply.status != 403)
        failure = reply.result.reason;
    else if (!token.isEmpty() && !isHeaderSafe(token))
        failure = QStringLiteral("the service's access token holds a line break or another control character, "
                                 "which is refused");
    // An empty token also fails, even when the service answered.
    if (!failure.isEmpty() || !reply.answered() || token.isEmpty())
        return {{ESignCode::LoginFailed, failure}, QString()};
    return {ESignCode::Ok, token};
}

ESignatureReply ESignatureClient::sendDocument(const SignatureDocument &document) const
{
    // The PDF goes as the document_file part under its own file name, and the items below travel
    // with it.
    QWebClient client(url("/api/signature-requests"), document.pdfFile, QFileInfo(document.pdfFile).fileName(),
                      QStringLiteral("document_file"));
    addRecipientItems(client, document);
    // Asks for the signing date to be placed on page 0.
    if (document.withDatePosition)
        client.addQueryItem(QStringLiteral("date_pos"), QStringLiteral("[{\"page\": 0}]"));
    // forSignature picks between the VANTREL and DOCDELI functions sent as func.
    addSenderItems(client, document.forSignature ? QStringLiteral("VANTREL") : QStringLiteral("DOCDELI"), document.form,
                   document.firstName);
    // Held in a local so the pointer from constData stays valid for the whole post.
    const QByteArray credentials = basicCredentials();
    return postFor(client, credentials.constData(), "Basic");
}

SignatureStatus ESignatureClient::signatureStatus(const QString &requestId, const QString &accessToken) const
{
    QWebClient client(m_server + QStringLiteral("/api/signature-requests/") + requestId, false);
    // The token bytes are kept alive in a local for the same reason.
    const QByteArray bearer = accessToken.toUtf8();
    const ESignatureReply reply = postFor(client, bearer.constData(), "Bearer");
    SignatureStatus out;
    out.replyText = reply.text;
    out.result = reply.result;
    // With no answer, out keeps the reply's result and text, and the status fields stay empty.
    if (!reply.answered())
        return out;
    const QJsonValue status = reply.object.value(QStringLiteral("status"));
    // A body that is not an object, or whose status is a number, bool, array or object, is
    // reported as Unreadable; a missing or null status is still allowed.
    if (!reply.isObject || !(status.isUndefined() || status.isNull() || status.isString())) {
        out.result = ESignCode::Unreadable;   // a reply that cannot be read as a status
        return out;
    }
    // An object without sr_id is taken as some other reply, not a status.
    if (!reply.object.contains(QStringLiteral("sr_id"))) {
        out.result = ESignCode::NotAStatus;
        return out;
    }
    out.status = status.toString();
    // The comparison ignores case, so "Completed" also counts.
    out.completed = out.status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0;
    const QJsonValue at = reply.object.value(QStringLiteral("completed_at_utc"));
    // A signed time is read only for a completed request that has a non-null completed_at_utc. The
    // raw text is kept even when parseUtc cannot read it, in which case signedUtc stays invalid.
    out.hasSignedTime = out.completed && !(at.isUndefined() || at.isNull());
    if (out.hasSignedTime) {
        out.signedTimeText = valueText(at);
        out.signedUtc = parseUtc(out.signedTimeText);
    }
    return out;
}

ClientLetterTemplate ESignatureClient::latestClientLetter(const QString &accessToken) const
{
    QWebClient client(url("/api/templates/latest"), false);
    client.addQueryItem(QStringLiteral("software_name"), QStringLiteral("T1KV"));
    client.addQueryItem(QStringLiteral("software_version"), QStringLiteral("2024"));
    client.addQueryItem(QStringLiteral("type"), QStringLiteral("client_letter"));
    client.addQueryItem(QStringLiteral("version_info_only"), QStringLiteral("0"));
    const QByteArray bearer = accessToken.toUtf8();
    const ESignatureReply reply = postFor(client, bearer.constData(), "Bearer");
    ClientLetterTemplate out;
    if (!reply.answered()) {
        out.result = reply.result;
        return out;
    }
    // A missing success member counts as false, so the reply is reported as Unreadable.
    if (!reply.isObject || !reply.object.value(QStringLiteral("success")).toBool(false)) {
        out.result = ESignCode::Unreadable;
        return out;
    }
    out.result = ESignCode::Ok;
    const QJsonArray data = reply.object.value(QStringLiteral("data")).toArray();
    // An empty data array still returns Ok, without marking a template as offered.
    if (data.isEmpty())
        return out;
    // Only the first entry is read; missing members give a version of 0 and empty URLs.
    const QJsonObject first = data.first().toObject();
    out.offered = true;
    out.version = first.value(QStringLiteral("template_version")).toInt(0);
    out.pdfUrl = first.value(QStringLiteral("template_pdf_url")).toString();
    out.xmlUrl = first.value(QStringLiteral("template_xml_url")).toString();
    return out;
}

// The address is the root's scheme, host and port, and a path at or below the root's.
bool ESignatureClient::isUnderRoot(const QString &address) const
{
    const QUrl root(m_server, QUrl::StrictMode);
    const QUrl url(address, QUrl::StrictMode);
    // An invalid root, or one with no host, refuses every address.
    if (!root.isValid() || !url.isValid() || root.host().isEmpty())
        return false;
    const int defaultPort = root.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 ? 80 : 443;
    // An address with user info is refused even when the scheme, host and port match.
    if (url.scheme().compare(root.scheme(), Qt::CaseInsensitive) != 0
        || url.host().compare(root.host(), Qt::CaseInsensitive) != 0
        || url.port(defaultPort) != root.port(defaultPort) || !url.userInfo().isEmpty())
        return false;
    QString base = root.path(QUrl::FullyEncoded);
    // The trailing slash keeps a root path "/files" from accepting "/filesX/a"; an empty root path
    // becomes "/".
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString path = url.path(QUrl::FullyEncoded);
    // Refuses any "/../" step, and any percent-encoded dot anywhere in the encoded path.
    const bool climbs =
        path.contains(QLatin1String("/../")) || path.contains(QLatin1String("%2e"), Qt::CaseInsensitive);
    return path.startsWith(base) && !climbs;
}

TemplateFile ESignatureClient::fetchTemplateFile(const QString &address) const
{
    TemplateFile out;
    if (!isUnderRoot(address)) {
        // The address is cut to 200 characters in the message.
        out.result = {ESignCode::Refused, QStringLiteral("%1 is not under the service's address %2; it was not fetched")
                                              .arg(address.left(200), m_server)};
        return out;
    }
    QWebClient client(address, false);
    QString ignored;
    // Only the raw body is kept; the text get fills is not used.
    if (client.get(ignored)) {
        out.result = ESignCode::Ok;
        out.bytes = client.responseBody();
    } else {
        out.result = {ESignCode::NoAnswer, client.errorText()};
    }
    return out;
}

ESignatureReply ESignatureClient::recordFiling(const FilingRecordRequest &record) const
{
    QWebClient client(m_server + QStringLiteral("/api/filing"), false);
    client.addQueryItem(QStringLiteral("licdata"), recordMaskedSin(record.sin));
    client.addQueryItem(QStringLiteral("sw"), QStringLiteral("T1KV2024"));
    client.addQueryItem(QStringLiteral("func"), QStringLiteral("FLNGRCD"));
    client.addQueryItem(QStringLiteral("form"), record.form);
    client.addQueryItem(QStringLiteral("taxpayer_name"), record.taxpayerName);
    client.addQueryItem(QStringLiteral("taxpayer_phone"), record.taxpayerPhone);
    client.addQueryItem(QStringLiteral("login_type"), QStringLiteral("fernquaver"));
    client.addQueryItem(QStringLiteral("filed_at"), QString());
    client.addQueryItem(QStringLiteral("tax_year_end"), QStringLiteral("2024/12/31"));
    // The status code sent is chosen only by record.accepted.
    client.addQueryItem(QStringLiteral("status"), record.accepted ? QStringLiteral("30100") : QStringLiteral("30110"));
    client.addQueryItem(QStringLiteral("confirmation_code"), record.confirmation);
    client.addQueryItem(QStringLiteral("filing_message"), record.message);
    const QByteArray credentials = basicCredentials();
    return postFor(client, credentials.constData(), "Basic");
}

bool ESignatureClient::filingRecordTaken(const ESignatureReply &reply)
{
    // The text is parsed again here so the success member can be read through CJsonHelper.
    if (!reply.isObject)
        return false;
    CJsonHelper json;
    if (json.parse(reply.text) != 0)
        return false;
    // A reply with no success member counts as taken; otherwise its bool decides, and a value that
    // is not a bool counts as not taken.
    if (!json.object.contains(QStringLiteral("success")))
        return true;
    return json.getBool(QStringLiteral("success"));
}

PointsCheck ESignatureClient::checkPoints(const QString &softwareTitle, int timeoutMs) const
{
    // The items travel in the form body of the POST, never in the address; the
    // client sends over plain HTTP only to this machine.
    QWebClient client(url("/api/user/verify"), false);
    // The caller can only shorten the client's default timeout, never lengthen it.
    client.setTimeout(qMin(QWebClient::defaultTimeout(), timeoutMs));
    client.addQueryItem(QStringLiteral("email"), m_email);
    client.addQueryItem(QStringLiteral("password"), m_password);
    client.addQueryItem(QStringLiteral("msg"), QStringLiteral("testing"));
    client.addQueryItem(QStringLiteral("formname"), QStringLiteral("E-Auth"));
    client.addQueryItem(QStringLiteral("sfwrver"), softwareTitle);
    const ESignatureReply reply = postFor(client, nullptr, "Basic");
    PointsCheck out;
    out.result = reply.result;
    if (!reply.answered())
        return out;
    CJsonHelper json;
    // The parse result is not checked. A fresh helper that parsed nothing has an empty object, so
    // all three has flags then come out false.
    json.parse(reply.text);
    // Each has flag is true only when its member is present, even if the value did not convert.
    out.hasPoints = json.getInt(QStringLiteral("points"), out.points) == 0;
    out.hasSubscription = json.getString(QStringLiteral("subscription"), out.subscription) == 0;
    out.hasSubscriptionStatus = json.getString(QStringLiteral("subscriptionStatus"), out.subscriptionStatus) == 0;
    return out;
}
