#include "sections/fans/FanCandidate.h"

namespace {
constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKilowatt = 1000.0;
constexpr double kPercent = 100.0;
}

double FanCandidate::TotalEfficiency() const
{
    if (shaftPower <= 0.0)
        return 0.0;
    return flow / kSecondsPerHour * totalPressure / (shaftPower * kWattsPerKilowatt) * kPercent;
}

QString FanCandidate::Title() const
{
    return designation.isEmpty() ? article : designation;
}

int FanCandidate::ErpYearOf(const QString& makerClass)
{
    if (makerClass.contains(QLatin1String("2013")))
        return 2013;
    return makerClass.contains(QLatin1String("2015")) ? 2015 : 0;
}

double FanCandidate::NozzlePressure(double flow, double kFactor)
{
    if (kFactor <= 0.0)
        return 0.0;
    const double ratio = flow / kFactor;
    return ratio * ratio;
}
