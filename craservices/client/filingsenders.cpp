/*
 * Builds and posts the CRA filing requests (EFILE, NETFILE, NETFILE terms, T1013, T183 PAD, T1135)
 * and reads their replies into the result types of filingresult.h. Each sender takes a fresh
 * FilingConfig, opens the exchange log, builds its SOAP request from a template, posts it through
 * postOverTls and passes the body to its parser, returning a numbered code with a reason. A
 * redirect is never followed; it is refused with the HTTP status put before the reason. EFILE
 * alone has a second road, the QWebClient fallback, which is tried only when the TLS road sent
 * nothing. The public functions wrap each sender, pairing its code with the reply it filled.
 */
#include "filingsenders.h"
#include "filingconfig.h"
#include "filinglog.h"
#include "messages.h"
#include "qwebclient.h"
#include "replyparsers.h"
#include "serviceresult.h"
#include "soapenvelopes.h"
#include "textandtime.h"
#include "tlsw3client.h"
#include <QHostInfo>
#include <QLibrary>
#include <QStringList>
#include <QTcpSocket>
#include <QtDebug>
#include <exception>
#include "mytixmlhandle.h"
#include <tinyxml.h>

const char RefileTermsPage[] = "https://www.canada.ca/en/revenue-agency/services/e-services/e-services-individuals/"
                               "netfile-overview/refile-terms-conditions-privacy-notice.html";

namespace {

// Both the TLS road and the EFILE fallback post with this content type.
const char kContentType[] = "text/xml; charset=UTF-8";
// Paths under the configured host. EFILE and T1135 use cfg.eolServer, NETFILE and its terms use
// cfg.netfileServer, and T1013 and PAD both use cfg.t1013Server.
const char kEfilePath[] = "/ebci/pfeo/ws/services/FileReturnService";
const char kNetfilePath[] = "/ebci/pfno/ws/services/FileReturnService";
const char kT1013Path[] = "/ebci/tdws/esub/services/TRISWebService";
const char kPadPath[] = "/ebci/rjpt/epads_ws/services/PadService";
const char kT1135Path[] = "/ebci/efes/frrms/ws/services/FileFormService";

QByteArray line(const QString &text)
{
    return text.toUtf8() + '\n';
}

// A redirect is never followed: a filing goes to the configured server only.
// "" for any other status.
QString redirectFailure(int status, const QString &location)
{
    // Only a 3xx status counts. For example, 301 with an empty Location gives the first message,
    // while 200 or 500 give "".
    if (status < 300 || status >= 400)
        return QString();
    if (location.trimmed().isEmpty())
        return QStringLiteral("the server redirected the request; the redirect was not followed");
    // The target is trimmed and cut to 200 characters, so a long Location header cannot swamp the
    // message.
    return QStringLiteral("the server redirected the request to %1; the redirect was not followed")
        .arg(location.trimmed().left(200));
}

// The program log says what a stopped exchange leaves: with a filing sent,
// its outcome is unknown.
void noteStopped(const char *service, bool sent, bool filing = true)
{
    // A request that files nothing always reports that nothing was filed. For a filing, whether
    // the request had left decides between an unknown outcome and nothing filed.
    if (!filing)
        qWarning().noquote() << QStringLiteral("The %1 exchange was stopped because the program is being ended: "
                                               "nothing was filed.").arg(QLatin1String(service));
    else if (sent)
        qWarning().noquote() << QStringLiteral("The %1 exchange was stopped because the program is being ended, after "
                                               "the request was sent: the outcome of the filing is unknown; check its "
                                               "status with the CRA before filing it again.").arg(QLatin1String(service));
    else
        qWarning().noquote() << QStringLiteral("The %1 exchange was stopped because the program is being ended, before "
                                               "the request was sent: nothing was filed.").arg(QLatin1String(service));
}

// One TLS exchange: connected tells whether the session came up; true with the reply body.
struct TlsExchange
{
    // True once the TLS session came up; replied is then whether CallSoap returned true.
    bool connected = false;
    bool replied = false;
    bool stopped = false;   // the program is being ended
    RawHTTPSoapResponseStru raw;
    QByteArray reply;

