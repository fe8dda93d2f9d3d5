#pragma once
// What the user sets on a fan section for its selection: the useful static pressure and an extra
// allowance, the motor margin, the air temperature, the maker, the fan wall and its stand-by
// fans, and the inverter, isolator and base-frame options. Plain value, stored with the section.
#include "sections/fans/FanCandidate.h"

struct FanSectionSettings
{
    static constexpr double kDefaultUsefulStatic = 150.0;   // Pa
    static constexpr double kDefaultTemperature = 20.0;     // °C
    static constexpr double kDefaultMotorMargin = 10.0;     // %

    double usefulStatic = kDefaultUsefulStatic;   // Pa
    double extraPressure = 0.0;                   // Pa
    double motorMargin = kDefaultMotorMargin;     // %
    double temperature = kDefaultTemperature;     // °C
    FanMaker maker = FanMaker::Gebhardt;
    int fanCount = 1;                             // fans side by side
    // Stand-by fans (0 none): of a wall's fans, or beside a single fan its twin.
    int standby = 0;
    bool inverter = false;
    bool isolator = false;
    bool baseFrame = true;

    bool operator==(const FanSectionSettings&) const = default;
};
