#include "sections/misc/FilterCellArrangement.h"

#include "sections/core/SectionKind.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kStripClearance = 50;        // mm kept free above a strip of cells
constexpr int kColumnGiveUpMargin = 30;    // mm of leftover width tolerated beyond the size difference
constexpr int kLowestRemainder = 50;       // mm: a lower remainder above the cells is not worth a row
constexpr double kSquareMm = 1.0e6;        // mm² in a m²
constexpr double kMm = 1000.0;             // mm in a m

int RowPitch(const FilterCellSize& s) { return s.outerHeight + s.gap; }

} // namespace

std::optional<FilterLayoutCandidate> FilterCellArrangement::Arrange(const Face& face, const Cells& cells)
{
    if (!cells.main || cells.main->outerWidth <= 0 || RowPitch(*cells.main) <= 0)
        return std::nullopt;
    FilterLayoutCandidate c;
    c.main = *cells.main;
    const int columns = face.width / c.main.outerWidth;
    if (columns <= 0)
        return std::nullopt;
    c.rows1 = face.height / RowPitch(c.main);
    if (c.rows1 == 0 && face.oneRowAtLeast)
        c.rows1 = 1;
    if (cells.strip) {
        c.strip = cells.strip;
        c.stripRows = 1;
        if (c.rows1 * c.main.outerHeight + c.strip->row.DIMA > face.height - kStripClearance)
            c.rows1 = std::max(0, c.rows1 - 1);
    }
    SetMainColumns(c, columns);
    if (cells.second && cells.second->outerWidth > 0 && RowPitch(*cells.second) > 0) {
        c.second = cells.second;
        const FilterCellSize& s = *c.second;
        const bool stackable = s.outerWidth == c.main.outerWidth || face.kind == kElectrostaticFilter;
        if (s.outerHeight == c.main.outerHeight) {
            c.corner = cells.corner;
            PlaceSideBySide(face, c);
        } else if (stackable && (face.height - (c.rows1 - 1) * RowPitch(c.main)) / RowPitch(s) >= 1) {
            PlaceStacked(face, c);
        }
    }
    if (!c.HasSecondSize())
        SetMainOnlyLeftovers(face, c);
    return c;
}

void FilterCellArrangement::SetMainColumns(FilterLayoutCandidate& c, int columns)
{
    c.cols1 = columns;
    c.count1 = c.rows1 * columns;
    if (c.strip)
        c.stripCount = c.stripRows * columns;
}

void FilterCellArrangement::SetMainOnlyLeftovers(const Face& face, FilterLayoutCandidate& c)
{
    c.rows2 = c.cols2 = c.count2 = c.turnedAbove = c.turnedBeside = 0;
    c.leftWidth = face.width - c.main.outerWidth * c.cols1;
    c.leftHeight = face.height - RowPitch(c.main) * c.rows1;
}

// Second-size cells of the main cells' height in columns beside them; false when the leftover
// width is narrower than two blanking strips, which drops the second size.
bool FilterCellArrangement::PlaceSideBySide(const Face& face, FilterLayoutCandidate& c)
{
    const FilterCellSize& m = c.main;
    const FilterCellSize& s = *c.second;
    if (s.row.IDFILTRO == m.row.IDFILTRO) {
        c.rows2 = (face.height - c.rows1 * RowPitch(m)) / RowPitch(s);
        c.count2 = c.rows2 * c.cols1;
    } else {
        const auto secondColumns = [&] { return (face.width - c.cols1 * m.outerWidth) / s.outerWidth; };
        c.cols2 = secondColumns();
        if (c.cols2 == 0 && c.cols1 > 1) {
            SetMainColumns(c, c.cols1 - 1);
            c.cols2 = secondColumns();
        }
        const int tolerated = std::abs(m.outerWidth - s.outerWidth) + kColumnGiveUpMargin;
        while (c.cols1 > 1 && face.kind != kElectrostaticFilter &&
               face.width - c.cols1 * m.outerWidth - c.cols2 * s.outerWidth > tolerated) {
            SetMainColumns(c, c.cols1 - 1);
            c.cols2 = secondColumns();
        }
        PlaceCorner(face, c);
        c.count2 = c.rows1 * c.cols2;
    }
    c.leftWidth = face.width - (m.outerWidth * c.cols1 + s.outerWidth * c.cols2);
    c.leftHeight = face.height - RowPitch(m) * c.rows1 - (c.strip ? c.strip->row.DIMA * c.stripRows : 0);
    if (face.fillResidue && c.leftHeight >= s.outerWidth + s.gap && m.outerWidth == s.outerHeight) {
        c.turnedAbove = c.cols1;
        c.count2 += c.cols1;
        c.leftHeight -= s.outerWidth + s.gap;
    }
    if (face.minStripWidth >= 0 && c.leftWidth < 2 * face.minStripWidth) {
        c.cols2 = c.rows2 = c.count2 = c.turnedAbove = 0;
        return false;
    }
    return true;
}

