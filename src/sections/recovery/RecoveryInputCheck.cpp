#include "sections/recovery/RecoveryInputCheck.h"

#include "sections/recovery/RecoveryTextIds.h"

#include <initializer_list>

namespace {

bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

} // namespace

int RecoveryInputCheck::Check(const RecoveryInputs& in, double lowestTemp, double highestTemp)
{
    using namespace RecoveryTextIds;
    const bool summer = in.STAMPAVERIFICA != 0;
    for (double t : {in.TEMPESTERNA, in.TEMPESPULSA}) {
        if (!InRange(t, lowestTemp, highestTemp))
            return kTextDesignTemperatures;
    }
    if (summer && (!InRange(in.TEMPESTE, lowestTemp, highestTemp) || !InRange(in.TEMPESTR, lowestTemp, highestTemp)))
        return kTextDesignTemperatures;
    if (in.PORTESTERNA <= 0.0 || in.PORTESPULSA <= 0.0)
        return kTextZeroFlow;
    if (in.TEMPESTERNA == in.TEMPESPULSA)
        return kTextEqualTemperatures;
    if (in.DPIMPOSTATA <= 0.0)
        return kTextPressureDropNotPositive;
    if (in.DPIMPOSTATA > kHighestDrop)
        return kTextPressureDropAbove450;
    for (double h : {in.URESTERNA, in.URESPULSA}) {
        if (!InRange(h, 0.0, 100.0))
            return kTextHumidityRange;
    }
    if (summer && (!InRange(in.UMESTE, 0.0, 100.0) || !InRange(in.UMESTR, 0.0, 100.0)))
        return kTextHumidityRange;
    if (in.TIPOREND != 5 && in.RENDIMENTO <= 0.0)
        return kTextMinEfficiency;
    return 0;
}
