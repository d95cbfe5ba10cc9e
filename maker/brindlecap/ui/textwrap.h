#pragma once
#include <QString>

class QFontMetrics;

// The text broken into lines at its spaces so that each line is at most width
// pixels wide in the font; a word wider than that keeps a line of its own.
QString wrapText(const QString &text, const QFontMetrics &metrics, int width);
// The width of the text's widest word in the font.
int widestWord(const QString &text, const QFontMetrics &metrics);
