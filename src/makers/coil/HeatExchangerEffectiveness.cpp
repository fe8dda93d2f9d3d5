#include "makers/coil/HeatExchangerEffectiveness.h"

#include <cmath>

double HeatExchangerEffectiveness::Counterflow(double ntu, double cr)
{
    if (cr < 1e-9)
        return Isothermal(ntu);
    if (std::fabs(1.0 - cr) < 1e-9)
        return ntu / (1.0 + ntu);
    const double e = std::exp(-ntu * (1.0 - cr));
    return (1.0 - e) / (1.0 - cr * e);
}

double HeatExchangerEffectiveness::CrossflowBothUnmixed(double ntu, double cr)
{
    if (cr < 1e-9 || ntu <= 0.0)
        return Isothermal(ntu);
    // ε = 1/(cr·ntu) Σn [1 − e^−ntu Σm≤n ntu^m/m!] [1 − e^−cr·ntu Σm≤n (cr·ntu)^m/m!]
    const double a = ntu;
    const double b = cr * ntu;
    double termA = 1.0, termB = 1.0;          // a^n/n!, b^n/n!
    double sumA = 1.0, sumB = 1.0;            // partial sums of the two series
    double total = 0.0;
    const double ea = std::exp(-a), eb = std::exp(-b);
    for (int n = 0; n < 500; ++n) {
        const double term = (1.0 - ea * sumA) * (1.0 - eb * sumB);
        total += term;
        if (term < 1e-14 * total && n > 2)
            break;
        termA *= a / (n + 1);
        termB *= b / (n + 1);
        sumA += termA;
        sumB += termB;
    }
    return total / b;
}

double HeatExchangerEffectiveness::CrossflowCmaxMixed(double ntu, double cr)
{
    if (cr < 1e-9)
        return Isothermal(ntu);
    return (1.0 - std::exp(-cr * (1.0 - std::exp(-ntu)))) / cr;
}

double HeatExchangerEffectiveness::CrossflowCminMixed(double ntu, double cr)
{
    if (cr < 1e-9)
        return Isothermal(ntu);
    return 1.0 - std::exp(-(1.0 - std::exp(-cr * ntu)) / cr);
}

double HeatExchangerEffectiveness::Isothermal(double ntu)
{
    return 1.0 - std::exp(-ntu);
}

double HeatExchangerEffectiveness::CounterflowPasses(double passEffectiveness, double cr, int n)
{
    const double e = passEffectiveness;
    if (std::fabs(1.0 - cr) < 1e-9)
        return n * e / (1.0 + (n - 1) * e);
    const double ratio = std::pow((1.0 - e * cr) / (1.0 - e), n);
    return (ratio - 1.0) / (ratio - cr);
}
