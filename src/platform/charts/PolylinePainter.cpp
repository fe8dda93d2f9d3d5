#include "platform/charts/PolylinePainter.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <numeric>

void PolylinePainter::Draw(QPainter& painter, const QRectF& rect, std::vector<double> x, std::vector<double> y)
{
    const size_t k = std::min(x.size(), y.size());
    if (k < 2)
        return;
    std::vector<size_t> order(k);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return x[a] < x[b]; });
    const auto [xmin, xmax] = std::minmax_element(x.begin(), x.begin() + static_cast<long>(k));
    const auto [ymin, ymax] = std::minmax_element(y.begin(), y.begin() + static_cast<long>(k));
    if (*xmax <= *xmin)
        return;
    painter.save();
    const double left = rect.left() + 20, right = rect.right() - 10, top = rect.top() + 20, bottom = rect.bottom() - 20;
    const double w = rect.width() - 30, h = rect.height() - 40;
    const double lo = *ymin - 5.0, hi = *ymax + 5.0;
    painter.setPen(QColor(192, 192, 192));
    for (int i = 0; i < kBands; ++i)
        painter.drawLine(QPointF(left + i * w / (kBands - 1), top), QPointF(left + i * w / (kBands - 1), bottom));
    for (int i = 1; i < 6; ++i)
        painter.drawLine(QPointF(left - 6, top + i * h / 6), QPointF(right, top + i * h / 6));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(7);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < kBands; ++i)
        painter.drawText(QRectF(left + i * w / (kBands - 1) - 20, rect.bottom() - 18, 40, 14), Qt::AlignCenter,
                         QString::number(62.5 * (1 << i), 'f', 0));
    std::vector<QPointF> points;
    for (size_t j : order)
        points.emplace_back(left + (x[j] - *xmin) * w / (*xmax - *xmin), top + h - (y[j] - lo) * h / (hi - lo));
    painter.setPen(QPen(Qt::black, 2.0));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.setPen(Qt::black);
    for (size_t i = 0; i < points.size(); ++i)
        painter.drawText(QRectF(points[i].x() - 20, points[i].y() - 22, 40, 14), Qt::AlignCenter,
                         QString::number(y[order[i]], 'f', 0));
    painter.restore();
}
