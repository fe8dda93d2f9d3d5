#pragma once
// A chart drawn into a report cell (the psychrometric chart, fan curves, a polyline): the
// report only knows that it paints itself into a rectangle. Shared between a template's
// cells and the report it is appended to; immutable once made, so any writer may paint it.
#include <QRectF>

class QPainter;

class ReportChart
{
public:
    virtual ~ReportChart() = default;
    // Paints the chart into `area` (device units of the painter).
    virtual void Paint(QPainter& painter, const QRectF& area) const = 0;
};
