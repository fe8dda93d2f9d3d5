#include "platform/charts/FanChartPainter.h"

#include "platform/charts/ChartFont.h"

#include "platform/NumberUtil.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

QString DecimalText(double value, int decimals)
{
    return FormatMinDecimals(decimals, RoundTo(decimals, value)).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

void DrawLogGrid(QPainter& p, const Plot& plot)
{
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
        const double x = plot.x0 + k * stepX;
        p.drawText(QRectF(x - 40, plot.frame.bottom() + 5, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   DecimalText(std::exp(v) / 1000.0, 1));
    }
}

// Linear axes: a grid line at every round value of each axis, its label under it (air flow in
// thousands of m³/h) or left of it (pressure in Pa), a pressure label only where it keeps its
// distance from the last one.
void DrawGrid(QPainter& p, const Plot& plot, const FanChart& chart)
{
    QPen grid(QColor(192, 192, 192));
    grid.setStyle(Qt::DotLine);
    p.setPen(grid);
    if (chart.logScale) {
        DrawLogGrid(p, plot);
        return;
    }
    const std::vector<double> flows = FanChartPainter::RoundTicks(plot.axes.xlo, plot.axes.xhi);
    const std::vector<double> pressures = FanChartPainter::RoundTicks(plot.axes.ylo, plot.axes.yhi);
    for (double flow : flows) {
        const double x = plot.Map(flow, plot.axes.ylo).x();
        p.drawLine(QPointF(x, plot.frame.top()), QPointF(x, plot.frame.bottom()));
    }
    for (double pressure : pressures) {
        const double y = plot.Map(plot.axes.xlo, pressure).y();
        p.drawLine(QPointF(plot.frame.left() - 6, y), QPointF(plot.frame.right(), y));
    }
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font(), p.device());
    for (double flow : flows) {
        const double x = plot.Map(flow, plot.axes.ylo).x();
        const QString label = DecimalText(flow / 1000.0, 2);
        const double width = fm.horizontalAdvance(label) + 4.0;
        p.drawText(QRectF(x - width / 2, plot.frame.bottom() + 5, width, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   label);
    }
    double lastY = 1e9;
    for (double pressure : pressures) {
        const double y = plot.Map(plot.axes.xlo, pressure).y();
        if (std::abs(lastY - y) < kLabelGap)
            continue;
        lastY = y;
        p.drawText(QRectF(plot.frame.left() - 110, y - fm.height() / 2, 100, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(pressure, 'f', 0));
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

// A working point: a filled circle, and when it is labelled its air flow and pressure beside it
// on a white ground, so that no curve runs through the figures.
void DrawPoint(QPainter& p, const Plot& plot, const FanChartCurve& c)
{
    const QPointF at = plot.Map(c.points[0].x(), c.points[0].y());
    p.setPen(ColourOf(c.colour));
    p.setBrush(ColourOf(c.colour));
    p.drawEllipse(at, kPointRadius, kPointRadius);
    p.setBrush(Qt::NoBrush);
    if (!c.showLabel)
        return;
    const QString label = QStringLiteral("%1 m\u00B3/h  %2 Pa").arg(c.points[0].x(), 0, 'f', 0).arg(c.points[0].y(), 0, 'f', 0);
    const QFontMetricsF fm(p.font(), p.device());
    QRectF box(at.x() + kPointRadius + 3, at.y() - kPointRadius - fm.height() - 2, fm.horizontalAdvance(label) + 6, fm.height() + 2);
    if (box.right() > plot.frame.right())
        box.moveRight(at.x() - kPointRadius - 3);
    if (box.top() < plot.frame.top())
        box.moveTop(at.y() + kPointRadius + 2);
    p.fillRect(box, Qt::white);
    p.setPen(ColourOf(c.colour));
    p.drawText(box, Qt::AlignCenter, label);
}

// The text of a curve's label: an efficiency (kind 2) as a whole percent, the others with at
// most one decimal.
QString LabelText(const FanChartCurve& c)
{
    if (c.kind == FanChartCurve::kWholeLabel)
        return FormatMinDecimals(0, std::round(c.value)) + QStringLiteral(" %");
    return FormatMinDecimals(1, RoundTo(1, c.value));
}

void DrawCurves(QPainter& p, const Plot& plot, const FanChart& chart)
{
    const QFontMetricsF fm(p.font(), p.device());
    QPointF lastLabel(-1e9, -1e9);
    int lastKind = -1;
    std::optional<QPointF> firstSpeedLabel, firstPowerLabel;
    for (const FanChartCurve& c : chart.curves) {
        if (c.points.size() == 1) {
            DrawPoint(p, plot, c);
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
        if (c.kind == FanChartCurve::kSpeed && !firstSpeedLabel)
            firstSpeedLabel = at;
        if (c.kind == FanChartCurve::kPower && !firstPowerLabel)
            firstPowerLabel = at;
        p.setPen(ColourOf(c.colour).darker(c.kind == FanChartCurve::kWholeLabel ? 150 : 100));
        p.drawText(QRectF(at.x() - 60, at.y() - fm.height() / 2, 120, fm.height()), Qt::AlignCenter, LabelText(c));
    }
    // The units of the speed and power labels, beside the first label of each.
    p.setPen(Qt::black);
    if (firstSpeedLabel)
        p.drawText(QRectF(firstSpeedLabel->x() - 60, firstSpeedLabel->y() - 1.5 * fm.height(), 120, fm.height()),
                   Qt::AlignCenter, QStringLiteral("[RPM]"));
    if (firstPowerLabel)
        p.drawText(QRectF(firstPowerLabel->x() - 60, firstPowerLabel->y() - 1.5 * fm.height(), 120, fm.height()),
                   Qt::AlignCenter, QStringLiteral("[kW]"));
}

} // namespace

std::vector<double> FanChartPainter::RoundTicks(double lo, double hi)
{
    std::vector<double> ticks;
    const double raw = (hi - lo) / kGridDivisions;
    if (!(raw > 0.0))
        return ticks;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    double step = decade;
    for (double m : {2.0, 2.5, 5.0, 10.0})
        if (std::abs(m * decade - raw) < std::abs(step - raw))
            step = m * decade;
    const double tolerance = step * 1e-9;
    for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + tolerance; v += step)
        ticks.push_back(std::abs(v) < tolerance ? 0.0 : v);
    return ticks;
}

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
