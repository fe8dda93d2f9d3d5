/*
 * Finds the speed at which a fan meets a duty by going back to its reference curve. Rate brings
 * the duty pressure to the curve's density, MeetParabola finds the matching reference flow, and
 * the ratio of the two flows is the speed ratio that scales power and sound. ForCount then turns
 * the sound of one rated fan into that of several.
 */
#include "makers/fans/FanEngine.h"

#include <cmath>
#include <numbers>

namespace FanEngine {

namespace {

// Flow on the reference curve where it meets the parabola k·Q²; empty when they do not meet
// inside the curve's flow range. The curve falls and the parabola rises, so the root is unique.
std::optional<double> MeetParabola(const FanCurve& curve, double k)
{
    double lo = curve.MinFlow(), hi = curve.MaxFlow();
    auto gap = [&](double q) { return curve.StaticPressure(q) - k * q * q; };
    // A point exactly on the curve's first or last point is inside (rounding aside).
    const double tolerance = 1e-9 * curve.StaticPressure(lo);
    // Parabola already above the curve at the lowest flow, or still below it at the highest: no
    // crossing in the range.
    if (gap(lo) < -tolerance || gap(hi) > tolerance)
        return std::nullopt;
    // Bisection keeps gap at or above 0 at lo and below it at hi, rounding aside; it stops at a
    // relative width of 1e-9.
    for (int i = 0; i < 60 && hi - lo > 1e-9 * hi; ++i) {
        const double mid = 0.5 * (lo + hi);
        (gap(mid) >= 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

std::optional<FanOperatingPoint> Rate(const FanModel& fan, const FanDuty& duty)
{
    const FanCurve& curve = fan.curve;
    if (duty.flow <= 0.0 || duty.density <= 0.0 || duty.staticPressure < 0.0 || curve.Points().empty()
        || fan.outletArea <= 0.0)
        return std::nullopt;
    const double densityRatio = duty.density / curve.Density();
    const double k = duty.staticPressure / densityRatio / (duty.flow * duty.flow);
    const auto q0 = MeetParabola(curve, k);
    if (!q0)
        return std::nullopt;
    // Flow goes with speed: 8000 m³/h against a reference flow of 10000 gives s = 0.8, hence 0.512
    // of the shaft power at equal density.
    const double s = duty.flow / *q0;
    const double speed = curve.Speed() * s;
    // The margin lets a duty exactly on the maximum-speed curve pass despite rounding.
    if (speed > fan.maxSpeed * (1.0 + 1e-9))
        return std::nullopt;

    FanOperatingPoint op;
    op.speed = speed;
    op.flow = duty.flow;
    op.referenceFlow = *q0;
    op.staticPressure = duty.staticPressure;
    op.outletVelocity = duty.flow / 3600.0 / fan.outletArea;
    op.dynamicPressure = duty.density / 2.0 * op.outletVelocity * op.outletVelocity;
    op.totalPressure = op.staticPressure + op.dynamicPressure;
    op.shaftPower = curve.ShaftPower(*q0) * s * s * s * densityRatio;
    const double airFlow = duty.flow / 3600.0;
    op.staticEfficiency = airFlow * op.staticPressure / (op.shaftPower * 1000.0);
    op.totalEfficiency = airFlow * op.totalPressure / (op.shaftPower * 1000.0);
    op.tipSpeed = std::numbers::pi * fan.diameter / 1000.0 * speed / 60.0;
    // At s = 0.8 and equal density the level falls by 4.8 dB.
    const double soundShift = 50.0 * std::log10(s) + 20.0 * std::log10(densityRatio);
    op.lwaInlet = curve.SoundInlet(*q0) + soundShift;
    op.lwaOutlet = curve.SoundOutlet(*q0) + soundShift;
    op.octavesInlet = FanSound::OctaveBands(op.lwaInlet, fan.spectrumInlet);
    op.octavesOutlet = FanSound::OctaveBands(op.lwaOutlet, fan.spectrumOutlet);
    op.lwInlet = FanSound::Total(op.octavesInlet);
    op.lwOutlet = FanSound::Total(op.octavesOutlet);
    return op;
}

FanOperatingPoint ForCount(const FanOperatingPoint& single, int count)
{
    FanOperatingPoint op = single;
    if (count <= 1)
        return op;
    // Two fans add 3.0 dB; flow, power and speed stay those of one fan.
    const double delta = 10.0 * std::log10(static_cast<double>(count));
    op.lwaInlet += delta;
    op.lwaOutlet += delta;
    op.lwInlet += delta;
    op.lwOutlet += delta;
    op.octavesInlet = FanSound::Raised(op.octavesInlet, delta);
    op.octavesOutlet = FanSound::Raised(op.octavesOutlet, delta);
    return op;
}

double InputPower(double shaftPower, double efficiencyPercent)
{
    return efficiencyPercent > 0.0 ? shaftPower / (efficiencyPercent / 100.0) : 0.0;
}

} // namespace FanEngine
