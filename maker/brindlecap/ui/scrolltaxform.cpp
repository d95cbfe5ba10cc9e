#include "scrolltaxform.h"
#include <QColor>

ScrollTaxForm::ScrollTaxForm(const QString &bkColor, QWidget *parent, QWidget *content)
    : QScrollArea(parent), m_content(content)
{
    setWidgetResizable(true);
    // the frame around a page is no stop of Tab: the page's fields are
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
    setBKColor(bkColor);
}

void ScrollTaxForm::setBKColor(const QString &color)
{
    if (QColor(color).isValid())
        setStyleSheet(QStringLiteral("QScrollArea { background-color: %1; }").arg(color));
}
