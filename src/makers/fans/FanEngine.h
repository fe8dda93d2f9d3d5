#pragma once
// Fan-law rating of one fan at a duty point. The system parabola through the duty point,
// psf = psd (Q / Qd)², is intersected with the fan's reference curve scaled by the fan laws
// (Q ∝ n, p ∝ ρ n², P ∝ ρ n³, Lw + 50 lg(n/n0) + 20 lg(ρ/ρ0) at fixed size). Stateless.
#include "makers/fans/FanModel.h"
#include "makers/fans/FanOperatingPoint.h"

#include <optional>

struct FanDuty
{
    double flow = 0.0;            // m³/h through one fan
    double staticPressure = 0.0;  // Pa
    double density = 1.2;         // kg/m³
};

namespace FanEngine {

// Empty when the duty point lies outside the curve's flow range at any speed, needs more than
// the fan's maximum speed, or is not a physical point (flow or density not positive).
std::optional<FanOperatingPoint> Rate(const FanModel& fan, const FanDuty& duty);

// Sound of `count` equal fans working side by side: every level raised by 10 lg(count).
FanOperatingPoint ForCount(const FanOperatingPoint& single, int count);

// Electrical input, kW, of a shaft power through a motor (efficiency in %); 0 when unknown.
double InputPower(double shaftPower, double efficiencyPercent);

} // namespace FanEngine
