#include "sizing/CMollierPainter.h"

#include "sizing/MollierStateTable.h"

#include "platform/charts/ChartFont.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
const QColor kGrey(128, 128, 128);
const QColor kRhBlue(0, 0, 128);
const QColor kWetBulbGrey(188, 188, 188);
const QColor kEnthalpy(218, 171, 165);
const QColor kWinter(255, 0, 0);
const QColor kSummer(0, 0, 255);
constexpr double kScale = CMollierChart::kScalePerGram;
constexpr double kStateRadius = 3.0;   // pixels

QPen Pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style);
    pen.setCosmetic(width <= 1.0);
    return pen;
}

bool IsWhole(double v) { return std::fabs(v - std::round(v)) < 1e-6; }
} // namespace

void CMollierPainter::Render(QPaintDevice& device, const PointList& points, Setting setting)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(0, 0, device.width(), device.height());
    painter.fillRect(rect, Qt::white);
    Paint(painter, rect, points, setting);
}

void CMollierPainter::Paint(QPainter& painter, const QRectF& rect, const PointList& points, Setting setting)
{
    if (rect.width() <= 1.0 || rect.height() <= 1.0)
        return;
    CMollierChart chart;
    chart.SetPlotRect(rect);
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(ChartFont::Of(QStringLiteral("Arial"), 7.0, painter));
    DrawAxes(painter, chart);
    DrawSaturation(painter, chart);
    DrawTemperatureLines(painter, chart);
    DrawRelHumidityCurves(painter, chart);
    DrawAxisTexts(painter, chart);
    DrawRatioLines(painter, chart);
    if (setting == Setting::Cell)
        DrawWetBulbLines(painter, chart);
    DrawEnthalpyLines(painter, chart, setting == Setting::Cell ? points.size() : 0);
    if (setting == Setting::Cell)
        DrawScaleLine(painter, chart);
    DrawTreatment(painter, chart, points);
    DrawStates(painter, chart, points);
    painter.restore();
}

void CMollierPainter::PaintStateTable(QPainter& painter, const QRectF& rect, const PointList& points,
                                      const QStringList& headings)
{
    const std::vector<MollierStateRow> rows = MollierStateTable::Rows(points);
    if (rows.empty() || rect.width() <= 1.0 || rect.height() <= 1.0)
        return;
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(ChartFont::Of(QStringLiteral("Arial"), 7.0, painter));
    const double line = painter.fontMetrics().height() * 1.2;
    const int columns = static_cast<int>(headings.size());
    const double width = rect.width() / std::max(1, columns);
    const auto cell = [&](int column, double y, const QString& text) {
        painter.drawText(QRectF(rect.left() + column * width, y, width, line), Qt::AlignRight | Qt::AlignVCenter, text);
    };
    double y = rect.top();
    painter.setPen(Qt::black);
    for (int c = 0; c < columns; ++c)
        cell(c, y, headings[c]);
    for (const MollierStateRow& row : rows) {
        y += line;
        painter.setPen(row.winter ? kWinter : kSummer);
        const QStringList values = MollierStateTable::Cells(row);
        for (int c = 0; c < std::min<int>(columns, values.size()); ++c)
            cell(c, y, values[c]);
    }
    painter.restore();
}

void CMollierPainter::DrawBezier(QPainter& painter, const CMollierChart& chart, const std::vector<QPointF>& curve)
{
    // The points are the ends and control points of cubic pieces; the largest count of the
    // form 3k + 1 is used.
    if (curve.size() < 4)
        return;
    QPainterPath path(chart.Map(curve[0]));
    for (size_t i = 1; i + 2 < curve.size(); i += 3)
        path.cubicTo(chart.Map(curve[i]), chart.Map(curve[i + 1]), chart.Map(curve[i + 2]));
    painter.drawPath(path);
}

void CMollierPainter::DrawAxes(QPainter& painter, const CMollierChart& chart)
{
    painter.setPen(Pen(Qt::black, 1.0));
    const QPointF origin = chart.Map({chart.TempMin, 0.0});
    const QPointF corner = chart.Map({chart.TempMax, 0.0});
    const QPointF top = chart.Map({chart.TempMax, chart.ScaledMax()});
    painter.drawLine(origin, corner);
    painter.drawLine(corner, top);
}

void CMollierPainter::DrawSaturation(QPainter& painter, const CMollierChart& chart)
{
    painter.setPen(Pen(Qt::black, 2.0));
    DrawBezier(painter, chart, chart.SaturationCurve());
}

