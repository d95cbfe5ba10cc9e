#include "noataxdataoneperson.h"
#include "mytixmlhandle.h"
#include "rawxmllayout.h"
#include "sindigits.h"
#include <QDir>
#include <algorithm>
#include <cstring>
#include <strings.h>
#include <tinyxml.h>

namespace {

QString utf8(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

// ---- masking ----

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWordChar(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The separator of the S.I.N.'s groups at i: a dash, a dot or a run of blanks
// (a line end too); empty when none stands there.
std::string separatorAt(const std::string &text, size_t i)
{
    if (i >= text.size())
        return std::string();
    if (text[i] == '-' || text[i] == '.')
        return text.substr(i, 1);
    size_t end = i;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    return text.substr(i, end - i);
}

bool sameSeparator(const std::string &a, const std::string &b)
{
    return a == b || (!a.empty() && !b.empty() && isBlank(a[0]) && isBlank(b[0]));
}

// The S.I.N.'s digits as written in text starting at pos: the nine digits
// together or in groups of three split by the same separator twice. Answers
// the length matched, 0 when none.
size_t sinAt(const std::string &text, size_t pos, const std::string &digits)
{
    size_t i = pos;
    std::string separator;
    for (size_t d = 0; d < digits.size(); ++d) {
        if (d == 3) {
            separator = separatorAt(text, i);
            i += separator.size();
        } else if (d == 6 && !separator.empty()) {
            const std::string second = separatorAt(text, i);
            if (!sameSeparator(separator, second))
                return 0;
            i += second.size();
        }
        if (i >= text.size() || text[i] != digits[d])
            return 0;
        ++i;
    }
    return i - pos;
}

// True when text[from, to) stands as a value of its own: no letter or digit
// touches it, and it is not the whole part or the fraction of a decimal
// number ("046454286.00", "1.046454286").
bool standsAlone(const std::string &text, size_t from, size_t to)
{
    if (from > 0 && isWordChar(text[from - 1]))
        return false;
    if (from > 1 && (text[from - 1] == '.' || text[from - 1] == ',') && isDigit(text[from - 2]))
        return false;
    if (to < text.size() && isWordChar(text[to]))
        return false;
    return !(to + 1 < text.size() && (text[to] == '.' || text[to] == ',') && isDigit(text[to + 1]));
}

// Replaces each place where the S.I.N. stands as a value of its own; a number
// or code that merely holds its nine digits (an amount, an account number) is
// left as it is. True when something was replaced.
bool maskSinRuns(std::string &text, const std::string &digits, const std::string &masked)
{
    bool changed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t length = sinAt(text, i, digits);
        if (length == 0 || !standsAlone(text, i, i + length))
            continue;
        text.replace(i, length, masked);
        i += masked.size() - 1;
        changed = true;
    }
    return changed;
}

// An element that holds a S.I.N. by its name: the notice's masked account
// number (which holds the taxpayer's) or a social insurance number.
enum class SinElement { None, AccountNumber, Sin };

SinElement sinElementOf(const std::string &name)
{
    const std::string local = RawXmlLayout::localName(name);
    if (local == "MaskedAccountNumber")
        return SinElement::AccountNumber;
    static const std::string sinName = "SocialInsuranceNumber";
    const bool endsInSin = local.size() >= sinName.size()
                           && local.compare(local.size() - sinName.size(), sinName.size(), sinName) == 0;
    return endsInSin || strcasecmp(local.c_str(), "SIN") == 0 ? SinElement::Sin : SinElement::None;
}

// The value of an element of text only, without the blanks around it:
// [from, to). False for an empty element, one with elements, comments or
// sections inside (their text is masked where the S.I.N. stands).
bool valueRange(const std::string &xml, const RawXmlLayout::Element &e, size_t &from, size_t &to)
{
    if (e.selfClosing || e.hasChildElements)
        return false;
    from = e.contentStart;
    to = e.contentEnd;
    const size_t markup = xml.find('<', from);
    if (markup != std::string::npos && markup < to)
        return false;
    while (from < to && isBlank(xml[from]))
        ++from;
    while (to > from && isBlank(xml[to - 1]))
        --to;
    return from < to;
}

// What replaces a S.I.N. element's value: the account number always becomes
// the masked S.I.N.; a social insurance number (a spouse's too) its own masked
// form, unless it is masked already. Empty: the value stays.
std::string maskedValue(SinElement kind, const std::string &raw, const std::string &masked)
{
    if (kind == SinElement::AccountNumber)
        return masked;
    const std::string value = RawXmlLayout::resolveReferences(raw);
    return sinDigits(value).size() > 4 ? NOATaxDataOnePerson::makeMaskedSin(value) : std::string();
}

struct Edit
{
    size_t at;
    size_t length;
    std::string text;
};

// The replacements that mask the S.I.N., last in the text first.
std::vector<Edit> maskingEdits(const std::string &xml, const RawXmlLayout &layout, const std::string &digits,
                               const std::string &masked)
{
    std::vector<Edit> edits;
    std::vector<bool> replaced(layout.elements.size(), false);
    for (size_t n = 0; n < layout.elements.size(); ++n) {
        const SinElement kind = sinElementOf(layout.elements[n].name);
        size_t from = 0, to = 0;
        if (kind == SinElement::None || !valueRange(xml, layout.elements[n], from, to))
            continue;
        const std::string value = maskedValue(kind, xml.substr(from, to - from), masked);
        if (value.empty())
            continue;
        edits.push_back({from, to - from, value});
        replaced[n] = true;
    }
    for (const RawXmlLayout::Piece &p : layout.pieces) {
        if (p.kind == RawXmlLayout::PieceKind::Text && p.element >= 0 && replaced[size_t(p.element)])
            continue;
        std::string value = xml.substr(p.at, p.length);
        if (maskSinRuns(value, digits, masked))
            edits.push_back({p.at, p.length, value});
    }
    std::sort(edits.begin(), edits.end(), [](const Edit &a, const Edit &b) { return a.at > b.at; });
    return edits;
}

// True when the S.I.N. still stands on its own somewhere in text.
bool holdsSin(const std::string &text, const std::string &digits)
{
    std::string copy = text;
    return maskSinRuns(copy, digits, std::string("x"));
}

// True when the XML does not read, or its values (references resolved) still
// hold the S.I.N. somewhere.
bool xmlHoldsSin(const std::string &xml, const std::string &digits)
{
    TiXmlDocument doc;
    return !parseXmlText(doc, xml) || holdsSin(printDocumentToString(doc), digits);
}

} // namespace

NOATaxDataOnePerson::NOATaxDataOnePerson(const QString &noticeFolder, int taxYear)
    : noticeFolder(noticeFolder), dataTaxYear(taxYear)
{
}

NOATaxDataOnePerson::~NOATaxDataOnePerson() = default;

int NOATaxDataOnePerson::parseNotice(const TiXmlElement *item)
{
    const TiXmlElement *identifier = item ? MyTiXmlHandle::findChild(item, "IndividualTaxpayerIdentifier", "ns") : nullptr;
    if (!identifier)
        return -1;
    taxpayerId = identifier->GetText() ? identifier->GetText() : "";
    for (const TiXmlElement *e = MyTiXmlHandle::findChild(item, "AssessmentSummaryText", "ns"); e;
         e = e->NextSiblingElement()) {
        const char *lang = e->Attribute("xml:lang");
        if (lang && strcasecmp(lang, "en") == 0)
            summaryText = e->GetText() ? e->GetText() : "";
    }
    hasNotice = MyTiXmlHandle::findChild(item, "T1Notice", "ns") != nullptr;
    return 0;
}

std::string NOATaxDataOnePerson::makeMaskedSin(const std::string &sin)
{
    const std::string digits = sinDigits(sin);
    if (digits.size() <= 5)
        return std::string(digits.size(), 'x');
    return std::string("xxxxx") + digits.substr(5);
}

bool NOATaxDataOnePerson::maskSinInXml(std::string &xml, const std::string &digits, const std::string &masked)
{
    if (digits.size() != 9)
        return false;
    TiXmlDocument doc;
    RawXmlLayout layout;
    if (!parseXmlText(doc, xml) || !layout.scan(xml))
        return false;
    std::string result = xml;
    for (const Edit &edit : maskingEdits(xml, layout, digits, masked))
        result.replace(edit.at, edit.length, edit.text);
    if (xmlHoldsSin(result, digits))
        return false;
    xml.swap(result);
    return true;
}

QString NOATaxDataOnePerson::pagePath(int taxpayerDbId) const
{
    return QDir(noticeFolder).filePath(QStringLiteral("noa2024_%1_%2.html").arg(utf8(maskedSin)).arg(taxpayerDbId));
}

bool NOATaxDataOnePerson::maskForStorage(const std::string &sin, std::string &itemXml)
{
    maskedSin = makeMaskedSin(sin);
    const std::string digits = sinDigits(sin);
    if (digits.size() == 9)
        maskSinRuns(summaryText, digits, maskedSin);   // the stored message too
    return maskSinInXml(itemXml, digits, maskedSin);
}

QString NOATaxDataOnePerson::storedMessage() const
{
    const QString masked = utf8(maskedSin);
    return summaryText.empty() ? QStringLiteral("For tax payer (S.I.N. %1), no message presents.").arg(masked)
                               : QStringLiteral("For tax payer (S.I.N. %1), %2.").arg(masked, utf8(summaryText));
}
