#include "sizing/MollierChartCell.h"

#include "sizing/CMollierPainter.h"
#include "sizing/MollierValueText.h"

#include <memory>

ReportValueSource::ChartCell MollierChartCell::Of(const PointList& points)
{
    return {std::make_shared<MollierChartCell>(), MollierValueText::Write(points)};
}

void MollierChartCell::Paint(QPainter& painter, const QRectF& area, const QString& valueText) const
{
    PointList points;
    if (MollierValueText::Read(valueText, points))
        CMollierPainter::Paint(painter, area, points, CMollierPainter::Setting::Cell);
}
