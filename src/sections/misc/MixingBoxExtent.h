#pragma once
// The room the drawing of a one- or two-damper box (kinds 6 and 7) takes beyond what it draws,
// when it is the first section of a stacked unit: a damper on top takes 1000 mm above it (its
// duct connection), a damper in the front 600 mm before it. Other sections, and these boxes
// elsewhere, take none. The production drawing keeps its dimensions clear of that room.
#include "sections/core/DrawnExtent.h"

class CBaseSect;

namespace MixingBoxExtent {

inline constexpr double kAboveTopDamper = 1000.0;   // mm
inline constexpr double kBeforeFrontDamper = 600.0;  // mm

void ExtendForDamperOnTop(const CBaseSect& section, DrawnExtent& extent);

} // namespace MixingBoxExtent
