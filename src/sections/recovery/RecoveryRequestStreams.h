#pragma once
// The two streams of an exchanger engine's request (the wheel's and the plate's name them
// alike): the design flows at standard density (`densityFactor`), the design inlet states, and
// the summer check set, which is always rated so that turning the check on after a choice finds
// the chosen exchanger's summer figures. `lowestCheckHumidity` is the smallest humidity the
// engine takes in the check set, %. Pure function.
#include "sections/recovery/RecoveryInputs.h"

#include <algorithm>

template <class Request>
void FillRecoveryStreams(Request& r, const RecoveryInputs& in, double densityFactor, double lowestCheckHumidity)
{
    r.OutdoorAirFlow = in.PORTESTERNA * densityFactor;
    r.ExhaustAirFlow = in.PORTESPULSA * densityFactor;
    r.OutdoorTemperature = in.TEMPESTERNA;
    r.ExhaustTemperature = in.TEMPESPULSA;
    r.OutdoorHumidity = in.URESTERNA;
    r.ExhaustHumidity = in.URESPULSA;
    r.CheckOutdoorAirFlow = r.OutdoorAirFlow;
    r.CheckExhaustAirFlow = r.ExhaustAirFlow;
    r.CheckOutdoorTemperature = in.TEMPESTE;
    r.CheckExhaustTemperature = in.TEMPESTR;
    r.CheckOutdoorHumidity = std::max(lowestCheckHumidity, in.UMESTE);
    r.CheckExhaustHumidity = std::max(lowestCheckHumidity, in.UMESTR);
}
