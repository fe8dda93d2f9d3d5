#pragma once
// One reinforcement of a module's base frame: a bar laid across the frame (vertical: along Y of
// the floor plan, across the unit) or along it, between the rails. Coordinates are mm in the
// floor plan from the module's outer start corner: X along the unit, Y across it; a vertical
// bar stands at X (its centre line) from Y over its length, a horizontal one at Y from X.
// A plain value.
#include <QString>

#include <array>

struct infoRinforzo
{
    bool active = true;
    bool vertical = true;       // across the unit (the computed ones); false along it
    double x = 0.0;             // mm
    double y = 0.0;             // mm
    double length = 0.0;        // mm
    int module = -1;            // index of its module
    std::array<QString, 4> texts;
    int index = -1;             // its place in the module's list; -1 a new one

    bool operator==(const infoRinforzo&) const = default;
};
