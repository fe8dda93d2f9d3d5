#include "sizing/TreatmentMixingLines.h"

namespace TreatmentMixingLines {

bool Shown(const TreatmentInput& states, bool mixingBoxAtReturn, bool recoveryConsidered)
{
    return states.portInvRicir > 0.0 && (mixingBoxAtReturn || !recoveryConsidered);
}

bool Append(const TreatmentInput& s, bool mixingBoxAtReturn, bool recoveryConsidered, PointList& points)
{
    if (!Shown(s, mixingBoxAtReturn, recoveryConsidered))
        return false;
    points.push_back({s.tempInvRicir, s.umInvRicir, true, true, {}});
    points.push_back({s.tempInvEsterna, s.umInvEsterna, true, false, {}});
    points.push_back({s.tempEstEsterna, s.umEstEsterna, false, true, {}});
    points.push_back({s.tempEstRicir, s.umEstRicir, false, false, {}});
    return true;
}

} // namespace TreatmentMixingLines
