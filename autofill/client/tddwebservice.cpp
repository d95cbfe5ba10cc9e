/*
 * Implements the client that talks to the tax-data web service in two SOAP steps around a browser
 * sign-in, together with the free helpers that build and read its envelopes. stageRequest posts
 * the S.I.N.s and keeps the stage token. openAuthPage builds a signed sign-in address from that
 * token and asks the GUI thread to open it. Once the listener hands over the browser's token,
 * fetchData runs getDataTries, which polls getDataOnce up to three times until the service returns
 * data or a failure code, or refuses the token. m_sinkMutex guards the sink, m_cancelMutex the
 * cancel flag, the post thread and the offered tokens, and m_dataMutex the tokens, the address and
 * the storage opener. One condition variable lets both cancel and a newly offered token end a wait
 * early.
 */
#include "tddwebservice.h"
#include "cryptocoding.h"
#include "mytixmlhandle.h"
#include "qwebclient.h"
#include "tddconfig.h"
#include "tddlogfile.h"
#include "tddprogresssink.h"
#include "sindigits.h"
#include "templatefiller.h"
#include "textandtime.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <cmath>

TddProgressSink::~TddProgressSink() = default;

namespace {
// Applied by scaledMs to every wait of every client; 100 keeps waits as written.
std::atomic<int> gWaitPercent{100};
// How long nextOfferedToken waits for another token after one is refused, before scaling.
std::atomic<int> gTokenGraceMs{TddWebService::DefaultTokenGraceMs};
std::mutex gOpenerMutex;
// A process-wide hook that, when set, replaces the sink's browser opening for every client; it is
// read under gOpenerMutex because it is set on one thread and copied on another.
TddWebService::BrowserOpener gOpener;

constexpr int NonceBytes = 16;
constexpr int MaxStagedSins = 10;
constexpr int GetDataTries = 3;

// 16 fresh bytes of the system's random generator.
QByteArray freshNonce()
{
    QByteArray nonce(NonceBytes, '\0');
    // Filled as four 32-bit words, so NonceBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(nonce.data()), NonceBytes / 4);
    return nonce;
}

// The variables shared by both requests: user name, time, nonce and digest.
TemplateVars tokenVars(const CString &taxYear, int mode)
{
    // The same creation time and nonce go into the digest and into the envelope, from which the
    // digest is recomputed. Each call makes fresh ones, and both uses must see the same values.
    CString spID, secret;
    selectServiceCredentials(mode, spID, secret);
    const QByteArray created = getXMLDateTimeString(true).toUtf8();
    const QByteArray nonce = freshNonce();
    QByteArray digest;
    passwordDigest(secret.toUtf8(), created, nonce, digest);
    TemplateVars vars;
    vars.insert("username", spID);
    vars.insert("timestamp", CString(QString::fromUtf8(created)));
    vars.insert("nonce", CString(QString::fromLatin1(Base64encode(nonce))));
    vars.insert("digest", CString(QString::fromLatin1(digest)));
    vars.insert("taxyear", taxYear);
    return vars;
}

int templateOption(int mode)
{
    // Mode 1 fills its templates as Latin-1; every other mode uses UTF-8.
    return mode == 1 ? TemplateLatin1 : TemplateUtf8;
}

QString serviceAddress(const TddConfig &config, const CString &taxYear, int mode)
{
    // Host, path, tax year and the mode's service name are joined with no separators added here.
    return QStringLiteral("https://") + config.serviceHost + config.servicePath + taxYear
           + (mode == 1 ? config.dataServiceName : config.noaServiceName);
}

const char *webServicePath(int mode)
{
    return mode == 1 ? "/gol-ged/awsc/tdd/ws" : "/gol-ged/awsc/tdd/ws/noa";
}

QByteArray xmlEscaped(const std::string &text)
{
    // Escapes markup characters so text entered as a S.I.N. cannot alter the envelope it is placed
    // in.
    return QString::fromUtf8(text.c_str()).toHtmlEscaped().toUtf8();
}
} // namespace

