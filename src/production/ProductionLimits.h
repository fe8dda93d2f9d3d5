#pragma once
// The transport limits of a unit's casing pieces: the tallest module (mm) and the longest piece,
// which depends on the supply part's frame width (a wide unit ships shorter pieces), and the
// width above which a module always needs the user's confirmation.
class COffer;

namespace ProductionLimits {

constexpr double kModuleHeightLimit = 2600.0;     // mm
constexpr double kWideModule = 2400.0;            // mm
constexpr double kWideFrame = 2275.0;             // mm of frame width
constexpr double kLongPiece = 5080.0;             // mm, frame width up to kWideFrame
constexpr double kShortPiece = 2175.0;            // mm, frame width above it

// 5080 mm, or 2175 mm when the supply part's frame width is over 2275 mm.
double LengthLimit(const COffer& unit);

} // namespace ProductionLimits
