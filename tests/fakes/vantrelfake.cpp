/*
 * Serves fake versions of the e-signature service's HTTPS routes on a FakeHttpsServer for tests.
 * The constructor mounts each route as a lambda that calls a member handler, and the public
 * setters change what those handlers answer. Every handler checks credentials first, either Basic
 * from the account or Bearer against the current token. It then checks that the required items are
 * present, and only after that picks its reply. One mutex guards the state that the setters and
 * handlers share: the signature table, the id counter, the token, the template settings, the
 * scenario replies and the download modes.
 */
#include "vantrelfake.h"
#include "pdffixture.h"

#include <QJsonArray>

namespace bqfakes {

namespace {
// The program's limit of every service reply.
constexpr int kReplyLimitBytes = 16 * 1024 * 1024;

// A 401 with a message, the reply to any request whose credentials fail.
FakeResponse unauthorized()
{
    return FakeResponse::json({{"message", "Unauthorized"}}, 401);
}

// The first of names that the request's body lacks; empty when it has them all.
QString missingItem(const FakeRequest &request, const QStringList &names)
{
    // Presence is tested through bodyValue's found flag, so an item sent with an empty value
    // counts as present. Names are checked in the order given, and only the first absent one is
    // reported.
    for (const QString &name : names) {
        bool found = false;
        request.bodyValue(name, &found);
        if (!found)
            return name;
    }
    return {};
}

// A 400 naming the item: missing("func") gives {"message": "missing item func"}.
FakeResponse missing(const QString &item)
{
    return FakeResponse::json({{"message", QStringLiteral("missing item %1").arg(item)}}, 400);
}
} // namespace

// The route lambdas capture this, so the fake must outlive every request the server can still
// route to it. serveVantrelVerify mounts its routes before the ones below.
VantrelFake::VantrelFake(FakeHttpsServer &server, const VantrelAccount &account)
    : m_server(server), m_account(account)
{
    serveVantrelVerify(server, account);
    server.route("POST", LoginPath, [this](const FakeRequest &r) { return login(r); });
    server.route("POST", SignaturePath, [this](const FakeRequest &r) { return signatureRequest(r); });
    // Status queries use the wildcard route under SignaturePath. signatureStatus cuts the id out
    // of the path itself.
    server.route("POST", QByteArray(SignaturePath) + "/*", [this](const FakeRequest &r) { return signatureStatus(r); });
    server.route("POST", FilingPath, [this](const FakeRequest &r) { return filing(r); });
    server.route("POST", TemplatePath, [this](const FakeRequest &r) { return latestTemplate(r); });
    // The file routes read the download mode under the lock and build the reply while still
    // holding it, so a setter called meanwhile only affects the next download.
    server.route("GET", TemplatePdfPath, [this](const FakeRequest &) {
        QMutexLocker lock(&m_mutex);
        return templateFile(letterPdf("Client letter of the preparer"), "application/pdf", m_pdfDownload);
    });
    server.route("GET", TemplateXmlPath, [this](const FakeRequest &) {
        QMutexLocker lock(&m_mutex);
        return templateFile("<?xml version=\"1.0\"?><clientletter version=\"3\"><page n=\"1\"/></clientletter>\n",
                            "application/xml", m_xmlDownload);
    });
}

// Overwrites or creates the entry. A test can therefore give a status to an id no request
// produced, and signatureStatus will then answer for that id.
void VantrelFake::setStatus(int id, const QString &status, const QString &completedAtUtc)
{
    QMutexLocker lock(&m_mutex);
    m_signatures[id] = Signature{status, completedAtUtc};
}

void VantrelFake::setFilingReply(FilingReply reply)
{
    QMutexLocker lock(&m_mutex);
    m_filingReply = reply;
}

void VantrelFake::setToken(const QByteArray &token)
{
    QMutexLocker lock(&m_mutex);
    m_token = token;
}

void VantrelFake::setTemplateBase(const QString &base)
{
    QMutexLocker lock(&m_mutex);
    m_templateBase = base;
}

void VantrelFake::setTemplateVersion(int version)
{
    QMutexLocker lock(&m_mutex);
    m_templateVersion = version;
}

// Before any VANTREL request this is 122, one less than the counter's start of 123. DOCDELI
// requests and refused ones leave it unchanged.
int VantrelFake::lastRequestId() const
{
    QMutexLocker lock(&m_mutex);
    return m_nextId - 1;
}

void VantrelFake::setSignatureReply(const FakeResponse &reply)
{
    QMutexLocker lock(&m_mutex);
    // An empty body is the signal to go back to the normal reply, so a scenario reply can never
    // itself have an empty body.
    m_signatureReply = reply.body.isEmpty() ? std::nullopt : std::optional<FakeResponse>(reply);
}

void VantrelFake::setStatusReply(const FakeResponse &reply)
{
    QMutexLocker lock(&m_mutex);
    m_statusReply = reply.body.isEmpty() ? std::nullopt : std::optional<FakeResponse>(reply);
}

void VantrelFake::setPdfDownload(Download how)
{
    QMutexLocker lock(&m_mutex);
    m_pdfDownload = how;
}

void VantrelFake::setXmlDownload(Download how)
{
    QMutexLocker lock(&m_mutex);
    m_xmlDownload = how;
}

// A failing download is a 500; a truncated one announces more bytes than it sends.
FakeResponse VantrelFake::templateFile(const QByteArray &body, const QByteArray &type, Download how) const
{
    // Fail ignores body and type and sends a plain 500.
    if (how == Download::Fail)
        return FakeResponse::text("server error", 500);
    if (how == Download::Oversized) {
        // Pads with spaces to exactly kReplyLimitBytes + 1 bytes, whatever the body's size. A
        // 1,000-byte body gets 16,776,217 spaces, making a 16,777,217-byte reply.
        FakeResponse r = FakeResponse::text(body + QByteArray(kReplyLimitBytes + 1 - body.size(), ' '));
        r.contentType = type;
        return r;
    }
    if (how == Download::Doctype) {
        // Doctype ignores body and sends this fixed document. Its DOCTYPE declares an external
        // entity that the page element then references, and the content type still follows the
        // route.
        FakeResponse r = FakeResponse::text("<?xml version=\"1.0\"?>\n<!DOCTYPE clientletter [<!ENTITY held SYSTEM "
                                            "\"file:///etc/passwd\">]>\n<clientletter version=\"3\"><page n=\"1\">"
                                            "&held;</page></clientletter>\n");
        r.contentType = type;
        return r;
    }
    // Truncated writes the whole raw response itself. The header promises body.size() + 100 bytes,
    // but only the first half of the body follows before the connection closes: a 1,000-byte file
    // announces 1,100 and sends 500.
    if (how == Download::Truncated)
        return FakeResponse::raw("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: "
                                 + QByteArray::number(body.size() + 100) + "\r\nConnection: close\r\n\r\n"
                                 + body.left(body.size() / 2));
    // NotWhole and Whole both go through the normal text reply. NotWhole passes body.left(size /
    // 2), so a 1,000-byte file arrives as its first 500 bytes.
    FakeResponse r = FakeResponse::text(how == Download::NotWhole ? body.left(body.size() / 2) : body);
    r.contentType = type;
    return r;
}

QByteArray VantrelFake::letterPdf(const QByteArray &text)
{
    return pdffixture::onePage(text);
}

// Compares the whole header with "Basic " plus base64 of email:password taken from the account. No
// lock is taken because no setter changes m_account.
bool VantrelFake::basicOk(const FakeRequest &request) const
{
    const QByteArray expected = "Basic " + (m_account.email + QLatin1Char(':') + m_account.password).toUtf8().toBase64();
    return request.header("authorization") == expected;
}

bool VantrelFake::bearerOk(const FakeRequest &request) const
{
    // Locks because setToken can change m_token while a request is being handled. The compare is
    // exact, so a token given out before a reset fails afterwards.
    QMutexLocker lock(&m_mutex);
    return request.header("authorization") == "Bearer " + m_token;
}

FakeResponse VantrelFake::login(const FakeRequest &request) const
{
    // Presence is checked first, so a request lacking password gets the 400 even when its email is
    // wrong.
    const QString lack = missingItem(request, {QStringLiteral("email"), QStringLiteral("password")});
    if (!lack.isEmpty())
        return missing(lack);
    if (request.bodyValue(QStringLiteral("email")) != m_account.email
        || request.bodyValue(QStringLiteral("password")) != m_account.password)
        return FakeResponse::json({{"message", "Invalid email or password"}}, 401);
    // The lock covers only the token read; the account compare above needs none.
    QMutexLocker lock(&m_mutex);
    return FakeResponse::json({{"access_token", QString::fromUtf8(m_token)}, {"token_type", "Bearer"}});
}

FakeResponse VantrelFake::signatureRequest(const FakeRequest &request)
{
    if (!basicOk(request))
        return unauthorized();
    // Any part named document_file with a non-empty file name will do. A part of that name sent
    // without a file name does not count.
    bool hasDocument = false;
    for (const MultipartPart &part : request.parts())
        hasDocument = hasDocument || (part.name == "document_file" && !part.fileName.isEmpty());
    if (!hasDocument)
        return missing(QStringLiteral("document_file"));
    const QString lack = missingItem(request, {"email", "password", "licdata", "expires_in_days", "sw", "func", "form",
                                               "sender_note", "login_type"});
    if (!lack.isEmpty())
        return missing(lack);
    const QString func = request.bodyValue(QStringLiteral("func"));
    {
        // The scenario reply comes after credentials and item presence pass but before the sw,
        // login_type and func values are checked. It therefore replaces both the success reply and
        // the 400 for unknown values.
        QMutexLocker lock(&m_mutex);
        if (m_signatureReply)
            return *m_signatureReply;
    }
    if (request.bodyValue(QStringLiteral("sw")) != QLatin1String("T1KV2024")
        || request.bodyValue(QStringLiteral("login_type")) != QLatin1String("fernquaver")
        || (func != QLatin1String("VANTREL") && func != QLatin1String("DOCDELI")))
        return FakeResponse::json({{"message", "unknown software or function"}}, 400);
    // DOCDELI succeeds without an id and without touching the table or the counter.
    if (func == QLatin1String("DOCDELI"))
        return FakeResponse::json({{"message", "The download link was sent."}});
    QMutexLocker lock(&m_mutex);
    // Ids are handed out in order starting at 123. The new entry is a default Signature, status
    // pending with no completion time, until setStatus changes it.
    const int id = m_nextId++;
    m_signatures.insert(id, Signature());
    return FakeResponse::json({{"message", "The signature request was sent."}, {"sr_id", id}});
}

FakeResponse VantrelFake::signatureStatus(const FakeRequest &request) const
{
    if (!bearerOk(request))
        return unauthorized();
    bool ok = false;
    // sizeof counts the terminating zero, so the cut also skips the slash. SignaturePath is 23
    // characters, and "/api/signature-requests/123".mid(24) is "123". A non-numeric rest leaves ok
    // false and ends in the 404.
    const int id = request.path.mid(int(sizeof SignaturePath)).toInt(&ok);
    QMutexLocker lock(&m_mutex);
    // A scenario reply takes precedence over the lookup, so it is given even for an unknown or
    // unparsable id.
    if (m_statusReply)
        return *m_statusReply;
    if (!ok || !m_signatures.contains(id))
        return FakeResponse::json({{"message", "No such signature request"}}, 404);
    const Signature s = m_signatures.value(id);
    QJsonObject reply{{"sr_id", id}, {"status", s.status}};
    // completed_at_utc appears only when setStatus gave a non-empty time.
    if (!s.completedAtUtc.isEmpty())
        reply.insert(QStringLiteral("completed_at_utc"), s.completedAtUtc);
    return FakeResponse::json(reply);
}

FakeResponse VantrelFake::filing(const FakeRequest &request) const
{
    if (!basicOk(request))
        return unauthorized();
    const QString lack = missingItem(request, {"licdata", "sw", "func", "form", "taxpayer_name", "taxpayer_phone",
                                               "login_type", "filed_at", "tax_year_end", "status", "confirmation_code",
                                               "filing_message"});
    if (!lack.isEmpty())
        return missing(lack);
    const QString status = request.bodyValue(QStringLiteral("status"));
    // Only func FLNGRCD with status 30100 or 30110 passes. Every other combination gets a 400
    // before the chosen reply applies.
    if (request.bodyValue(QStringLiteral("func")) != QLatin1String("FLNGRCD")
        || (status != QLatin1String("30100") && status != QLatin1String("30110")))
        return FakeResponse::json({{"message", "unknown function or status"}}, 400);
    QMutexLocker lock(&m_mutex);
    // ShortSuccess breaks out to the default reply below; each other value returns its own reply.
    switch (m_filingReply) {
    case FilingReply::LongSuccess:
        // The 240 n's of notes alone make this reply well over 200 characters. The form and status
        // are echoed from the request.
        return FakeResponse::json({{"success", true},
                                   {"message", "Filing recorded"},
                                   {"record", QJsonObject{{"form", request.bodyValue(QStringLiteral("form"))},
                                                          {"status", status},
                                                          {"notes", QString(240, QLatin1Char('n'))}}}});
    case FilingReply::Refused: return FakeResponse::json({{"success", false}});
    case FilingReply::NotJson: return FakeResponse::text("OK");
    case FilingReply::ServerError:
        return FakeResponse::json({{"success", false}, {"message", "Server Error"}}, 500);
    case FilingReply::ShortSuccess: break;
    }
    return FakeResponse::json({{"success", true}, {"message", "Filing recorded"}});
}

FakeResponse VantrelFake::latestTemplate(const FakeRequest &request) const
{
    if (!bearerOk(request))
        return unauthorized();
    const QString lack = missingItem(request, {"software_name", "software_version", "type", "version_info_only"});
    if (!lack.isEmpty())
        return missing(lack);
    QMutexLocker lock(&m_mutex);
    // An empty base means this server's own address, so the file URLs route back to the GET
    // handlers mounted in the constructor. A base set by a test points them elsewhere.
    const QString base = m_templateBase.isEmpty() ? m_server.baseUrl() : m_templateBase;
    QJsonArray data;
    // A version of 0 or below leaves data as an empty array, still with success true.
    if (m_templateVersion > 0)
        data.append(QJsonObject{{"template_version", m_templateVersion},
                                {"template_pdf_url", base + QLatin1String(TemplatePdfPath)},
                                {"template_xml_url", base + QLatin1String(TemplateXmlPath)}});
    return FakeResponse::json({{"success", true}, {"data", data}});
}

} // namespace bqfakes
