#pragma once
// What a linear dimension or a leader is made of on paper: extension lines, the dimension
// line or leader path, arrowheads and the text, as plain graphics in drawing coordinates. The
// renderer draws them, the extents are theirs, and the DXF writer puts them in the anonymous
// block that viewers show for a dimension.
// Settings read from the graphic's properties: "$DIMASZ" arrow size, "$DIMGAP" text gap (mm),
// "$DIMVALUE" shown value (a number, or the text of a leader), "$DIMPREFIX"; the text height
// is the graphic's height. Text above the dimension line, extension lines ending on it; a
// leader's text continues its last leg.
#include "platform/cad/CadEntity.h"

#include <memory>
#include <vector>

namespace CadDimensionGeometry {

inline constexpr double kDefaultArrowSize = 2.5;   // mm
inline constexpr double kDefaultGap = 0.625;       // mm

QString Text(const CadEntity& dimension);   // prefix and shown value, or the measured length
std::vector<std::unique_ptr<CadEntity>> Components(const CadEntity& dimensionOrLeader);

} // namespace CadDimensionGeometry
