#pragma once
// The wetted pack of an evaporative-pack humidifier in the production drawing: a box of the
// pack's depth in the side view, standing on the part's floor over its height, and across the
// unit centred in the inner width over the part's width. Positions in mm in the module's wall
// axes. Pure computation over the writer.
class CadEntityWriter;

class PackDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr double kPackStart = 198.0;    // mm after the component offset
    static constexpr double kFloorGap = 1.5;       // mm between the floor and the pack's frame

    struct Values
    {
        double start = 0.0;             // mm, the section's start along the module
        double componentOffset = 0.0;   // mm
        double endAllowance = 0.0;      // mm added after an end division or a junction before it
        double floor = 0.0;             // mm, F: the wall offset and the clearance
        double componentDepth = 0.0;    // mm, the pack's frame under it
        double partHeight = 0.0;        // mm, the part's height value
        double partWidth = 0.0;         // mm, W
        double innerWidth = 0.0;        // mm, Wi
        double profileWidth = 0.0;      // mm, P
        double depth = 0.0;             // mm, the pack: 100 or 200
    };

    // The pack's start along the module, mm.
    static double PackStart(const Values& v);
    static void Draw(CadEntityWriter& out, const Values& v);
};
