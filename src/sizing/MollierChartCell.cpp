#include "sizing/MollierChartCell.h"

#include "sizing/CMollierPainter.h"

void MollierChartCell::Paint(QPainter& painter, const QRectF& area) const
{
    CMollierPainter::Paint(painter, area, m_points, CMollierPainter::Setting::Cell);
}
