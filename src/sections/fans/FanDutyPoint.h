#pragma once
// What the fan selection of a section asks the makers for: the air flow, the pressure the fan must
// make (the unit's internal drops on the fan's side, the useful static pressure and an extra
// allowance), the air state, the fan-wall and stand-by options and the space of the unit part.
// Plain value, filled from the fan section by its selection command.
#include <QString>

struct FanDutyPoint
{
    static constexpr int kForwardCurvedFan = 146;   // fan type: housed forward-curved fan
    static constexpr int kHousedFan = 147;   // fan type: housed fan driven by a belt (backward-curved)
    static constexpr int kPlugFan = 650;     // fan type: plug fan on its own motor
    static constexpr double kMinTemperature = -40.0;   // °C, lowest air temperature a fan is selected for
    static constexpr double kMaxTemperature = 70.0;    // °C, highest

    double flow = 0.0;             // m³/h through the section (all fans)
    double internalDrop = 0.0;     // Pa, the unit's drops on the fan's side
    double usefulStatic = 0.0;     // Pa, the external static pressure the user asks for
    double extraPressure = 0.0;    // Pa, allowance
    double temperature = 20.0;     // °C
    double airPressure = 101325.0; // Pa at the unit's altitude
    int fanType = kPlugFan;
    int fanCount = 1;              // fans side by side (fan wall); 1 for a single fan
    int standby = 0;               // of them, stand-by fans
    double motorMargin = 10.0;     // %, power margin of the motor over the shaft power
    double partWidth = 0.0;        // mm, outer width of the unit part
    double partHeight = 0.0;       // mm, outer height
    double partBase = 0.0;         // mm, the part's width (Base, or Baserip for the return part) a fan wall stands across
    // The largest impellers the unit size takes, mm (0: no limit known): housed fans, plug fans,
    // plug fans with an EC or permanent-magnet motor; and the same with stand-by fans.
    struct SizeLimits
    {
        int housed = 0, plug = 0, plugEc = 0;
        int housedStandby = 0, plugStandby = 0, plugEcStandby = 0;
    };
    SizeLimits sizeLimits;
    // The unit's size class (UnitSizeClass): the makers' figures of a few unit
    // sizes are corrected for how their fans stand in the casing.
    int sizeClass = 0;
    // Why the unit's drops on the fan's side cannot be summed (the section whose drop is not
    // known); empty when they can. A duty point with a problem has no pressure to select for.
    QString dropProblem;

    // Pa: internal drops + useful static pressure + extra allowance.
    double SelectionPressure() const { return internalDrop + usefulStatic + extraPressure; }
    // kg/m³: the air pressure over (t + 273.15) · 287.
    double Density() const;
    // m³/h through one fan: the flow shared by the fans that run.
    double FlowPerFan() const;
    int RunningFans() const { return fanCount - standby > 0 ? fanCount - standby : 1; }
    // The temperature lies within the limits the fans are selected for (both included).
    bool IsTemperatureAccepted() const;
    bool IsPressureKnown() const { return dropProblem.isEmpty(); }
    bool IsPlugFan() const { return fanType == kPlugFan; }
};
