#pragma once
// The mixing lines that close a unit's treatment on the Mollier chart after the sections'
// own lines: in winter (red) from room to outdoor air, in summer (blue) from outdoor to room
// air. They are shown when winter air is recirculated and the mixing is not left to a heat
// recovery: the return part holds a three-damper mixing box, or heat recovery is not
// considered in the treatment.
#include "sizing/TreatmentInput.h"
#include "offer/pnt.h"

namespace TreatmentMixingLines {

bool Shown(const TreatmentInput& states, bool mixingBoxAtReturn, bool recoveryConsidered);
// Appends the four points (labels empty) when Shown(); true when it did.
bool Append(const TreatmentInput& states, bool mixingBoxAtReturn, bool recoveryConsidered, PointList& points);

} // namespace TreatmentMixingLines