void CMollierPainter::DrawTemperatureLines(QPainter& painter, const CMollierChart& chart)
{
    const double step = chart.TemperatureStep();
    double lastX = -1e9;
    const int count = static_cast<int>(std::lround((chart.TempMax - chart.TempMin) / step));
    for (int i = 0; i <= count; ++i) {
        const double t = chart.TempMin + step * i;
        const double px = chart.Px(t);
        if (std::fabs(px - lastX) < 10.0 || !IsWhole(t))
            continue;
        const bool major = IsWhole(t / 5.0);
        painter.setPen(Pen(major ? QColor(Qt::black) : kGrey, 1.0));
        const double topScaled = std::min(kScale * chart.SaturationRatio(t), chart.ScaledMax());
        painter.drawLine(chart.Map({t, topScaled}), chart.Map({t, 0.0}));
        lastX = px;
    }
}

void CMollierPainter::DrawRelHumidityCurves(QPainter& painter, const CMollierChart& chart)
{
    painter.setPen(Pen(kRhBlue, 1.0));
    for (int percent = 10; percent <= 90; percent += 10) {
        const std::vector<QPointF> curve = chart.RelHumidityCurve(percent);
        DrawBezier(painter, chart, curve);
        if (percent > 50 && percent != 80)
            continue;
        const QString text = QStringLiteral("%1%").arg(percent);
        const double tLabel = chart.TempMax - 1.0 - 10.0 * (percent / 100.0);
        const double scaled = kScale * chart.RelHumidityRatio(tLabel, percent / 100.0);
        if (scaled <= chart.ScaledMax()) {
            DrawText(painter, chart.Map({tLabel, scaled}), Qt::AlignBottom | Qt::AlignHCenter, text);
        } else if (!curve.empty()) {
            const QPointF last = chart.Map(curve.back());
            const QPointF anchor(last.x() - 10.0, chart.Py(chart.ScaledMax()));
            DrawText(painter, anchor, Qt::AlignTop | Qt::AlignRight, text);
        }
    }
}

void CMollierPainter::DrawAxisTexts(QPainter& painter, const CMollierChart& chart)
{
    painter.setPen(Pen(Qt::black, 1.0));
    const QRectF& rect = chart.PlotRect();
    const double textY = rect.top() + rect.height() - 17.0;
    for (double t = chart.TempMin; t <= chart.TempMax + 1e-9; t += 5.0)
        DrawText(painter, {chart.Px(t), textY}, Qt::AlignHCenter | Qt::AlignTop, QString::number(std::lround(t)));
    DrawText(painter, {chart.Px(chart.TempMax + 4.0), textY}, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("TBS (°C)"));
    DrawText(painter, chart.Map({-20.0, 2.0 * kScale}), Qt::AlignCenter, QStringLiteral("TBU (°C)"));
    DrawText(painter, chart.Map({5.0, 16.0 * kScale}), Qt::AlignCenter, QStringLiteral("J (kJ/Kg)"));
    double lastY = 1e9;
    for (int x = 0; x <= chart.TopRatio() + 1e-9; x += 2) {
        const QPointF anchor = chart.Map({chart.TempMax + 0.5, (x + 0.4) * kScale});
        if (std::fabs(anchor.y() - lastY) < 20.0)
            continue;
        DrawText(painter, anchor, Qt::AlignLeft | Qt::AlignBottom, QString::number(x));
        lastY = anchor.y();
    }
    const double middle = chart.TopRatio() / 2.0 + 1.5;
    DrawText(painter, chart.Map({chart.TempMax + 1.5, middle * kScale}), Qt::AlignLeft | Qt::AlignBottom,
             QStringLiteral("X (g/kg)"));
}

void CMollierPainter::DrawRatioLines(QPainter& painter, const CMollierChart& chart)
{
    if (chart.TopRatio() < 1.0)
        return;
    const double axisX = chart.Px(chart.TempMax);
    for (int half = 1; half * 0.5 <= chart.TopRatio() + 1e-9; ++half) {
        const double x = half * 0.5;
        const double py = chart.Py(x * kScale);
        if (half % 4 == 0) {
            painter.setPen(Pen(Qt::black, 1.0));
            painter.drawLine(QPointF(chart.Px(chart.DewPoint(x)), py), QPointF(chart.Px(chart.TempMax + 0.3), py));
        } else {
            painter.setPen(Pen(kGrey, 1.0));
            painter.drawLine(QPointF(axisX - 2.0, py), QPointF(axisX + 2.0, py));
        }
    }
}

