#pragma once
// A dimension entity that a section asks the production drawing for: a vertical measure on one
// wall of its module at X (mm from the module start), from y1 to y2 (mm above the wall's base
// line), on `layer` (empty: the drawing's default dimension layer). The drawing side turns it
// into its own dimension entity (type 6) of the module's entity list. A plain value.
#include <QString>

struct CadDimensionRecord
{
    int wall = 0;               // 0 to 5, as the module's walls
    int sectionNo = 0;          // 1-based position of the section in the unit
    QString layer;
    int objectNo = -1;
    double X = 0.0;             // mm
    double y1 = 0.0;            // mm
    double y2 = 0.0;            // mm
    double value2 = -1.0;       // second number of the entity
    double value1 = 0.0;        // first number of the entity

    bool operator==(const CadDimensionRecord&) const = default;
};
