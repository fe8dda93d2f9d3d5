#pragma once
// Draws the Mollier chart and its treatment lines with QPainter on any paint device: a widget,
// a QImage, a PDF page, each air state marked and named (MollierStateTable); a report cell adds
// the wet-bulb lines and the enthalpy scale line. The table of the states can be drawn beside
// it. Stateless; any thread with its own painter.
#include "sizing/CMollierChart.h"
#include "offer/pnt.h"

#include <QPainter>
#include <QStringList>
#include <QRectF>

class QPaintDevice;

class CMollierPainter
{
public:
    enum class Setting { Window, Cell };

    // Draws into `rect` of the painter's device; the painter's state is restored afterwards.
    // Nothing is drawn when the rectangle is 1 pixel wide or high or less.
    static void Paint(QPainter& painter, const QRectF& rect, const PointList& points, Setting setting);
    // The table of the states of `points` into `rect`: name, t, RH, x, h under `headings`, each
    // row in its season's colour.
    static void PaintStateTable(QPainter& painter, const QRectF& rect, const PointList& points,
                                const QStringList& headings);
    // Fills `device` white and draws the chart over all of it.
    static void Render(QPaintDevice& device, const PointList& points, Setting setting);

private:
    static void DrawBezier(QPainter& painter, const CMollierChart& chart, const std::vector<QPointF>& curve);
    static void DrawAxes(QPainter& painter, const CMollierChart& chart);
    static void DrawSaturation(QPainter& painter, const CMollierChart& chart);
    static void DrawTemperatureLines(QPainter& painter, const CMollierChart& chart);
    static void DrawRelHumidityCurves(QPainter& painter, const CMollierChart& chart);
    static void DrawAxisTexts(QPainter& painter, const CMollierChart& chart);
    static void DrawRatioLines(QPainter& painter, const CMollierChart& chart);
    static void DrawWetBulbLines(QPainter& painter, const CMollierChart& chart);
    static void DrawEnthalpyLines(QPainter& painter, const CMollierChart& chart, size_t pointCount);
    static void DrawScaleLine(QPainter& painter, const CMollierChart& chart);
    static void DrawTreatment(QPainter& painter, const CMollierChart& chart, const PointList& points);
    static void DrawStates(QPainter& painter, const CMollierChart& chart, const PointList& points);
    static void DrawText(QPainter& painter, const QPointF& anchor, Qt::Alignment align, const QString& text);
};