// ---- free functions ----

void selectServiceCredentials(const TddConfig &config, int mode, CString &spID, CString &secret)
{
    // The user name is the software code plus J for mode 1, or T otherwise. The secret is
    // secret095 only when that code equals 095, ignoring case.
    spID = CString(config.softwareCode + (mode == 1 ? QStringLiteral("J") : QStringLiteral("T")));
    const bool code095 = config.softwareCode.compare(QLatin1String("095"), Qt::CaseInsensitive) == 0;
    secret = CString(code095 ? config.secret095 : config.secretOther);
}

void selectServiceCredentials(int mode, CString &spID, CString &secret)
{
    selectServiceCredentials(currentTddConfig(), mode, spID, secret);
}

void passwordDigest(const QByteArray &secret, const QByteArray &created, const QByteArray &nonce, QByteArray &out)
{
    // Base64 of SHA-1 over nonce, creation time and secret in that order, the WS-Security
    // UsernameToken password digest; the raw nonce bytes are hashed, not their Base64 form.
    out = Base64encode(SHA1(nonce + created + secret));
}

int buildStageRequest(const CString &taxYear, int mode, QByteArray &out)
{
    TemplateVars vars = tokenVars(taxYear, mode);
    // The template leaves the stage element and envelope open; stageRequest appends the S.I.N.s
    // and the closing tags, which must match the tag named here.
    vars.insert("tagstage", CString(mode == 1 ? "StageTDDEFile" : "StageNOA"));
    const QString path = mode == 1 ? QStringLiteral(":/tdd/tdd/tdd001.xmt") : QStringLiteral(":/tdd/tdd/noa001.xmt");
    return processTemplatePartInString(out, path, vars, templateOption(mode));
}

int buildGetRequest(const CString &taxYear, int mode, const QByteArray &token, QByteArray &out)
{
    TemplateVars vars = tokenVars(taxYear, mode);
    vars.insert("tagdata", CString(mode == 1 ? "GetTDDEFile" : "GetNOA"));
    vars.insert("tokenA", CString(QString::fromUtf8(token)));
    const QString path = mode == 1 ? QStringLiteral(":/tdd/tdd/tdd004.xmt") : QStringLiteral(":/tdd/tdd/noa004.xmt");
    // Returns the template filler's result; callers treat anything but 0 as a request that could
    // not be built.
    return processTemplatePartInString(out, path, vars, templateOption(mode));
}

TddReplyResult parseSoapResponse(const QByteArray &reply, const char *responseElement, const char *valueElement,
                                 TddServiceReply &out)
{
    // a declaration, an empty reply or plain text is named as what it is
    const QString withoutXml = replyWithoutXml(reply);
    // Checked before parsing, so an empty reply, a lone declaration or plain text is reported as
    // what it is.
    if (!withoutXml.isEmpty())
        return {TddReplyCode::NotXml, withoutXml};
    TiXmlDocument doc;
    if (!parseXmlText(doc, reply))
        return {TddReplyCode::NotXml, QStringLiteral("response parse error")};
    // what the XML reader rejects (an undeclared entity) is unusable whole
    const QString notWellFormed = replyNotWellFormed(reply);
    // Checked after a successful parse, for input that the parser accepted.
    if (!notWellFormed.isEmpty())
        return {TddReplyCode::NotXml, notWellFormed};
    const MyTiXmlHandle body = MyTiXmlHandle(&doc).FirstChildElement().FirstChildElement("soapenv:Body");
    // Finding the response element under the Body is Ok whatever its ReturnCode says; callers
    // judge the code.
    const TiXmlElement *response = MyTiXmlHandle::findChild(body.ToNode(), responseElement, "ns");
    if (response) {
        out.returnCode = getElementSubEleStringText(response, "ReturnCode", "ns");
        out.value = getElementSubEleStringText(response, valueElement, "ns").toStdStringUTF8();
        return TddReplyCode::Ok;
    }
    // With no response element, the fault's presence, code and text are recorded so callers can
    // tell a fault from any other reply; a fault without a faultstring gets a fixed reason.
    const MyTiXmlHandle fault = body.FirstChildElement("soapenv:Fault");
    out.fault = fault.exists();
    const MyTiXmlHandle text = fault.FirstChildElement("faultstring");
    out.faultCode = fault.FirstChildElement("faultcode").text();
    return {TddReplyCode::NoResponse,
            text.exists() ? QString(text.text()) : QStringLiteral("Error: no response and Fault")};
}

