/*
 * Builds the T1013 representative-authorization form: its field table, the checks that gate
 * filing, and the XML document sent online. validate runs the taxpayer, representative, level and
 * date checks and returns how many messages it appended. getT1013XMLContent calls validate first
 * and stops with -1 on any fault; otherwise it fills template variables from the form, fills
 * "t1013part1" and "t1013part2", writes the representative and authorization sections itself, and
 * closes with "t1013partend". Identifiers pass through compact before they are checked or sent, so
 * checks and output see the same text.
 */
#include "taxdata_t1013new.h"
#include "fieldcaptions.h"
#include "filingformat.h"
#include "formtypes.h"
#include "utils.h"
#include "xmlwriters.h"
#include <QRegularExpression>

namespace {

// The table is built once, on the first call, and then shared by every instance and by the caption
// registration at the end of the file, which is handed this function.
const FieldTable &formFields()
{
    static const FieldTable table{BQ_FIELD_SPECS(TAXDATA_T1013NEW_FIELDS)};
    return table;
}

} // namespace

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(formFields(), KindForm, 117)
{
    // the preparer's choice; a new authorization starts at level 1
    setIntValue(F_Level, 1);
}

namespace {

using F = TaxData_T1013New;

// These are the only two levels validate accepts. writeAuthorization sends any stored value other
// than 2 as level 1.
constexpr int kLevelRead = 1;
constexpr int kLevelReadAndChange = 2;
// Used by checkDates. For example, a form signed on 2024-01-15 becomes late once today is after
// 2024-07-15.
constexpr int kMonthsToReceive = 6;
constexpr int kFiledAccepted = 1;   // the filing status after the CRA's confirmation

// For example, " ab-12 34c " becomes "AB1234C", which then passes the 7-character RepID pattern.
QString compact(const QString &text)
{
    QString out = text.trimmed().toUpper();
    out.remove(QLatin1Char(' '));
    out.remove(QLatin1Char('-'));
    return out;
}

// anchoredPattern makes the whole text match, so "123456789RC00012" fails the business-number
// check instead of matching its first 15 characters. The expression is compiled anew on each call.
bool matches(const QString &text, const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern))).match(text).hasMatch();
}

// A RepID is 7 letters and digits, a GroupID "G" and 6 more, a business number
// 9 digits, "RC" and a 4-digit account.
bool isRepId(const QString &id) { return matches(id, "[A-Z0-9]{7}"); }
// "GABC123" would also pass isRepId; each identifier field is tested only with its own pattern.
bool isGroupId(const QString &id) { return matches(id, "G[A-Z0-9]{6}"); }
bool isBusinessNumber(const QString &id) { return matches(id, "[0-9]{9}RC[0-9]{4}"); }

// The message text is taken as UTF-8.
void add(QList<CString> &messages, const char *text)
{
    messages.append(CString(QString::fromUtf8(text)));
}

// The SIN is reduced to its digits before CheckSIN, so "123 456 789" and "123-456-789" are checked
// alike.
void checkTaxpayer(const F &f, QList<CString> &messages)
{
    if (!CheckSIN(GetPureDigitStr(f.text(F::F_SIN))))
        add(messages, "T1013: the taxpayer's social insurance number is not valid.");
    if (f.text(F::F_LastName).trimmed().isEmpty())
        add(messages, "T1013: enter the taxpayer's last name.");
}

// At least one identifier must be present. Each filled one is checked on its own, so a malformed
// GroupID is reported even beside a valid RepID, although writeRepresentative would send only the
// RepID in that case.
void checkRepresentative(const F &f, QList<CString> &messages)
{
    const QString rep = compact(f.text(F::F_RepId));
    const QString group = compact(f.text(F::F_GroupId));
    const QString business = compact(f.text(F::F_BusinessNumber));
    if (rep.isEmpty() && group.isEmpty() && business.isEmpty())
        add(messages, "T1013: enter the representative's RepID, GroupID or business number.");
    if (!rep.isEmpty() && !isRepId(rep))
        add(messages, "T1013: a RepID has 7 letters and digits.");
    if (!group.isEmpty() && !isGroupId(group))
        add(messages, "T1013: a GroupID is the letter G followed by 6 letters and digits.");
    if (!business.isEmpty() && !isBusinessNumber(business))
        add(messages, "T1013: a business number has 9 digits, RC and a 4-digit account number (123456789RC0001).");
}

// The three signature messages exclude each other: missing, then future, then late. The expiry is
// checked only when one is entered. For example, signed 2024-03-01 with expiry 2024-03-01 fails,
// because expiry must be strictly later than the signature date.
void checkDates(const F &f, QList<CString> &messages)
{
    const QDate today = GetCurTime().date();
    const QDate signedOn = f.date(F::F_SignDate);
    if (!signedOn.isValid()) {
        add(messages, "T1013: enter the date the taxpayer signed the form.");
    } else if (signedOn > today) {
        add(messages, "T1013: the date of signature cannot be in the future.");
    } else if (signedOn.addMonths(kMonthsToReceive) < today) {
        add(messages, "T1013: the CRA must receive the form within 6 months of the date it was signed.");
    }
    const QDate expiry = f.date(F::F_Expiry);
    if (expiry.isValid() && (expiry < today || (signedOn.isValid() && expiry <= signedOn)))
        add(messages, "T1013: the expiry date must be later than today and than the date of signature.");
}

