#pragma once
// Octave-band sound power of a fan: a fan's unweighted octave shape (63 ... 8000 Hz) is shifted
// so that its A-weighted sum equals the A-weighted sound power level. Pure functions.
#include <array>

namespace FanSound {

using Bands = std::array<double, 8>;

// A-weighting of the octave mid-band frequencies 63 ... 8000 Hz (IEC 61672-1), dB.
constexpr Bands kAWeighting = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};

Bands OctaveBands(double lwa, const Bands& shape);   // unweighted band levels, dB
double Total(const Bands& bands);                    // unweighted sum, dB
Bands Raised(const Bands& bands, double delta);

} // namespace FanSound
