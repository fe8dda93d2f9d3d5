#pragma once
// The block inserts of a housed (belt-driven) fan in the production drawing of its module, side
// view (wall 1) and plan (wall 4): in the side view its two anti-vibration mounts
// ("AMM_M_<height><offset>_L" spring mounts with accessory 217 at 579, else
// "AMM_G_<offset><height>_L") and the two base profiles "OMEGABASV<height>" under them (neither
// under an EC or "GR" fan, no profiles where the high base frame of a large unit carries the
// fan), the two motor supports "CMOT<support height>X<support width - 60>"; in both views the fan
// ("TLZ <impeller> M<n>L/P"; a fan wall's once per column in plan, and once per row in the side
// view when its fans have EC or permanent-magnet motors) and its motor ("<motor> L/P DX/SX"); in the side view the
// executive dimension from the fan's shaft to the motor's; and, for a fan wall, the dimension
// chains over its rows (side view) and columns (plan). Where they stand follows the motor
// position (accessory 52), the housing sizes A and B, the mounts and supports of the fan's size
// in the unit and the motor's slide rails. Coordinates are mm from the module's outer start
// corner. The section gathers the values (HousedFanDrawing::Values); this class only places.
// Keeps nothing; UI thread only.
#include "sections/core/DrawingCasing.h"

#include <QString>

#include <utility>
#include <vector>

class CadEntityWriter;

class HousedFanDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    // Motor positions (accessory 52).
    static constexpr int kMotorBesideOutlet = 148;
    static constexpr int kTopOutlet = 149;
    static constexpr int kBottomOutlet = 150;
    static constexpr int kMotorAtEndOutlet = 176;
    static constexpr int kTopOutletAtStart = 619;
    static constexpr double kOpenStart = 50.0;       // mm before the motor when no position says otherwise
    static constexpr double kClearance = 100.0;      // mm the fan keeps from the section's end
    static constexpr double kSupportInset = 60.0;    // mm of the support's width its name leaves out
    static constexpr double kHighFrameClearance = 70.0;   // mm the high base frame keeps beside the motor
    static constexpr double kExecutiveDimensionSide = 4.0;
    static inline const QString kExecutiveLayer = QStringLiteral("QUOTEESECUTIVO");
    static inline const QString kLevelEndLayer = QStringLiteral("QUOTE");   // dimensions at the deck's end

    struct Values
    {
        DrawingCasing casing;        // of the section's part
        double start = 0.0;          // w: the section's start in its module
        double length = 0.0;         // L
        double lengthToNext = 0.0;   // L2: L, plus the next section's at the end of a module
        bool endsModule = false;
        int motorPosition = -1;      // accessory 52
        int arrangement = 0;         // 0 single fan, 1 with a stand-by fan
        int housingA = 0;            // housing dimensions A and B
        int housingB = 0;
        int quotaC = 0;              // the fan's shaft from its housing, both ways
        int quotaD = 0;
        int quotaBase = 0;           // the fan's own base under its housing
        int railAllowance = 130;     // of the base rails
        int mountHeight = 0;         // of the fan's size in the unit: mounts, mount offset,
        int mountOffset = 0;         // base profile, the support's width and height
        int profileHeight = 0;
        int supportWidth = 0;
        int supportHeight = 0;
        int mountType = -1;          // accessory 217
        int fanWidth = 0;            // across the unit
        int fanHeight = 0;           // the fan's installation height
        int diameter = 0;            // of the impeller
        int outletWidth = 0;         // the outlet mouth across the unit and its height
        int outletHeight = 0;
        int wallRows = 0;            // a fan wall's rows and columns; 0 for a single fan
        int wallColumns = 0;
        bool secondBand = false;     // accessory 56 at 157: a second flexible joint at the outlet
        bool endsLevel = false;      // the section is the last of its deck
        bool ec = false;
        bool permanentMagnet = false;   // with `ec`: a fan wall's fans are drawn row by row from the side
        bool gr = false;
        bool highBaseFrame = false;
        bool baseFrameCarriesProfiles = false;
        bool rightHand = true;       // the unit's inspection side is the right one
        // The motor.
        int axisHeight = 0;          // H
        double value17 = 0.0;        // added to the motor's dimension point
        int railBase = 0;            // SB, SA: its slide rails
        int railHeight = 0;
        QString sideFanBlock, planFanBlock, sideMotorBlock, planMotorBlock;
    };

    // a: where the motor's slide rails start in the section.
    static double MotorStart(const Values& v);
    // The x of the two mounts.
    static std::pair<double, double> MountPositions(const Values& v);
    static double FanX(const Values& v);
    static double FanSideY(const Values& v);
    static double FanPlanY(const Values& v);
    static double MotorX(const Values& v);
    static double MotorSideY(const Values& v);
    static double MotorPlanY(const Values& v);

    // The height of each support frame's foot in the side view: under the fans of each row of a
    // fan wall, else on the base line.
    static std::vector<double> FrameFeet(const Values& v);

    static void Draw(CadEntityWriter& out, const Values& v);

    // The side view's base line.
    static double SideBase(const Values& v) { return v.casing.F + v.casing.k; }
    // Across the unit between the supply part's inner side and the fan.
    static double SideRoom(const Values& v) { return (v.casing.supplyInnerWidth - v.fanWidth) / 2.0; }
    // The high base frame leaves the motor too little room beside the fan: both stand further in.
    static bool ShiftedAcross(const Values& v) { return v.highBaseFrame && v.axisHeight + kHighFrameClearance > SideRoom(v); }
    // The outlet opens through the roof or the floor (149, 150); with 619 too, through the roof
    // at the section's start.
    static bool IsTopOrBottom(int position) { return position == kTopOutlet || position == kBottomOutlet; }
    static bool IsVertical(int position) { return IsTopOrBottom(position) || position == kTopOutletAtStart; }

private:
    static double Clearance(const Values& v) { return kClearance + (v.endsModule ? v.casing.k : 0.0); }
    static bool HasMounts(const Values& v) { return !v.gr && !v.ec; }
    static void DrawSupports(CadEntityWriter& out, const Values& v);
    static void DrawMounts(CadEntityWriter& out, const Values& v);
    static void DrawExecutiveDimension(CadEntityWriter& out, const Values& v);
    // A fan wall's dimension chains at the fan's x: over its rows in the side view, over its
    // columns in plan, each over the cells the wall's centres divide it into (from half the
    // double panel thickness on, one pitch per fan).
    static void DrawWallChains(CadEntityWriter& out, const Values& v);
};