// One column of corner cells beside the strip; with room above the cells, one more strip row.
void FilterCellArrangement::PlaceCorner(const Face& face, FilterLayoutCandidate& c)
{
    if (!c.corner)
        return;
    c.cornerCols = 1;
    c.cornerCount = c.stripRows;
    if (face.kind == kElectrostaticFilter) {
        c.cornerCount = c.rows1;
        return;
    }
    if (face.height - c.rows1 * c.main.outerHeight - c.second->outerHeight >= c.corner->row.DIMA) {
        ++c.stripRows;
        c.cornerCount = c.stripRows * c.cols2;
        if (c.strip)
            c.stripCount = c.stripRows * c.cols1;
    }
}

// Second-size cells of the main cells' width in rows above them.
bool FilterCellArrangement::PlaceStacked(const Face& face, FilterLayoutCandidate& c)
{
    const FilterCellSize& m = c.main;
    const FilterCellSize& s = *c.second;
    if (s.outerWidth == m.outerWidth && c.rows1 > 1) {
        const int remainder = face.height - (c.rows1 - 1) * RowPitch(m) - RowPitch(s);
        if (remainder >= kLowestRemainder && remainder < RowPitch(m)) {
            --c.rows1;
            SetMainColumns(c, c.cols1);
        }
    }
    c.rows2 = (face.height - c.rows1 * RowPitch(m)) / RowPitch(s);
    SetStackedLeftovers(face, c);
    return true;
}

void FilterCellArrangement::SetStackedLeftovers(const Face& face, FilterLayoutCandidate& c)
{
    const FilterCellSize& m = c.main;
    const FilterCellSize& s = *c.second;
    c.count2 = c.rows2 * c.cols1;
    c.leftWidth = face.width - m.outerWidth * c.cols1;
    c.leftHeight = face.height - (RowPitch(s) * c.rows2 + RowPitch(m) * c.rows1);
    if (face.fillResidue && c.leftWidth >= s.outerHeight + s.gap && m.outerHeight == s.outerWidth) {
        c.turnedBeside = c.rows1;
        c.count2 += c.rows1;
        c.leftWidth -= s.outerHeight + s.gap;
    }
}

FilterCellArrangement::Bank FilterCellArrangement::Measure(const FilterLayoutCandidate& c, bool prefilter)
{
    const FilterCellSize& m = c.main;
    const FilterCellSize none;
    const FilterCellSize& s = c.second ? *c.second : none;
    const double w1 = m.cellWidth, h1 = m.cellHeight, w2 = s.cellWidth, h2 = s.cellHeight;
    const double stripHeight = c.strip ? c.strip->row.DIMA * c.stripRows : 0.0;
    double area = (w1 * c.cols1 + w2 * c.cols2) * (h2 * c.rows2 + h1 * c.rows1);
    if (c.turnedBeside > 0)
        area += h2 * w1 * std::max(c.rows1, 1);
    if (!prefilter)
        area += (w2 * c.cols2 + w1 * c.cols1) * stripHeight;
    const bool framed = m.frameHeight > 0 && (m.frameId > 0 || s.frameId > 0);
    const auto outer = [framed](int frame, int cell) { return framed && frame > 0 ? frame : cell; };
    double width = outer(s.frameWidth, s.cellWidth) * c.cols2 + outer(m.frameWidth, m.cellWidth) * c.cols1;
    double height = outer(s.frameHeight, s.cellHeight) * c.rows2 + outer(m.frameHeight, m.cellHeight) * c.rows1;
    if (c.turnedBeside > 0)
        width += outer(s.frameHeight, s.cellHeight);
    if (!prefilter)
        height += stripHeight;
    if (c.turnedAbove > 0) {
        height += outer(s.frameWidth, s.cellWidth);
        area += h2 * w2 * c.cols1;
    }
    area = std::max(area, w2 * h2 * c.count2 + w1 * h1 * c.count1);
    return {area / kSquareMm, width / kMm, height / kMm};
}
