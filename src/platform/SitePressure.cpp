#include "platform/SitePressure.h"

#include <cmath>

namespace SitePressure {

double FromAltitude(double altitude)
{
    return kSeaLevel * std::pow(288.15 / (288.15 - 0.0065 * altitude), -5.25588);
}

double AirDensity(double pressure, double t)
{
    return pressure / ((t + 273.15) * 287.0);
}

} // namespace SitePressure
