#pragma once
// One exchanger solution as the solution grid and the automatic choice see it, the same for the
// plate and the wheel: the engine's index of the solution (kept with the row, so that figures of
// reference runs always belong to their own solution), what the grid shows and whether the grid
// lists it. A plain value.
#include <QString>

struct RecoveryChoice
{
    int engineIndex = -1;        // 0-based index in the engine's answer
    QString model;
    double price = 0.0;          // list price
    double weight = 0.0;         // kg
    double size = 0.0;           // mm: plate side or wheel diameter
    double length = 0.0;         // mm: pack length across the unit or wheel depth
    double efficiency = 0.0;     // %, temperature efficiency of the supply at the design state
    double ecodesign = 0.0;      // %, EN 308 / EU 1253/2014 reference efficiency
    double supplyDrop = 0.0;     // Pa
    double exhaustDrop = 0.0;    // Pa
    double supplyOutlet = 0.0;   // °C
    double power = 0.0;          // kW recovered at the design state
    bool listed = true;          // false: the grid hides it and the automatic choice skips it
};