bool faultRefusesToken(const TddReplyResult &read, const TddServiceReply &reply)
{
    if (!reply.fault)
        return false;
    // Fault code and text are tested together. For example, "ns:BadToken the token has expired"
    // counts as a token refusal. Any text naming wsse:, FailedAuthentication, InvalidSecurity,
    // security token or UsernameToken is read as a failure of the request's own credentials and
    // does not count.
    const QString said = QString(reply.faultCode) + QLatin1Char(' ') + read.reason;
    static const QRegularExpression security(
        QStringLiteral("wsse:|FailedAuthentication|InvalidSecurity|security token|UsernameToken"),
        QRegularExpression::CaseInsensitiveOption);
    return said.contains(QLatin1String("token"), Qt::CaseInsensitive) && !said.contains(security);
}

QString plainFaultText(const QString &text)
{
    constexpr int kShown = 300;
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    // Markup becomes spaces and whitespace runs collapse, so "<b>Bad</b>\n  token" becomes "Bad
    // token"; non-printable characters are then replaced.
    QString plain = QString(text).replace(markup, QStringLiteral(" ")).simplified();
    for (QChar &c : plain)
        if (!c.isPrint())
            c = QChar::ReplacementCharacter;
    if (plain.isEmpty())
        return QStringLiteral("(no text)");
    // Longer text is cut to 300 characters, trimmed and ended with three dots.
    return plain.size() > kShown ? plain.left(kShown).trimmed() + QStringLiteral("...") : plain;
}

void authUrlKey(int mode, CString &key, const QString &timeStamp, const QByteArray &encodedPath,
                const QString &language, const QByteArray &encodedTokenAndYear)
{
    // The user name, encoded sign-in address, time stamp, encoded path, language and encoded
    // token-and-year are concatenated with no separators. buildSignInAddress must pass the same
    // values it puts in the query, or the key will not match.
    const TddConfig config = currentTddConfig();
    CString spID, secret;
    selectServiceCredentials(config, mode, spID, secret);
    QByteArray message = spID.toUtf8();
    message += urlEncode(config.signInHost + config.signInPath);
    message += timeStamp.toUtf8();
    message += encodedPath;
    message += language.toUtf8();
    message += encodedTokenAndYear;
    // Keyed with the mode's secret; the Base64 result is URL-encoded because it goes into the
    // query string as is.
    const QByteArray mac = hmacSha256(message, secret.toUtf8());
    key = CString(QString::fromLatin1(urlEncode(Base64encode(mac))));
}

// ---- TddWebService ----

TddWebService::TddWebService() = default;

TddWebService::~TddWebService() = default;

void TddWebService::setRequest(const CString &taxYear, short mode)
{
    // The tax year and mode are written without a lock.
    m_taxYear = taxYear;
    m_taxYearNumber = taxYear.toInt();
    m_mode = mode;
    // Clears the cancel flag and drops tokens queued by an earlier run, so each run starts
    // uncancelled with an empty queue.
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    m_cancelled = false;
    m_offeredTokens.clear();
}

bool TddWebService::setBusy()
{
    bool expected = false;
    // Only the caller that changes false to true gets true; while the flag is set, every other
    // caller gets false.
    return m_busy.compare_exchange_strong(expected, true);
}

void TddWebService::clearBusy()
{
    m_busy = false;
}

bool TddWebService::isBusy() const
{
    return m_busy.load();
}

void TddWebService::setProgressDialog(TddProgressSink *sink)
{
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    m_sink = sink;
}

