#include "sizing/views/CMollierDelegate.h"

#include "sizing/CMollierPainter.h"
#include "sizing/MollierValueText.h"

#include <QApplication>
#include <QPainter>

void CMollierDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    PointList points;
    if (!MollierValueText::Read(index.data(Qt::DisplayRole).toString(), points))
        return;
    if (option.rect.width() <= 1 || option.rect.height() <= 1)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(option.rect, Qt::white);
    painter->setPen(Qt::black);
    CMollierPainter::Paint(*painter, QRectF(option.rect), points, CMollierPainter::Setting::Cell);
    painter->restore();
}

QSize CMollierDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {700, 400};
}
