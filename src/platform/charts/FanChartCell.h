#pragma once
// A fan chart as a report cell: the report's writers (PDF, print preview) paint it with the same
// drawing as the chart window. Immutable once made.
#include "platform/charts/FanChartCurve.h"
#include "platform/report/ReportChart.h"

class FanChartCell : public ReportChart
{
public:
    explicit FanChartCell(FanChart chart) : m_chart(std::move(chart)) {}
    void Paint(QPainter& painter, const QRectF& area) const override;

private:
    FanChart m_chart;
};
