/*
 * Turns the model's items into placed, elided texts and paints them. Nothing is cached: a model
 * change only schedules a repaint, and the paint runs Layout anew with the current items and
 * widget width.
 */
#include "app/views/CMyDialogBar.h"

#include "ui/CInfoBarModel.h"

#include <QFontMetrics>
#include <QPainter>

CMyDialogBar::CMyDialogBar(CInfoBarModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("DialogBar"));
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    connect(&m_model, &CInfoBarModel::Changed, this, qOverload<>(&QWidget::update));
}

QSize CMyDialogBar::sizeHint() const { return {600, kHeight}; }

QFont CMyDialogBar::ItemFont(bool bold) const
{
    QFont font(QStringLiteral("Verdana"), 8);
    font.setBold(bold);
    return font;
}

std::vector<CMyDialogBar::DrawnText> CMyDialogBar::Layout() const
{
    std::vector<DrawnText> drawn;
    const auto& items = m_model.Items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const CInfoBarModel::Item& item = items[i];
        if (item.text.isEmpty())
            continue;
        // A QRect built from two points includes both corners: an item at x 10 in a bar 600 pixels
        // wide spans 10 to 599, so its text gets 590 pixels before it is elided.
        const QRect rect(QPoint(item.x, item.y), QPoint(width() - 1, height() - 1));
        const QFontMetrics metrics(ItemFont(item.bold));
        drawn.push_back({i, metrics.elidedText(item.text, Qt::ElideRight, rect.width()), rect, item.bold});
    }
    return drawn;
}

void CMyDialogBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor barText = palette().color(QPalette::WindowText);
    const auto& items = m_model.Items();
    for (const DrawnText& d : Layout()) {
        // The colour is looked up in the model by the stored index, because skipped empty items
        // make a position in the layout differ from the position in the model.
        const QColor& colour = items[d.item].colour;
        painter.setPen(colour.isValid() ? colour : barText);
        painter.setFont(ItemFont(d.bold));
        painter.drawText(d.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, d.text);
    }
}
