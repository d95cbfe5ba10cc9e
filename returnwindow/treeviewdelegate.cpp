#include "treeviewdelegate.h"
#include <QPainter>

// Everything is painted inside the item's rectangle: the tree repaints only that
// rectangle when the selection moves, so a pixel beyond it would stay behind.
void TreeViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem plain(option);
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!(option.state & QStyle::State_Selected))
        return;
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setRenderHint(QPainter::Antialiasing);
    const bool lightBase = option.palette.color(QPalette::Base).lightness() > 128;
    const QRect fill = option.rect.adjusted(2, 1, -2, -1);
    painter->fillRect(fill, lightBase ? QColor(0, 120, 215, 25) : QColor(0, 120, 215, 40));
    // the 3-pixel bar along the left edge, from the top to the bottom of the item
    const QRect bar(option.rect.left(), option.rect.top(), kBarWidth, option.rect.height());
    painter->fillRect(bar, QColor(0, 120, 212));
    painter->restore();
}
