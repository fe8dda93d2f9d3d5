#pragma once
// The steam distributor of a steam humidifier in the production drawing: each lance with its head
// and its dimensions in the side view and its wall flange and length in plan, on the side of the
// unit's connections; the high-pressure atomiser as one box in plan. Positions in mm in the
// module's wall axes. Pure computation over the writer.
#include <vector>

class CadEntityWriter;

class SteamLanceDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr double kHeadOffset = 150.0;   // mm from the distributor's start to a lance head
    static constexpr double kHeadSize = 100.0;     // mm, the head's box
    static constexpr double kDiameter = 40.0;      // mm, as the lances are drawn
    static constexpr double kRise = 40.0;          // mm the lance axis stands below its share of the height
    static constexpr double kFlangeDepth = 10.0;   // mm
    static constexpr double kWallEntry = 70.0;     // mm the lance starts inside the far wall

    struct Lance
    {
        double x = 0.0;        // head abscissa
        double y = 0.0;        // lance ordinate (side view)
        double length = 0.0;   // mm across the part
    };

    struct Values
    {
        double start = 0.0;          // mm, the distributor's reference abscissa (x0)
        double halfPanel = 0.0;      // mm, where the head's height dimension starts
        double flangeWall = 0.0;     // mm, W: the far wall of the part in plan
        bool nearSide = true;        // connections on side 1: the lances enter at 0
        std::vector<Lance> lances;
    };

    // The lance ordinates of `count` lances (at least one) in a part of height `height` over
    // `base` (clearance and wall offset): one at half the height (or `fixed` above the base, when
    // given), two at a third and two thirds, further lances at half the height.
    static std::vector<double> LanceHeights(int count, double base, double height, double fixed = -1.0);
    static void Draw(CadEntityWriter& out, const Values& v);

private:
    static void DrawLance(CadEntityWriter& out, const Values& v, const Lance& lance);
};
