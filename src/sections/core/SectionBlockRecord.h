#pragma once
// A library block that a section places in the production drawing of its module (the fan, its
// mounts and base profiles): the block's name, the view it belongs to (the module wall 0 to 5
// whose face shows it), its insertion point (mm from the module's outer start corner in that
// view), its turn and the section it belongs to. The drawing puts the lower-left corner of the
// block's extents on the point and reports a block the library lacks. A plain value.
#include <QString>

struct SectionBlockRecord
{
    QString name;
    int wall = 1;
    double x = 0.0;          // mm
    double y = 0.0;          // mm
    double rotation = 0.0;   // radians
    int sectionNo = 0;       // 1-based position of the section in the unit

    bool operator==(const SectionBlockRecord&) const = default;
};
