#pragma once
// One row of identical filter cells of a filter section, by its role: 0 main cells, 1 cells of
// the second size, 2 and 3 prefilter cells in front of rows 0 and 1, 4 strip cells, 5 corner
// cells. Row 0 holds the total rows and columns of the bank. Sizes in mm, weights in kg. A
// plain value; a row is in use exactly when its count is above 0.
#include <QString>

struct RigaFiltro
{
    // The rows by their role; a prefilter row stands kPrefilterOffset after the row it fronts.
    static constexpr int kMainRow = 0;
    static constexpr int kSecondRow = 1;
    static constexpr int kPrefilterOffset = 2;
    static constexpr int kStripRow = 4;
    static constexpr int kCornerRow = 5;

    int IDFILTRO = 0;
    int count = 0;
    int nominalFlow = 0;       // m³/h of one cell
    int frameId = 0;           // IDDIMTELAIO; -99 for the kinds whose cells take no frame
    double cellWeight = 0.0;
    double frameWeight = 0.0;
    QString priceCode;
    QString sizeText;          // "width x height x depth"
    QString frameCode;
    int rows = 0;
    int columns = 0;
    int cellHeight = 0;
    int cellWidth = 0;
    int cellDepth = 0;
    int frameHeight = 0;
    int frameWidth = 0;
    int frameDepth = 0;
    QString blockName;

    bool InUse() const { return count > 0; }
    bool operator==(const RigaFiltro&) const = default;
};