    // What was wrong with a reply that was not understood, after the HTTP status it came with.
    QString withStatus(const QString &failure) const
    {
        return withHttpStatus(raw.statusCode, raw.reasonPhrase, failure);
    }
    // A redirect's failure, "" for any other reply.
    QString redirect() const { return redirectFailure(raw.statusCode, raw.location); }
    // Why no reply came; once the request went out, the CRA may have the filing.
    QString failure() const
    {
        // Before the request left, the error text stands alone. After that, a warning is added,
        // because a second post could file the same return twice.
        if (!raw.requestSent)
            return raw.errorText;
        return raw.errorText + QStringLiteral("; the request was sent, so the CRA may have the filing: check its "
                                              "status with the CRA before filing it again");
    }
};

// filing: the request files something (every one but the terms request).
TlsExchange postOverTls(const char *service, const QString &hostValue, const char *path, const QByteArray &request,
                        bool filing = true)
{
    // A new TLSW3Client is made for each exchange, so no session carries over between filings. On
    // a failed connect, only the client's error text is put into raw.
    TlsExchange x;
    TLSW3Client client;
    x.connected = client.Connect(hostValue, 443);
    if (x.connected)
        x.replied = client.CallSoap(path, false, kContentType, request.constData(), request.size(), x.raw);
    else
        x.raw.errorText = client.errorText();
    // Read whether the client was stopped in either case, since a stop can end the connect or the
    // call. The program log then says what the stop left, based on requestSent.
    x.stopped = client.stopped();
    // The body is copied only on a reply, so x.reply stays empty after a failure.
    if (x.replied)
        x.reply = x.raw.body.bytes();
    if (x.stopped)
        noteStopped(service, x.raw.requestSent != 0, filing);
    return x;
}

void hostAndPort(const QString &value, QString &host, int &port)
{
    // When splitHostPort cannot read the value, the whole value is used as the host, on port 443.
    if (!TLSW3Client::splitHostPort(value, host, port, 443)) {
        host = value;
        port = 443;
    }
}

void probeGnuTls(FilingLog &log)
{
    QStringList errors;
    // Tries each library name in turn, logs the first that loads and unloads it again. Only when
    // none loads are all their errors logged, joined by " | ".
    for (const char *name : {"libgnutls.so.30", "libgnutls.so.28", "libgnutls.so.29", "gnutls"}) {
        QLibrary lib(QString::fromLatin1(name));
        if (lib.load()) {
            lib.unload();
            log.write(QStringLiteral("GnuTLS load OK: %1\n").arg(QLatin1String(name)));
            return;
        }
        errors << QLatin1String(name) + QLatin1String(": ") + lib.errorString();
    }
    log.write(QStringLiteral("GnuTLS load FAIL: %1\n").arg(errors.join(QStringLiteral(" | "))));
}

// Written after a failed TLS connection of the EFILE request.
void runDiagnostics(FilingLog &log, const QString &hostValue)
{
    // Logs, in order, the GnuTLS load, the DNS lookup and a plain TCP connect. Together they show
    // which layer failed beneath the TLS connect.
    QString host;
    int port = 443;
    hostAndPort(hostValue, host, port);
    log.write(QStringLiteral("TLS Connect failed.\nserver: %1\nport: %2\nTLS diagnostics begin\n").arg(hostValue).arg(port));
    probeGnuTls(log);
    // QHostInfo::fromName blocks the calling thread until the lookup ends.
    const QHostInfo info = QHostInfo::fromName(host);
    if (info.error() != QHostInfo::NoError) {
        log.write(QStringLiteral("DNS FAIL: %1\n").arg(info.errorString()));
    } else {
        QStringList addresses;
        for (const QHostAddress &a : info.addresses())
            addresses << a.toString();
        log.write(QStringLiteral("DNS OK: %1\n").arg(addresses.join(QStringLiteral(", "))));
    }
    QTcpSocket socket;
    // Only a TCP connection is tried here, with no TLS and a five-second limit; it is dropped as
    // soon as it is made.
    socket.connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (socket.waitForConnected(5000)) {
        log.write("TCP OK: connected\n");
        socket.disconnectFromHost();
    } else {
        log.write(QStringLiteral("TCP FAIL: %1\n").arg(socket.errorString()));
    }
    log.write("TLS diagnostics end\n");
    // Flushed so the diagnostics are on disk before the fallback post starts.
    log.flush();
}

// Replied: a body or a redirect to judge. Failed: nothing came and nothing is known to have been
// sent. SentNoReply: the request left without a complete reply, so no further post is made.
enum class EfileRoad { Replied, Failed, SentNoReply };

// What the EFILE post brought back: the reply and the HTTP status it came
// with (a redirect's too: it is refused), or why none came.
struct EfilePost
{
    EfileRoad road = EfileRoad::Failed;
    QByteArray reply;
    int status = 0;
    QString reason;
    QString location;
    QString failure;
    bool stopped = false;   // the program is being ended
};

// The request went out and no complete reply came: a second post could file
// the return twice.
EfilePost sentNoReply(FilingLog &log, const QString &failure, bool stopped)
{
    // The log gets this warning even in quiet mode being off only; the failure itself is written
    // later by writeReason.
    log.write("The request was sent but no complete reply came: the CRA may have the return. "
              "Check its filing status before filing it again.\n");
    EfilePost post;
    post.road = EfileRoad::SentNoReply;
    post.failure = failure;
    post.stopped = stopped;
    return post;
}

// Step 9: the fallback client, after a TLS road that sent nothing. It posts to
// the configured server only (a redirect is refused by name, never followed)
// and at most once (never again after a closed connection).
EfilePost postFallback(FilingLog &log, const FilingConfig &cfg, const QByteArray &request, const QString &tlsFailure)
{
    // Uses the same configured host and path as the TLS road.
    QWebClient web(QStringLiteral("https://") + cfg.eolServer + QLatin1String(kEfilePath), false);
    web.setSendOnce(true);
    QString text;
    const bool ok = web.postSoapXML(request, kContentType, text, nullptr, nullptr);
    const int status = web.responseCode();
    const bool redirected = status >= 300 && status < 400;
    // An error status with a body (a SOAP fault comes with 500) is still the CRA's reply.
    const bool answered = ok || (status >= 400 && !web.responseBody().isEmpty());
    log.write(QStringLiteral("Fallback to QWebClient: %1\n").arg(answered ? QStringLiteral("success") : QStringLiteral("failed")));
    if (web.stopped())
        noteStopped("EFILE", web.requestSent());
    // A post that left but got no status of 300 or above ends as SentNoReply. For example, status
    // 0 after sending gives SentNoReply, whereas 404 with an empty body falls through to Failed.
    if (!answered && !redirected && status < 300 && web.requestSent())
        return sentNoReply(log, web.errorText(), web.stopped());
    EfilePost post;
    // A redirect counts as Replied so that efileExchange refuses it by name rather than reporting
    // no reply. A 4xx or 5xx without a body stays Failed.
    post.road = answered || redirected ? EfileRoad::Replied : EfileRoad::Failed;
    // When the post was not ok, the raw error body is kept, such as a SOAP fault's XML that came
    // with status 500.
    post.reply = ok ? text.toUtf8() : web.responseBody();
    post.status = status;
    post.reason = web.reasonPhrase();
    post.location = web.redirectTarget();
    post.stopped = web.stopped();
    // The TLS error comes first, then the web client's error if it differs. For example,
    // "handshake failed" and "timed out" become "handshake failed; then timed out".
    post.failure = tlsFailure;
    if (!answered && !web.errorText().isEmpty() && web.errorText() != tlsFailure)
        post.failure += QStringLiteral("; then ") + web.errorText();
    return post;
}

// Steps 6 to 9 of the EFILE exchange: TLS, else (when nothing was sent) the fallback client.
EfilePost postEfile(FilingLog &log, const FilingConfig &cfg, const QByteArray &request)
{
    // A TLS reply of any status, redirects included, goes back to efileExchange to be judged.
    const TlsExchange x = postOverTls("EFILE", cfg.eolServer, kEfilePath, request);
    if (x.replied) {
        EfilePost post;
        post.road = EfileRoad::Replied;
        post.reply = x.reply;
        post.status = x.raw.statusCode;
        post.reason = x.raw.reasonPhrase;
        post.location = x.raw.location;
        return post;
    }
    // The session came up but CallSoap failed. If the request had already left, the fallback is
    // skipped, so the return cannot be posted twice.
    if (x.connected) {
        log.write("TLS CallSoap failed.\n");
        log.write(QStringLiteral("tlsRespCode: %1\n").arg(x.raw.responseCode));
        log.write(QStringLiteral("tlsError: %1\n").arg(x.raw.errorText));
        if (x.raw.requestSent)
            return sentNoReply(log, x.raw.errorText, x.stopped);
    }
    // A stop before sending ends on the Failed road with stopped set, which efileExchange reports
    // as not filed.
    if (x.stopped) {
        // nothing was sent, and nothing more is tried
        EfilePost post;
        post.failure = x.raw.errorText;
        post.stopped = true;
        return post;
    }
    // Diagnostics run only after a failed connect, and only when the log is open, since the log is
    // where they go.
    if (!x.connected && log.isOpen()) {
        log.write(QStringLiteral("tlsError: %1\n").arg(x.raw.errorText));
        runDiagnostics(log, cfg.eolServer);
    }
    // Reached only when nothing left over TLS: either the connect failed, or the session came up
    // but the request never went out.
    return postFallback(log, cfg, request, x.raw.errorText);
}

EfileResult efileExchange(FilingLog &log, const FilingConfig &cfg, const QByteArray &request, FilingResult &result)
{
    // The road decides the code: SentNoReply gives 107 with a check-status detail, Failed gives
    // NoReply (106), and a reply is refused if it is a redirect, else parsed.
    const EfilePost post = postEfile(log, cfg, request);
    if (post.road == EfileRoad::SentNoReply) {
        // The number is also stored as text in resultCode, so anything that shows the record shows
        // 107.
        result.resultCode = QString::number(int(EfileCode::SentNoReply));
        result.detail = QStringLiteral("The return was sent but no complete reply came back; check its filing "
                                       "status with the CRA before filing it again.");
        result.message = result.detail;
        log.writeReason(post.failure);
        return {EfileCode::SentNoReply, post.failure};
    }
    // A stop before sending is reported with its own log line but the same NoReply code as any
    // other failure.
    if (post.road == EfileRoad::Failed && post.stopped) {
        log.write("The program was ended before the return was sent: it was not filed.\n");
        log.writeReason(post.failure);
        return {EfileCode::NoReply, post.failure};
    }
    if (post.road == EfileRoad::Failed) {
        log.write("use tls\n");
        log.write("EFile web service failed, make sure VPN/Firewall is off and try again.\n");
        log.writeReason(post.failure);
        return {EfileCode::NoReply, post.failure};
    }
    if (cfg.fullLog)
        log.write(post.reply + ".\n\n");
    const QString redirect = redirectFailure(post.status, post.location);
    if (!redirect.isEmpty()) {
        // A redirect gets resultCode "-1" and NoFilingResult (111), with the HTTP status before
        // its reason. Its body is never parsed.
        result.resultCode = "-1";
        result.detail = QStringLiteral("CRA system returns invalid response.");
        const EfileResult refused{EfileCode::NoFilingResult, withHttpStatus(post.status, post.reason, redirect)};
        log.writeReason(refused.reason);
        return refused;
    }
    // The parser gets the log only when the log is open. The HTTP status is put before both its
    // reason and the record's note, and writeReason skips either one when it is empty.
    EfileResult rc = parseEfileResponse(log.isOpen() ? &log : nullptr, post.reply, 1, result);
    rc.reason = withHttpStatus(post.status, post.reason, rc.reason);
    result.note = withHttpStatus(post.status, post.reason, result.note);
    log.writeReason(rc.reason);
    log.writeReason(result.note);
    return rc;
}

EfileResult sendEfile(TemplateVars &vars, const QByteArray &document, FilingResult &result)
{
    // The time is taken before the log is opened, so the logged time marks the start of the
    // exchange.
    const CString time = GetCurTime(0);
    const FilingConfig cfg = currentFilingConfig();
    FilingLog log;
    // Opening with truncation starts a new log for each EFILE exchange. If opening fails, every
    // later write does nothing.
    log.open(cfg.exchangeLogPath, false);
    vars.insert("origip", "0.0.0.0");
    QByteArray request;
    // The builder's first argument is 1 for EFILE; T1135 passes 0.
    if (buildEfileSoapFromReturnXml(1, vars, document, request) != 0) {
        log.write("Efile request creation failed.\n");
        return EfileCode::RequestNotBuilt;
    }
    // Debug or full logging writes the whole request, masked by FilingLog, before anything is
    // sent.
    if (cfg.modeDebug || cfg.fullLog) {
        log.write("use tls\n");
        log.write(request);
        log.flush();
        log.setQuiet(!cfg.fullLog);   // the request, and later only why it failed
    } else {
        // Otherwise only the host and the start time are logged.
        log.write(line(cfg.eolServer));
        log.write(line(time));
        log.flush();
    }
    // Any exception from the exchange becomes Exception (200). The FilingResult keeps whatever was
    // filled in before the throw.
    try {
        return efileExchange(log, cfg, request, result);
    } catch (...) {
        log.write("use tls\n");
        log.write("Please try again, make sure VPN is off and Brackenquill is permitted by firewall.\n");
        log.flush();
        return EfileCode::Exception;
    }
}

NetfileResult sendNetfile(TemplateVars &vars, const QByteArray &document, FilingResult &result)
{
    const CString time = GetCurTime(0);
    const FilingConfig cfg = currentFilingConfig();
    FilingLog log;
    log.open(cfg.exchangeLogPath, false);
    vars.insert("origip", "0.0.0.0");
    QByteArray request;
    if (buildNetfileSoapFromReturnXml(1, vars, document, request) != 0) {
        // Appended with +=, so the detail adds to whatever the record already held.
        result.detail += QStringLiteral(" cannot assemble Netfile request.\n");
        log.write(" cannot assemble Netfile request.\n");
        return NetfileCode::RequestNotBuilt;
    }
    if (cfg.modeDebug || cfg.fullLog) {
        log.write(request);
        log.flush();
        log.setQuiet(!cfg.fullLog);
    } else {
        log.write(line(cfg.netfileServer));
        log.write(line(time));
    }
    try {
        // NETFILE has no fallback road: a TLS failure returns NoReply (-20) with failure(), which
        // warns when the request had left.
        const TlsExchange x = postOverTls("NETFILE", cfg.netfileServer, kNetfilePath, request);
        if (!x.replied) {
            result.detail += QStringLiteral(" Online filing failed.\n");
            log.write("\n" + x.reply + "\n");
            log.writeReason(x.failure());
            return {NetfileCode::NoReply, x.failure()};
        }
        if (cfg.fullLog)
            log.write("\n" + x.reply + "\n");
        // A redirect is refused as Unreadable (1), with detail "response error", before any parse.
        if (!x.redirect().isEmpty()) {
            result.confirmed = false;
            result.detail = QStringLiteral("response error");
            const NetfileResult refused{NetfileCode::Unreadable, x.withStatus(x.redirect())};
            log.writeReason(refused.reason);
            return refused;
        }
        // Handled as in EFILE: the parser gets the log if it is open, and the status is put before
        // both reason and note.
        NetfileResult rc = parseNetfileResponse(log.isOpen() ? &log : nullptr, 1, x.reply, result);
        rc.reason = x.withStatus(rc.reason);
        result.note = x.withStatus(result.note);
        log.writeReason(rc.reason);
        log.writeReason(result.note);
        return rc;
    } catch (...) {
        result.detail += QStringLiteral(" Exception occurred.\n");
        log.write(" Exception occurred.\n");
        return NetfileCode::Exception;
    }
}

TermsResult requestTerms(FilingResult &result, bool refile)
{
    const CString time = GetCurTime(0);
    const FilingConfig cfg = currentFilingConfig();
    FilingLog log;
    // Unlike the filing senders, the log is opened for appending, and the entry starts with a
    // timestamp after two blank lines.
    log.open(cfg.exchangeLogPath, true);
    log.write(QStringLiteral("\n\n%1 \n").arg(time));
    TemplateVars vars;
    // NETFILE and ReFILE terms use the same Latin-1 resource template; only the request keyword
    // differs.
    vars.insert("termrequestkw", refile ? "RefileTermsAndConditionsRequest" : "TermsAndConditionsRequest");
    QByteArray request;
    if (processTemplatePartInString(request, QStringLiteral(":/net/net/nwsreq.xmt"), vars, TemplateLatin1) != 0) {
        result.detail += QStringLiteral(" cannot assemble request of Netfile Term and Agreement.\n");
        log.write(result.detail);
        return TermsCode::RequestNotBuilt;
    }
    log.write(line(cfg.netfileServer));
    try {
        // Passing false as filing means a stop here is logged as nothing filed, since the terms
        // request files nothing.
        const TlsExchange x = postOverTls("NETFILE terms", cfg.netfileServer, kNetfilePath, request, false);
        if (!x.replied) {
            result.detail += QStringLiteral(" read Netfile Term failed or network interruption.\n");
            log.write("use tls\n");
            log.write(result.detail);
            // The raw error text alone is the reason here, with no warning about a sent request,
            // since a terms request files nothing.
            log.writeReason(x.raw.errorText);
            return {TermsCode::NoReply, x.raw.errorText};
        }
        if (cfg.modeDebug) {
            log.write("use tls\n");
            log.write(x.reply);
        }
        // A redirect and a parser refusal end the same way: Unreadable (51), with the HTTP status
        // before the reason and a line added to the detail.
        QString refusal = x.redirect();
        if (!refusal.isEmpty()) {
            result.confirmed = false;
        } else {
            const TermsResult read = parseNetfileTermsResponse(x.reply, result);
            // Success returns Ok with no reason and writes nothing more to the log.
            if (read.ok())
                return TermsCode::Ok;
            refusal = read.reason;
        }
        result.detail += QStringLiteral(" parses Netfile Term failed.\n");
        const TermsResult refused{TermsCode::Unreadable, x.withStatus(refusal)};
        log.write(result.detail);
        log.writeReason(refused.reason);
        return refused;
    } catch (...) {
        log.write("use tls\n");
        log.write("Please try again, make sure VPN is off and Brackenquill is allowed by firewall.\n");
        return TermsCode::Exception;
    }
}

FormFilingResult sendTrisOrPad(bool isT1013, TemplateVars &vars, const QString &body, FormFilingReply &reply)
{
    const CString time = GetCurTime(0);
    const FilingConfig cfg = currentFilingConfig();
    FilingLog log;
    log.open(cfg.exchangeLogPath, false);
    CString request;
    if (buildTrisSoap(isT1013, vars, body, request) != 0) {
        reply.responseText = QStringLiteral("request creation failed.");
        log.write(QStringLiteral("\n\n%1\n").arg(time));
        log.write("request creation failed.\n");
        log.write(reply.responseText.toUtf8() + "\n\n");
        return FormFilingCode::RequestNotBuilt;
    }
    const QByteArray bytes = request.toUtf8();
    // With debug mode on, the whole request is logged; otherwise only the start time.
    if (cfg.modeDebug)
        log.write(bytes);
    else
        log.write(QStringLiteral("\n\n%1\n").arg(time));
    try {
        // T1013 and PAD use the same server. They differ in path and in the name used in the
        // program log.
        const TlsExchange x = postOverTls(isT1013 ? "T1013" : "PAD", cfg.t1013Server,
                                           isT1013 ? kT1013Path : kPadPath, bytes);
        if (!x.replied) {
            reply.responseText = QStringLiteral("web service failed.");
            log.write("T1013 web service failed.\n");
            log.writeReason(x.failure());
            log.write(reply.responseText.toUtf8() + "\n\n");
            return {FormFilingCode::NoReply, x.failure()};
        }
        log.write(x.reply + "\n\n");
        const QByteArray xml = cutFormReply(x.reply);
        log.write("xml=>\n" + xml);
        // only the CRA's own XML is its answer: a web page or anything else is a failed exchange
        TiXmlDocument doc;
        // A redirect's failure starts as the reason, and only a reply that is not a redirect is
        // parsed into doc. So a 302 never reaches the reply readers.
        FormFilingResult read{FormFilingCode::Unreadable, x.redirect()};
        if (read.reason.isEmpty())
            read = parseFormReply(x.reply, xml, doc, isT1013);
        if (!read.ok()) {
            reply.responseText = QStringLiteral("response parse failed.");
            read.reason = x.withStatus(read.reason);
            log.write("cannot parse returned response.\n");
            log.writeReason(read.reason);
            return read;
        }
        // Each reader starts from the first element of doc, which parseFormReply filled above.
        const FormFilingResult rc = isT1013 ? parseTrisResponse(doc.FirstChildElement(), reply)
                                            : parsePadResponse(doc.FirstChildElement(), reply);
        reply.note = x.withStatus(reply.note);   // a confirmation number that is none
        log.write(reply.responseText.toUtf8() + "\n\n");
        log.writeReason(reply.note);
        return rc;
    } catch (...) {
        reply.responseText = QStringLiteral("web service exception failed.");
        log.write("Please try again, make sure Brackenquill is allowed by firewall to use Internet.\n");
        return FormFilingCode::Exception;
    }
}

T1135Result sendT1135(TemplateVars &vars, const QByteArray &document, T1135FilingReply &reply)
{
    const CString time = GetCurTime(0);
    const FilingConfig cfg = currentFilingConfig();
    FilingLog log;
    log.open(cfg.exchangeLogPath, false);
    vars.insert("origip", "0.0.0.0");
    QByteArray request;
    // Passing 0 selects the T1135 form of the EFILE builder. The request goes to cfg.eolServer
    // under its own path, with no fallback.
    if (buildEfileSoapFromReturnXml(0, vars, document, request) != 0) {
        log.write("T1135 request creation failed.\n");
        return T1135Code::RequestNotBuilt;
    }
    if (cfg.modeDebug)
        log.write(request);
    else
        log.write(line(time));
    try {
        const TlsExchange x = postOverTls("T1135", cfg.eolServer, kT1135Path, request);
        if (!x.replied) {
            log.write("T1135 web service failed.\n");
            log.writeReason(x.failure());
            return {T1135Code::NoReply, x.failure()};
        }
        log.write("\n" + x.reply + "\n");
        if (!x.redirect().isEmpty()) {
            const T1135Result refused{T1135Code::NoFilingResult, x.withStatus(x.redirect())};
            log.writeReason(refused.reason);
            return refused;
        }
        // A local record of kind 101 lets the shared EFILE parser read a T1135 reply. Only the
        // fields the dialog needs are copied out of it.
        FilingResult result(101);
        const EfileResult parsed = parseEfileResponse(log.isOpen() ? &log : nullptr, x.reply, 101, result);
        // Fields are copied only when the parse succeeded, and the confirmation only when the
        // filing was confirmed.
        if (parsed.ok()) {
            reply.confirmed = result.confirmed ? 1 : 0;
            if (result.confirmed)
                reply.confirmation = result.confirmation;
            reply.resultCode = result.resultCode;
            reply.message = result.message;
        }
        // the parser's outcome, by its number
        const T1135Result rc{T1135Code(parsed.number()), x.withStatus(parsed.reason)};
        reply.note = x.withStatus(result.note);
        log.writeReason(rc.reason);
        log.writeReason(reply.note);
        return rc;
    } catch (...) {
        log.write("Please try again, make sure Brackenquill is permitted by firewall to use Internet.\n");
        return T1135Code::Exception;
    }
}

} // namespace

