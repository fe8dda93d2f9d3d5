#pragma once
// The fan chart cell control: draws the fan chart that a report cell's value text serialises
// (FanChartText) with the same drawing as the chart window, its pressure axis total or static
// as the control was made. Immutable once made.
#include "platform/charts/FanChartCurve.h"
#include "platform/report/ReportChart.h"
#include "platform/report/ReportValueSource.h"

class FanChartCell : public ReportChart
{
public:
    explicit FanChartCell(bool totalPressure = true) : m_totalPressure(totalPressure) {}

    // The chart cell of `chart`: a control with the chart's pressure axis and the chart's value
    // text. A curve without points is left out (a chart never keeps one) and the ";" of a curve's
    // text, which would split the fields, is dropped: the drawing uses neither.
    static ReportValueSource::ChartCell Of(const FanChart& chart);

    void Paint(QPainter& painter, const QRectF& area, const QString& valueText) const override;

private:
    bool m_totalPressure;
};
