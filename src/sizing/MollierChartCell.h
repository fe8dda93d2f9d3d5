#pragma once
// The Mollier chart cell control: draws the psychrometric chart of a report cell's value text
// (MollierValueText) with the chart window's drawing, in its report setting (wet-bulb lines and
// the enthalpy scale). A text without a valid point count leaves the cell as it is. Immutable;
// one control serves every Mollier cell.
#include "platform/report/ReportChart.h"
#include "platform/report/ReportValueSource.h"
#include "offer/pnt.h"

class MollierChartCell : public ReportChart
{
public:
    // The chart cell of the treatment `points`: this control and their value text.
    static ReportValueSource::ChartCell Of(const PointList& points);

    void Paint(QPainter& painter, const QRectF& area, const QString& valueText) const override;
};
