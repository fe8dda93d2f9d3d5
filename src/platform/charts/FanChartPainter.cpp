#include "platform/charts/FanChartPainter.h"

#include "platform/charts/ChartFont.h"

#include "platform/NumberUtil.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

using FanChartPainter::Axes;
using FanChartPainter::Margins;

constexpr double kInset = 20.0;           // the plot starts this far inside the frame
constexpr double kLabelGap = 15.0;        // pixels between labels of one run
constexpr double kPointRadius = 5.0;

QColor ColourOf(unsigned colorref)
{
    return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                  static_cast<int>((colorref >> 16) & 0xFF));
}

double LogOf(double v)
{
    return std::log(std::max(v, 1.0));
}

struct Plot
{
    QRectF frame;
    double x0, width, height, top;
    Axes axes;
    bool log;

    QPointF Map(double x, double y) const
    {
        if (log) {
            x = LogOf(x);
            y = LogOf(y);
        }
        y = std::max(y, axes.ylo);
        return {x0 + (x - axes.xlo) * width / (axes.xhi - axes.xlo),
                height - (y - axes.ylo) * height / (axes.yhi - axes.ylo) + top};
    }
};

void DrawGrid(QPainter& p, const Plot& plot, const FanChart& chart)
{
    QPen grid(QColor(192, 192, 192));
    grid.setStyle(Qt::DotLine);
    p.setPen(grid);
    const double stepX = plot.width / FanChartPainter::kGridDivisions;
    const double stepY = plot.height / FanChartPainter::kGridDivisions;
    for (int k = 0; k <= FanChartPainter::kGridDivisions; ++k) {
        const double x = plot.x0 + k * stepX;
        const double y = plot.frame.bottom() - k * stepY;
        if (x <= plot.frame.right())
            p.drawLine(QPointF(x, plot.frame.top()), QPointF(x, plot.frame.bottom()));
        if (y >= plot.frame.top())
            p.drawLine(QPointF(plot.frame.left() - 6, y), QPointF(plot.frame.right(), y));
    }
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font(), p.device());
    for (int k = 0; k <= FanChartPainter::kGridDivisions; ++k) {
        const double v = plot.axes.xlo + k * (plot.axes.xhi - plot.axes.xlo) / FanChartPainter::kGridDivisions;
        const double flow = chart.logScale ? std::exp(v) : v;
        const QString label = FormatMinDecimals(1, RoundTo(1, flow / 1000.0)).replace(QLatin1Char('.'), QLocale().decimalPoint());
        const double x = plot.x0 + k * stepX;
        p.drawText(QRectF(x - 40, plot.frame.bottom() + 5, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop, label);
    }
    double lastY = 1e9;
    for (int k = 1; k <= FanChartPainter::kGridDivisions; ++k) {
        const double v = plot.axes.ylo + k * (plot.axes.yhi - plot.axes.ylo) / FanChartPainter::kGridDivisions;
        const double y = plot.frame.bottom() - k * stepY;
        if (std::abs(lastY - y) < kLabelGap)
            continue;
        lastY = y;
        const QString label = QString::number(chart.logScale ? std::exp(v) : v, 'f', 0);
        p.drawText(QRectF(plot.frame.left() - 110, y - fm.height() / 2, 100, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   label);
    }
}

QPointF LabelAnchor(const FanChartCurve& c, const std::vector<QPointF>& mapped)
{
    if (c.labelPos == FanChartCurve::kLabelFirst)
        return mapped.front() + QPointF(-5, -4);
    if (c.labelPos == FanChartCurve::kLabelLast)
        return mapped.back();
    return QPointF((mapped.front().x() + mapped.back().x()) / 2, mapped[mapped.size() / 2].y());
}

void DrawCurves(QPainter& p, const Plot& plot, const FanChart& chart)
{
    const QFontMetricsF fm(p.font(), p.device());
    QPointF lastLabel(-1e9, -1e9);
    int lastKind = -1;
    for (const FanChartCurve& c : chart.curves) {
        if (c.points.size() == 1) {
            p.setPen(ColourOf(c.colour));
            p.setBrush(ColourOf(c.colour));
            p.drawEllipse(plot.Map(c.points[0].x(), c.points[0].y()), kPointRadius, kPointRadius);
            p.setBrush(Qt::NoBrush);
            continue;
        }
        std::vector<QPointF> mapped;
        for (const QPointF& pt : c.points)
            if (pt.x() > 0 && pt.y() > 0 && mapped.size() < FanChartPainter::kMaxPointsPerCurve)
                mapped.push_back(plot.Map(pt.x(), pt.y()));
        if (mapped.size() < 2)
            continue;
        p.setPen(QPen(ColourOf(c.colour), c.kind == FanChartCurve::kWidePen ? 2.0 : 1.0));
        p.drawPolyline(mapped.data(), static_cast<int>(mapped.size()));
        if (!c.showLabel)
            continue;
        QPointF at = LabelAnchor(c, mapped);
        if (at.y() < plot.frame.top())
            at.setY(plot.frame.top() / 2);
        const bool crowded = c.kind == lastKind && std::abs(at.y() - lastLabel.y()) < kLabelGap
            && std::abs(at.x() - lastLabel.x()) < 2 * kLabelGap;
        lastKind = c.kind;
        if (crowded)
            continue;
        lastLabel = at;
        const double value = c.kind == FanChartCurve::kWholeLabel ? std::round(c.value) : RoundTo(1, c.value);
        p.setPen(Qt::black);
        p.drawText(QRectF(at.x() - 60, at.y() - fm.height() / 2, 120, fm.height()), Qt::AlignCenter,
                   FormatMinDecimals(1, value));
    }
}

} // namespace

