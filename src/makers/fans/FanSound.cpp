/*
 * Adds band levels as energies and shifts whole spectra.
 */
#include "makers/fans/FanSound.h"

#include <cmath>

namespace FanSound {

namespace {

double EnergySum(const Bands& bands, const Bands& weights)
{
    double sum = 0.0;
    for (size_t i = 0; i < bands.size(); ++i)
        sum += std::pow(10.0, (bands[i] + weights[i]) / 10.0);
    return 10.0 * std::log10(sum);
}

} // namespace

Bands OctaveBands(double lwa, const Bands& shape)
{
    // Shifting every band by the same amount shifts the sum equally: a shape of 80 dB(A) and lwa
    // 85 raise each band by 5 dB.
    const double shift = lwa - EnergySum(shape, AWeighting::kOctaveBands);
    return Raised(shape, shift);
}

double Total(const Bands& bands)
{
    return EnergySum(bands, Bands{});
}

Bands Raised(const Bands& bands, double delta)
{
    Bands out = bands;
    for (auto& b : out)
        b += delta;
    return out;
}

} // namespace FanSound
