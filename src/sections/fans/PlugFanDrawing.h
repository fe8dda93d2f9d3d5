#pragma once
// The production drawing of a plug fan in its module, side view (wall 1) and plan (wall 4): the
// fan's library block on its mounts (once per fan row of a fan wall in the side view when the
// fan has an EC or permanent-magnet motor, once per fan column in plan), the line of its inlet
// ring across the part at the block's x, and, under a fan that is neither EC nor a "GR" fan,
// its two anti-vibration mounts ("AMM_M_<height><offset>_L" spring mounts with accessory 217 at
// 579, else "AMM_G_<offset><height>_L") and, unless the high base frame of a large unit carries
// it, the two base profiles "OMEGABASV<height>" under them; in plan the partition that closes the
// fan's door panel, a rounded profile along the door's side wall as long as the door panel (and
// with a second partition a second one along the other wall, at the panel's start). Coordinates
// are mm from the module's
// outer start corner. The section gathers the values (PlugFanDrawing::Values); this class only
// places. Keeps nothing; UI thread only.
#include "sections/core/DrawingCasing.h"

#include <QString>

#include <utility>
#include <vector>

class CadEntityWriter;

class PlugFanDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr int kSpringMounts = 579;        // accessory 217: spring mounts
    static constexpr double kBaseRailDistance = 130.0;   // mm, the allowance of the base rails
    static constexpr double kMountInset = 40.0;      // mm between the base rail's end and a mount
    static constexpr double kHighFrameClearance = 70.0;   // mm the high base frame keeps beside the fan

    struct Values
    {
        DrawingCasing casing;        // of the section's part
        double start = 0.0;          // the section's start in its module, mm
        double sectionHeight = 0.0;  // the section's height by the unit kind, mm
        // The fan.
        int outletOffset = 0;        // half the impeller where the length rule keeps it
        int installLength = 0;       // the fan's installation length
        int fanWidth = 0;            // installation width and height
        int fanHeight = 0;
        int mountHeight = 0;         // of the fan's size in the unit: mounts, mount offset,
        int mountOffset = 0;         // base profile and the support width
        int profileHeight = 0;
        int supportWidth = 0;
        int mountType = -1;          // accessory 217
        int rows = 1;                // the fan wall: 1 by 1 for a single fan
        int columns = 1;
        bool ec = false;             // EC motor (an ebm-papst fan only below 630 mm)
        bool permanentMagnet = false;
        bool gr = false;             // a "GR" fan, centred on its own frame
        bool highBaseFrame = false;
        bool baseFrameCarriesProfiles = false;   // the high base frame of a unit size of index 17 on
        // Where it stands.
        bool mirrored = false;       // the section's picture is drawn mirrored
        bool stacked = false;
        bool endsModule = false;
        bool rightHand = true;       // the unit's inspection side is the right one
        bool beforeLongPlenum = false;   // the section before it is a plenum longer than the clearance
        bool plenumBeside = false;       // the plenum rule of an EC or larger fan takes the outlet offset away
        // The partition: the section's length and door panel length, its deck run's ends and a
        // second partition (accessory 245 at 663).
        double length = 0.0;
        double panelLength = 0.0;
        bool startsLevel = false;
        bool endsLevel = false;
        bool secondPartition = false;
        QString sideBlock;           // the fan's library blocks of the two views
        QString planBlock;
    };

    // The x of the two mounts, mm.
    static std::pair<double, double> MountPositions(const Values& v);
    // The fan block's x, and its y in the side view and in plan, mm.
    static double FanX(const Values& v);
    static double FanSideY(const Values& v);
    // The side-view y of a fan on its own frame, without mounts: centred on the part's free
    // height, a "GR" fan (`gr`) by its `height`.
    static double OnOwnFrameY(const DrawingCasing& casing, bool gr, double height);
    static double FanPlanY(const Values& v);
    // The centres of the rows (`count` of them, across `length`) or columns of a fan wall: the
    // pitch length / count from half the double panel thickness on; none for a count below 1.
    static std::vector<double> WallCentres(int count, double length, double doublePanel);
    // The y of each fan block of one view: in plan one per column centre of a fan wall, in the
    // side view one per row centre when the wall's fans are drawn row by row (`eachRow`: an EC
    // or permanent-magnet motor); otherwise the one block's `single`.
    static std::vector<double> BlockYs(const DrawingCasing& casing, int rows, int columns, bool sideView, bool eachRow,
                                       double single);
    // Rows and columns make a fan wall when both are at least 1 and not both 1.
    static bool IsWallLayout(int rows, int columns) { return rows >= 1 && columns >= 1 && !(rows == 1 && columns == 1); }
    // The anti-vibration mounts' block by their kind (accessory 217), height and offset, and the
    // base profile's under them.
    static QString MountBlockName(int mountType, int height, int offset);
    static QString BaseProfileName(int height) { return QStringLiteral("OMEGABASV%1").arg(height); }

    static void Draw(CadEntityWriter& out, const Values& v);
    // The x where the partition's profile starts along the unit, mm: the door panel's start past
    // the corner and the series clearance (a corner less at a deck start without outlet offset,
    // and in a stacked unit when mirrored), one clearance more at the end of the deck the air
    // leaves.
    static double PartitionX(const Values& v);

private:
    static void DrawSideView(CadEntityWriter& out, const Values& v);
    static void DrawPlan(CadEntityWriter& out, const Values& v);
    static void DrawPartitions(CadEntityWriter& out, const Values& v);
    static bool HasMounts(const Values& v) { return !v.gr && !v.ec; }
};
