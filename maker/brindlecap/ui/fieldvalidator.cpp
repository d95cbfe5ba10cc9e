/*
 * Judges a page editor's text against the format of one kind of value (amount, whole number, date
 * or social insurance number) and supplies the messages and the stored form that go with it.
 * validate first runs a date's digits on into its parts. validateForm then matches the trimmed
 * text against prebuilt acceptable and intermediate patterns. Finally, a result that is not
 * Invalid drops to Intermediate when a minus sign is refused or an amount is too large. problem
 * picks the message for refused text through the same checks, normalised strips separators for
 * storage, and amountMayBeNegative decides from a line's slip and caption whether a minus is
 * allowed.
 */
#include "fieldvalidator.h"
#include "ctaxdata_form.h"
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

FieldValidator::FieldValidator(Kind kind, QObject *parent) : QValidator(parent), m_kind(kind) {}

namespace {
// The two forms of a kind's text: what is acceptable and what may become so.
// Made once: compiling them on every keystroke cost more than matching.
struct TextForms
{
    QRegularExpression acceptable;
    QRegularExpression intermediate;
};

// Acceptable wins when both patterns match; text matching neither is Invalid, so the line editor
// rejects that keystroke.
QValidator::State matchState(const QString &text, const TextForms &forms)
{
    if (forms.acceptable.match(text).hasMatch())
        return QValidator::Acceptable;
    if (forms.intermediate.match(text).hasMatch())
        return QValidator::Intermediate;
    return QValidator::Invalid;
}

// thousands separators only in whole groups of three: "12,3" is not 12.3
const TextForms &amountForms()
{
    // Acceptable is an optional minus, digits either plain or grouped in full threes after a lead
    // of one to three, and up to two decimals, so "1,234.5" and "1234." pass. The intermediate
    // form takes any run of digits and commas, so "12,3" can still be typed on the way to
    // "12,345".
    static const TextForms forms{QRegularExpression(QStringLiteral("^-?(\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d{0,2})?$")),
                                 QRegularExpression(QStringLiteral("^-?[\\d,]*(\\.\\d*)?$"))};
    return forms;
}

const TextForms &integerForms()
{
    // At most nine digits, which always fits an int; a lone minus waits as Intermediate for its
    // digits.
    static const TextForms forms{QRegularExpression(QStringLiteral("^-?\\d{1,9}$")),
                                 QRegularExpression(QStringLiteral("^-$"))};
    return forms;
}

const TextForms &dateForms()
{
    // A complete date is accepted in validateForm through QDate. This intermediate form keeps
    // partial text such as "1980-0" typeable: a year of up to four digits, then a month and a day
    // of up to two.
    static const TextForms forms{QRegularExpression(QStringLiteral("^$")),
                                 QRegularExpression(QStringLiteral("^\\d{0,4}(-\\d{0,2}(-\\d{0,2})?)?$"))};
    return forms;
}

const TextForms &sinForms()
{
    // The caller removes spaces and dashes first: nine digits are acceptable and fewer remain
    // Intermediate.
    static const TextForms forms{QRegularExpression(QStringLiteral("^\\d{9}$")),
                                 QRegularExpression(QStringLiteral("^\\d{0,8}$"))};
    return forms;
}

// Digits typed at the end past a date's year or month run on into the next
// part: "19800" becomes "1980-0", so a date may be typed as its eight digits.
void runOnDateDigits(QString &input, int &pos)
{
    // The digits are moved only while the cursor is at the end, so editing inside the text is left
    // alone.
    if (pos != input.size())
        return;
    QStringList parts = input.split(QLatin1Char('-'));
    // More than two dashes, or any part holding something other than digits, leaves the text for
    // validateForm to judge.
    if (parts.size() > 3)
        return;
    for (const QString &part : qAsConst(parts))
        for (const QChar c : part)
            if (!c.isDigit())
                return;
    // The year keeps four digits and the month two, and the overflow goes to the front of the next
    // part or becomes a new one. For "19800115", the year gives "1980" with "0115" appended; the
    // month "0115" keeps "01" and appends "15", giving "1980-01-15". The day is not cut.
    for (int i = 0; i < 2 && i < parts.size(); ++i) {
        const int width = i == 0 ? 4 : 2;
        if (parts[i].size() <= width)
            continue;
        const QString extra = parts[i].mid(width);
        parts[i].truncate(width);
        if (i + 1 < parts.size())
            parts[i + 1].prepend(extra);
        else
            parts.append(extra);
    }
    input = parts.join(QLatin1Char('-'));
    // The cursor goes to the new end, so typing continues after the inserted dashes.
    pos = input.size();
}
} // namespace

bool FieldValidator::refusesNegative(const QString &text) const
{
    // Only amounts and whole numbers are checked; dates and S.I.N.s never get this refusal.
    if (m_negativeAllowed || (m_kind != Amount && m_kind != Integer))
        return false;
    QString plain = text.trimmed();
    // Removing the dollar sign lets "$-5" show its minus as well as "-$5".
    plain.remove(QLatin1Char('$'));
    return plain.startsWith(QLatin1Char('-'));
}

bool FieldValidator::exceedsLargest(const QString &text) const
{
    if (m_kind != Amount)
        return false;
    bool ok = false;
    // normalised drops commas and dollar signs so the number parses; text that does not parse is
    // not counted as too large.
    const double v = normalised(Amount, text).toDouble(&ok);
    return ok && std::fabs(v) > CTaxData_Form::kLargestAmount;
}

