#pragma once
// A fan rated at a duty point: speed, pressures, power, efficiencies and sound, per fan.
#include "makers/fans/FanSound.h"

struct FanOperatingPoint
{
    double speed = 0.0;             // rpm
    double flow = 0.0;              // m³/h
    double staticPressure = 0.0;    // Pa
    double dynamicPressure = 0.0;   // Pa, from the outlet area
    double totalPressure = 0.0;     // Pa
    double shaftPower = 0.0;        // kW
    double staticEfficiency = 0.0;  // fraction, air power (static) / shaft power
    double totalEfficiency = 0.0;   // fraction
    double referenceFlow = 0.0;     // m³/h, the point on the reference curve that scales to this one
    double tipSpeed = 0.0;          // m/s
    double outletVelocity = 0.0;    // m/s
    double lwaInlet = 0.0, lwaOutlet = 0.0;   // dB(A)
    double lwInlet = 0.0, lwOutlet = 0.0;     // unweighted, dB
    FanSound::Bands octavesInlet{}, octavesOutlet{};   // dB, 63 ... 8000 Hz
};
