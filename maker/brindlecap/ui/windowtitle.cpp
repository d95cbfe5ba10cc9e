#include "windowtitle.h"
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QWidget>

namespace {
// The title bar's icon, its minimise, maximise and close buttons and its margins.
constexpr int kTitleBarControls = 160;
} // namespace

int titleBarWidth(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarControls;
}

// Dialogs size themselves from their layout (a message box fixes its size from it
// each time it is shown): a spacer as wide as the title needs, across the layout,
// widens them.
void keepTitleWhole(QWidget &window)
{
    QLayout *layout = window.layout();
    if (!layout) {
        window.setMinimumWidth(qMax(window.minimumWidth(), titleBarWidth(window.windowTitle())));
        return;
    }
    const QMargins margins = layout->contentsMargins();
    auto *spacer = new QSpacerItem(titleBarWidth(window.windowTitle()) - margins.left() - margins.right(), 0,
                                   QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}
