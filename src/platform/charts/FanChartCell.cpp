#include "platform/charts/FanChartCell.h"

#include "platform/charts/FanChartPainter.h"

#include <QPainter>

void FanChartCell::Paint(QPainter& painter, const QRectF& area) const
{
    // The window's margins are in screen pixels: scale them to the painter's device.
    const double scale = area.width() / 600.0;
    FanChartPainter::Margins margins;
    margins.left *= scale;
    margins.bottom *= scale;
    margins.top *= scale;
    margins.right *= scale;
    FanChartPainter::Draw(painter, area, m_chart, margins);
}
