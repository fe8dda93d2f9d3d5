#pragma once
// The production drawing of a plate heat exchanger's pack in its module: in the side view
// (wall 1) the pack turned by 45° with its by-pass, the partitions from its top and bottom
// corners to the casing, the partition between the two air streams from its side corners and
// the executive dimensions of those runs on "QUOTEESECUTIVO"; on the roof (wall 4) the drip
// tray's box under the pack and the pack seen across the unit (its full and its finned length)
// with the dimensions of the run across the part. Coordinates are mm from the module's outer
// start corner. The section gathers the values (PlatePackDrawing::Values); this class only
// places. Keeps nothing; UI thread only.
class CadEntityWriter;

class PlatePackDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr double kHalfDiagonal = 0.7071;    // of a square of side 1 turned by 45°
    static constexpr double kPartitionGap = 2.5;       // mm each side of a partition's axis
    static constexpr double kDimensionStep = 100.0;    // mm of the partitions' dimensions from them
    static constexpr double kBypassSide = 115.0;       // the by-pass entity's side number
    static constexpr double kLongSection = 2375.0;     // mm: a longer section centres the pack on its split
    static constexpr double kStackedPlanGap = 750.0;   // mm between the two parts in the plan of a stacked unit
    static constexpr double kFrontalShift = 152.5;     // mm the pack moves with a frontal damper in use
    static constexpr const char* kDimensionLayer = "QUOTEESECUTIVO";

    struct Values
    {
        double start = 0.0;           // the section's start in its module
        double length = 0.0;          // the section's length
        double beforeSplit = 0.0;     // its length up to the module split inside it
        double packMiddle = 0.0;      // a long section's pack axis from the inside start of its piece
        bool afterSplit = false;      // drawn in the piece after the split, `beforeSplit` long inside
        double height = 0.0;          // its height
        double side = 0.0;            // the plate side S
        double packLength = 0.0;      // across the unit
        double finnedLength = 0.0;
        double bypassLength = 0.0;    // 0 without a by-pass
        int bypass = -1;              // the by-pass accessory's value
        double bypassTop = 0.0;       // the top of a by-pass over the pack: computed less reference height
        int pieces = 1;               // packs side by side across the unit
        int recirculation = -1;       // the recirculation damper's arrangement
        double recirculationHeight = 0.0;
        double divisionProfile = 0.0; // the section's division-profile width
        bool frontalDamper = false;   // the outdoor or exhaust damper is a frontal damper in use
        bool nextPlain = false;       // the next section of the group exists and is no junction
        bool stacked = false;
        bool upright = false;         // the upright pack layout: the plan shifts to the return part
        double P = 0.0;               // profile width
        double K = 0.0;               // corner size
        double C = 0.0;               // series clearance
        double F = 0.0;               // profile offset
        double returnInnerHeight = 0.0;
        double supplyInnerWidth = 0.0;
        double ownInnerWidth = 0.0;
        bool piecesAfterSplit = false; // the section goes on in the pieces after its split
        double supplyFrameWidth = 0.0;
        double executiveOffset = 0.0; // the drip tray's start from the section's start
        double extraOffset = 0.0;     // the unit's extra offset of the roof view's dimensions
    };

    // The entities of both views.
    static void Draw(CadEntityWriter& out, const Values& v);
    // The pack's axis along the wall.
    static double Axis(const Values& v);
    // Half the pack's diagonal taken to the next 10 mm above it.
    static double TrayWidth(double side);
    // Where the drip tray under the pack starts in the module.
    static double TrayStart(const Values& v);

private:
    static void DrawSide(CadEntityWriter& out, const Values& v);
    static void DrawPlan(CadEntityWriter& out, const Values& v);
    static double RightEnd(const Values& v);
};
