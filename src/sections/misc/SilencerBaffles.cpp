#include "sections/misc/SilencerBaffles.h"

#include <cmath>

namespace {

constexpr int kWideningCode = 1;               // panel thickness code that widens the free width
constexpr double kWidening = 10.0;             // mm
constexpr double kMinimumSpare = 100.0;        // mm of spare width that takes one more baffle
constexpr double kOneBaffleFewerWidth = 4005.0;
// Air density at 20 °C over the standard density: P / (287 · 293.15) / 1.20433.
constexpr double kGasConstantAt20 = 287.0 * 293.15;
constexpr double kStandardDensity = 1.20433;   // kg/m³
constexpr double kSecondsPerHour = 3600.0;

} // namespace

SilencerBaffles SilencerBaffles::Compute(const Casing& casing)
{
    SilencerBaffles b;
    b.height = casing.height;
    const double w = casing.outerWidth;
    b.count = static_cast<int>(w / (b.passage + b.thickness));
    const double freeWidth = casing.panelThicknessCode == kWideningCode ? w + kWidening : w;
    const double spare = freeWidth - ((b.count - 1) * b.passage + b.count * b.thickness);
    if (b.thickness + kMinimumSpare + b.passage < spare)
        ++b.count;
    if (w == kOneBaffleFewerWidth)
        --b.count;
    b.sideGap = (freeWidth - b.count * b.thickness - (b.count - 1) * b.passage) / 2.0;
    const double area = b.FreeArea();
    if (area <= 0.0)
        return b;
    const double densityRatio = casing.pressure / kGasConstantAt20 / kStandardDensity;
    b.velocity = densityRatio * std::trunc(casing.airFlow) / area / kSecondsPerHour;
    return b;
}

double SilencerBaffles::FreeArea() const
{
    return (2.0 * sideGap + (count - 1) * passage) / 1000.0 * (height / 1000.0);
}