bool TddWebService::hasProgressDialog()
{
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    return m_sink != nullptr;
}

int TddWebService::reportProgress(int step, int code)
{
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    // Returns 1 without calling the sink when there is none or it is disabled, and 0 once the step
    // is handed over.
    if (!m_sink || !m_sink->acceptsProgress())
        return 1;
    m_sink->setProgress(step, code);
    return 0;
}

void TddWebService::reportFailure(const TddResult &failure)
{
    {
        // The lock is released before reportProgress, which takes the same non-recursive mutex.
        // The failure reaches the sink before step 1000 does, as the sink expects.
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        if (m_sink)
            m_sink->setFailure(failure);
    }
    reportProgress(1000, failure.number());
}

bool TddWebService::openInBrowser(const QUrl &url)
{
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    return m_sink && m_sink->openSignInPage(url);
}

void TddWebService::cancel()
{
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    m_cancelled = true;
    // Wakes waitFor and nextOfferedToken at once instead of letting them run out their time.
    m_cancelWake.notify_all();
    // ends the event loop of a post in flight, and every later one of that thread
    if (m_postThread)
        m_postThread->exit(1);
}

bool TddWebService::waitFor(int ms)
{
    std::unique_lock<std::mutex> lock(m_cancelMutex);
    // Ends early only on cancel; for example, waitFor(4000) at a wait percent of 50 sleeps at most
    // 2000 ms. True means the full time passed uncancelled.
    m_cancelWake.wait_for(lock, std::chrono::milliseconds(scaledMs(ms)), [this] { return m_cancelled.load(); });
    return !m_cancelled;
}

bool TddWebService::offerToken(const QByteArray &rawToken)
{
    const QByteArray token = urlDecode(rawToken);
    // Tokens shorter than 6 bytes after URL-decoding, and any beyond MaxOfferedTokens, are
    // refused; an accepted one wakes a waiting nextOfferedToken.
    if (token.size() < 6)
        return false;
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    if (m_offeredTokens.size() >= MaxOfferedTokens)
        return false;
    m_offeredTokens.push_back(token);
    m_cancelWake.notify_all();
    return true;
}

void TddWebService::setTokenGraceMs(int ms)
{
    // Zero or a negative value restores the default.
    gTokenGraceMs = ms > 0 ? ms : DefaultTokenGraceMs;
}

// Waits (at most the grace time) for a token offered while the last was checked.
bool TddWebService::nextOfferedToken(QByteArray &token)
{
    std::unique_lock<std::mutex> lock(m_cancelMutex);
    // Wakes on cancel or on a new token; tokens are taken first in, first out.
    m_cancelWake.wait_for(lock, std::chrono::milliseconds(scaledMs(gTokenGraceMs.load())),
                          [this] { return m_cancelled.load() || !m_offeredTokens.empty(); });
    if (m_cancelled || m_offeredTokens.empty())
        return false;
    token = m_offeredTokens.front();
    m_offeredTokens.pop_front();
    // Taken while the cancel mutex is held, so code that needs both must take them in this order.
    std::lock_guard<std::mutex> data(m_dataMutex);
    m_browserToken = token;
    return true;
}

void TddWebService::setWaitPercent(int percent)
{
    // Clamped to 1..MaxWaitPercent, so a wait can be shortened but never removed.
    gWaitPercent = qBound(1, percent, MaxWaitPercent);
}

int TddWebService::scaledMs(int ms)
{
    // Widened to 64 bits before multiplying so large waits do not overflow; 4000 ms at 25 percent
    // gives 1000.
    return int(qint64(ms) * gWaitPercent.load() / 100);
}

void TddWebService::setStorageOpener(StorageOpener opener)
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    m_storageOpener = std::move(opener);
}

TddWebService::StorageOpener TddWebService::storageOpener() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    // Returns a copy, so the caller can run it without holding the lock.
    return m_storageOpener;
}

