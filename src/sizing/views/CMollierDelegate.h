#pragma once
// Grid cell that shows a Mollier chart drawn from the cell's value text (the display text of
// the index, see MollierValueText). A text without a valid point count leaves the cell with its
// background only. UI thread only.
#include <QStyledItemDelegate>

class CMollierDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