void CMollierPainter::DrawWetBulbLines(QPainter& painter, const CMollierChart& chart)
{
    painter.setPen(Pen(kWetBulbGrey, 1.0));
    for (double tw = chart.TempMin - 5.0; tw <= chart.TempMax - 1.0 + 1e-9; tw += 1.0) {
        const std::vector<QPointF> line = chart.WetBulbLine(tw);
        for (size_t i = 1; i < line.size(); ++i)
            painter.drawLine(chart.Map(line[i - 1]), chart.Map(line[i]));
    }
}

void CMollierPainter::DrawEnthalpyLines(QPainter& painter, const CMollierChart& chart, size_t pointCount)
{
    for (double v = chart.TempMin - 20.0; v <= chart.TempMax + 1e-9; v += 1.0) {
        const EnthalpyLine line = chart.Enthalpy(v);
        if (!line.drawn)
            continue;
        const bool even = std::fmod(std::fabs(v), 2.0) == 0.0;
        painter.setPen(Pen(kEnthalpy, 1.0));
        const auto drawPolyline = [&](const std::vector<QPointF>& part) {
            for (size_t i = 1; i < part.size(); ++i)
                painter.drawLine(chart.Map(part[i - 1]), chart.Map(part[i]));
        };
        drawPolyline(line.body);
        drawPolyline(line.toScale);
        painter.setPen(Pen(Qt::black, 1.0));
        if (even && line.startInside)
            DrawText(painter, chart.Map({line.start.x() - 0.3, line.start.y()}), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(v, 'f', 0));
        if (line.reachesScale && (even || pointCount > 2)) {
            const QPointF end = line.toScale.back();
            DrawText(painter, chart.Map({end.x() - 0.3, end.y()}), Qt::AlignRight | Qt::AlignBottom,
                     QString::number(std::round(4.185 * v), 'f', 0));
        }
    }
}

void CMollierPainter::DrawScaleLine(QPainter& painter, const CMollierChart& chart)
{
    painter.setPen(Pen(Qt::black, 1.0));
    painter.drawLine(chart.Map({29.0, 28.0 * kScale}), chart.Map({0.0, 4.6 * kScale}));
}

void CMollierPainter::DrawTreatment(QPainter& painter, const CMollierChart& chart, const PointList& points)
{
    for (const TreatmentRun& run : chart.TreatmentRuns(points)) {
        painter.setPen(Pen(run.winter ? kWinter : kSummer, 2.0));
        for (size_t i = 1; i < run.points.size(); ++i)
            painter.drawLine(run.points[i - 1], run.points[i]);
    }
}

// Each air state as a dot in its season's colour, with its label (or its number among the
// states of its season) beside it.
void CMollierPainter::DrawStates(QPainter& painter, const CMollierChart& chart, const PointList& points)
{
    int winter = 0;
    int summer = 0;
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    for (const pnt& p : points) {
        const int number = p.winter ? ++winter : ++summer;
        const QColor colour = p.winter ? kWinter : kSummer;
        const QPointF at = chart.MapState(p.temp, p.rh);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(at, kStateRadius, kStateRadius);
        painter.setPen(colour);
        const QString label = MollierStateTable::NameOf(p, number);
        DrawText(painter, at + QPointF(kStateRadius + 1.0, p.winter ? kStateRadius : -kStateRadius),
                 p.winter ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignBottom, label);
    }
    painter.setBrush(Qt::NoBrush);
}

void CMollierPainter::DrawText(QPainter& painter, const QPointF& anchor, Qt::Alignment align, const QString& text)
{
    const QRectF box = painter.fontMetrics().boundingRect(text);
    double x = anchor.x();
    double y = anchor.y();
    if (align & Qt::AlignRight)
        x -= box.width();
    else if (align & Qt::AlignHCenter)
        x -= box.width() / 2.0;
    if (align & Qt::AlignBottom)
        y -= box.height();
    else if (align & Qt::AlignVCenter)
        y -= box.height() / 2.0;
    // Texts near the edges (the axis names) are kept whole inside the drawing.
    const QRectF area = painter.clipBoundingRect();
    if (!area.isEmpty())
        x = std::clamp(x, area.left(), std::max(area.left(), area.right() - box.width() - 2.0));
    painter.drawText(QRectF(x, y, box.width() + 2.0, box.height()), Qt::AlignLeft | Qt::AlignTop, text);
}
