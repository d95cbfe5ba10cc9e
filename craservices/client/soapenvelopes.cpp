/*
 * Wraps filing documents in SOAP envelopes for the CRA services: a filled head template, then the
 * document unchanged, then a filled end template. The e-file and netfile builders share
 * buildWithParts and differ only in their templates and in netfile clearing out first. Their
 * FromReturnXml forms first cut the filing element out of a whole return. buildTrisSoap does the
 * same for T1013 and PAD on QString text.
 */
#include "soapenvelopes.h"

namespace {

// Returns -1 when the head fails, which skips the body and the end, and -10 when the end fails.
// The head is filled as Latin-1 and the end as UTF-8.
int buildWithParts(QByteArray &out, const TemplateVars &vars, const QByteArray &body, const char *head,
                   const char *end)
{
    if (processTemplatePartInString(out, QString::fromLatin1(head), vars, TemplateLatin1) != TemplateFilled)
        return -1;
    out += body;
    QByteArray tail;
    if (processTemplatePartInString(tail, QString::fromLatin1(end), vars, TemplateUtf8) != TemplateFilled)
        return -10;
    out += tail;
    return 0;
}

} // namespace

bool cutFilingBody(int kind, const QByteArray &document, QByteArray &body)
{
    const QByteArray open = kind == 1 ? QByteArray("<t1:T1Return") : QByteArray("<t1135:ForeignIncomeVerificationStatement");
    const QByteArray close =
        kind == 1 ? QByteArray("</t1:T1Return>") : QByteArray("</t1135:ForeignIncomeVerificationStatement>");
    const int a = document.indexOf(open);
    const int b = document.indexOf(close);
    // Only the first occurrence of each tag counts. Example: an opening at 10 and a closing at 200
    // with a 15-byte closing tag give mid(10, 205), which runs through the closing '>'. A closing
    // tag found before the opening one is refused.
    if (a < 0 || b < 0 || a >= b)
        return false;
    body = document.mid(a, b + close.size() - a);
    return true;
}

int buildEfileSoap(QByteArray &out, const TemplateVars &vars, const QByteArray &body)
{
    return buildWithParts(out, vars, body, ":/net/net/ewspart1.xmt", ":/net/net/ewspartend.xmt");
}

int buildEfileSoapFromReturnXml(int kind, const TemplateVars &vars, const QByteArray &document, QByteArray &out)
{
    QByteArray body;
    if (!cutFilingBody(kind, document, body))
        return -1;
    return buildEfileSoap(out, vars, body);
}

int buildNetfileSoap(QByteArray &out, const TemplateVars &vars, const QByteArray &body)
{
    out.clear();
    return buildWithParts(out, vars, body, ":/net/net/nwspart1.xmt", ":/net/net/nwspartend.xmt");
}

int buildNetfileSoapFromReturnXml(int kind, const TemplateVars &vars, const QByteArray &document, QByteArray &out)
{
    QByteArray body;
    if (!cutFilingBody(kind, document, body))
        return -1;
    return buildNetfileSoap(out, vars, body);
}

int buildTrisSoap(bool isT1013, const TemplateVars &vars, const QString &body, CString &out)
{
    const QString head = isT1013 ? QStringLiteral(":/net/net/t1013wspart1.xmt") : QStringLiteral(":/net/net/t183padwspart1.xmt");
    const QString end = isT1013 ? QStringLiteral(":/net/net/t1013wspartend.xmt") : QStringLiteral(":/net/net/t183padwspartend.xmt");
    QString text;
    // Only the head gets vars; the end is filled with empty vars.
    int rc = processTemplatePart(text, head, vars, TemplateLatin1);
    if (rc != TemplateFilled)
        return rc;
    text += body;
    rc = processTemplatePart(text, end, TemplateVars(), TemplateLatin1);
    out += text;
    return rc;
}
