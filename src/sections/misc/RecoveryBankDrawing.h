#pragma once
// The production drawing of the panel-filter bank that a heat recovery builds into one of its air
// streams. The bank sits in the opening the recovery leaves for it: its cells stand on the bank's
// lower limit in the side view (wall 1) with the guide rails and channel profiles of a panel-cell
// bank and each cell's executive dimension at the cell, and across the unit in plan (wall 4).
// A bank on top of the exchanger (the recovery layout) lies turned by a quarter turn, its height
// running along the unit: only the side view, the cells' blocks turned, four lines bounding the
// bank instead of rails, six lines round each cell instead of channels and a dimension below each
// cell. Coordinates are mm from the module's outer start corner. The bank gathers the values
// (RecoveryBankDrawing::Values); this class only places. Keeps nothing; UI thread only.
#include "sections/core/DrawingCasing.h"
#include "sections/misc/RigaFiltro.h"

#include <array>

class CadEntityWriter;

class RecoveryBankDrawing
{
public:
    static constexpr double kTurned = 1.570796;       // radians: the blocks of the recovery layout
    static constexpr double kPanelSpacing = 2.0;      // mm between the rows of panel cells
    static constexpr double kTopClearance = 30.0;     // mm above the exchanger
    static constexpr double kStripAllowance = 62.0;   // mm more before a bank with a closing strip
    static constexpr double kStrip = 2.0;             // mm of the strip past the cell's depth
    static constexpr double kStub = 30.0;             // mm of the bounding lines' end stubs
    static constexpr double kThinPanelAllowance = 10.0;
    static constexpr double kFilledLeftover = 40.0;

    struct Values
    {
        std::array<RigaFiltro, 8> rows{};
        double start = 0.0;          // the section's start in its module
        double bankHeight = 0.0;     // mm
        double bankWidth = 0.0;      // mm
        DrawingCasing casing;        // of the bank's part
        int thicknessCode = 0;       // the unit's panel-thickness code
        bool rightHand = true;
        bool recoveryLayout = false; // the bank lies on top of the exchanger
        bool sideStrip = false;      // a closing strip is drawn at the bank
        bool frontFrame = false;     // a front frame beside the bank instead of the front rail
        double innerHeight = 0.0;    // mm the bank's opening leaves
        double bankBottom = 0.0;     // mm
        double bankTop = 0.0;        // mm
        double bankOffset = 0.0;     // mm from the section's start
        double lowerLimit = 0.0;     // mm: the cells' lower limit in the side view
        double dimensionOffset = 0.0;// mm of the cells' dimensions from them
    };

    static void Draw(CadEntityWriter& out, const Values& v);
    // The x of the elements of row `row` in the side view (`side`) or in plan; `running` is the
    // bank's running coordinate (the recovery layout places its cells along it).
    static double RowPosition(const Values& v, int row, bool side, double running);
    // The cells' space in the side view (the opening, less the bank's bottom unless on top of the
    // exchanger).
    static double SideSpace(const Values& v);

private:
    static void DrawBank(CadEntityWriter& out, const Values& v, double offset, bool side);
    static void DrawTurnedBank(CadEntityWriter& out, const Values& v, double offset);
    static void DrawTurnedBounds(CadEntityWriter& out, const Values& v, double offset, double base);
    static double TopValue(const Values& v, bool side);
    static double BankSize(const Values& v, bool side);
};
