#pragma once
// The value text that carries a Mollier chart's treatment points in a grid or report cell:
// "<count>;" then "<temp>;<rh>;<winter>;<penUp>;" per point, temperatures and humidities with
// two decimals and a point as decimal separator, flags 0 or 1; when a point has a label, the
// labels of all points follow, "<label>;" each.
// Example: "2;20.00;50.00;1;1;-5.00;80.00;1;0;", with labels "2;20.00;50.00;1;1;-5.00;80.00;1;0;E;;".
#include "offer/pnt.h"

#include <QString>

namespace MollierValueText {

// Largest point count a value text may announce; a larger count is read as this many points.
constexpr int kMaxPoints = 10000;

QString Write(const PointList& points);

// Reads `text` into `points` (emptied first). False, with no points, when the count is missing,
// not a whole number or not above 0. Tokens missing after the count give points of 0.0 with
// flags clear; a non-zero flag token sets the flag.
bool Read(const QString& text, PointList& points);

} // namespace MollierValueText
