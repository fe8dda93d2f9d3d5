#pragma once
// Saturated steam: pressure and temperature from the IAPWS-IF97 region-4 equations (saturation
// line, 273.15 K to 647.096 K), latent heat from the IAPWS-95 steam table. Pure functions.
#include <optional>

class SteamProperties
{
public:
    static std::optional<double> SaturationPressure(double t);      // °C → bar absolute
    static std::optional<double> SaturationTemperature(double p);   // bar absolute → °C
    static double LatentHeat(double t);                             // kJ/kg at saturation
    static double VapourDensity(double t);                          // kg/m³ of saturated vapour
};