// Each public sender makes the reply it is filled into and moves it, together with the code, into
// one ServiceReply. Kind 1 marks a T1 return.
EfileSent sendEfileRequest(TemplateVars &vars, const QByteArray &document)
{
    FilingResult read(1);
    EfileResult rc = sendEfile(vars, document, read);
    return {std::move(rc), std::move(read)};
}

NetfileSent sendNetfileRequest(TemplateVars &vars, const QByteArray &document)
{
    FilingResult read(1);
    NetfileResult rc = sendNetfile(vars, document, read);
    return {std::move(rc), std::move(read)};
}

TermsFetched requestNetfileTerms(bool refile)
{
    // Kind 0 marks the NETFILE terms request.
    FilingResult read(0);
    TermsResult rc = requestTerms(read, refile);
    return {std::move(rc), std::move(read)};
}

FormFilingSent sendTrisOrPadRequest(bool isT1013, TemplateVars &vars, const QString &body)
{
    FormFilingReply read;
    FormFilingResult rc = sendTrisOrPad(isT1013, vars, body, read);
    return {std::move(rc), std::move(read)};
}

T1135Sent sendT1135Request(TemplateVars &vars, const QByteArray &document)
{
    T1135FilingReply read;
    T1135Result rc = sendT1135(vars, document, read);
    return {std::move(rc), std::move(read)};
}

TermsResult askNetfileTerms(int &agreement, bool refile, NetfileTermsAsker &asker)
{
    // The fetch is bracketed by fetching(true) and fetching(false), even when it fails.
    asker.fetching(true);
    const TermsFetched rc = requestNetfileTerms(refile);
    asker.fetching(false);
    const FilingResult &terms = rc.reply;
    // On failure, the detail and the code are shown with the reason, for example "Msg: ...; Code:
    // -50.", and agreement is left unchanged.
    if (!rc.ok()) {
        const QString text = QStringLiteral("Msg: %1; Code: %2.").arg(terms.detail).arg(rc.number());
        messageHandler()->information(nullptr, gMsgGetTitle(), withReason(text, rc.reason));
        return rc;
    }
    // For ReFILE, the fixed terms page is shown; for NETFILE, the page is whatever the reply left
    // in detail.
    const QString page = refile ? QString::fromLatin1(RefileTermsPage) : QString(terms.detail);
    if (asker.accepts(refile, terms.message, page, terms.confirmation)) {
        // agreement is 1 when the filer accepted and 2 when they refused.
        agreement = 1;
        return TermsCode::Ok;
    }
    agreement = 2;
    return TermsCode::Refused;
}
