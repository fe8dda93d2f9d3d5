#pragma once
// A fan's reference characteristic: static pressure, shaft power and sound power against flow,
// at one speed and density, interpolated by monotone cubic Hermite splines (exact at the table
// points, no overshoot between them). Immutable after construction.
#include "makers/fans/MonotoneSpline.h"

#include <vector>

struct FanCurvePoint
{
    double flow;            // m³/h
    double staticPressure;  // Pa
    double shaftPower;      // kW
    double soundInlet;      // dB(A)
    double soundOutlet;     // dB(A)
};

class FanCurve
{
public:
    FanCurve() = default;
    // Returns false when the points are fewer than 3 or the flows do not rise.
    bool Assign(double speed, double density, const std::vector<FanCurvePoint>& points);

    double Speed() const { return m_dSpeed; }          // rpm
    double Density() const { return m_dDensity; }      // kg/m³
    double MinFlow() const { return m_points.empty() ? 0.0 : m_points.front().flow; }
    double MaxFlow() const { return m_points.empty() ? 0.0 : m_points.back().flow; }
    const std::vector<FanCurvePoint>& Points() const { return m_points; }

    double StaticPressure(double flow) const { return m_pressure.Value(flow); }
    double ShaftPower(double flow) const { return m_power.Value(flow); }
    double SoundInlet(double flow) const { return m_soundIn.Value(flow); }
    double SoundOutlet(double flow) const { return m_soundOut.Value(flow); }
    // Static efficiency Q·psf / P at the reference state, as a fraction.
    double StaticEfficiency(double flow) const;
    // Flow of the highest static efficiency on the curve (searched on a fine grid).
    double BestEfficiencyFlow() const;

private:
    double m_dSpeed = 0.0;
    double m_dDensity = 1.2;
    std::vector<FanCurvePoint> m_points;
    MonotoneSpline m_pressure, m_power, m_soundIn, m_soundOut;
};
