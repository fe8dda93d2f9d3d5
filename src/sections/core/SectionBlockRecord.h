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
#include <QString>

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

    // The element a block that is not in place stands in front of; -1 for none.
    int FrontOf() const { return !inPlace && rowCode > 0 && rowCode % 2 == 1 ? (rowCode - 1) / 2 : -1; }
    static constexpr int FrontRowCode(int element) { return 2 * element + 1; }

    bool operator==(const SectionBlockRecord&) const = default;
};
