/*
 * Checks the table and hands each quantity to its own spline over the same flows, from which
 * efficiency and its best point are then computed.
 */
#include "makers/fans/FanCurve.h"

bool FanCurve::Assign(double speed, double density, const std::vector<FanCurvePoint>& points)
{
    if (points.size() < 3 || speed <= 0.0 || density <= 0.0)
        return false;
    std::vector<double> q, p, w, li, lo;
    for (const auto& pt : points) {
        if (!q.empty() && pt.flow <= q.back())
            return false;
        q.push_back(pt.flow);
        p.push_back(pt.staticPressure);
        w.push_back(pt.shaftPower);
        li.push_back(pt.soundInlet);
        lo.push_back(pt.soundOutlet);
    }
    // The checks come before the first member is written, so a refused table leaves the earlier
    // curve intact.
    m_dSpeed = speed;
    m_dDensity = density;
    m_points = points;
    m_pressure.Assign(q, p);
    m_power.Assign(q, w);
    m_soundIn.Assign(q, li);
    m_soundOut.Assign(q, lo);
    return true;
}

double FanCurve::StaticEfficiency(double flow) const
{
    const double power = ShaftPower(flow);
    if (power <= 0.0)
        return 0.0;
    // m³/h to m³/s and kW to W: 3600 m³/h at 500 Pa with 1 kW gives 0.5.
    return flow / 3600.0 * StaticPressure(flow) / (power * 1000.0);
}

double FanCurve::BestEfficiencyFlow() const
{
    double best = MinFlow(), bestEta = -1.0;
    constexpr int steps = 400;
    for (int i = 0; i <= steps; ++i) {
        const double q = MinFlow() + (MaxFlow() - MinFlow()) * i / steps;
        const double eta = StaticEfficiency(q);
        // Strictly greater, so the lowest flow wins a tie.
        if (eta > bestEta) {
            bestEta = eta;
            best = q;
        }
    }
    return best;
}
