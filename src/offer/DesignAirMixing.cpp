#include "offer/DesignAirMixing.h"

#include "platform/NumberUtil.h"
#include "platform/CGas.h"

#include <algorithm>

namespace DesignAirMixing {

namespace {

constexpr double kLatentHeat = 2490075.0;        // J/kg of water vapour at 0 °C
constexpr double kVapourSpecificHeat = 0.46 * 4185.0;   // J/(kg·K)

double WinterHumidity(double humidity) { return std::min(100.0, RoundTo(2, humidity)); }

} // namespace

DesignAirState Mix(const DesignAirState& outdoor, const DesignAirState& recirculated, bool winter, const CGas& gas)
{
    const double qo = outdoor.dAirFlow;
    const double qr = recirculated.dAirFlow;
    if (qr == 0.0)
        return outdoor;
    if (qo == 0.0)
        return {recirculated.dTemp, winter ? WinterHumidity(recirculated.dHumidity) : recirculated.dHumidity, qr};
    const double xo = outdoor.HumidityRatio(gas, kPressure);
    const double xr = recirculated.HumidityRatio(gas, kPressure);
    const double x = (qr * xr + qo * xo) / (qr + qo);
    const double h = (qr * recirculated.Enthalpy(gas, kPressure) + qo * outdoor.Enthalpy(gas, kPressure)) / (qr + qo) -
                     x * kLatentHeat / 1000.0;
    const double meanTemp = (outdoor.dTemp + recirculated.dTemp) / 2.0;
    const double meanHumidity = winter ? (outdoor.dHumidity + recirculated.dHumidity) / 2.0 : 0.0;
    const double cp = gas.GetSpecificHeat(meanTemp, meanHumidity, kPressure);
    const double t = h / (cp + x * kVapourSpecificHeat / 1000.0);
    const double humidity = RoundTo(2, gas.GetRelHumidity(t, x, kPressure));
    return {RoundTo(2, t), winter ? std::min(100.0, humidity) : humidity, qo + qr};
}

} // namespace DesignAirMixing
