#pragma once
// The wetted pack of an evaporative-pack humidifier in the production drawing: a box of the
// pack's depth in the side view, standing on the part's floor over its height, and across the
// unit centred in the inner width over the part's width; where the inner width leaves more than
// the pack's frames beside it, the two filler pieces that close the gap to the casing walls; the
// recirculation pump's blocks, unless the pack has none, on the floor in the side view and
// beside the inspection side across the unit. Positions in mm in the module's wall axes. Pure
// computation over the writer.
#include <QString>

class CadEntityWriter;

class PackDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr double kPackStart = 198.0;    // mm after the component offset
    static constexpr double kFloorGap = 1.5;       // mm between the floor and the pack's frame
    static constexpr double kFrameRoom = 80.0;     // mm of the pack's frames beside it across the unit
    static constexpr double kFillerLip = 12.0;     // mm, the filler piece's lip along the unit
    static constexpr double kSeparatorGap = 20.0;  // mm between the pack and the droplet separator
    static inline const QString kSidePumpBlock = QStringLiteral("POMPA_PE_L");
    static inline const QString kPlanPumpBlock = QStringLiteral("POMPA_PE_P");

    struct Values
    {
        double start = 0.0;             // mm, the section's start along the module
        double componentOffset = 0.0;   // mm
        double endAllowance = 0.0;      // mm added after an end division or a junction before it
        double floor = 0.0;             // mm, F: the wall offset and the clearance
        double clearance = 0.0;         // mm, the series clearance
        double componentDepth = 0.0;    // mm, the pack's frame under it
        double partHeight = 0.0;        // mm, the part's height value
        double partWidth = 0.0;         // mm, W
        double innerWidth = 0.0;        // mm, Wi
        double profileWidth = 0.0;      // mm, P
        double panelThickness = 0.0;    // mm, t
        double depth = 0.0;             // mm, the pack: 100 or 200
        bool pump = true;               // the pack has its recirculation pump
        bool inspectionOnFirstSide = true;   // the unit's doors on side 1
    };

    // The pack's start along the module, mm.
    static double PackStart(const Values& v);
    // Where the droplet separator behind the pack starts along the module, mm.
    static double SeparatorStart(const Values& v);
    static void Draw(CadEntityWriter& out, const Values& v);

private:
    static void DrawFillers(CadEntityWriter& out, const Values& v, double near, double far);
    static void DrawPump(CadEntityWriter& out, const Values& v);
};
