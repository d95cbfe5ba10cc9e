/*
 * Reads the CRA's SOAP replies to EFILE, NETFILE, terms, T1013 and PAD requests into a
 * FilingResult or FormFilingReply: HTML-escaped message text for the user, plus a result code that
 * says whether the reply could be read at all. Each reader first passes the raw bytes through
 * parseXml. When that fails, xmlReplyFailure names why; when the tree lacks the wanted element,
 * unexpectedReplyFailure names what it holds instead. A filing counts as confirmed only when
 * confirmationNumberOf finds exactly one plain number and the result code is 0 or absent;
 * otherwise the note asks the user to check the filing's status. For T1013 and PAD, cutFormReply
 * keeps the XML part of a reply, parseFormReply checks that part, and parseTrisResponse or
 * parsePadResponse read the tree it leaves.
 */
#include "replyparsers.h"
#include "filinglog.h"
#include "mytixmlhandle.h"
#include "qwebclient.h"
#include "settingsseam.h"
#include <QRegularExpression>
#include <QUrl>
#include <tinyxml.h>

namespace {

// A null element, or one without text, gives "". The text is read as UTF-8.
QString elementText(const TiXmlElement *e)
{
    const char *t = e ? e->GetText() : nullptr;
    return t ? QString::fromUtf8(t) : QString();
}

// Null-tolerant: a missing parent gives "" instead of a lookup.
QString childText(const TiXmlElement *e, const char *name)
{
    return e ? QString(getElementSubEleStringText(e, name)) : QString();
}

// Each right single quotation mark (U+2019) becomes an ASCII apostrophe, so "can’t" shows as
// "can't". Callers do this before escaping.
QString withApostrophes(QString s)
{
    return s.replace(QChar(0x2019), QLatin1Char('\''));
}

QString escapeHtml(const QString &s)
{
    return s.toHtmlEscaped();
}

// For an attribute in single quotes.
QString escapeAttribute(const QString &s)
{
    // toHtmlEscaped leaves single quotes alone. Turning them into &#39; keeps a target holding '
    // from ending the href='...' attribute early.
    return s.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// The next sibling element of the same name: the texts of a message sit beside its links.
const TiXmlElement *nextOfKind(const TiXmlElement *e)
{
    // Walks only siblings with the same tag as e, skipping others between them. e must not be
    // null.
    return e->NextSiblingElement(e->Value());
}

bool isWebTarget(const QString &target)
{
    const QUrl url(target.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

MyTiXmlHandle bodyOf(const TiXmlDocument &doc)
{
    // The body is sought under the first root element, whatever that element is named. When root
    // or body is missing, the handle does not exist, and later lookups on it find nothing.
    return MyTiXmlHandle(doc.FirstChildElement()).FirstChildElement("soapenv:Body");
}

// A document type declaration before the root element: refused whole.
bool hasDoctype(const QByteArray &reply)
{
    return replyHasDoctype(reply);
}

// Only a reply a conforming XML reader takes is read: TinyXML drops the "&" of
// an undeclared entity ("TX&ext;" reads "TXext;") and takes a bare "&".
bool parseXml(TiXmlDocument &doc, const QByteArray &reply)
{
    // The byte checks run before TinyXML, and a document without a root element is refused too, so
    // callers may use FirstChildElement() as non-null. On a false result doc may never have been
    // parsed, which is why xmlReplyFailure repeats the byte checks before it looks at doc.Error().
    return !hasDoctype(reply) && xmlReaderRefusal(reply).isEmpty() && parseXmlText(doc, reply)
           && doc.FirstChildElement();
}

// "the reply is a web page (...), not the CRA's XML"; "" for any other reply.
QString webPageFailure(const QByteArray &reply)
{
    // webPageReply gives a short description of the page, or "" when the reply is not one.
    const QString page = webPageReply(reply);
    return page.isEmpty() ? QString() : QStringLiteral("the reply is %1, not the CRA's XML").arg(page);
}

// A reply of plain text (an error status's words).
QString noXmlDocument()
{
    return QStringLiteral("the reply holds no XML document");
}

QString elementName(const TiXmlElement *e)
{
    return e ? QString::fromUtf8(e->Value()) : QString();
}

} // namespace

namespace {

// Error codes and texts of a processing error.
void processingErrorSteps(const MyTiXmlHandle &p, FilingResult &result)
{
    // Order matters here. appendMessageTextsHtml replaces the message, the links are then added
    // after it, the error code follows, and the code description's texts come last. The code goes
    // twice: raw into detail (appended, so earlier detail stays) and escaped into the message.
    const MyTiXmlHandle em = p.FirstChildElement("t1rsp:EnglishMessage");
    appendMessageTextsHtml(result.message, em.FirstChildElement("t1rsp:MessageText").ToElement());
    appendHyperlinksHtml(result.message, em.FirstChildElement("t1rsp:Hyperlink").ToElement());
    const MyTiXmlHandle ecd = p.FirstChildElement("t1rsp:ErrorCodeDescription");
    if (const TiXmlElement *ec = ecd.FirstChildElement("t1rsp:ErrorCode").ToElement()) {
        const QString code = elementText(ec);
        result.detail += code;
        result.message += QStringLiteral("<br/>Error code: (%1)<br/>").arg(escapeHtml(code));
    }
    const TiXmlElement *t =
        ecd.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").ToElement();
    if (t) {
        result.message += QLatin1String("<br/>Error Message:<br/>");
        // Every text after the first starts on its own line, with no break before the first.
        for (const TiXmlElement *e = t; e; e = nextOfKind(e)) {
            if (e != t)
                result.message += QLatin1String("<br/>");
            result.message += escapeHtml(withApostrophes(elementText(e)));
        }
    }
}

// Rejection, else SystemError, else ProcessingError of a file-return response.
void rejectionSteps(const MyTiXmlHandle &frr, FilingResult &result)
{
    // Only the first of the three parts present is read. A reply holding both a Rejection and a
    // SystemError shows only the rejection, and a reply holding none leaves the message as it was.
    const MyTiXmlHandle r = frr.FirstChildElement("t1rsp:Rejection");
    if (r.exists()) {
        const MyTiXmlHandle em = r.FirstChildElement("t1rsp:EnglishMessage");
        appendMessageTextsHtml(result.message, em.FirstChildElement("t1rsp:MessageText").ToElement());
        appendHyperlinksHtml(result.message, em.FirstChildElement("t1rsp:Hyperlink").ToElement());
        return;
    }
    const MyTiXmlHandle s = frr.FirstChildElement("t1rsp:SystemError");
    if (s.exists()) {
        appendMessageTextsHtml(
            result.message,
            s.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").ToElement());
        return;
    }
    const MyTiXmlHandle p = frr.FirstChildElement("t1rsp:ProcessingError");
    if (p.exists())
        processingErrorSteps(p, result);
}

// The fault's own words for the user: its text, else its code.
QString faultFailure(const MyTiXmlHandle &fault)
{
    // Both values are whitespace-collapsed. The text wins over the code: with an empty faultstring
    // and faultcode "soapenv:Server", the result is "...answered with the fault soapenv:Server".
    const QString text = childText(fault.ToElement(), "faultstring").simplified();
    const QString code = childText(fault.ToElement(), "faultcode").simplified();
    if (!text.isEmpty())
        return QStringLiteral("the CRA's service answered with a fault: %1").arg(text);
    return code.isEmpty() ? QStringLiteral("the CRA's service answered with a fault without its text")
                          : QStringLiteral("the CRA's service answered with the fault %1").arg(code);
}

// Why a reply is not a usable XML reply ("" when it is one): empty, a web
// page, a document type declaration, text without XML, not well-formed.
QString xmlReplyFailure(const QByteArray &reply, const TiXmlDocument &doc)
{
    // The checks run in a fixed order, so the first cause found is the one named. "  \n" is
    // "empty". A bare "Service Unavailable" has no '<' and gets noXmlDocument. doc.Error() is
    // reached only when the byte checks all pass, meaning TinyXML itself refused the text.
    if (reply.trimmed().isEmpty())
        return QStringLiteral("the reply is empty");
    const QString page = webPageFailure(reply);
    if (!page.isEmpty())
        return page;
    if (hasDoctype(reply))
        return QStringLiteral("the reply holds a document type declaration (<!DOCTYPE>), which is refused: the "
                              "CRA's replies carry none");
    if (!reply.contains('<'))
        return noXmlDocument();
    const QString refusal = xmlReaderRefusal(reply);
    if (!refusal.isEmpty())
        return QStringLiteral("the reply is not well-formed XML: %1").arg(refusal);
    if (doc.Error())
        return QStringLiteral("the reply is not well-formed XML: %1 (line %2, column %3)")
            .arg(QString::fromUtf8(doc.ErrorDesc()))
            .arg(doc.ErrorRow())
            .arg(doc.ErrorCol());
    if (!doc.FirstChildElement())
        return QStringLiteral("the reply holds no XML element");
    return QString();
}

// What a well-formed reply holds in place of the wanted one: a web page, the
// CRA's fault, another root or body element.
QString unexpectedReplyFailure(const QByteArray &reply, const TiXmlDocument &doc, const QString &wanted)
{
    const QString page = webPageFailure(reply);
    if (!page.isEmpty())
        return page;
    const TiXmlElement *root = doc.FirstChildElement();
    // A reply from parseXml always has a root here. When that root holds no soapenv:Body, the
    // root's own name is reported.
    const TiXmlElement *body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body").ToElement();
    if (!body)
        return QStringLiteral("the reply is <%1>, not the CRA's SOAP envelope").arg(elementName(root));
    const MyTiXmlHandle fault = MyTiXmlHandle(body).FirstChildElement("soapenv:Fault");
    if (fault.exists())
        return faultFailure(fault);
    // Names the body's first element, or says the body is empty. wanted is the caller's phrase for
    // what was expected.
    const TiXmlElement *first = body->FirstChildElement();
    return first ? QStringLiteral("the reply holds <%1>, not %2").arg(elementName(first), wanted)
                 : QStringLiteral("the reply's body is empty, without %1").arg(wanted);
}

// The one confirmation number that parent's child name holds: one text of
// letters and digits. "" with why not when the child is missing, given twice,
// empty, holds markup or is not such a number.
QString confirmationNumberOf(const TiXmlElement *parent, const char *name, QString &why)
{
    // why must come in empty, because any text in it is read as a failure. The checks run in
    // order: missing, duplicate, empty, then markup. The number must be the element's only child
    // and a text node, so "<N>12<b/></N>" and "<N>12<!--x--></N>" are both markup.
    const QString element = QString::fromLatin1(name);
    const TiXmlElement *e = parent ? parent->FirstChildElement(name) : nullptr;
    const TiXmlNode *text = e ? e->FirstChild() : nullptr;
    if (!e)
        why = QStringLiteral("there is no %1").arg(element);
    else if (e->NextSiblingElement(name))
        why = QStringLiteral("%1 is given more than once").arg(element);
    else if (!text)
        why = QStringLiteral("%1 is empty").arg(element);
    else if (!text->ToText() || text->NextSibling())
        why = QStringLiteral("%1 holds markup, not one number").arg(element);
    if (!why.isEmpty())
        return QString();
    // Surrounding spaces are dropped, so " AB12 " yields "AB12". A bad value is shown collapsed
    // and cut to 40 characters plus "...".
    const QString number = QString::fromUtf8(text->Value()).trimmed();
    if (!isConfirmationNumber(number)) {
        QString shown = number.simplified();
        if (shown.size() > 40)
            shown = shown.left(40) + QStringLiteral("...");
        why = QStringLiteral("%1 \"%2\" is not one number of letters and digits").arg(element, shown);
        return QString();
    }
    return number;
}

// A result code that tells success: none, or 0.
bool isSuccessCode(const QString &code)
{
    // "", "  ", "0" and "000" are success. "184" and "0 1" are not.
    static const QRegularExpression zero(QStringLiteral("^0+$"));
    const QString c = code.trimmed();
    return c.isEmpty() || zero.match(c).hasMatch();
}

// The CRA may hold the filing that its reply confirms without a usable number.
const char kCheckStatus[] = "; check the filing's status with the CRA before filing it again";

QString noConfirmationNumber(const QString &why)
{
    return QStringLiteral("the reply confirms the filing without one confirmation number: %1").arg(why)
           + QLatin1String(kCheckStatus);
}

QString confirmedBesideCode(const QString &code)
{
    // The code is collapsed and cut to 40 characters so that a long code cannot flood the note.
    return QStringLiteral("the reply confirms the filing beside the result code %1, which is not 0")
               .arg(code.simplified().left(40))
           + QLatin1String(kCheckStatus);
}

// A confirmation is taken only with one confirmation number and a result code
// of success; else the reply is read as not confirmed, and why goes to the note.
void readEfileConfirmation(const MyTiXmlHandle &response, const MyTiXmlHandle &confirmation, FilingResult &result)
{
    // The number comes from the response element, not from the confirmation. CvIndicator is copied
    // whether or not the filing is confirmed. Only the first MessageText is shown, escaped.
    // result.note must come in empty, since its emptiness decides confirmed. Example:
    // TransmissionNumber "A1B2" with ResultCode "0" confirms "A1B2", while ResultCode "5" sets the
    // note and leaves confirmation untouched.
    QString why;
    const QString number = confirmationNumberOf(response.ToElement(), "TransmissionNumber", why);
    result.cvIndicator = childText(response.ToElement(), "t1ersp:CvIndicator");
    const MyTiXmlHandle em = confirmation.FirstChildElement("t1rsp:EnglishMessage");
    result.message += escapeHtml(childText(em.ToElement(), "t1rsp:MessageText"));
    appendHyperlinksHtml(result.message, em.FirstChildElement("t1rsp:Hyperlink").ToElement());
    if (!why.isEmpty())
        result.note = noConfirmationNumber(why);
    else if (!isSuccessCode(result.resultCode))
        result.note = confirmedBesideCode(result.resultCode);
    result.confirmed = result.note.isEmpty();
    if (result.confirmed)
        result.confirmation = number;
}

EfileResult readEfileResponse(const MyTiXmlHandle &response, FilingResult &result)
{
    // The message is cleared and the result code read before one of three paths runs: a
    // confirmation, the isCode184 case (which shows only a processing error), or the rejection
    // steps.
    result.message.clear();
    result.resultCode = childText(response.ToElement(), "ResultCode");
    const MyTiXmlHandle frr = response.FirstChildElement("t1rsp:FileReturnResponse");
    const MyTiXmlHandle confirmation = frr.FirstChildElement("t1rsp:Confirmation");
    result.confirmed = false;
    if (confirmation.exists()) {
        readEfileConfirmation(response, confirmation, result);
    } else if (result.isCode184()) {
        const MyTiXmlHandle p = frr.FirstChildElement("t1rsp:ProcessingError");
        if (p.exists())
            processingErrorSteps(p, result);
    } else {
        rejectionSteps(frr, result);
    }
    // A readable response is Ok even when the filing was rejected; confirmed carries the outcome.
    return EfileCode::Ok;
}

// The fault, a T1135 result in an EFILE reply, the CRA's end-of-line notice;
// else NoFilingResult (its reason is given by the caller).
EfileResult readEfileOtherReply(const MyTiXmlHandle &body, FilingResult &result)
{
    // A fault returns Fault, with faultFailure as its reason and the escaped faultstring, or a
    // fixed text, as the message.
    const MyTiXmlHandle fault = body.FirstChildElement("soapenv:Fault");
    if (fault.exists()) {
        const MyTiXmlHandle fs = fault.FirstChildElement("faultstring");
        result.message = fs.exists() ? QString(escapeHtml(fs.text())) : QStringLiteral("XML fault error, no details.");
        return {EfileCode::Fault, faultFailure(fault)};
    }
    // The Frrms response read as a reply of another kind. Only the first rejection text is kept,
    // and confirmed is left as it was.
    const MyTiXmlHandle frrms = body.FirstChildElement("FrrmsEfileReturnResponse");
    if (frrms.exists()) {
        result.resultCode = childText(frrms.ToElement(), "ResultCode");
        result.message = escapeHtml(childText(frrms.FirstChildElement("t1rsp:FileReturnResponse")
                                                  .FirstChildElement("t1rsp:Rejection")
                                                  .FirstChildElement("t1rsp:EnglishMessage")
                                                  .ToElement(),
                                              "t1rsp:MessageText"));
        return EfileCode::Ok;
    }
    const MyTiXmlHandle eol = body.FirstChildElement("pfeo:EolResponse");
    // An end-of-line notice gives ServiceUnavailable, with the notice's own resultCode and a fixed
    // message.
    if (eol.exists()) {
        result.resultCode = childText(eol.ToElement(), "resultCode");
        result.message = QStringLiteral("132 means EFile system is not operational at this time.");
        return EfileCode::ServiceUnavailable;
    }
    // Nothing known: resultCode "-1". parseEfileResponse then fills the reason from
    // unexpectedReplyFailure.
    result.resultCode = "-1";
    result.message = QStringLiteral("Efile error, no response, nor fault error");
    return EfileCode::NoFilingResult;
}

// The confirmation number of a T1013 or PAD reply, "" when there is none; one
// that is there but not one plain number is named in the note.
QString formConfirmationNumber(const TiXmlElement *parent, const char *name, FormFilingReply &reply)
{
    // parent must not be null; both callers pass an element they have checked exists. A missing or
    // empty number gives "" without a note, while a number present but bad gives "" with the note.
    QString why;
    const QString number = confirmationNumberOf(parent, name, why);
    if (!why.isEmpty() && parent->FirstChildElement(name) && parent->FirstChildElement(name)->FirstChild())
        reply.note = noConfirmationNumber(why);
    return number;
}

bool isOn(const QString &value)
{
    // Case and surrounding spaces are ignored. " Yes " and "TRUE" are on; "0", "off" and "" are
    // off.
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes")
           || v == QLatin1String("on");
}

} // namespace

// One to 64 ASCII letters or digits. "AB-12", "" and a 65-character string all fail.
bool isConfirmationNumber(const QString &number)
{
    // anchored whole: "$" alone would also take a number followed by a line feed
    static const QRegularExpression token(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{1,64}")));
    return token.match(number).hasMatch();
}

void appendMessageTextsHtml(CString &text, const TiXmlElement *first)
{
    // A null first leaves text untouched. Otherwise text is cleared, so these texts replace what
    // it held, and callers add links only afterwards. Each text ends with a line break.
    if (!first)
        return;
    text.clear();
    for (const TiXmlElement *e = first; e; e = nextOfKind(e)) {
        text += escapeHtml(withApostrophes(elementText(e)));
        text += QLatin1String("<br/>");
    }
}

void appendHyperlinksHtml(CString &text, const TiXmlElement *first)
{
    if (!first)
        return;
    // A break separates the links from what came before. Each link then ends with its own break,
    // and from the second link on there is also a break before it.
    text += QLatin1String("<br/>");
    for (const TiXmlElement *e = first; e; e = nextOfKind(e)) {
        if (e != first)
            text += QLatin1String("<br/>");
        const QString target = childText(e, "t1rsp:HyperlinkTarget");
        const QString label = childText(e, "t1rsp:HyperlinkText");
        // Only an http or https target with a host becomes an anchor, trimmed and
        // attribute-escaped. For others, label "Docs" with target "ftp:docs" shows as the plain
        // text "Docs (ftp:docs)".
        if (isWebTarget(target)) {
            text += QLatin1String("<a href='") + escapeAttribute(target.trimmed()) + QLatin1String("'>")
                    + escapeHtml(label) + QLatin1String("</a><br/>");
        } else {
            // Not a web address: shown, never followed.
            text += escapeHtml(label.isEmpty() ? target : label + QLatin1String(" (") + target + QLatin1Char(')'))
                    + QLatin1String("<br/>");
        }
    }
}

EfileResult parseEfileResponse(FilingLog *log, const QByteArray &reply, int kind, FilingResult &result)
{
    TiXmlDocument doc;
    // An unreadable reply sets resultCode "-1" and a fixed detail, and returns NotXml with the
    // byte-level reason. Nothing is logged for it.
    if (!parseXml(doc, reply)) {
        result.resultCode = "-1";
        result.detail = QStringLiteral("CRA system returns invalid response.");
        return {EfileCode::NotXml, xmlReplyFailure(reply, doc)};
    }
    const MyTiXmlHandle body = bodyOf(doc);
    // kind 101 selects the Frrms response name; every other kind looks for the t1ersp one.
    const char *responseName = kind == 101 ? "FrrmsEfileReturnResponse" : "t1ersp:EfileReturnResponse";
    const MyTiXmlHandle response = body.FirstChildElement(responseName);
    EfileResult rc = response.exists() ? readEfileResponse(response, result) : readEfileOtherReply(body, result);
    // Only NoFilingResult gets its reason here. Fault already carries faultFailure's words.
    if (rc.is(EfileCode::NoFilingResult))
        rc.reason = unexpectedReplyFailure(reply, doc, QStringLiteral("a filing result"));
    // The message is logged for every readable reply, faults and notices included.
    if (log) {
        log->write(result.message.toUtf8());
        log->write("\n");
    }
    return rc;
}

namespace {
// A terms reply whose agreement or link is longer than the dialog is made for
// is refused whole: Ok, or NotTerms with the limit named and nothing of it kept.
TermsResult refuseLongTerms(FilingResult &result)
{
    QString failure;
    // The message is checked first. At this point confirmation and detail hold the link text and
    // target set by parseNetfileTermsResponse.
    if (result.message.size() > MaxTermsTextChars)
        failure = QStringLiteral("the terms' text is longer than %1 characters, which is refused").arg(MaxTermsTextChars);
    else if (QString(result.confirmation).size() > MaxTermsLinkChars || QString(result.detail).size() > MaxTermsLinkChars)
        failure = QStringLiteral("the terms' link is longer than %1 characters, which is refused").arg(MaxTermsLinkChars);
    if (failure.isEmpty())
        return TermsCode::Ok;
    // On refusal every part of the terms is cleared, so nothing of an over-long reply reaches the
    // dialog.
    result.confirmed = false;
    result.message.clear();
    result.confirmation = QString();
    result.detail = QStringLiteral("CRA system returns invalid response.");
    return {TermsCode::NotTerms, failure};
}
} // namespace

TermsResult parseNetfileTermsResponse(const QByteArray &reply, FilingResult &result)
{
    TiXmlDocument doc;
    TermsResult rc = TermsCode::Ok;
    // An unreadable reply records NotTerms, with xmlReplyFailure's reason, in rc.
    if (!parseXml(doc, reply)) {
        result.confirmed = false;
        result.detail = QStringLiteral("unknown error");
        rc = {TermsCode::NotTerms, xmlReplyFailure(reply, doc)};
    }
    const MyTiXmlHandle tc = bodyOf(doc)
                                 .FirstChildElement("t1rsp:TermsAndConditionsResponse")
                                 .FirstChildElement("t1rsp:TermsAndConditions");
    // With no terms found, a reason already set for an unreadable reply is kept. Otherwise the
    // reason names what the reply holds instead.
    if (!tc.exists()) {
        result.confirmed = false;
        result.detail = QStringLiteral("CRA system returns invalid response.");
        if (rc.ok())
            rc = {TermsCode::NotTerms, unexpectedReplyFailure(reply, doc, QStringLiteral("the terms"))};
        return rc;
    }
    result.confirmed = true;
    const MyTiXmlHandle em = tc.FirstChildElement("t1rsp:EnglishMessage");
    // Unlike the filing readers, these texts are not HTML-escaped. They are joined with CRLF and
    // appended to the message.
    for (const TiXmlElement *e = em.FirstChildElement("t1rsp:MessageText").ToElement(); e;
         e = nextOfKind(e))
        result.message += elementText(e) + QLatin1String("\r\n");
    const MyTiXmlHandle link = em.FirstChildElement("t1rsp:Hyperlink");
    if (link.exists()) {
        // The link reuses two fields: its text goes into confirmation and its target into detail.
        result.confirmation = childText(link.ToElement(), "t1rsp:HyperlinkText");
        result.detail = childText(link.ToElement(), "t1rsp:HyperlinkTarget");
    }
    return rc.ok() ? refuseLongTerms(result) : rc;
}

NetfileResult parseNetfileResponse(FilingLog *log, int kind, const QByteArray &reply, FilingResult &result)
{
    TiXmlDocument doc;
    // An unreadable reply logs a retry line and returns Unreadable, with confirmed false.
    if (!parseXml(doc, reply)) {
        result.confirmed = false;
        result.detail = QStringLiteral("response error");
        if (log)
            log->write("CRA system returns invalid response, please retry later.\n\n");
        return {NetfileCode::Unreadable, xmlReplyFailure(reply, doc)};
    }
    const MyTiXmlHandle body = bodyOf(doc);
    // kind 101 selects the Frrms response name, as in parseEfileResponse.
    const MyTiXmlHandle r = body.FirstChildElement(kind == 101 ? "FrrmsNetfileReturnResponse" : "t1rsp:NetfileReturnResponse");
    const MyTiXmlHandle code = r.FirstChildElement("ResultCode");
    // detail holds the raw ResultCode, or keeps its old value when the code is absent.
    if (code.exists())
        result.detail = code.text();
    const MyTiXmlHandle frr = r.FirstChildElement("t1rsp:FileReturnResponse");
    if (frr.exists()) {
        const MyTiXmlHandle c = frr.FirstChildElement("t1rsp:Confirmation");
        if (c.exists()) {
            QString why;
            // NETFILE's number sits in the confirmation's ConfirmationCode. The rule matches
            // EFILE: an absent ResultCode reads as "" and counts as success.
            const QString number = confirmationNumberOf(c.ToElement(), "t1rsp:ConfirmationCode", why);
            if (!why.isEmpty())
                result.note = noConfirmationNumber(why);
            else if (!isSuccessCode(code.text()))
                result.note = confirmedBesideCode(code.text());
            result.confirmed = result.note.isEmpty();
            if (result.confirmed)
                result.confirmation = number;
            // Every message text of the confirmation is appended, escaped and ending with CRLF.
            for (const TiXmlElement *e =
                     c.FirstChildElement("t1rsp:EnglishMessage").FirstChildElement("t1rsp:MessageText").ToElement();
                 e; e = nextOfKind(e))
                result.message += escapeHtml(elementText(e)) + QLatin1String("\r\n");
        } else {
            result.confirmed = false;
            rejectionSteps(frr, result);
        }
    } else {
        // Without a file-return response the reply still returns Ok, with confirmed false. The
        // note says what was found instead.
        result.confirmed = false;
        const MyTiXmlHandle fault = body.FirstChildElement("soapenv:Fault");
        const MyTiXmlHandle fs = fault.FirstChildElement("faultstring");
        result.message = fs.exists() ? QString(escapeHtml(fs.text())) : QStringLiteral("Error: no T1 return response and Fault");
        result.note = unexpectedReplyFailure(reply, doc, QStringLiteral("a filing result"));
    }
    // The message goes to the log unless the MODEDEBUG setting is on.
    if (log && !isOn(settingsSource()->configValue(QStringLiteral("MODEDEBUG")))) {
        log->write(result.message.toUtf8());
        log->write("\n\n");
    }
    return NetfileCode::Ok;
}

FormFilingResult parseTrisResponse(const TiXmlElement *root, FormFilingReply &reply)
{
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle br = body.FirstChildElement("trisr:Response").FirstChildElement("trisr:BatchResponse");
    const MyTiXmlHandle d = br.FirstChildElement("trisr:BatchResponseDetail");
    if (d.exists()) {
        // The count is 0 when the element is missing.
        reply.receivedFormsCount = getElementSubEleStringAsInt(d.ToElement(), "trisr:ReceivedFormsCount", 0);
        reply.confirmationNumber = formConfirmationNumber(d.ToElement(), "trisr:ConfirmationNumber", reply);
    }
    // The text is built as "response codes: " followed by each code and a space.
    reply.responseText = QStringLiteral("response codes: ");
    const MyTiXmlHandle codes = br.FirstChildElement("trisr:ResponseCodes");
    // Three places hold codes: batch-level response codes, form-level response codes, and
    // batch-level error codes. Each place is walked from its first element through same-named
    // siblings.
    const struct
    {
        MyTiXmlHandle group;
        const char *code;
    } groups[] = {
        {codes.FirstChildElement("trisr:BatchLevelResponse").FirstChildElement("trisr:BatchResponseCode"),
         "trisr:ResponseCode"},
        {codes.FirstChildElement("trisr:FormLevelResponse").FirstChildElement("trisr:FormResponseCode"),
         "trisr:ResponseCode"},
        {br.FirstChildElement("trisr:RejectedBatchForms")
             .FirstChildElement("trisr:BatchLevelError")
             .FirstChildElement("trisr:BatchErrorCode"),
         "trisr:ErrorCode"},
    };
    // a batch-level error beside a confirmation number: the batch was not taken
    reply.rejected = groups[2].group.FirstChildElement(groups[2].code).exists();
    // Example: batch code "A1", form codes "F1" and "F2", and error "E9" give responseCodes A1,
    // F1, F2, E9 and the text "response codes: A1 F1 F2 E9 ". rejected is set because E9 is
    // present.
    for (const auto &g : groups) {
        for (const TiXmlElement *e = g.group.FirstChildElement(g.code).ToElement(); e; e = nextOfKind(e)) {
            const QString code = elementText(e);
            reply.responseCodes << code;
            reply.responseText += code + QLatin1Char(' ');
        }
    }
    // A fault's code, text and optional description are added to the same text.
    const MyTiXmlHandle f = body.FirstChildElement("soapenv:Fault");
    if (f.exists()) {
        reply.responseText += QLatin1String(" Fault code: ") + childText(f.ToElement(), "faultcode")
                              + QLatin1String(" details:") + childText(f.ToElement(), "faultstring");
        const MyTiXmlHandle desc =
            f.FirstChildElement("Detail").FirstChildElement("SystemSoapFaultType").FirstChildElement("description");
        if (desc.exists())
            reply.responseText += QLatin1String(" description:") + childText(desc.ToElement(), "englishMessageText");
    }
    return FormFilingCode::Ok;
}

FormFilingResult parsePadResponse(const TiXmlElement *root, FormFilingReply &reply)
{
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle p = body.FirstChildElement("PadCreateResponse");
    // d starts empty, so when no part is found the loop below reads nothing.
    MyTiXmlHandle d(nullptr);
    const MyTiXmlHandle c = p.FirstChildElement("Confirmation");
    if (c.exists()) {
        reply.confirmationNumber = formConfirmationNumber(c.ToElement(), "ConfirmationNumber", reply);
        d = c.FirstChildElement("ResponseCodeDescription");
    }
    // Each part present sets rejected and replaces d. The last one found in this order wins, and
    // any of them overrides the confirmation's descriptions.
    for (const char *name : {"Rejection", "ProcessingError", "SystemError"}) {
        const MyTiXmlHandle e = p.FirstChildElement(name);
        if (e.exists()) {
            reply.rejected = true;
            d = e.FirstChildElement("ResponseCodeDescription");
        }
    }
    // Each description adds its code, and its English message text followed by a newline.
    for (const TiXmlElement *e = d.ToElement(); e; e = nextOfKind(e)) {
        reply.responseCodes << childText(e, "ResponseCode");
        reply.responseText += getElementSubEleStringText(e->FirstChildElement("EnglishMessage"), "MessageText")
                              + QLatin1Char('\n');
    }
    const MyTiXmlHandle f = body.FirstChildElement("soapenv:Fault");
    if (f.exists())
        reply.responseText += childText(f.ToElement(), "faultstring");
    return FormFilingCode::Ok;
}

FormFilingResult parseFormReply(const QByteArray &reply, const QByteArray &xml, TiXmlDocument &doc, bool isT1013)
{
    // The web-page check runs on the whole reply, while the XML checks run on the cut part, so
    // their reasons name different bytes.
    const QString page = webPageFailure(reply);
    if (!page.isEmpty())
        return {FormFilingCode::Unreadable, page};
    if (xml.isEmpty())
        return {FormFilingCode::Unreadable,
                reply.trimmed().isEmpty() ? QStringLiteral("the reply is empty") : noXmlDocument()};
    if (!parseXml(doc, xml))
        return {FormFilingCode::Unreadable, xmlReplyFailure(xml, doc)};
    const MyTiXmlHandle body = bodyOf(doc);
    // A fault counts as Ok, which lets the readers show its text, as does the expected response
    // element. Anything else is Unreadable.
    if (body.FirstChildElement("soapenv:Fault").exists()
        || body.FirstChildElement(isT1013 ? "trisr:Response" : "PadCreateResponse").exists())
        return FormFilingCode::Ok;
    return {FormFilingCode::Unreadable,
            unexpectedReplyFailure(reply, doc, isT1013 ? QStringLiteral("a T1013 response")
                                                       : QStringLiteral("a PAD response"))};
}

QByteArray cutFormReply(const QByteArray &reply)
{
    // The XML declaration is preferred, then the first '<'. With neither, the result is empty.
    int start = reply.indexOf("<?xml");
    if (start < 0)
        start = reply.indexOf('<');
    if (start < 0)
        return QByteArray();
    static const QByteArray envelopeEnd("</soapenv:Envelope>");
    const int end = reply.indexOf(envelopeEnd, start);
    // The part ends at the first envelope end tag after start, or at the reply's end when there is
    // none. "junk<?xml...?><soapenv:Envelope>...</soapenv:Envelope>tail" keeps only the
    // declaration through the end tag.
    return end < 0 ? reply.mid(start) : reply.mid(start, end + envelopeEnd.size() - start);
}
