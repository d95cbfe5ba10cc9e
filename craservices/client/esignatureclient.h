#pragma once
#include "serviceresult.h"
#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// How a request of the e-signature service ended (the numbers the return
// window reports); the reason says why it failed, when that is known.
enum class ESignCode {
    NotAStatus = -2,   // a reply that is no signature request's status
    Refused = -1,      // an address outside the service's root: not requested
    Ok = 0,            // answered and read
    LoginFailed = 99,  // the log-in was refused or failed
    NoAnswer = 106,    // no reply came
    Unreadable = 111,  // a reply that cannot be read
};
using ESignResult = ServiceResult<ESignCode>;
// The log-in's result with the access token in it (empty unless Ok).
using ESignLogin = ServiceReply<ESignCode, QString>;

// One answer of the e-signature service.
struct ESignatureReply
{
    ESignResult result{ESignCode::NoAnswer};   // Ok when a reply came
    QString text;            // the reply as it came
    QJsonObject object;      // the reply read as a JSON object (empty when it is none)
    bool isObject = false;
    int status = 0;          // the HTTP status (0 when none came)

    bool answered() const { return result.ok(); }

    // The reply's "message"; else "Invalid result returned." and the reply cut short.
    QString message() const;
    QString invalidResult() const { return invalidResultOf(text); }
    static QString invalidResultOf(const QString &reply);
};

// A PDF sent to a client for e-signature or e-delivery.
struct SignatureDocument
{
    QString pdfFile;
    QString receiverEmail;
    QString sin;         // masked in the request; its last four digits open the document
    QString firstName;
    QString form;        // the service's form code (signatureFormCode, deliveryFormCode)
    bool forSignature = true;
    bool withDatePosition = false;
};

// What the service says of a signature request: Ok when it was read.
struct SignatureStatus
{
    ESignResult result{ESignCode::NoAnswer};
    QString replyText;
    QString status;          // "completed" once signed
    bool completed = false;
    bool hasSignedTime = false;
    QString signedTimeText;  // the signed time as the service gave it
    QDateTime signedUtc;     // invalid when the text is no UTC date-time
};

// The latest client-letter template the service offers.
struct ClientLetterTemplate
{
    ESignResult result{ESignCode::NoAnswer};   // Ok read, NoAnswer, or Unreadable
    bool offered = false;    // false: the service has none
    int version = 0;
    QString pdfUrl;
    QString xmlUrl;
};

// One file of the client-letter template, as it came: Ok when it was fetched.
struct TemplateFile
{
    ESignResult result{ESignCode::NoAnswer};
    QByteArray bytes;
};

// What the filing record tells the service of one filing.
struct FilingRecordRequest
{
    QString sin;             // masked in the request
    QString form;            // filingFormName
    QString taxpayerName;
    QString taxpayerPhone;
    bool accepted = false;
    QString confirmation;
    QString message;
};

// The user's points and subscription, as the service reports them: Ok when it answered.
struct PointsCheck
{
    ESignResult result{ESignCode::NoAnswer};
    bool hasPoints = false;
    int points = 0;            // negative: the log-in failed
    bool hasSubscription = false;
    QString subscription;      // when the active subscription ends
    bool hasSubscriptionStatus = false;
    QString subscriptionStatus;
};

// The client of the e-signature service (the VantrelServer of the
// configuration): log-in, documents for e-signature or e-delivery, the status
// of a signature, the client-letter template, the filing record and the check
// of the user's points. It builds, sends and reads the requests; the windows
// ask and show. Every request goes to a path under the configured root and
// nowhere else: a redirect is refused (the web client's rule), and so is a
// template file the service names elsewhere. Its calls may run on a worker thread.
class ESignatureClient
{
public:
    ESignatureClient(const QString &server, const QString &email, const QString &password);
    // The server, email and password of the settings.
    static ESignatureClient fromSettings();

    bool hasCredentials() const { return !m_email.isEmpty() && !m_password.isEmpty(); }
    // Ok with the access token in it; LoginFailed, with why when it was more than a
    // refusal of the credentials (no answer, a redirect, a token that holds a
    // line break or another control character).
    ESignLogin login() const;
    ESignatureReply sendDocument(const SignatureDocument &document) const;
    SignatureStatus signatureStatus(const QString &requestId, const QString &accessToken) const;
    ClientLetterTemplate latestClientLetter(const QString &accessToken) const;
    // A file of the template, fetched only from under the service's root and
    // held to the size of every other reply (the web client's limit, 16 MB).
    TemplateFile fetchTemplateFile(const QString &url) const;
    ESignatureReply recordFiling(const FilingRecordRequest &record) const;
    // True when the filing record's reply is a JSON object whose "success" is true or absent.
    static bool filingRecordTaken(const ESignatureReply &reply);
    // The user's points, waiting at most timeoutMs (and no longer than the web client's default).
    PointsCheck checkPoints(const QString &softwareTitle, int timeoutMs) const;

    // The form codes of the service.
    static QString signatureFormCode(int formType);
    static QString deliveryFormCode(int formType);
    // The S.I.N. as a document request sends it: the first digit and from the seventh on.
    static QString maskedSin(const QString &sin);

private:
    QString url(const char *path) const { return m_server + QLatin1String(path); }
    bool isUnderRoot(const QString &address) const;
    QByteArray basicCredentials() const;

    QString m_server;
    QString m_email;
    QString m_password;
};