// What a reply that was not understood was, after the HTTP status it came with.
static QString replyFailure(const TddReplyResult &read, const TddServiceReply &answer, const QByteArray &reply,
                            int status, const QString &reason)
{
    QString what;
    const QString page = webPageReply(reply);
    const QString withoutXml = replyWithoutXml(reply);
    // The first case that applies is used: a web page, text without XML, XML that did not parse, a
    // SOAP fault, then anything else; the HTTP status is added to it.
    if (!page.isEmpty())
        what = QStringLiteral("the reply is %1, not the service's XML").arg(page);
    else if (!withoutXml.isEmpty())
        what = withoutXml;
    else if (read.is(TddReplyCode::NotXml))
        what = read.reason.startsWith(QLatin1String("the reply is not well-formed XML"))
                   ? read.reason
                   : QStringLiteral("the reply is not well-formed XML");
    else if (answer.fault)
        what = QStringLiteral("the service answered with a fault: %1").arg(plainFaultText(read.reason));
    else
        what = QStringLiteral("the reply is not the service's answer");
    return withHttpStatus(status, reason, what);
}

QString TddWebService::signInAddress() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_signInAddress;
}

QByteArray TddWebService::stageToken() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_stageToken;
}

QByteArray TddWebService::browserToken() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_browserToken;
}

void TddWebService::setBrowserOpener(BrowserOpener opener)
{
    std::lock_guard<std::mutex> lock(gOpenerMutex);
    gOpener = std::move(opener);
}

bool TddWebService::takeToken(const QByteArray &rawToken)
{
    // Returns true when the token is refused and false when it is stored; acceptToken releases the
    // busy flag on true.
    const QByteArray token = urlDecode(rawToken);
    if (token.size() < 6)
        return true;
    std::lock_guard<std::mutex> lock(m_dataMutex);
    m_browserToken = token;
    return false;
}

int TddWebService::logPostStart(const TddConfig &config, const QByteArray &request)
{
    TddLogFile log(config.dataLogPath());
    // Returns -1 when the data log cannot be opened; the post goes ahead either way.
    if (!log.isOpen())
        return -1;
    const QByteArray now = QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8();
    // sizes only: the request holds S.I.N.s, the nonce and the digest
    log.printf("\n\n%s\nrequest %d bytes\n\n", now.constData(), int(request.size()));
    return 0;
}

TddPost TddWebService::postSoap(const QByteArray &request)
{
    const TddConfig config = currentTddConfig();
    logPostStart(config, request);
    const QString address = serviceAddress(config, m_taxYear, m_mode);
    qInfo().noquote() << "url: " + address;
    TddPost result{TddCode::PostException, TddPosted()};
    try {
        {
            std::lock_guard<std::mutex> lock(m_cancelMutex);
            // A run already cancelled does not start the post.
            if (m_cancelled)
                return {TddCode::PostFailed, TddPosted()};
            // Only a worker thread is recorded, so cancel exits a worker's post loop and never the
            // GUI thread's event loop.
            if (QThread::currentThread() != QCoreApplication::instance()->thread())
                m_postThread = QThread::currentThread();
        }
        // the service is reached at its configured address only
        QWebClient client(address, false);
        QString text;
        bool ok = client.postSoapXML(request, "text/xml; charset=UTF-8", text);
        {
            std::lock_guard<std::mutex> lock(m_cancelMutex);
            // Cleared right after the post, so a later cancel does not exit a loop that no longer
            // belongs to a post.
            m_postThread = nullptr;
        }
        result.reply.body = text.toUtf8();
        result.reply.status = client.responseCode();
        result.reply.reasonPhrase = client.reasonPhrase();
        // a SOAP fault comes with status 500: its body is the reply to read
        if (!ok && client.responseCode() == 500 && !client.responseBody().isEmpty()) {
            result.reply.body = client.responseBody();
            ok = true;
        }
        TddLogFile log(config.dataLogPath());
        // A post that succeeded but was cancelled meanwhile still fails. A cancelled post gets no
        // reason, and callers leave it unreported.
        if (!ok || isCancelled()) {
            log.printf("TDD web service step failed.\n");
            result.code = TddCode::PostFailed;
            if (!isCancelled()) {
                QString why = client.errorText();
                // With no error text but a status received, the status and its phrase become the
                // reason.
                if (why.isEmpty() && client.responseCode() != 0)
                    why = QStringLiteral("the service answered %1")
                              .arg(httpStatusText(client.responseCode(), client.reasonPhrase()));
                result.reason = why;
                if (!why.isEmpty())
                    log.printf("reason: %s\n", why.toUtf8().constData());
            }
        } else {
            result.code = TddCode::Ok;
            log.printf("reply %d bytes, status %d\n", int(result.reply.body.size()), client.responseCode());
        }
    } catch (...) {
        TddLogFile log(config.dataLogPath());
        log.printf("Please try again, make sure Brackenquill is permitted by firewall to use Internet.\n");
        // Any exception from the web client ends as PostException with no reason.
        result.code = TddCode::PostException;
    }
    return result;
}

