#pragma once
// Root of a monotone function on a bracket by the Illinois variant of false position, with a
// bisection step whenever false position stalls. Always bounded: at most `maxIterations`
// evaluations after the two end points. No value when the bracket holds no sign change.
#include <cmath>
#include <optional>

class MonotoneSolver
{
public:
    template <typename F>
    static std::optional<double> Solve(F&& f, double lo, double hi, double tolerance, int maxIterations = 60)
    {
        double flo = f(lo);
        double fhi = f(hi);
        if (flo == 0.0)
            return lo;
        if (fhi == 0.0)
            return hi;
        if ((flo > 0.0) == (fhi > 0.0))
            return std::nullopt;
        int side = 0;
        for (int i = 0; i < maxIterations; ++i) {
            double x = (lo * fhi - hi * flo) / (fhi - flo);
            if (!(x > std::fmin(lo, hi) && x < std::fmax(lo, hi)) || i % 3 == 2)
                x = 0.5 * (lo + hi);
            const double fx = f(x);
            if (std::fabs(fx) < tolerance || std::fabs(hi - lo) < tolerance * 1e-3)
                return x;
            if ((fx > 0.0) == (fhi > 0.0)) {
                hi = x;
                fhi = fx;
                if (side == 1)
                    flo *= 0.5;
                side = 1;
            } else {
                lo = x;
                flo = fx;
                if (side == -1)
                    fhi *= 0.5;
                side = -1;
            }
        }
        return std::nullopt;
    }
};
