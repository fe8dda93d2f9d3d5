#pragma once
// The air states of a unit's winter and summer treatment, computed without the coil sections:
// adiabatic mixing of outdoor and recirculated air, heating coils at constant humidity ratio,
// steam humidification at constant temperature (limited to saturation), a cooling coil whose
// outlet is held at or below saturation, each coil given its outlet temperature or its power.
// Mass balances run on the dry-air mass flow. Stateless; moist-air properties from `gas` at
// `pressure` bar.
#include "offer/DesignAirState.h"
#include "sizing/AirTreatmentValues.h"
#include "sizing/TreatmentSections.h"
#include "offer/pnt.h"

class CGas;

struct SeasonTreatment
{
    DesignAirState mixture;
    DesignAirState outlet;      // the supply-air state after the last coil taking part
    PointList points;           // mixture first, then the state after each coil
    double coilPower = 0.0;     // heating (winter) or cooling (summer) coils together, kW
    double secondCoilPower = 0.0;   // of that, the heating coil directly after the first, kW
    double postPower = 0.0;     // post-heating coil, kW
};

namespace AirTreatmentCalc {

// Dry-air mass flow of `state`, kg/s.
double DryAirMassFlow(const DesignAirState& state, const CGas& gas, double pressure);
// The mixture of two streams; its flow is the sum of both. A stream without flow adds nothing;
// without any flow the first state is returned with flow 0.
DesignAirState Mix(const DesignAirState& a, const DesignAirState& b, const CGas& gas, double pressure);
// The temperature (°C) at which air of humidity ratio `xGkg`, limited to saturation, has the
// enthalpy `h` (J/kg dry air).
double TemperatureAt(double h, double xGkg, const CGas& gas, double pressure);

SeasonTreatment Winter(const AirTreatmentValues& v, const TreatmentSections& s, const CGas& gas, double pressure);
SeasonTreatment Summer(const AirTreatmentValues& v, const TreatmentSections& s, const CGas& gas, double pressure);
// The same lines from a `mixture` that the unit worked out (after its heat recovery).
SeasonTreatment Winter(const AirTreatmentValues& v, const TreatmentSections& s, const DesignAirState& mixture,
                       const CGas& gas, double pressure);
SeasonTreatment Summer(const AirTreatmentValues& v, const TreatmentSections& s, const DesignAirState& mixture,
                       const CGas& gas, double pressure);

} // namespace AirTreatmentCalc
