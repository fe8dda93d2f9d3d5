/*
 * Turns a tested and a reference figure into a percentage, a cell colour or a label text; the
 * functions keep no state, and an empty result stands for a zero divisor.
 */
#include "regression/TestDeviation.h"

#include <cmath>

namespace TestDeviation {

namespace {
constexpr double kWeightTolerance = 0.1;   // %: smaller weight deviations read as equal
}

std::optional<double> Percent(double test, double reference)
{
    if (reference == 0.0)
        return std::nullopt;
    return (test / reference - 1.0) * 100.0;
}

std::optional<int> GridPercent(double test, double reference)
{
    if (test == 0.0)
        return std::nullopt;
    const double percent = (std::fabs(reference / test) - 1.0) * 100.0;
    // The percentage is first rounded to a millionth, so that 12 / 10 reads 20 % and not 19.999...
    constexpr double kResolution = 1e6;
    return static_cast<int>(std::trunc(std::round(percent * kResolution) / kResolution));
}

QColor BandColour(int d)
{
    // The first match decides, so the order of the tests matters: -5 fails the first and turns
    // orange at the second, while -1 and 0 share the green.
    if (d <= -11)
        return QColor(255, 0, 0);
    if (d <= -4)
        return QColor(255, 128, 0);
    if (d <= -2)
        return QColor(255, 128, 128);
    if (d <= 0)
        return QColor(192, 255, 192);
    if (d == 1)
        return QColor(0, 128, 64);
    if (d <= 3)
        return QColor(255, 192, 192);
    return QColor(255, 192, 128);
}

std::optional<QString> LabelText(double test, double reference, bool isWeight)
{
    // Comes before the test for equality, so two zeros give no text rather than "OK". A price 0.04
    // % off reads "0.0 %", a weight "OK".
    const std::optional<double> percent = Percent(test, reference);
    if (!percent)
        return std::nullopt;
    if (test == reference || (isWeight && std::fabs(*percent) < kWeightTolerance))
        return QStringLiteral("OK");
    return QString::asprintf("%.1f %%", *percent);
}

} // namespace TestDeviation
