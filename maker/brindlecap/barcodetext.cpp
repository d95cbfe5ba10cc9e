#include "barcodetext.h"
#include <QVector>

namespace {

// The nearest letters of the characters that ISO 8859-1 lacks and whose
// decomposition gives no letter of it.
const char *nearestLetters(uint c)
{
    switch (c) {
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    case 0x0110: return "D";
    case 0x0111: return "d";
    case 0x0126: return "H";
    case 0x0127: return "h";
    case 0x0131: return "i";
    case 0x0141: return "L";
    case 0x0142: return "l";
    case 0x0166: return "T";
    case 0x0167: return "t";
    case 0x0192: return "f";
    case 0x02B9: case 0x02BB: case 0x02BC: case 0x02BD: case 0x2018: case 0x2019: case 0x201A: case 0x201B:
    case 0x2032: case 0x2035: return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x2036: case 0x2E42: return "\"";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: case 0x2E3A:
    case 0x2E3B: case 0xFE58: case 0xFE63: case 0xFF0D: return "-";
    case 0x2039: return "\xAB";
    case 0x203A: return "\xBB";
    case 0x2022: case 0x2219: return "\xB7";
    case 0x20AC: return "EUR";
    default: return nullptr;
    }
}

bool isLatin1Printable(uint c)
{
    return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF);
}

bool isControl(uint c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

// The letters of ISO 8859-1 that the character's decomposition gives (ā: a,
// ﬁ: fi, the wide Ａ: A), its marks left out; empty when it gives none or
// gives a character outside the set.
QByteArray decomposed(uint c)
{
    const QString d = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QByteArray out;
    for (const QChar ch : d) {
        if (ch.category() == QChar::Mark_NonSpacing || ch.category() == QChar::Mark_SpacingCombining
            || ch.category() == QChar::Mark_Enclosing)
            continue;
        if (!isLatin1Printable(ch.unicode()))
            return QByteArray();
        out += char(ch.unicode());
    }
    return out;
}

void appendCharacter(uint c, QByteArray &out)
{
    if (isLatin1Printable(c)) {
        out += char(c == 0xA0 ? 0x20 : c);   // a no-break space is a blank
        return;
    }
    if (isControl(c)) {
        out += ' ';
        return;
    }
    if (const char *letters = nearestLetters(c)) {
        out += letters;
        return;
    }
    const QChar::Category category = QChar::category(c);
    // a mark left over after composing belongs to the letter before it
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format)
        return;
    const QByteArray letters = decomposed(c);
    out += letters.isEmpty() ? QByteArray("?") : letters;
}

} // namespace

QByteArray toBarcodeBytes(const QString &text)
{
    // a letter typed as its base and a mark is one letter
    const QVector<uint> characters = text.normalized(QString::NormalizationForm_C).toUcs4();
    QByteArray out;
    out.reserve(characters.size());
    for (const uint c : characters)
        appendCharacter(c, out);
    return out;
}

QByteArray barcodeItemBytes(const QString &text, int width)
{
    if (width <= 0)
        return QByteArray();
    return toBarcodeBytes(text.left(width)).left(width);
}
