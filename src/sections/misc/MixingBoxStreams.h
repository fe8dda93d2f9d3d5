#pragma once
// Which stream of the unit's mixing conditions a mixing box (or one of its parts) mixes: a
// single box (one damper, no parent, no link) takes the whole supply air as outdoor air; a one-
// or two-damper box linked to its recirculation part the outdoor stream, and that part the
// recirculated one; the parts of a three-damper box by their roles (3 outdoor, 2 recirculated,
// 1 exhaust). Only a box in the supply part exchanges air with the unit. Headless.
class CCamereMiscela;
class ISectionUnit;

namespace MixingBoxStreams
{
enum class Stream { None, Outdoor, Recirculated };

// The 1-based number of the unit's junction section; -1 when it has none.
int JunctionNumber(const ISectionUnit& unit);
// True when the box lies in the supply part: the unit has no junction, or the box (or the box
// it belongs to) stands at or after it.
bool InSupplyPart(const CCamereMiscela& box, const ISectionUnit& unit);
bool IsSingle(const CCamereMiscela& box);
Stream StreamOf(const CCamereMiscela& box);
bool IsThreeDamperPart(const CCamereMiscela& box);
}
