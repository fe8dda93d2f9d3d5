#pragma once
// Octave-band sound power of a fan: a fan's unweighted octave shape (63 ... 8000 Hz) is shifted
// so that its A-weighted sum equals the A-weighted sound power level. Pure functions.
#include "platform/AWeighting.h"

#include <array>

namespace FanSound {

using Bands = std::array<double, 8>;

Bands OctaveBands(double lwa, const Bands& shape);   // unweighted band levels, dB
double Total(const Bands& bands);                    // unweighted sum, dB
Bands Raised(const Bands& bands, double delta);

} // namespace FanSound
