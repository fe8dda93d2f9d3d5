#include "makers/coil/PlainFinCorrelation.h"

#include <algorithm>
#include <cmath>

namespace {
double ClampedRe(double re)
{
    return std::clamp(re, 300.0, 20000.0);
}
}

double PlainFinCorrelation::ColburnJ(double reDc, const Geometry& g)
{
    const double re = ClampedRe(reDc);
    const double lnRe = std::log(re);
    const double n = g.rows;
    if (g.rows == 1) {
        const double p1 = 1.9 - 0.23 * lnRe;
        const double p2 = -0.236 + 0.126 * lnRe;
        return 0.108 * std::pow(re, -0.29) * std::pow(g.tubePitch / g.rowPitch, p1)
             * std::pow(g.finPitch / g.collarDiameter, -1.084) * std::pow(g.finPitch / g.hydraulicDiameter, -0.786)
             * std::pow(g.finPitch / g.tubePitch, p2);
    }
    const double p3 = -0.361 - 0.042 * n / lnRe + 0.158 * std::log(n * std::pow(g.finPitch / g.collarDiameter, 0.41));
    const double p4 = -1.224 - 0.076 * std::pow(g.rowPitch / g.hydraulicDiameter, 1.42) / lnRe;
    const double p5 = -0.083 + 0.058 * n / lnRe;
    const double p6 = -5.735 + 1.21 * std::log(re / n);
    return 0.086 * std::pow(re, p3) * std::pow(n, p4) * std::pow(g.finPitch / g.collarDiameter, p5)
         * std::pow(g.finPitch / g.hydraulicDiameter, p6) * std::pow(g.finPitch / g.tubePitch, -0.93);
}

double PlainFinCorrelation::FanningF(double reDc, const Geometry& g)
{
    const double re = ClampedRe(reDc);
    const double lnRe = std::log(re);
    const double f1 = -0.764 + 0.739 * g.tubePitch / g.rowPitch + 0.177 * g.finPitch / g.collarDiameter - 0.00758 / g.rows;
    const double f2 = -15.689 + 64.021 / lnRe;
    const double f3 = 1.696 - 15.695 / lnRe;
    return 0.0267 * std::pow(re, f1) * std::pow(g.tubePitch / g.rowPitch, f2) * std::pow(g.finPitch / g.collarDiameter, f3);
}

double PlainFinCorrelation::SchmidtEfficiency(double h, double k, double t, const Geometry& g)
{
    const double r = g.collarDiameter / 2.0;
    const double xm = g.tubePitch / 2.0;
    const double xl = std::sqrt(xm * xm + g.rowPitch * g.rowPitch) / 2.0;
    const double reqOverR = 1.27 * (xm / r) * std::sqrt(std::max(xl / xm - 0.3, 0.05));
    const double phi = (reqOverR - 1.0) * (1.0 + 0.35 * std::log(reqOverR));
    const double m = std::sqrt(2.0 * h / (k * t));
    const double x = m * r * phi;
    return x < 1e-9 ? 1.0 : std::tanh(x) / x;
}
