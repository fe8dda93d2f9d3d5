#include "makers/fans/GebhardtGraphs.h"

#include "makers/fans/PolynomialFit.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

struct Sampled
{
    std::vector<double> q, p;
};

// Total pressure on the reference curve at the duty density.
double TotalPressure(const FanModel& fan, double q, double densityRatio)
{
    const double v = q / 3600.0 / fan.outletArea;
    return (fan.curve.StaticPressure(q) + fan.curve.Density() / 2.0 * v * v) * densityRatio;
}

// The chart reads 10 points from x0 to x1 and drops a curve with any value above 3500 Pa or below
// 0: such a curve is not written at all (nor one without coefficients or past the buffer's end).
bool Drawable(const std::vector<double>& c, double x0, double x1)
{
    for (int i = 0; i < 10; ++i) {
        const double y = PolynomialFit::Evaluate(c, x0 + i * (x1 - x0) / 9.0);
        if (y < 0.0 || y > 3500.0)
            return false;
    }
    return true;
}

template <size_t N>
bool PutCurve(std::array<float, N>& buffer, int slot, double label, const std::vector<double>& c, double x0, double x1)
{
    if (static_cast<size_t>(slot + 1) * 10 > N || c.empty() || !Drawable(c, x0, x1))
        return false;
    float* row = buffer.data() + slot * 10;
    row[0] = static_cast<float>(label);
    for (size_t k = 0; k < 7; ++k)
        row[1 + k] = k < c.size() ? static_cast<float>(c[k]) : 0.0f;
    row[8] = static_cast<float>(x0);
    row[9] = static_cast<float>(x1);
    return true;
}

// Points of the line where `quantity(q0, s)` equals `label`, over the curve and the speed range;
// `speedFor` gives the speed ratio s for a reference flow q0 (or a negative value).
Sampled IsoLine(const FanModel& fan, double densityRatio, const std::function<double(double)>& speedFor)
{
    Sampled line;
    const FanCurve& c = fan.curve;
    for (int i = 0; i <= 24; ++i) {
        const double q0 = c.MinFlow() + (c.MaxFlow() - c.MinFlow()) * i / 24.0;
        const double s = speedFor(q0);
        if (s < GebhardtGraphs::kMinSpeedRatio || s > 1.0)
            continue;
        line.q.push_back(q0 * s);
        line.p.push_back(TotalPressure(fan, q0, densityRatio) * s * s);
    }
    return line;
}

void PutIsoLine(GebhardtGraphs::Buffer& buffer, int& slot, double label, const Sampled& line)
{
    if (line.q.size() < 5)
        return;
    const auto [lo, hi] = std::minmax_element(line.q.begin(), line.q.end());
    if (PutCurve(buffer, slot, label, PolynomialFit::Fit(line.q, line.p, 3), *lo, *hi))
        ++slot;
}

std::vector<double> ReferenceFit(const FanModel& fan, double densityRatio)
{
    std::vector<double> q, p;
    for (const auto& pt : fan.curve.Points()) {
        q.push_back(pt.flow);
        p.push_back(TotalPressure(fan, pt.flow, densityRatio));
    }
    return PolynomialFit::Fit(q, p, GebhardtGraphs::kDegree);
}

// Polynomial of the fan-law scaled curve: p_s(Q) = s² p(Q / s), so c_k becomes c_k s^(2-k).
std::vector<double> Scaled(std::vector<double> c, double s)
{
    for (size_t k = 0; k < c.size(); ++k)
        c[k] *= std::pow(s, 2.0 - static_cast<double>(k));
    return c;
}

double TotalEfficiency(const FanModel& fan, double q0)
{
    const double power = fan.curve.ShaftPower(q0);
    return power > 0.0 ? q0 / 3600.0 * TotalPressure(fan, q0, 1.0) / (power * 10.0) : 0.0;
}

} // namespace

GebhardtGraphs GebhardtGraphs::Build(const FanModel& fan, double density)
{
    GebhardtGraphs g;
    const FanCurve& c = fan.curve;
    const double ratio = density / c.Density();
    const auto reference = ReferenceFit(fan, ratio);

    int slot = 0;
    for (int i = 0; i < 8; ++i) {
        const double s = 1.0 - 0.1 * i;
        if (PutCurve(g.speed, slot, c.Speed() * s, Scaled(reference, s), c.MinFlow() * s, c.MaxFlow() * s))
            ++slot;
    }

    slot = 0;
    const double best = TotalEfficiency(fan, c.BestEfficiencyFlow());
    for (double eta = std::floor(best / 5.0) * 5.0; eta >= best - 25.0 && slot < 14; eta -= 5.0) {
        for (double q0 : {c.MinFlow(), c.MaxFlow()}) {
            // The flow on each side of the best point where the total efficiency equals eta.
            double lo = c.BestEfficiencyFlow(), hi = q0;
            if (TotalEfficiency(fan, hi) > eta)
                continue;
            for (int k = 0; k < 50; ++k) {
                const double mid = 0.5 * (lo + hi);
                (TotalEfficiency(fan, mid) >= eta ? lo : hi) = mid;
            }
            const double q = 0.5 * (lo + hi);
            const double k2 = TotalPressure(fan, q, ratio) / (q * q);
            if (PutCurve(g.efficiency, slot, eta, {0.0, 0.0, k2}, q * kMinSpeedRatio, q))
                ++slot;
        }
    }

    slot = 0;
    double top = 0.0;
    for (const auto& pt : c.Points())
        top = std::max(top, pt.shaftPower * ratio);
    for (int i = 1; i <= 6; ++i) {
        const double label = top * i / 6.0;
        PutIsoLine(g.power, slot, label, IsoLine(fan, ratio, [&](double q0) {
                       return std::cbrt(label / (c.ShaftPower(q0) * ratio));
                   }));
    }

    slot = 0;
    const double loudest = std::floor(c.SoundInlet(c.BestEfficiencyFlow()) + 20.0 * std::log10(ratio));
    for (int i = 0; i < 6; ++i) {
        const double label = loudest - 5.0 * i;
        PutIsoLine(g.sound, slot, label, IsoLine(fan, ratio, [&](double q0) {
                       return std::pow(10.0, (label - c.SoundInlet(q0) - 20.0 * std::log10(ratio)) / 50.0);
                   }));
    }

    const double qStall = c.MinFlow();
    PutCurve(g.limits, 0, c.Speed(), reference, qStall, c.MaxFlow());
    PutCurve(g.limits, 1, 0.0, {0.0, 0.0, TotalPressure(fan, qStall, ratio) / (qStall * qStall)},
             qStall * kMinSpeedRatio, qStall);
    return g;
}