Axes FanChartPainter::AxesOf(const FanChart& chart)
{
    double fmax = 0.0, fmin = 1e9, ymin = 1e9, ymax = 0.0;
    for (const FanChartCurve& c : chart.curves) {
        fmax = std::max(fmax, c.flowMax);
        if (c.flowMin > 0.0)
            fmin = std::min(fmin, c.flowMin);
        for (const QPointF& p : c.points) {
            ymin = std::min(ymin, p.y());
            ymax = std::max(ymax, p.y());
        }
    }
    Axes a;
    if (!chart.logScale) {
        a.xlo = std::max(0.0, RoundTo(0, (fmin - 1000.0) / 100.0) * 100.0);
        a.xhi = RoundTo(0, (fmax + 2000.0) / 100.0) * 100.0;
        a.ylo = -100.0;
        a.yhi = RoundTo(0, (ymax + 100.0) / 100.0) * 100.0;
        return a;
    }
    double end = fmax < 1000.0 ? (RoundTo(0, fmax / 1000.0) + 1.0) * 1000.0 : (RoundTo(0, fmax / 10000.0) + 1.0) * 10000.0;
    end = RoundTo(0, end / 100.0) * 100.0;
    a.xlo = LogOf(fmin);
    a.xhi = LogOf(end);
    a.ylo = LogOf(RoundTo(0, (ymin - 10.0) / 10.0) * 10.0);
    a.yhi = LogOf(RoundTo(0, (ymax + 500.0) / 100.0) * 100.0);
    return a;
}

void FanChartPainter::Draw(QPainter& painter, const QRectF& rect, const FanChart& chart, const Margins& m)
{
    painter.save();
    painter.fillRect(rect, Qt::white);
    Plot plot;
    plot.frame = QRectF(QPointF(rect.left() + m.left, rect.top() + m.top), QPointF(rect.right() - m.right, rect.bottom() - m.bottom));
    plot.x0 = rect.left() + m.left + kInset;
    plot.width = rect.right() - m.right - m.left - rect.left() - kInset;
    plot.height = rect.bottom() - rect.top() - m.top - m.bottom;
    plot.top = rect.top() + m.top;
    plot.axes = AxesOf(chart);
    plot.log = chart.logScale;
    const bool empty = chart.curves.empty() || plot.width <= 0 || plot.height <= 0 || plot.axes.xhi <= plot.axes.xlo
        || plot.axes.yhi <= plot.axes.ylo;
    if (!empty) {
        painter.setFont(ChartFont::Of(QStringLiteral("Liberation Sans"), 8.0, painter));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::black);
        painter.drawRect(plot.frame);
        DrawGrid(painter, plot, chart);
        DrawCurves(painter, plot, chart);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(rect.left() + 5, rect.top() + m.top / 2),
                         chart.totalPressure ? QStringLiteral("P Tot. [Pa]") : QStringLiteral("P Stat. [Pa]"));
        painter.drawText(QRectF(rect.left(), rect.bottom() - 25, rect.width() - m.right, 20), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("Qx1000 [m3/h]"));
    }
    painter.restore();
}
