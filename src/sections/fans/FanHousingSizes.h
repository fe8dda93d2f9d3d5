#pragma once
// The sizes of a housed (belt-driven) fan that the second maker's answers do not carry, by
// impeller diameter: the housing dimensions A (along the unit with the outlet at the end, motor
// position 148 or 176) and B (the other way), the outlet mouth, the fan's width across the unit,
// its weight, its shaft and two drawing dimensions. A size the table does not hold has none.
// Stateless.
#include "sections/fans/FanCandidate.h"

#include <optional>

struct FanHousing
{
    int diameter = 0;       // impeller, mm
    int a = 0, b = 0;       // housing dimensions, mm
    int outletWidth = 0;    // LBocca, mm
    int width = 0;          // across the unit, mm
    int outletHeight = 0;   // ABocca, mm
    double weight = 0.0;    // kg of the fan
    int shaft = 0;          // shaft diameter, mm
    int quotaD = 0, quotaC = 0;   // drawing dimensions, mm
};

namespace FanHousingSizes {

std::optional<FanHousing> Gebhardt(int diameter);
// Fills a chosen housed fan's housing dimensions, shaft and weight from the table; a fan of a
// size the table lacks keeps what its maker gave.
void Complete(FanCandidate& fan);

} // namespace FanHousingSizes
