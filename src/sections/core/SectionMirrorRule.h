#pragma once
// Whether a section that is not a fan stands where the unit runs mirrored (the air against the
// unit order), so that the filters there are serviced from the other side. In a unit whose
// return part stands on an upper deck with an upper-deck fan from the level split on, the lower
// deck in front of the split and the upper deck behind it are mirrored (behind a rotary
// recuperator at the split, the whole upper deck is), unless that upper fan is turned round in
// its section; a turned fan on the lower deck up to the split mirrors those same stretches. The
// fans answer their own flag (FanMirrorRule). Pure function.
class CBaseSect;
class IUnitGeometry;

namespace SectionMirrorRule {

bool IsMirrored(const IUnitGeometry& unit, const CBaseSect& section);
// Mirrored and outside the return part (a unit without one, or behind the level split): the
// filters of kinds 9, 11, 12 and 31 are then serviced from the other side.
bool IsSwapped(const IUnitGeometry& unit, const CBaseSect& section);

} // namespace SectionMirrorRule