TddResult TddWebService::stageRequest()
{
    std::vector<std::string> sins;
    {
        std::lock_guard<std::mutex> lock(m_sinkMutex);
        // Without a sink there are no S.I.N.s to stage and nowhere to report, so nothing is
        // posted.
        if (!m_sink)
            return TddCode::NoProgressDialog;
        sins = m_sink->requestSins();
    }
    reportProgress(5, 0);
    QByteArray request;
    if (buildStageRequest(m_taxYear, m_mode, request) != 0) {
        reportFailure(TddCode::StageUnbuildable);
        return TddCode::StageUnbuildable;
    }
    int staged = 0;
    for (const std::string &sin : sins) {
        // At most MaxStagedSins are staged: with 12 entered, the 11th finds staged at 10 and ends
        // the loop.
        if (staged++ == MaxStagedSins)
            break;
        const std::string digits = sinDigits(sin);
        // An entry yielding exactly 9 digits is sent as those digits; anything else goes as its
        // escaped text.
        request += "<Sin>" + (digits.size() == 9 ? QByteArray::fromStdString(digits) : xmlEscaped(sin)) + "</Sin>";
    }
    request += m_mode == 1 ? "</StageTDDEFile></S:Body></S:Envelope>" : "</StageNOA></S:Body></S:Envelope>";

    const TddPost posted = postSoap(request);
    const QByteArray &reply = posted.reply.body;
    const int status = posted.reply.status;
    const QString &reason = posted.reply.reasonPhrase;
    if (!posted.ok()) {
        reportFailure(posted);
        return posted;
    }
    reportProgress(10, 0);
    TddServiceReply answer;
    const TddReplyResult read =
        parseSoapResponse(reply, m_mode == 1 ? "StageTDDEFileResponse" : "StageNOAResponse", "TokenIdentifier", answer);
    // An unreadable reply leaves returnCode empty and fails here too, with replyFailure saying
    // why; a readable reply with a code other than 0 is reported with that code.
    if (answer.returnCode.trimmed().compare(QLatin1String("0"), Qt::CaseInsensitive) != 0) {
        const TddResult refused{TddCode::StageRefused,
                                !read.ok()
                                    ? replyFailure(read, answer, reply, status, reason)
                                    : QStringLiteral("the service answered code %1").arg(QString(answer.returnCode))};
        reportFailure(refused);
        return refused;
    }
    reportProgress(15, 0);
    std::lock_guard<std::mutex> lock(m_dataMutex);
    m_stageToken = QByteArray::fromStdString(answer.value);
    return TddCode::Ok;
}

