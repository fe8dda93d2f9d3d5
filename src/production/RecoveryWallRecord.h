#pragma once
// The wall record that the recuperators keep on the casing pieces they build: the two opening
// flags and the opening's position, their dampers' division flags and the junction flag. The
// sections read it back when they mark the panels their openings take. A plain value.
#include <array>

struct RecoveryWallRecord
{
    std::array<bool, 2> openingFlags{false, false};
    double openingPosition = 0.0;                        // mm
    std::array<bool, 2> damperDivisions{false, false};   // outdoor, exhaust damper
    bool junctionFlag = false;

    bool operator==(const RecoveryWallRecord&) const = default;
};
