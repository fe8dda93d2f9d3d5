#include "makers/humidifiers/AdiabaticOutlet.h"

#include "platform/CGas.h"
#include "platform/NumberUtil.h"

#include <cmath>

namespace AdiabaticOutletCalc {

namespace {

// Bisection on t in [−10, high] for the enthalpy `target` of `enthalpyAt`(t).
template <typename F>
double Bisect(double target, double high, double tolerance, double bracket, F enthalpyAt, int& evaluations)
{
    double lo = kLowestTemp;
    double hi = high;
    double mid = (hi + lo) / 2.0;
    for (;;) {
        const double h = enthalpyAt(mid);
        ++evaluations;
        if (std::abs(h - target) < tolerance || hi - lo < bracket)
            return mid;
        (h > target ? hi : lo) = mid;
        mid = (hi + lo) / 2.0;
    }
}

} // namespace

double SaturationTemperature(double h, double high, const CGas& gas, int& evaluations)
{
    return Bisect(h, high, kSaturationTolerance, kSaturationBracket,
                  [&](double t) { return gas.GetEnthalpy(t, 100.0, kPressure); }, evaluations);
}

AdiabaticOutlet Calc(const AdiabaticInput& in, const CGas& gas)
{
    AdiabaticOutlet out;
    if (in.tempin == 0.0 && in.umrel == 0.0) {
        out.ok = true;
        out.temp = out.rh = 0.0;
        return out;
    }
    if (in.tempin > in.upperTempLimit) {
        out.temp = out.rh = 0.0;
        return out;
    }
    const double hIn = gas.GetEnthalpy(in.tempin, in.umrel, kPressure);
    const double xIn = gas.GetHumidityRatio(in.tempin, in.umrel, kPressure);
    double dx = (1.0 - in.fattsic / 100.0) * in.deltax;
    if (!in.fixedIncrease) {
        if (in.tempin <= kLowestTemp)
            return out;
        const double ts = SaturationTemperature(hIn, in.tempin, gas, out.evaluations);
        out.saturationEvaluations = out.evaluations;
        const double xs = gas.GetHumidityRatio(ts, 100.0, kPressure);
        dx = (1.0 - in.fattsic / 100.0) * in.saturationEfficiency * (xs - xIn);
    }
    const double xOut = xIn + dx;
    const double t = Bisect(hIn, in.tempin, kOutletTolerance, kOutletBracket,
                            [&](double tt) { return gas.GetEnthalpyFromX(tt, xOut / 1000.0, kPressure); },
                            out.evaluations);
    const double rh = gas.GetRelHumidity(t, xOut, kPressure);
    if (rh < 0.0 || rh > 100.0)
        return out;
    out.ok = true;
    out.temp = RoundTo(2, t);
    out.rh = RoundTo(2, rh);
    return out;
}

} // namespace AdiabaticOutletCalc
