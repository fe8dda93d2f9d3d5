#pragma once
// The drawing placement of one inspection or junction section of the unit (the unit's
// InspectionPlacements and JunctionPlacements, rebuilt by the section list). A plain value.
#include <array>

struct cip
{
    int SectionIndex = -1;
    bool Automatic = true;              // false for the extras the user keeps with the unit
    std::array<int, 4> Rectangle{};     // drawing rectangle: left, top, right, bottom; zero for inspections
    short Offset = 0;                   // junctions: the junction's offset value
    int Length = 0;                     // junctions: the section's length, mm
    unsigned char Junction = 0;         // junctions: one byte of the junction section

    bool operator==(const cip&) const = default;
};
