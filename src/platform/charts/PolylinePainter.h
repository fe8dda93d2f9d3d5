#pragma once
// Draws an octave-band polyline (a sound spectrum) into a rectangle of any paint device: the grid
// of the eight bands, the line through the points sorted by x, the band frequencies under the grid
// and each point's value above it. x maps from its smallest to its largest value across the plot
// width. Distances are screen pixels, scaled to the density of the device (a printed page keeps
// the proportions). Stateless; the painter's state is restored afterwards.
#include <QRectF>
#include <vector>

class QPainter;

namespace PolylinePainter {

constexpr int kBands = 8;

// Nothing is drawn for fewer than two points or when all x values are equal.
void Draw(QPainter& painter, const QRectF& rect, std::vector<double> x, std::vector<double> y);

} // namespace PolylinePainter