QByteArray TddWebService::buildSignInAddress(const TddConfig &config, QByteArray &timeStampOut) const
{
    CString spID, secret;
    selectServiceCredentials(config, m_mode, spID, secret);
    const QByteArray token = stageToken();
    // Seconds since the epoch; the same string goes into the key and the query.
    const QString timeStamp = QString::number(qulonglong(QDateTime::currentSecsSinceEpoch()));
    const QByteArray encodedPath = urlEncode(QByteArray(webServicePath(m_mode)));
    CString key;
    // The language en is fixed in both the key and the lang parameter; changing one alone breaks
    // the key.
    authUrlKey(m_mode, key, timeStamp, encodedPath, QStringLiteral("en"), urlEncode(token + m_taxYear.toUtf8()));
    QByteArray address = "https://" + (config.signInHost + config.signInPath).toUtf8() + "?";
    address += "spID=" + spID.toUtf8() + "&";
    address += "timestamp=" + timeStamp.toLatin1() + "&";
    address += "auth=" + encodedPath + "&";
    address += "key=" + key.toLatin1() + "&";
    // The stage token is URL-encoded alone here, but together with the tax year for the key.
    address += "t=" + urlEncode(token) + "&";
    address += "lang=en&";
    address += "swtaxyear=" + m_taxYear.toUtf8();
    timeStampOut = timeStamp.toLatin1();
    return address;
}

TddResult TddWebService::openAuthPage()
{
    QByteArray timeStamp;
    const QByteArray address = buildSignInAddress(currentTddConfig(), timeStamp);
    {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        m_signInAddress = CString(QString::fromUtf8(address));
    }
    reportProgress(20, 0);
    // Cancelled while the address was built: returns Ok without opening the browser.
    if (isCancelled())
        return TddCode::Ok;
    // the desktop is asked on the GUI thread; the worker does not wait for it
    const QUrl url(QString::fromUtf8(address), QUrl::TolerantMode);
    // Queued to the application object's thread; the lambda captures this, so the client must
    // outlive the queued call.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [this, url] {
        if (isCancelled())
            return;
        BrowserOpener opener;
        {
            std::lock_guard<std::mutex> lock(gOpenerMutex);
            opener = gOpener;
        }
        // Marked pending before opening, so a browser that returns quickly finds the sign-in
        // waiting; it is cleared again if opening fails.
        setSignInPending(true);
        const bool opened = opener ? opener(url) : openInBrowser(url);
        if (!opened) {
            setSignInPending(false);
            reportFailure(TddCode::BrowserRefused);
        }
    }, Qt::QueuedConnection);
    return TddCode::Ok;
}

