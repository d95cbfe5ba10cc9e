/*
 * Extends the stock choice list in three ways. The mouse wheel changes the choice only while the
 * list has the focus. The closed list can wrap its current label and report a height for each
 * width. The open list is widened to its longest label or, when that is wider than the screen,
 * given a delegate that wraps. Height follows heightForWidth, which wraps the current text at
 * labelWidth; resizeEvent and the currentIndexChanged connection compare that height with
 * m_shownHeight and call updateGeometry only when it differs. showPopup runs fitPopup first, which
 * swaps between the remembered style delegate and the wrapping one.
 */
#include "ct1combobox.h"
#include "formtables.h"
#include "textwrap.h"
#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QWheelEvent>

namespace {
// The open list's labels wrapped at the width the list has on the screen.
class WrappedLabels : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Wrap width in pixels, set by fitPopup before this delegate is installed.
    int width = 0;

    // The hint is asked for a one-pixel-tall rect of the set width, so the base delegate lays out
    // the wrapped text at that width and returns the height of all its lines.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem wrapped = option;
        wrapped.rect = QRect(0, 0, width, 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

protected:
    // WrapText lets the label break at the rect's width, and ElideNone keeps it from being cut
    // with an ellipsis.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::WrapText;
        option->textElideMode = Qt::ElideNone;
    }
};
} // namespace

CT1ComboBox::CT1ComboBox(QWidget *parent) : QComboBox(parent)
{
    // the wheel does not give it the focus
    setFocusPolicy(Qt::StrongFocus);
    // A new choice may take more or fewer lines; the layout is asked again only when the height
    // differs from the last one reported.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (m_wrapping && heightForWidth(width()) != m_shownHeight) {
            m_shownHeight = heightForWidth(width());
            updateGeometry();
        }
    });
}

void CT1ComboBox::setWrapping(bool on)
{
    if (m_wrapping == on)
        return;
    m_wrapping = on;
    QSizePolicy policy = sizePolicy();
    // With height-for-width in the size policy, layouts call heightForWidth rather than relying on
    // the fixed sizeHint height.
    policy.setHeightForWidth(on);
    setSizePolicy(policy);
    updateGeometry();
}

bool CT1ComboBox::hasHeightForWidth() const
{
    return m_wrapping;
}

int CT1ComboBox::labelWidth(int width) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The rect takes the one-line hint's height, so the style measures the edit field of an
    // ordinary closed list of this width.
    option.rect = QRect(0, 0, width, QComboBox::sizeHint().height());
    // the style draws the label one pixel in from either side of its field
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
}

int CT1ComboBox::heightForWidth(int width) const
{
    const int oneLine = QComboBox::sizeHint().height();
    if (!m_wrapping)
        return oneLine;
    // Each newline from the wrap adds one line spacing; a label wrapped into three lines gives the
    // one-line height plus two line spacings.
    const int lines = wrapText(currentText(), fontMetrics(), labelWidth(width)).count(QLatin1Char('\n')) + 1;
    return oneLine + (lines - 1) * fontMetrics().lineSpacing();
}

QSize CT1ComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    if (m_wrapping)
        size.setHeight(heightForWidth(width()));
    return size;
}

// A new width may take the label over more or fewer lines: the layout asks again.
void CT1ComboBox::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    if (!m_wrapping)
        return;
    const int height = heightForWidth(width());
    if (height != m_shownHeight) {
        m_shownHeight = height;
        updateGeometry();
    }
}

void CT1ComboBox::paintEvent(QPaintEvent *event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int width = labelWidth(this->width());
    // A label that fits, or any label while wrapping is off, uses the stock painting.
    if (!m_wrapping || fontMetrics().horizontalAdvance(option.currentText) <= width) {
        QComboBox::paintEvent(event);
        return;
    }
    // as the list paints itself, with the label over several lines
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // Frame and arrow are drawn from the unwrapped option, and only the label is drawn again with
    // the wrapped text.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = wrapText(option.currentText, fontMetrics(), width);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

int CT1ComboBox::popupWidthNeeded() const
{
    QAbstractItemView *list = view();
    // Polishing first lets the style set the view's font and frame before they are measured.
    list->ensurePolished();
    // what each label needs beside the list's own margins and marks; the delegate is
    // given the label's width, as a menu gives its items
    QAbstractItemDelegate *delegate = m_listDelegate ? m_listDelegate : itemDelegate();
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = font();
    option.fontMetrics = fontMetrics();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        // Each item's rect is exactly its text width, so the delegate's hint adds only its own
        // margins, icon and check space.
        option.rect = QRect(0, 0, fontMetrics().horizontalAdvance(itemText(i)), fontMetrics().height());
        widest = qMax(widest, delegate->sizeHint(option, model()->index(i, modelColumn(), rootModelIndex())).width());
    }
    // A scroll bar is counted only when there are more items than the list shows at once.
    const int scrollBar = count() > maxVisibleItems() ? list->verticalScrollBar()->sizeHint().width() : 0;
    return widest + 2 * list->frameWidth() + scrollBar;
}

