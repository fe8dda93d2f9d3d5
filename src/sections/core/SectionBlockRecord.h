#pragma once
// A library block that a section places in the production drawing of its module (the fan, its
// mounts and base profiles): the block's name, the view it belongs to (the module wall 0 to 5
// whose face shows it), its insertion point (mm from the module's outer start corner in that
// view), its turn and the section it belongs to. The drawing puts the lower-left corner of the
// block's extents on the point and reports a block the library lacks. A block placed in front of
// another of its section (a prefilter cell before its filter cell) is not in place: its row code
// 2 i + 1 names the section's element i of the view (its i-th block in place there), against
// whose front it stands at its own height; its x is not read. A rotary filter's roll carries
// its own mark and is not in place, but stands at its point. A plain value.
// The placement (SectionBlockPlacement) may instead anchor the block on the module or on a
// record placed before it, align it, mirror it, scale it to a size and repeat it upwards; the
// default is the point above: the block's left edge at x, its lower edge at y.
#include <QString>

// How a library block is placed against its anchor (the drawing's library block insertion).
// Along the unit the anchor is `anchorX` x the module's length (or the reference block's width)
// past the module's start (or the reference's left edge) plus x; across it `anchorY` x the
// module's height (or the reference's) above the module's foot (or the reference's lower edge)
// plus y. A negative anchor leaves that axis to the point's own rule: along the unit the block
// then stands at the drawing's origin; across it where it was inserted.
struct SectionBlockPlacement
{
    // along the unit: which edge of the block stands on the anchor
    static constexpr int kRightEdge = 0;
    static constexpr int kLeftEdge = 1;
    static constexpr int kCentred = 2;
    // across the unit
    static constexpr int kNoReference = -1;   // with a reference: the block keeps its own height
    static constexpr int kMiddle = 2;
    static constexpr int kTopEdge = 3;
    static constexpr int kBottomEdge = 4;
    static constexpr int kLevelWithReferenceTop = 5;
    static constexpr int kLevelWithReferenceBottom = 6;

    double anchorX = 0.0;
    double anchorY = 0.0;
    int referenceX = 0;          // above 0: the record that many places before this one in the module's list
    int referenceY = 0;
    int alignX = kLeftEdge;
    int alignY = kBottomEdge;
    bool mirror = false;         // turned left to right about its own middle once placed
    QString layer;               // empty: the catalogue's layer of the block
    double targetWidth = -1.0;   // both 0 or more: the block is scaled to this size, mm
    double targetHeight = -1.0;
    int repeatStep = 0;          // moved up by this many times its own height

    bool operator==(const SectionBlockPlacement&) const = default;
};

struct SectionBlockRecord
{
    QString name;
    int wall = 1;
    double x = 0.0;          // mm
    double y = 0.0;          // mm
    double rotation = 0.0;   // radians
    int sectionNo = 0;       // 1-based position of the section in the unit
    int rowCode = 0;         // 0, or 2 i + 1 for a block in front of the section's element i
    bool inPlace = true;
    bool rotaryRoll = false; // the roll of a rotary filter
    SectionBlockPlacement placement{};
    int group = -1;          // the graphic group of the block in its module (infoOggettiCad::group)

    // The element a block that is not in place stands in front of; -1 for none.
    int FrontOf() const { return !inPlace && rowCode > 0 && rowCode % 2 == 1 ? (rowCode - 1) / 2 : -1; }
    static constexpr int FrontRowCode(int element) { return 2 * element + 1; }

    bool operator==(const SectionBlockRecord&) const = default;
};
