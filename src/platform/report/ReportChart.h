#pragma once
// A chart cell control (the psychrometric chart, fan curves, a sound-spectrum polyline): it draws
// the chart that a cell's value text serialises, the whole chart and nothing else, so a cell
// carries only its text and any writer (PDF, print preview, RTF pictures) draws it the same way.
// One control serves every cell of its kind; immutable once made, so it may be shared.
#include <QRectF>
#include <QString>

class QPainter;

class ReportChart
{
public:
    virtual ~ReportChart() = default;
    // Paints the chart of `valueText` into `area` (device units of the painter); a text that
    // holds no chart leaves the area as it is.
    virtual void Paint(QPainter& painter, const QRectF& area, const QString& valueText) const = 0;
};
