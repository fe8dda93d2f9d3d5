#pragma once
// Draws a fan chart into a rectangle of any paint device (a window, a picture, a PDF page):
// pressure against air flow with its grid and axis labels (linear, at round values with every
// label on its grid line, or logarithmic on both axes), every curve with its label (an
// efficiency in whole percent, the first speed and power labels with their units), the working
// points (a labelled one with its air flow and pressure), and the axis titles. The same drawing serves
// the screen and the printed page. Stateless; the painter's state is restored afterwards.
#include "platform/charts/FanChartCurve.h"

#include <QRectF>
#include <vector>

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

// The grid values of a linear axis from `lo` to `hi`: the multiples of the round step (1, 2,
// 2.5 or 5 times a power of ten) nearest to a sixth of the range, 0 exactly among them.
std::vector<double> RoundTicks(double lo, double hi);

// Nothing but the white background when the chart has no curve or the plot area is empty.
void Draw(QPainter& painter, const QRectF& rect, const FanChart& chart, const Margins& margins = {});

} // namespace FanChartPainter
