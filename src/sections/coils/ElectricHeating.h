#pragma once
// The air side of an electric heater: the temperature rise a heater power gives an air flow
// (air at 1.2 kg/m³ and 0.24 kcal/(kg·K), 860 kcal/h per kW, rounded to 2 decimals) and the
// outlet relative humidity at the unchanged humidity ratio (moist air at 1.013 bar, as the
// program's air treatment), which the sensible recovery coils use too. Pure functions; any thread.
#include <optional>

namespace ElectricHeating {

struct Outlet
{
    double deltaT = 0.0;     // K
    double temp = 0.0;       // °C
    double humidity = 0.0;   // %, 0 when the inlet humidity is 0
};

// K of rise of `airFlow` m³/h heated by `powerKw`; nothing for no air flow.
std::optional<double> DeltaT(double powerKw, double airFlow);

// kW that `airFlow` m³/h takes up when warmed by `deltaT` K (the inverse of DeltaT, unrounded).
double PowerOf(double deltaT, double airFlow);

// The relative humidity (%) of inlet air (°C, % RH) brought to `outletTemp` at an unchanged
// humidity ratio; 0 for dry inlet air.
double HumidityAtSameRatio(double inletTemp, double inletRh, double outletTemp);

// The outlet state of inlet air (°C, % RH) heated by `powerKw`; nothing for no air flow.
std::optional<Outlet> Heat(double powerKw, double airFlow, double inletTemp, double inletRh);

} // namespace ElectricHeating