QValidator::State FieldValidator::validate(QString &input, int &pos) const
{
    // Running the digits on first lets validateForm see the dashed form.
    if (m_kind == Date)
        runOnDateDigits(input, pos);
    const State state = validateForm(input, pos);
    // a number below zero, or larger than a line takes, is kept so that the editor can
    // say why, never stored
    return state != Invalid && (refusesNegative(input) || exceedsLargest(input)) ? Intermediate : state;
}

QValidator::State FieldValidator::validateForm(QString &input, int &) const
{
    const QString text = input.trimmed();
    // Empty text is acceptable for every kind; normalised later stores an empty amount or integer
    // as 0.
    if (text.isEmpty())
        return Acceptable;
    switch (m_kind) {
    case Amount: {
        QString plain = text;
        plain.remove(QLatin1Char('$'));
        return matchState(plain, amountForms());
    }
    case Integer:
        return matchState(text, integerForms());
    case Date: {
        // Text that is a calendar date in full ten-character form passes. An impossible day such
        // as "2021-02-31" falls through to the partial form and stays Intermediate, which
        // missingDate then explains.
        if (QDate::fromString(text, Qt::ISODate).isValid() && text.size() == 10)
            return Acceptable;
        return matchState(text, dateForms());
    }
    case Sin: {
        QString digits = text;
        digits.remove(QLatin1Char(' '));
        digits.remove(QLatin1Char('-'));
        return matchState(digits, sinForms());
    }
    }
    return Invalid;
}

QString FieldValidator::expectation() const
{
    switch (m_kind) {
    case Amount: return tr("Expected an amount, such as 1234.56 or 1,234.56");
    case Integer: return tr("Expected a whole number");
    case Date: return tr("Expected a date as YYYY-MM-DD");
    case Sin: return tr("Expected a 9-digit social insurance number");
    }
    return QString();
}

// Why a date typed whole (YYYY-MM-DD) is no date: its month or its day is not
// on the calendar. Empty when the text is not such a date.
QString FieldValidator::missingDate(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = whole.match(text.trimmed());
    // Text not in whole form, or already a real date, has nothing to explain.
    if (!m.hasMatch() || QDate::fromString(m.captured(0), Qt::ISODate).isValid())
        return QString();
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    // A month of 00 or above 12 is named as typed.
    if (month < 1 || month > 12)
        return tr("The date %1 does not exist: there is no month %2; a date is YYYY-MM-DD")
            .arg(m.captured(0), m.captured(2));
    // Past the month check, the first of the month is tried; if it is valid, only the day can be
    // wrong, and the message names the month in the C locale with its day count, e.g. "February
    // 2021 has 28 days".
    const QDate first(year, month, 1);
    if (!first.isValid())
        return tr("The date %1 does not exist").arg(m.captured(0));
    return tr("The date %1 does not exist: %2 has %3 days")
        .arg(m.captured(0), QLocale::c().toString(first, QStringLiteral("MMMM yyyy")))
        .arg(first.daysInMonth());
}

QString FieldValidator::lateBirthDate(const QDate &date)
{
    const int taxYear = 2024;
    // Invalid dates and years up to the tax year give no flag.
    if (!date.isValid() || date.year() <= taxYear)
        return QString();
    return tr("Born after %1, the tax year of this return: verify the date").arg(taxYear);
}

QString FieldValidator::problem(const QString &text) const
{
    // The checks follow validate's order (sign, size, then the date's calendar), and the general
    // expectation covers anything else.
    if (refusesNegative(text))
        return tr("This line cannot be negative: enter the amount without a minus sign");
    if (exceedsLargest(text))
        return tr("An amount is at most 9,999,999,999.99: the CRA's records and the barcode hold no more");
    if (m_kind == Date) {
        const QString missing = missingDate(text);
        if (!missing.isEmpty())
            return missing;
    }
    return expectation();
}

bool amountMayBeNegative(int kind, int type, const char *key, const char *caption)
{
    const int kSlipKind = 1;
    const int kPartnershipSlip = 13;   // T5013
    if (kind == kSlipKind && type == kPartnershipSlip)
        return qstrcmp(key, "Box5") != 0;   // the partner's share in per cent
    // A null caption reads as empty. Otherwise the lower-cased caption must contain "(loss)" or
    // "or loss", so "Capital gains or losses" matches.
    const QString text = QString::fromUtf8(caption ? caption : "").toLower();
    return text.contains(QLatin1String("(loss)")) || text.contains(QLatin1String("or loss"));
}

QString FieldValidator::normalised(Kind kind, const QString &text)
{
    QString value = text.trimmed();
    switch (kind) {
    case Amount:
        value.remove(QLatin1Char(','));
        value.remove(QLatin1Char('$'));
        // A cleared amount or integer is stored as "0", not as empty text.
        return value.isEmpty() ? QStringLiteral("0") : value;
    case Integer:
        return value.isEmpty() ? QStringLiteral("0") : value;
    case Sin:
        value.remove(QLatin1Char(' '));
        value.remove(QLatin1Char('-'));
        return value;
    case Date:
        return value;
    }
    return value;
}