// For example, 3 gives "03" and 12 gives "12".
CString twoDigits(int n) { return CString(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))); }

// A date in the form's split form (year, month, day).
void writeFormDate(QString &xml, const QString &tag, const QDate &date)
{
    // The year is written unpadded and the month and day are padded to two digits, so 2024-03-05
    // is written as 2024, 03, 05.
    writeXMLOpenTagString(xml, tag);
    writeXMLString(xml, QStringLiteral("tris:FormDateYear"), QString::number(date.year()), 0);
    writeXMLString(xml, QStringLiteral("tris:FormDateMonth"), twoDigits(date.month()), 0);
    writeXMLString(xml, QStringLiteral("tris:FormDateDay"), twoDigits(date.day()), 0);
    writeXMLCloseTagString(xml, tag);
}

// Only one identifier is sent, in the same order of preference as representativeId. Because
// validate has required at least one identifier, the last branch always has a business number to
// write.
void writeRepresentative(const F &f, QString &xml)
{
    const QString rep = compact(f.text(F::F_RepId));
    const QString group = compact(f.text(F::F_GroupId));
    writeXMLOpenTagString(xml, QStringLiteral("tris:RepresentativeSection"));
    if (!rep.isEmpty()) {
        writeXMLString(xml, QStringLiteral("tris:RepresentativeID"), rep, 0);
        const QString first = f.text(F::F_RepFirstName).trimmed();
        const QString last = f.text(F::F_RepLastName).trimmed();
        // The name element is written only when a last name is present; the given name inside it
        // is optional.
        if (!last.isEmpty()) {
            writeXMLOpenTagString(xml, QStringLiteral("tris:RepresentativeName"));
            if (!first.isEmpty())
                writeXMLString(xml, QStringLiteral("tris:GivenName"), first, 30);
            writeXMLString(xml, QStringLiteral("tris:Surname"), last, 60);
            writeXMLCloseTagString(xml, QStringLiteral("tris:RepresentativeName"));
        }
    } else if (!group.isEmpty()) {
        writeXMLString(xml, QStringLiteral("tris:GroupID"), group, 0);
        const QString name = f.text(F::F_GroupName).trimmed();
        if (!name.isEmpty())
            writeXMLString(xml, QStringLiteral("tris:GroupName"), name, 60);
    } else {
        writeXMLString(xml, QStringLiteral("tris:BusinessNumber"), compact(f.text(F::F_BusinessNumber)), 0);
        const QString name = f.text(F::F_BusinessName).trimmed();
        if (!name.isEmpty())
            writeXMLString(xml, QStringLiteral("tris:BusinessName"), name, 60);
    }
    writeXMLCloseTagString(xml, QStringLiteral("tris:RepresentativeSection"));
    // Each section ends with a CRLF, as in writeAuthorization.
    xml += QLatin1String("\r\n");
}

void writeAuthorization(const F &f, QString &xml)
{
    writeXMLOpenTagString(xml, QStringLiteral("tris:AuthorizationSection"));
    // validate has already rejected levels other than 1 and 2; this line only maps the stored
    // value onto the two codes.
    const int level = f.intValue(F::F_Level) == kLevelReadAndChange ? kLevelReadAndChange : kLevelRead;
    writeXMLString(xml, QStringLiteral("tris:AuthorizationLevelCode"), QString::number(level), 0);
    // With no expiry date, the expiry element is left out entirely.
    if (f.date(F::F_Expiry).isValid())
        writeFormDate(xml, QStringLiteral("tris:AuthorizationExpiryDate"), f.date(F::F_Expiry));
    writeXMLCloseTagString(xml, QStringLiteral("tris:AuthorizationSection"));
    xml += QLatin1String("\r\n");
    writeXMLOpenTagString(xml, QStringLiteral("tris:SignatureSection"));
    // getT1013XMLContent reaches this point only after validate, which requires a valid signature
    // date.
    writeFormDate(xml, QStringLiteral("tris:TaxpayerSignatureDate"), f.date(F::F_SignDate));
    writeXMLCloseTagString(xml, QStringLiteral("tris:SignatureSection"));
    xml += QLatin1String("\r\n");
}

} // namespace

// Returns an empty string when all three identifiers are empty.
QString TaxData_T1013New::representativeId() const
{
    const QString rep = compact(text(F_RepId));
    if (!rep.isEmpty())
        return rep;
    const QString group = compact(text(F_GroupId));
    return group.isEmpty() ? compact(text(F_BusinessNumber)) : group;
}

