#pragma once
// Where the other modules of a unit go when one module's length changes in production mode
// ("Applica modifiche lunghezza"): the modules after it on its line move by the change, the
// modules before it stay; on a unit with a return part beside the supply part, the module that
// starts the split (and the pieces that continue it) and the upper line, laid out from the far
// end, follow their own rules. Positions are mm along the unit. A plain computation.
#include <vector>

class COffer;
class UnitProductionData;

class ModuleShift
{
public:
    struct Place
    {
        double x = 0.0;          // position along the unit, mm
        bool upper = false;      // on the upper line
        bool split = false;      // the module of a split
        int continuation = 0;    // 0 the module itself, 1.. the pieces that continue it
    };

    // The positions of `places` after module `edited` became `shortening` mm shorter (a
    // lengthening is negative). `firstSplit` is the first module with the split mark when the
    // return part stands beside the supply part, else -1; `count` the modules that take part
    // (a technical compartment at the end does not).
    static std::vector<double> Shifted(const std::vector<Place>& places, int edited, int firstSplit, double shortening,
                                       int count);
    // The unit's modules as places, and the first split module by the unit's layout (a return
    // part on a unit that is not stacked, with no upper-deck sections or a mixing box or heat
    // recovery at the junction).
    static std::vector<Place> PlacesOf(const UnitProductionData& data);
    static int FirstSplit(const COffer& unit, const UnitProductionData& data);
};