TddWebService::GetAnswer TddWebService::getDataOnce(int tryIndex, QByteArray &token, FILE *log)
{
    // Progress for try i runs t-6, t-1, t: 50, 55 and 56 on the first try, 60, 65 and 66 on the
    // second, 70, 75 and 76 on the third.
    const int t = 56 + 10 * tryIndex;
    QByteArray request;
    if (buildGetRequest(m_taxYear, m_mode, token, request) != 0) {
        reportFailure(TddCode::GetUnbuildable);
        return GetAnswer::Stop;
    }
    reportProgress(t - 6, 0);
    const TddPost posted = postSoap(request);
    const QByteArray &reply = posted.reply.body;
    const int status = posted.reply.status;
    const QString &reason = posted.reply.reasonPhrase;
    if (!posted.ok()) {
        // A post cut short by cancel ends the run without a report.
        if (!isCancelled())
            reportFailure({TddCode::GetPostFailed, posted.reason});
        return GetAnswer::Stop;
    }
    reportProgress(t - 1, 0);
    TddServiceReply answer;
    const TddReplyResult read = parseSoapResponse(reply, m_mode == 1 ? "GetTDDEFileResponse" : "GetNOAResponse",
                                                  "TokenIdentifier", answer);
    if (!read.ok()) {
        if (log)
            std::fprintf(log, "get-data try %d: unreadable reply (%d)\n", tryIndex + 1, read.number());
        // only the service's fault that names the token can be its refusal of
        // the browser's token; any other reply ends the run at once
        const TddResult failure{answer.fault ? TddCode::GetFault : TddCode::GetUnreadable,
                                replyFailure(read, answer, reply, status, reason)};
        // Only the first try uses the browser's token; later tries use tokens the service
        // returned.
        if (tryIndex == 0 && faultRefusesToken(read, answer))
            return refuseToken(failure, log);
        reportFailure(failure);
        return GetAnswer::Stop;
    }
    const double number = myStringToDouble(answer.returnCode.trimmed());
    // Takes the whole part of the number: "20.0" gives 20, while a non-finite value or one of 1e9
    // or more in size, such as "1e12", gives -1.
    const int code = std::isfinite(number) && std::fabs(number) < 1e9 ? int(std::trunc(number)) : -1;
    if (log)
        std::fprintf(log, "get-data try %d: code %d, reply %d bytes\n", tryIndex + 1, code, int(reply.size()));
    // On the first try, 10 is the service refusing the browser's token; fetchData then tries the
    // next offered token.
    if (tryIndex == 0 && code == int(TddCode::NotAuthorised))
        return refuseToken(TddCode::NotAuthorised, log);
    // the service took the browser's token: the sign-in is over
    setSignInPending(false);
    // 20 means the data is in this reply. An exception from the import is stored as a default
    // import: result Ok, nothing stored.
    if (code == 20) {
        const std::string text = reply.toStdString();
        TddImport imported;
        try {
            imported = m_mode == 1 ? parseTaxDataResponse(log, text) : parseNoaResponse(log, text);
        } catch (...) {
            imported = TddImport();
        }
        if (isCancelled())
            return GetAnswer::Stop;
        {
            std::lock_guard<std::mutex> lock(m_sinkMutex);
            if (m_sink)
                m_sink->setImportResult(imported);
        }
        // Step 99 carries 1000 plus the saved count: 1003 for three rows stored, 998 for NotXml.
        reportProgress(99, 1000 + imported.savedCount());
        return GetAnswer::Imported;
    }
    if (code != 0) {
        // Any other nonzero code ends the run and is reported as the service sent it.
        reportFailure(TddCode(code));   // the reply's own code
        return GetAnswer::Stop;
    }
    // 0 means not ready: the token the service returned is used for the next try after a scaled
    // 4-second wait.
    token = QByteArray::fromStdString(answer.value);
    if (log && token.size() <= 6)
        std::fprintf(log, "token is short\n");
    if (!waitFor(4000))
        return GetAnswer::Stop;
    reportProgress(t, 0);
    return GetAnswer::Again;
}

TddWebService::GetAnswer TddWebService::refuseToken(const TddResult &failure, FILE *log)
{
    if (log)
        std::fprintf(log, "the browser's token was refused; waiting for another\n");
    // Kept until fetchData learns that no further token came, then reported.
    m_refusedFailure = failure;
    return GetAnswer::TokenRefused;
}

TddWebService::GetAnswer TddWebService::getDataTries(QByteArray token, FILE *log)
{
    for (int i = 0; i < GetDataTries; ++i) {
        if (isCancelled())
            return GetAnswer::Stop;
        const GetAnswer answer = getDataOnce(i, token, log);
        if (answer != GetAnswer::Again)
            return answer;
    }
    // Three not-ready answers in a row end the run as NotReady.
    if (!isCancelled())
        reportFailure(TddCode::NotReady);
    return GetAnswer::Stop;
}

// A token that the service refuses (a forged one from another local process)
// does not end the sign-in: the next token that came, or comes within the
// grace time, is tried; only then is the refusal reported.
void TddWebService::fetchData()
{
    TddLogFile log(currentTddConfig().listenerLogPath());
    QByteArray token = browserToken();
    while (getDataTries(token, log.stream()) == GetAnswer::TokenRefused) {
        // Progress goes back to the sign-in step while another token is awaited.
        reportProgress(20, 0);
        if (!nextOfferedToken(token)) {
            if (!isCancelled())
                reportFailure(m_refusedFailure);
            break;
        }
    }
    // Whatever the outcome, the sign-in is over; tokens still queued are dropped so they cannot
    // reach the next run.
    setSignInPending(false);
    std::lock_guard<std::mutex> lock(m_cancelMutex);
    m_offeredTokens.clear();
}
