#pragma once
// The production drawing of a silencer's baffle pack in its module: in the side view (wall 1)
// the pack as one hatched rectangle over the baffle length from the top of the floor panel up to
// the baffle height, with its executive length dimension on "QUOTEESECUTIVO" at mid height less
// 100 mm; in plan (wall 4) the two side gaps from the casing edges inwards, one hatched rectangle
// per baffle stepping across the width by the baffle thickness and the passage, and a closing
// line across the width at the section's start and end unless a module starts or ends there.
// Coordinates are mm from the module's outer start corner. The section gathers the values
// (SilencerDrawing::Values); this class only places. Keeps nothing; UI thread only.
#include "sections/misc/SilencerBaffles.h"

class CadEntityWriter;

class SilencerDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr int kHatchedRectangle = 9;
    static constexpr double kHatch = 37.0;              // the hatch pattern of the baffles
    static constexpr double kInlet = 300.0;             // mm before the pack unless a plenum stands before it
    static constexpr double kDimensionDrop = 100.0;     // mm below the pack's middle to its dimension
    static constexpr double kDimensionStyle = 4.0;
    static constexpr const char* kDimensionLayer = "QUOTEESECUTIVO";

    struct Values
    {
        double start = 0.0;            // the section's start in its module
        double length = 0.0;           // the section's length
        double baffleLength = 0.0;     // VAL1 of the chosen length
        double panel = 30.0;           // the panel thickness of the unit's code
        double outerWidth = 0.0;       // the unit's outer width at the section
        bool afterPlenum = false;      // a plenum (kind 16 or 24) stands before it on its deck
        bool moduleStart = false;
        bool moduleEnd = false;
        SilencerBaffles baffles;
    };

    // mm of the panels by the unit's panel thickness code (1: 35, 2: 50, 3: 25, 4: 60, else 30).
    static double PanelThickness(int code);
    // mm: where the pack starts in the module.
    static double PackStart(const Values& v);
    static void Draw(CadEntityWriter& out, const Values& v);

private:
    static void Hatched(CadEntityWriter& out, int wall, double x, double y, double width, double y2);
};
