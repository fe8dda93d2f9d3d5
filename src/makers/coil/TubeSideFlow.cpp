#include "makers/coil/TubeSideFlow.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kLaminarEnd = 2300.0;
constexpr double kTurbulentStart = 1e4;

double TurbulentNusselt(double re, double pr)
{
    const double f = std::pow(0.79 * std::log(re) - 1.64, -2.0);
    return (f / 8.0) * (re - 1000.0) * pr / (1.0 + 12.7 * std::sqrt(f / 8.0) * (std::pow(pr, 2.0 / 3.0) - 1.0));
}

double LaminarNusselt(double re, double pr, double diameterOverLength)
{
    const double gz = re * pr * diameterOverLength;
    return 3.66 + 0.0668 * gz / (1.0 + 0.04 * std::pow(gz, 2.0 / 3.0));
}

double TransitionWeight(double re)
{
    return std::clamp((re - kLaminarEnd) / (kTurbulentStart - kLaminarEnd), 0.0, 1.0);
}
}

double TubeSideFlow::Nusselt(double re, double pr, double diameterOverLength)
{
    if (re <= kLaminarEnd)
        return LaminarNusselt(re, pr, diameterOverLength);
    if (re >= kTurbulentStart)
        return TurbulentNusselt(re, pr);
    const double g = TransitionWeight(re);
    return (1.0 - g) * LaminarNusselt(kLaminarEnd, pr, diameterOverLength) + g * TurbulentNusselt(kTurbulentStart, pr);
}

double TubeSideFlow::DarcyFriction(double re)
{
    const double r = std::max(re, 1.0);
    if (r <= kLaminarEnd)
        return 64.0 / r;
    if (r >= kTurbulentStart)
        return std::pow(0.79 * std::log(r) - 1.64, -2.0);
    const double g = TransitionWeight(r);
    return (1.0 - g) * 64.0 / kLaminarEnd + g * std::pow(0.79 * std::log(kTurbulentStart) - 1.64, -2.0);
}
