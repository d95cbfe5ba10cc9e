#pragma once
#include <QByteArray>
#include <QString>

// The characters of the barcode blocks: one byte a character, in ISO 8859-1,
// the same rule for every record, item and line entry. A character of that set
// is kept (é, È, ç, ô, ß ...); one it lacks is written as its nearest letters
// (Œ as OE, the curly quotes as ' and ", the dashes as -, ā as a, … as ...); a
// control character (a line break) as a blank; anything else as "?".
QByteArray toBarcodeBytes(const QString &text);

// An item's text: its first width characters as the filing document cuts them
// (QString::left), in barcode bytes, and those cut to width bytes (a letter
// written as two may not fit). Never longer than width.
QByteArray barcodeItemBytes(const QString &text, int width);
