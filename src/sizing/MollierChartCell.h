#pragma once
// The psychrometric chart of a unit as a report cell: the report's writers (PDF, print preview,
// RTF pictures) paint it with the chart window's drawing, in its report setting (wet-bulb lines
// and the enthalpy scale). Immutable once made.
#include "platform/report/ReportChart.h"
#include "sizing/pnt.h"

class MollierChartCell : public ReportChart
{
public:
    explicit MollierChartCell(PointList points) : m_points(std::move(points)) {}
    void Paint(QPainter& painter, const QRectF& area) const override;

private:
    PointList m_points;
};
