#pragma once
// Where the pictures of a unit's sections go in its side view: one row in unit order, a return
// part stacked over the supply part, a unit folded back at a plenum into an upper row drawn
// from right to left, a column rising over a split fan, and upper-deck rows beside the junction.
// Also the status mark of each section and the extent of the whole drawing. Pure arithmetic on
// a small description of the unit (UnitDrawingInput): the screen view, the report pictures and
// the tests share it; painting is UnitDrawingPainter's. Coordinates are device pixels, x to the
// right, y downwards.
#include "sections/core/PictureOverlay.h"
#include "sections/core/SectionPictureNames.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

// One section as the drawing sees it.
struct DrawingSection
{
    int kind = 0;
    int pictureWidth = 100;     // % of the row height: the picture's width along the row
    bool upper = false;         // on the upper deck
    bool statusMark = true;     // shows a status mark
    bool valid = true;
    bool marked = false;
    bool selectable = true;
    double lift = 0.0;          // vertical offset of the picture's mark, px
    bool opensRun = false;      // the opening picture stands left of it
    bool closesRun = false;     // the closing picture stands right of it (mirrored in an upper row)
    bool closesOnTop = false;   // ... or, on top of a column over a split fan, above it
    QString pictureFile;        // full path of its picture; empty: none
    PictureOverlays overlays;   // drawn over and beside its picture (dampers and their options)
};

// The unit as the drawing sees it; indices 0-based, -1 none.
struct UnitDrawingInput
{
    std::vector<DrawingSection> sections;
    int posRipresa = -1;        // the section joining return and supply part
    bool verticale = false;     // the return part stands over the supply part
    int splitIndex = -1;        // the section where the drawing turns into a second row
    bool splitAtPlenum = false;
    bool metafile = false;      // recorded into a picture file: a small margin is added

    bool HasUpperDeck() const;
    bool IsSplitAtFan() const { return splitIndex != -1 && !splitAtPlenum; }
    // Last lower- and upper-deck section before the junction (of the whole unit without one);
    // a three-damper box joining the parts leaves the return part without a lower-deck end.
    int LastLowerReturn() const;
    int LastUpperReturn() const;
    int LowerAnchor() const { return posRipresa != -1 ? posRipresa : LastLowerReturn(); }
    int UpperAnchor() const { return posRipresa != -1 ? posRipresa : LastUpperReturn(); }
};

struct DrawnSection
{
    QRectF placement;           // the rectangle the unit assigned (right 0 = open-ended)
    QRectF picture;             // where the picture is drawn
    double extent = 0.0;        // the picture's extent along the row (its height in a column)
    bool inUpperRow = false;
    bool inColumn = false;      // fitted into the column over a split fan
    std::optional<QRectF> mark;
    SectionPictureNames::StatusMark markKind = SectionPictureNames::StatusMark::Ok;
};

struct UnitDrawingResult
{
    std::vector<DrawnSection> sections;
    double drawWidth = 0.0;     // horizontal extent of the drawing
    double drawHeight = 0.0;    // vertical extent (negative for a column rising over a fan)
    double smallestLeft = 0.0;
    // x of: the first section's left, the junction's right, the right of the section after
    // it, the last section's left; 0 where there is no such section.
    double marksLeft = 0.0, marksTop = 0.0, marksRight = 0.0, marksBottom = 0.0;
};

class UnitDrawingLayout
{
public:
    // Lays the unit out in `rect` (its right edge is not used; its height is the row height).
    // With `drawMarks` each shown section gets its status mark.
    static UnitDrawingResult Layout(const UnitDrawingInput& unit, const QRectF& rect, bool drawMarks);
    // Moves every picture, placement and mark of `drawing` by `by`.
    static void Translate(UnitDrawingResult& drawing, const QPointF& by);
    // The index of the first selectable section whose picture holds `point`; -1 none.
    static int HitTest(const UnitDrawingResult& drawing, const UnitDrawingInput& unit, const QPointF& point);
};
