#include "sizing/TreatmentMixingLines.h"

namespace TreatmentMixingLines {

namespace {
pnt State(double t, double rh, bool winter, bool penUp)
{
    pnt p;
    p.temp = t;
    p.rh = rh;
    p.winter = winter;
    p.penUp = penUp;
    return p;
}
} // namespace

bool Shown(const TreatmentInput& states, bool mixingBoxAtReturn, bool recoveryConsidered)
{
    return states.portInvRicir > 0.0 && (mixingBoxAtReturn || !recoveryConsidered);
}

bool Append(const TreatmentInput& s, bool mixingBoxAtReturn, bool recoveryConsidered, PointList& points)
{
    if (!Shown(s, mixingBoxAtReturn, recoveryConsidered))
        return false;
    points.push_back(State(s.tempInvRicir, s.umInvRicir, true, true));
    points.push_back(State(s.tempInvEsterna, s.umInvEsterna, true, false));
    points.push_back(State(s.tempEstEsterna, s.umEstEsterna, false, true));
    points.push_back(State(s.tempEstRicir, s.umEstRicir, false, false));
    return true;
}

} // namespace TreatmentMixingLines
