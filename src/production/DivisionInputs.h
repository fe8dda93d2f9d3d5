#pragma once
// What the division of a unit into modules read of the unit: its casing codes, the sizes of its
// parts, its layout flags and every section with its kind, deck, length and height. The modules
// describe the unit while the unit still reads the same; a change of any of these makes them
// stale. A plain value; UI thread only (it reads the sections).
#include <vector>

class CBaseSect;
class COffer;

struct DivisionInputs
{
    struct Section
    {
        const CBaseSect* section = nullptr;
        int kind = 0;
        bool onTop = false;
        double length = 0.0;   // mm
        double height = 0.0;   // mm
        bool operator==(const Section&) const = default;
    };

    // The unit's own values, without its sections.
    struct Unit
    {
        int serie = 0;
        int thicknessCode = 0;
        int machine = -1;
        int posRipresa = -1;
        bool stacked = false;
        int techCompartment = 0;
        bool production = false;
        double base = 0.0, height = 0.0, baseReturn = 0.0, heightReturn = 0.0;   // mm
        bool operator==(const Unit&) const = default;

        static Unit Of(const COffer& unit);
    };

    Unit unit;
    std::vector<Section> sections;

    static DivisionInputs Of(const COffer& unit);
    // Whether the unit reads as these inputs: Of(unit) == *this, the sections measured only up
    // to the first that differs.
    bool Holds(const COffer& unit) const;
    bool operator==(const DivisionInputs&) const = default;
};