// The edition argument is not used. The return value is the number of messages added by this call,
// not the list's size, so a caller can pass a list that already holds other forms' messages. An
// accepted filing skips every check, including the SIN and the representative.
int TaxData_T1013New::validate(int, QList<CString> &messages)
{
    // once the CRA has accepted it, its dates no longer stop anything
    if (intValue(F_FilingStatus) == kFiledAccepted)
        return 0;
    const int before = messages.size();
    checkTaxpayer(*this, messages);
    checkRepresentative(*this, messages);
    if (intValue(F_Level) != kLevelRead && intValue(F_Level) != kLevelReadAndChange)
        add(messages, "T1013: choose authorization level 1 or 2.");
    checkDates(*this, messages);
    return messages.size() - before;
}

int TaxData_T1013New::getT1013XMLContent(CString &document, TemplateVars &vars)
{
    QList<CString> faults;
    // The messages are discarded here, so the caller only learns -1; calling validate directly
    // gives the reasons.
    if (validate(1, faults) > 0)
        return -1;
    // The SIN is reduced to digits and limited to the first nine.
    const QString sin = GetPureDigitStr(text(F_SIN)).left(9);
    const QString efiler = text(F_EFileNumber).trimmed();
    // When the EFILE number is blank, "efilerid" keeps whatever value the caller's vars already
    // held.
    if (!efiler.isEmpty())
        vars.insert("efilerid", CString(efiler));
    // "udn" is the nine SIN digits followed by the signature date in GetDateStr format 1.
    vars.insert("udn", CString(sin + GetDateStr(date(F_SignDate), 1)));
    vars.insert("sin", CString(sin));
    vars.insert("firstname", CString(text(F_FirstName).trimmed().left(30)));
    vars.insert("lastname", CString(text(F_LastName).trimmed().left(60)));
    QString xml;
    // Both parts go into the same buffer. The second part is filled only if the first succeeded,
    // and on failure the filler's result is returned with document untouched.
    int result = fillTemplateVar(xml, vars, "t1013part1");
    if (result == TemplateFilled)
        result = fillTemplateVar(xml, vars, "t1013part2");
    if (result != TemplateFilled)
        return result;
    writeRepresentative(*this, xml);
    writeAuthorization(*this, xml);
    result = fillTemplateVar(xml, vars, "t1013partend");
    // document is appended only when the closing template also filled, so a partial document never
    // reaches it.
    if (result == TemplateFilled)
        document += xml;
    return result;
}

// What the pages show of the fields: their captions, sections and choice lists; the line
// beside a field is its code, unless a row names another or none.
namespace {
using T1013 = TaxData_T1013New;

// T1013 – Authorizing or cancelling a representative
const Caption<T1013::Field> kT1013[] = {
    {T1013::F_FirstName, "Taxpayer: first name", 0, nullptr, FieldCaption::Calculated},
    {T1013::F_LastName, "Taxpayer: last name", 0, nullptr, FieldCaption::Calculated},
    {T1013::F_SIN, "Taxpayer: social insurance number", 0, nullptr, FieldCaption::Calculated | FieldCaption::Sin},
    {T1013::F_Postcode, "Taxpayer: postal code", 0, nullptr, FieldCaption::Calculated},
    {T1013::F_RepId, "Representative identifier (RepID)", 0, nullptr, 0},
    {T1013::F_GroupId, "Group identifier (GroupID)", 0, nullptr, 0},
    {T1013::F_BusinessNumber, "Business number (BN)", 0, nullptr, 0},
    {T1013::F_RepFirstName, "Representative: first name", 0, nullptr, 0},
    {T1013::F_RepLastName, "Representative: last name", 0, nullptr, 0},
    {T1013::F_GroupName, "Group name", 0, nullptr, 0},
    {T1013::F_BusinessName, "Business name", 0, nullptr, 0},
    {T1013::F_MailAddress, "Representative: mailing address", 0, nullptr, 0},
    {T1013::F_Phone, "Representative: telephone", 0, nullptr, 0},
    {T1013::F_Level, "Level of authorization", 0, "t1013level", 0},
    {T1013::F_Expiry, "Authorization expires (YYYY-MM-DD)", 0, nullptr, 0},
    {T1013::F_Date, "Authorization date (YYYY-MM-DD)", 0, nullptr, 0},
    {T1013::F_Text, "Tax years or periods authorized", 0, nullptr, 0},
    {T1013::F_SignDate, "Date signed (YYYY-MM-DD)", 0, nullptr, 0},
    // the online filing's record, not part of the authorization the client signs
    {T1013::F_FilingStatus, "Filing status", 0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {T1013::F_FilingTime, "Time filed", 0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {T1013::F_Confirmation, "Confirmation number", 0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {T1013::F_Error, "Message from the CRA", 0, nullptr, FieldCaption::Calculated | FieldCaption::NoPrint},
    {T1013::F_SoftwareCode, "", 0, nullptr, FieldCaption::Internal},
    {T1013::F_EFileNumber, "", 0, nullptr, FieldCaption::Internal},
};

// Static registration that ties FormType::T1013 to formFields and the caption rows above, for the
// pages to look up.
const CaptionRegistration kCaptions({
    {CTaxData_Form::KindForm, FormType::T1013, formFields, captionRows(kT1013)},
});
} // namespace
