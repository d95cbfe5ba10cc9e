/*
 * Keeps an item's text at exactly m_width bytes. Every setter goes through fit, which takes what
 * barcodeItemBytes keeps of the text for that width and pads the rest.
 */
#include "fixedbarcodeitem.h"
#include "barcodetext.h"
#include "list_fixedbarcodeitem.h"

// A negative width is clamped to 0, and the item joins the list only after its text is set.
FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem &list, int width, const char *defaultText)
    : m_width(width > 0 ? width : 0)
{
    fit(QString::fromUtf8(defaultText ? defaultText : ""), ' ', false);
    list.addItem(this);
}

void FixedBarcodeItem::SetValue(const char *text) { fit(QString::fromUtf8(text ? text : ""), ' ', false); }
void FixedBarcodeItem::SetValue(const CString &text) { fit(text, ' ', false); }

void FixedBarcodeItem::SetValueLeftPadding(const CString &text, char padding)
{
    fit(text, padding, true);
}

void FixedBarcodeItem::SetValueRightPadding(const CString &text, char padding)
{
    fit(text, padding, false);
}

void FixedBarcodeItem::SetAllCharsTo(char c) { m_text = QByteArray(m_width, c); }

void FixedBarcodeItem::fit(const QString &text, char padding, bool padLeft)
{
    const QByteArray kept = barcodeItemBytes(text, m_width);
    // For example, with width 5 and kept bytes "42", pad holds three padding characters, giving
    // "00042" with '0' on the left or "42   " with blanks on the right.
    const QByteArray pad(m_width - kept.size(), padding);
    m_text = padLeft ? pad + kept : kept + pad;
}
