#pragma once
// The production drawing of a filter section's cell bank in its module, once in the side view
// (wall 1: the bank's rows of cells, from the base line up) and once in plan (wall 4: its
// columns, across the unit): each element's library block (the row's block name with "_L" or
// "_P"), centred in the space of the view; for a panel-cell filter (kind 10) the front and rear
// guide rails and the channel profiles round each element (in plan only at the end the hand
// gives), for the other kinds one guide rail and each element's frame (an absolute filter's
// rail at the section's end, a rotary filter's frameless roll past the section's length); and each element's
// executive dimension on "QUOTEESECUTIVO". A bank that fills the width of the plan closes its
// leftover with a line and takes no rails. Coordinates are mm from the module's outer start
// corner. The section gathers the values (FilterBankDrawing::Values); this class only places.
// Second-size cells turned into the leftover strip of the face add one element last, under the
// block of the second size with its two sizes exchanged; strip cells of the main cells' height
// close the plan; a prefilter cell stands in front of each element (a block that is not in place,
// SectionBlockRecord). A panel-cell filter with its own inspection door draws its cells
// unframed, without spacing, in channels as deep as its rails are wide.
// Keeps nothing; UI thread only.
#include "sections/core/DrawingCasing.h"
#include "sections/misc/RigaFiltro.h"

#include <array>

class CadEntityWriter;

class FilterBankDrawing
{
public:
    static constexpr int kSideWall = 1;
    static constexpr int kPlanWall = 4;
    static constexpr double kRailCap = 30.0;          // mm
    static constexpr double kChannelCap = 40.0;       // mm
    static constexpr double kDrawGap = 22.0;          // mm between a frame and its rail
    static constexpr double kRailEnd = 1.5;           // mm the rails stop short of the casing
    static constexpr double kFilledLeftover = 40.0;   // mm: a bank leaving no more fills the width
    static constexpr double kDimensionInset = 120.0;  // mm before a panel cell to its dimension
    static constexpr double kDimensionOffset = -40.0; // mm of the other kinds' dimensions from the cells
    static constexpr double kPanelRailWidth = 50.0;   // mm of a panel-cell filter's rails
    static constexpr const char* kDimensionLayer = "QUOTEESECUTIVO";

    struct Values
    {
        int kind = 10;
        std::array<RigaFiltro, 8> rows{};
        double start = 0.0;         // the section's start in its module
        double length = 0.0;        // the section's length
        double bankOffset = 0.0;    // the bank's distance from the section's start (other kinds)
        double lengthValue = 0.0;   // absolute and rotary filters: the length less its end profiles' offsets
        double bankHeight = 0.0;    // mm
        double bankWidth = 0.0;
        double panelSpacing = 0.0;  // mm between the rows of a panel-cell bank
        DrawingCasing casing;       // of the section's part
        double planSpace = 0.0;     // the space of the plan: the outer width (+ 10 with 35 mm panels)
        bool rightHand = true;
        bool prefilter = false;     // a prefilter stage in front: rows 2 and 3
        bool inspectionDoor = false;   // a panel-cell filter with its own inspection door
        bool fillResidue = true;    // the arrangement may turn second-size cells into the leftover strip
    };

    static void Draw(CadEntityWriter& out, const Values& v);
    // The height the cells may take in the side view: the outer height less the free height.
    static double SideSpace(const Values& v);
    // The x of the elements of row `row` in the side view (`side`) or in plan.
    static double RowPosition(const Values& v, int row, bool side);
    // The bank's size in the side view (its height and row spacing) or in plan (its width); a
    // panel-cell filter with a door is measured on its cells.
    static double BankSize(const Values& v, bool side);
    // The view's bank ends with a turned second-size cell.
    static bool HasTurnedElement(const Values& v, bool side);
    // The block of a second-size cell turned: "<prefix><a>X<b><rest>" (a starting three
    // characters before the first "X") becomes "<prefix><b>x<a><rest>"; a name without such an
    // "X" stays as it is.
    static QString TurnedBlockName(const QString& name);
    // A guide rail at x from `lower` to `upper` round a bank of `size` mm, its caps pointing
    // before x (`before`) or after it; nothing without a gap below the bank.
    static void DrawRail(CadEntityWriter& out, int wall, double x, double lower, double upper, double gap, bool before,
                         double size);
    // The channel profile below (`lower`) and above (`upper`) an element of `span` mm at (x, y).
    static void DrawChannel(CadEntityWriter& out, int wall, double x, double y, double depth, double span, double cap,
                            bool lower, bool upper);

private:
    struct Element
    {
        int row = 0;
        QString block;       // without the view's suffix
        bool turned = false;
        double frame = 0.0;  // along the view
        double cell = 0.0;
        double bankDepth = 0.0;
        double frameDepth = 0.0;
    };
    static Element ElementAt(const Values& v, bool side, int index, int count);
    static void DrawBank(CadEntityWriter& out, const Values& v, double offset, bool side);
    static void DrawRails(CadEntityWriter& out, const Values& v, double offset, bool side);
    static double FrameFront(const Values& v, const Element& e, double x);
    static void DrawElementParts(CadEntityWriter& out, const Values& v, const Element& e, double x, double y,
                                 bool side, bool planEnd);
    static void DrawPrefilter(CadEntityWriter& out, const Values& v, const Element& e, int index, double y, bool side);
    static bool IsPanelKind(const Values& v) { return v.kind == kPanelKind; }
    static bool DrawsUnframed(const Values& v) { return IsPanelKind(v) && v.inspectionDoor; }
    static constexpr int kPanelKind = 10;
    static constexpr int kAbsoluteKind = 13;
    static constexpr int kRotaryKind = 14;
    static constexpr double kRollInset = 5.0;   // mm a frameless roll stands back from the length
};
