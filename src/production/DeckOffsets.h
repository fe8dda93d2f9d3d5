#pragma once
// The runs of the two decks of a unit's production drawing, worked out before the faces are
// drawn and kept for the whole sheet: the lower run and the upper run are the outer lengths of
// the lower and the upper line up to the supply part (each module with its two frame
// profiles), turned into the x at which the upper deck stands against the lower one: behind
// the upper-deck sections of the return part at a junction, at the end of the lower line in a
// unit split onto a second line. A stacked unit and a unit whose two runs come out equal need
// no offset (both 0). In a series with 50 mm profiles the upper deck stands 28 mm further back
// when nothing of the return part lies on the upper line. The modules themselves are not moved.
// A plain value; any thread.
#include "production/infoPannelliSezione.h"

#include <vector>

class COffer;
struct ProductionCasing;

class DeckOffsets
{
public:
    static constexpr double kJunctionMoveBack = 28.0;   // mm, the upper deck behind a junction
    static constexpr double kMoveBackProfile = 50.0;    // mm, the profile width that asks for it

    // What the runs are worked out from, besides the modules.
    struct Unit
    {
        double profileWidth = 0.0;   // P, mm
        double clearance = 0.0;      // the series' panel clearance, mm
        bool junction = false;       // the unit has a junction section (PosRipresa)
        bool stacked = false;
        int splitIndex = -1;         // 0-based split section, -1 none
        // Over the sections up to and including the junction (0 without one or when stacked):
        double upperDeckLength = 0.0;   // e: the upper-deck sections, mm
        double lowerDeckLength = 0.0;   // f: the others, the junction with them, mm
        double junctionLength = 0.0;    // g: the junction section, mm
    };

    double lowerRun = 0.0;   // mm
    double upperRun = 0.0;   // mm, never below 0

    static DeckOffsets Compute(const Unit& unit, const std::vector<infoPannelliSezione>& modules);
    // The runs of `unit`'s production drawing, from its sections and `modules`.
    static DeckOffsets Of(const COffer& unit, const ProductionCasing& casing,
                          const std::vector<infoPannelliSezione>& modules);

private:
    // Both runs summed up to the supply part: a module adds its length, a run already begun first
    // grows by the two profiles between the modules; then both grow by the line's two end profiles.
    void SumRuns(const Unit& unit, const std::vector<infoPannelliSezione>& modules);
    void AtJunction(const Unit& unit);
    void WithoutJunction(const Unit& unit);
};
