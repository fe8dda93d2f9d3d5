/*
 * Turns a chart into a report cell, a control plus serialised text, and draws it again from that
 * text.
 */
#include "platform/charts/FanChartCell.h"

#include "platform/charts/FanChartPainter.h"
#include "platform/charts/FanChartText.h"

#include <QPainter>
#include <algorithm>
#include <memory>

ReportValueSource::ChartCell FanChartCell::Of(const FanChart& chart)
{
    FanChart kept = chart;
    std::erase_if(kept.curves, [](const FanChartCurve& c) { return c.points.empty(); });
    for (FanChartCurve& c : kept.curves)
        c.text.remove(QLatin1Char(';'));
    // A chart that cannot be written gives an empty value text.
    return {std::make_shared<FanChartCell>(chart.totalPressure), FanChartText::Write(kept).value_or(QString())};
}

void FanChartCell::Paint(QPainter& painter, const QRectF& area, const QString& valueText) const
{
    FanChart chart = FanChartText::Read(valueText);
    // The control's own axis setting replaces whatever the text gave.
    chart.totalPressure = m_totalPressure;
    FanChartPainter::Draw(painter, area, chart);
}
