#include "sections/coils/ElectricHeating.h"

#include "platform/CGas.h"
#include "platform/NumberUtil.h"

namespace {

constexpr double kKcalPerKw = 860.0;
constexpr double kAirDensity = 1.2;         // kg/m³
constexpr double kAirSpecificHeat = 0.24;   // kcal/(kg·K)
constexpr double kTreatmentPressure = 1.013;   // bar

} // namespace

namespace ElectricHeating {

std::optional<double> DeltaT(double powerKw, double airFlow)
{
    if (!(airFlow > 0.0))
        return std::nullopt;
    return RoundTo(2, powerKw * kKcalPerKw / (airFlow * kAirDensity * kAirSpecificHeat));
}

double PowerOf(double deltaT, double airFlow)
{
    return deltaT * airFlow * kAirDensity * kAirSpecificHeat / kKcalPerKw;
}

double HumidityAtSameRatio(double inletTemp, double inletRh, double outletTemp)
{
    if (inletRh == 0.0)
        return 0.0;
    const CGas air;
    const double x = air.GetHumidityRatio(inletTemp, inletRh, kTreatmentPressure) / 1000.0;
    const double pv = x * kTreatmentPressure * 100.0 / (x + air.GetVapourGasMassRatio());
    return RoundTo(2, 100.0 * pv / air.GetSaturationPressure(outletTemp));
}

std::optional<Outlet> Heat(double powerKw, double airFlow, double inletTemp, double inletRh)
{
    const std::optional<double> rise = DeltaT(powerKw, airFlow);
    if (!rise)
        return std::nullopt;
    Outlet outlet;
    outlet.deltaT = *rise;
    outlet.temp = inletTemp + *rise;
    outlet.humidity = HumidityAtSameRatio(inletTemp, inletRh, outlet.temp);
    return outlet;
}

} // namespace ElectricHeating
