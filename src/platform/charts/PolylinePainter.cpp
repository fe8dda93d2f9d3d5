#include "platform/charts/PolylinePainter.h"

#include "platform/charts/ChartFont.h"

#include <QFont>
#include <QPaintDevice>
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
    const double u = 1.0;   // a screen pixel: the page's scale maps it onto paper
    const double left = rect.left() + 20 * u, right = rect.right() - 10 * u, top = rect.top() + 20 * u,
                 bottom = rect.bottom() - 20 * u;
    const double w = rect.width() - 30 * u, h = rect.height() - 40 * u;
    const double lo = *ymin - 5.0, hi = *ymax + 5.0;
    painter.setPen(QPen(QColor(192, 192, 192), u));
    for (int i = 0; i < kBands; ++i)
        painter.drawLine(QPointF(left + i * w / (kBands - 1), top), QPointF(left + i * w / (kBands - 1), bottom));
    for (int i = 1; i < 6; ++i)
        painter.drawLine(QPointF(left - 6 * u, top + i * h / 6), QPointF(right, top + i * h / 6));
    painter.setFont(ChartFont::Of(QStringLiteral("Liberation Serif"), 7.0, painter));
    painter.setPen(Qt::black);
    for (int i = 0; i < kBands; ++i)
        painter.drawText(QRectF(left + i * w / (kBands - 1) - 20 * u, rect.bottom() - 18 * u, 40 * u, 14 * u),
                         Qt::AlignCenter, QString::number(62.5 * (1 << i), 'f', 0));
    std::vector<QPointF> points;
    for (size_t j : order)
        points.emplace_back(left + (x[j] - *xmin) * w / (*xmax - *xmin), top + h - (y[j] - lo) * h / (hi - lo));
    painter.setPen(QPen(Qt::black, 2.0 * u));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    painter.setPen(Qt::black);
    for (size_t i = 0; i < points.size(); ++i)
        painter.drawText(QRectF(points[i].x() - 20 * u, points[i].y() - 22 * u, 40 * u, 14 * u), Qt::AlignCenter,
                         QString::number(y[order[i]], 'f', 0));
    painter.restore();
}
