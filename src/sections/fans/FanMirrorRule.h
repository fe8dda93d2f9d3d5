#pragma once
// Whether a fan section's picture is drawn mirrored, its outlet facing the section before it:
// in a unit whose return part stands on an upper deck (split at the level split index, with an
// upper-deck fan from there on), the return fan on the lower deck in front of the split and
// the fan on the upper deck behind it are mirrored; behind a rotary recuperator at the split,
// every upper-deck fan is. The section keeps the answer as its fan-end flag, which the drawing,
// the panel divisions and the fan plenum rule read. Pure function.
class CBaseSect;
class IUnitGeometry;

namespace FanMirrorRule {

bool IsMirrored(const IUnitGeometry& unit, const CBaseSect& fan);

} // namespace FanMirrorRule
