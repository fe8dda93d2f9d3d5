#pragma once
// The baffle pack of a silencer across the width of its unit: how many 100 mm baffles with
// 100 mm air passages fit the casing, the gap left at each side, and the air velocity through
// the free area between them. A plain value, computed from the casing and the air it carries.
struct SilencerBaffles
{
    static constexpr double kPassage = 100.0;     // mm, air gap between two baffles
    static constexpr double kThickness = 100.0;   // mm, thickness of one baffle

    struct Casing
    {
        double outerWidth = 0.0;      // mm, outer width of the unit at the section
        int panelThicknessCode = 0;   // SpessorePannelli: code 1 widens the free width by 10 mm
        double height = 0.0;          // mm, height of the part holding the section
        double airFlow = 0.0;         // m³/h of the part
        double pressure = 0.0;        // Pa, atmospheric pressure of the site
    };

    double passage = kPassage;
    double thickness = kThickness;
    int count = 0;
    double height = 0.0;              // mm, the baffle height (the part height)
    double sideGap = 0.0;             // mm, between the outer baffles and the casing, each side
    double velocity = 0.0;            // m/s through the free area; 0 when there is no free area

    static SilencerBaffles Compute(const Casing& casing);
    // m² of the gaps the air passes through.
    double FreeArea() const;
};
