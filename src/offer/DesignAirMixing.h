#pragma once
// The design mixture of outdoor and recirculated air that enters the supply part of a unit:
// humidity ratio and enthalpy weighted by the two air flows, the temperature taken back from
// the mixed enthalpy, at the fixed pressure of the unit's design states. Winter and summer differ
// only in the specific heat used (moist air at the mean state / dry air) and in the humidity
// limit (100 % in winter, none in summer). Stateless; moist-air properties from `gas`.
#include "offer/DesignAirState.h"

class CGas;

namespace DesignAirMixing {

constexpr double kPressure = 1.013;   // bar

// The mixture of `outdoor` and `recirculated`, flows in m³/h; a stream without flow leaves the
// other one as it is (winter: its humidity rounded to 2 decimals, at most 100 %).
DesignAirState Mix(const DesignAirState& outdoor, const DesignAirState& recirculated, bool winter, const CGas& gas);

} // namespace DesignAirMixing