// As wide as the longest label needs, or, wider than the screen, the labels wrapped at the screen's width.
void CT1ComboBox::fitPopup()
{
    ensurePolished();
    // the style's delegate (a child of the list, kept) for labels that fit
    if (!m_wrappedDelegate || itemDelegate() != m_wrappedDelegate)
        m_listDelegate = itemDelegate();
    else
        setItemDelegate(m_listDelegate);
    view()->setTextElideMode(Qt::ElideNone);
    const int needed = popupWidthNeeded();
    // Without a screen the needed width counts as available, so the list is not wrapped.
    const int available = screen() ? screen()->availableGeometry().width() : needed;
    if (needed <= available) {
        view()->setMinimumWidth(needed);
        return;
    }
    if (!m_wrappedDelegate)
        m_wrappedDelegate = new WrappedLabels(this);
    // Wrap width is the screen's available width less both frame sides and a scroll bar's width,
    // reserved whether or not one shows.
    static_cast<WrappedLabels *>(m_wrappedDelegate)->width = available - 2 * view()->frameWidth()
        - view()->verticalScrollBar()->sizeHint().width();
    view()->setMinimumWidth(available);
    setItemDelegate(m_wrappedDelegate);
}

void CT1ComboBox::showPopup()
{
    fitPopup();
    QComboBox::showPopup();
}

void CT1ComboBox::wheelEvent(QWheelEvent *event)
{
    // Ignored, the event goes on to the parent, such as a scroll area holding the list, so the
    // choice stays as it was.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void CT1ComboBox::LoadProvs()
{
    // The data is read before the refill so the same province can be selected again; a selection
    // of 0 or none picks the empty first item.
    const int selected = GetCurSelData();
    {
        // Clearing and adding are not signalled; SetCurSelData runs after the blocker ends, so
        // only the final selection may be signalled.
        const QSignalBlocker block(this);
        clear();
        addItem(QString(), 0);
        for (int p = 1; p < kProvinceCount; ++p)
            addItem(provinceName(p), p);
    }
    SetCurSelData(selected);
}

void CT1ComboBox::SetCurSelData(int data)
{
    // findData gives -1 when no item holds the data, which leaves nothing selected.
    setCurrentIndex(findData(data));
}

int CT1ComboBox::GetCurSelData() const
{
    const QVariant v = currentData();
    // An invalid variant, as with no selection, reads as 0, the same data as the empty first item
    // of LoadProvs.
    return v.isValid() ? v.toInt() : 0;
}

void CT1ComboBox::LoadTaxForms(int, const QList<int> &types, const QString &filter)
{
    const QString wanted = filter.trimmed();
    // Signals stay blocked for the whole refill, so listeners are not told of the clear or of the
    // added items.
    const QSignalBlocker block(this);
    clear();
    for (int type : types) {
        // Types outside 1 to kFormTableSize - 1 are skipped, keeping the Global_Forms_Info lookup
        // within the table.
        if (type <= 0 || type >= kFormTableSize)
            continue;
        const FormInfo &info = Global_Forms_Info[type];
        const QString name = QString::fromUtf8(info.name);
        const QString title = QString::fromUtf8(info.title);
        // With a non-blank filter an item is kept only if its name or title contains the filter,
        // ignoring case; a blank filter keeps every valid type.
        if (!wanted.isEmpty() && !name.contains(wanted, Qt::CaseInsensitive)
            && !title.contains(wanted, Qt::CaseInsensitive))
            continue;
        addItem(QStringLiteral("%1 - %2").arg(name, title), type);
    }
}
