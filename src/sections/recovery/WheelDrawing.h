#pragma once
// The wheel of a rotary heat-recovery section in the production drawing of a unit whose parts
// stand in line (a stacked unit draws none): in the side view the wheel as a box of its depth
// centred on the partition between the supply and the return part, and its shaft line from the
// wheel to the roof and to the floor; in plan the wheel across the part, centred in its inner
// width. Positions in mm in the module's wall axes. Pure computation over the writer.
class CadEntityWriter;

class WheelDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr double kFrontClearance = 150.0;   // mm from the corner profile to the wheel
    static constexpr double kShaftOffset = 80.0;       // mm from the wheel's face to its shaft line

    struct Values
    {
        double start = 0.0;            // mm, the section's start along the module
        double cornerSize = 0.0;       // mm, K
        double profileWidth = 0.0;     // mm, P
        double frameOffset = 0.0;      // mm, F: the casing's offset above and below the partition
        double supplyInnerHeight = 0.0;
        double innerWidth = 0.0;       // mm at the section
        double sectionHeight = 0.0;    // mm, over both parts
        double diameter = 0.0;         // mm, D
        double depth = 0.0;            // mm, the matrix depth
    };

    static void Draw(CadEntityWriter& out, const Values& v);
};
