#pragma once
// Draws a fan chart into a rectangle of any paint device (a window, a picture, a PDF page):
// pressure against air flow with its grid and axis labels (linear, or logarithmic on both axes),
// every curve with its label and the working points, and the axis titles. The same drawing serves
// the screen and the printed page. Stateless; the painter's state is restored afterwards.
#include "platform/charts/FanChartCurve.h"

#include <QRectF>

class QPainter;

namespace FanChartPainter {

struct Margins
{
    double left = 50.0, bottom = 50.0, top = 30.0, right = 10.0;   // device pixels
};

constexpr int kGridDivisions = 6;
constexpr int kMaxPointsPerCurve = 60;

// The axis ranges of a chart: x (m³/h) and y (Pa) ends, or their natural logarithms on a
// logarithmic chart; a logarithmic end that would be the logarithm of 0 or less starts at 1.
struct Axes
{
    double xlo = 0.0, xhi = 0.0, ylo = 0.0, yhi = 0.0;
};
Axes AxesOf(const FanChart& chart);

// Nothing but the white background when the chart has no curve or the plot area is empty.
void Draw(QPainter& painter, const QRectF& rect, const FanChart& chart, const Margins& margins = {});

} // namespace FanChartPainter
