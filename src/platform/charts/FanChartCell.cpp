#include "platform/charts/FanChartCell.h"

#include "platform/charts/FanChartPainter.h"
#include "platform/charts/FanChartText.h"

#include <QPainter>
#include <algorithm>
#include <memory>

namespace {
constexpr double kWindowWidth = 600.0;   // pixels of the chart window the margins are made for
}

ReportValueSource::ChartCell FanChartCell::Of(const FanChart& chart)
{
    FanChart kept = chart;
    std::erase_if(kept.curves, [](const FanChartCurve& c) { return c.points.empty(); });
    for (FanChartCurve& c : kept.curves)
        c.text.remove(QLatin1Char(';'));
    return {std::make_shared<FanChartCell>(chart.totalPressure), FanChartText::Write(kept).value_or(QString())};
}

void FanChartCell::Paint(QPainter& painter, const QRectF& area, const QString& valueText) const
{
    FanChart chart = FanChartText::Read(valueText);
    chart.totalPressure = m_totalPressure;
    // The window's margins are in screen pixels: scale them to the painter's device.
    const double scale = area.width() / kWindowWidth;
    FanChartPainter::Margins margins;
    margins.left *= scale;
    margins.bottom *= scale;
    margins.top *= scale;
    margins.right *= scale;
    FanChartPainter::Draw(painter, area, chart, margins);
}
