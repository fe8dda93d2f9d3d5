#pragma once
// The A-weighting of the octave bands 63, 125, 250, 500, 1000, 2000, 4000 and 8000 Hz
// (IEC 61672-1, at the nominal mid-band frequencies), dB added to a band's unweighted level:
// the one table the fan sound, the unit's sound levels and the printed radiated levels use.
#include <array>

namespace AWeighting {

constexpr std::array<double, 8> kOctaveBands = {-26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};

} // namespace AWeighting
