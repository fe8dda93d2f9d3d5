#include "sections/misc/FilterFreeArrangement.h"

#include <algorithm>

namespace {

constexpr double kSquareMm = 1.0e6;   // mm² in a m²
constexpr int kMostCells = 100;       // a candidate of this many cells is never taken
constexpr int kNoCountYet = 99;
constexpr double kNoShortfallYet = 9999999.0;
constexpr double kRecoveryBankFace = 0.1;   // m² a recovery bank is to cover

int RowPitch(const FilterCellSize& s) { return s.outerHeight + s.gap; }
int Cells(const FilterLayoutCandidate& c) { return c.count1 + c.count2; }

} // namespace

std::vector<FilterLayoutCandidate> FilterFreeArrangement::Candidates(const FilterCellArrangement::Face& face,
                                                                      const std::vector<FilterCellSize>& cells)
{
    std::vector<FilterLayoutCandidate> out;
    bool pairedYet = false;   // a side-by-side or stacked candidate was built
    for (const FilterCellSize& main : cells) {
        if (main.outerWidth <= 0 || RowPitch(main) <= 0)
            continue;
        FilterLayoutCandidate base;
        base.main = main;
        base.cols1 = face.width / main.outerWidth;
        base.rows1 = face.height / RowPitch(main);
        if (base.cols1 <= 0 || base.rows1 <= 0)
            continue;
        base.count1 = base.rows1 * base.cols1;
        const size_t before = out.size();
        for (const FilterCellSize& second : cells)
            if (second.row.IDFILTRO != main.row.IDFILTRO && second.outerWidth > 0 && RowPitch(second) > 0)
                AddWithSecond(face, base, second, pairedYet, out);
        const bool withSecond = std::any_of(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                                            [](const FilterLayoutCandidate& c) { return c.cols2 > 0 || c.rows2 > 0; });
        if (!withSecond) {
            base.leftWidth = face.width - main.outerWidth * base.cols1;
            base.leftHeight = face.height - RowPitch(main) * base.rows1;
            out.push_back(base);
        }
    }
    return out;
}

void FilterFreeArrangement::AddWithSecond(const FilterCellArrangement::Face& face, const FilterLayoutCandidate& base,
                                          const FilterCellSize& second, bool& pairedYet,
                                          std::vector<FilterLayoutCandidate>& out)
{
    bool paired = false;
    if (const auto c = SideBySide(face, base, second)) {
        out.push_back(*c);
        paired = true;
    }
    if (const auto c = Stacked(face, base, second)) {
        out.push_back(*c);
        paired = true;
    }
    if (!paired && !pairedYet)
        out.push_back(Underneath(face, base, second));
    pairedYet = pairedYet || paired;
}

// Columns of the second size beside the main cells, where at least one fits; dropped when the
// leftover width is narrower than two blanking strips.
std::optional<FilterLayoutCandidate> FilterFreeArrangement::SideBySide(const FilterCellArrangement::Face& face,
                                                                       const FilterLayoutCandidate& base,
                                                                       const FilterCellSize& s)
{
    const FilterCellSize& m = base.main;
    const int columns = (face.width - base.cols1 * m.outerWidth) / s.outerWidth;
    if (s.outerHeight != m.outerHeight || columns < 1)
        return std::nullopt;
    FilterLayoutCandidate c = base;
    c.second = s;
    c.cols2 = columns;
    c.count2 = c.rows1 * c.cols2;
    c.leftWidth = face.width - (m.outerWidth * c.cols1 + s.outerWidth * c.cols2);
    c.leftHeight = face.height - RowPitch(m) * c.rows1;
    if (face.fillResidue && c.leftHeight >= s.outerWidth + s.gap && m.outerWidth == s.outerHeight) {
        c.turnedAbove = c.cols1;
        c.count2 += c.cols1;
        c.leftHeight -= s.outerWidth + s.gap;
    }
    if (face.minStripWidth >= 0 && c.leftWidth < 2 * face.minStripWidth)
        return std::nullopt;
    return c;
}

// Rows of the second size above the main cells, where they have the same width and one fits.
std::optional<FilterLayoutCandidate> FilterFreeArrangement::Stacked(const FilterCellArrangement::Face& face,
                                                                    const FilterLayoutCandidate& base,
                                                                    const FilterCellSize& s)
{
    const FilterCellSize& m = base.main;
    const int rows = (face.height - base.rows1 * RowPitch(m)) / RowPitch(s);
    if (s.outerWidth != m.outerWidth || rows < 1)
        return std::nullopt;
    FilterLayoutCandidate c = base;
    c.second = s;
    c.rows2 = rows;
    FilterCellArrangement::SetStackedLeftovers(face, c);
    return c;
}

// Rows of the second size under all the main columns, whatever its width; turned cells fill a
// leftover strip exactly their height wide.
FilterLayoutCandidate FilterFreeArrangement::Underneath(const FilterCellArrangement::Face& face,
                                                        const FilterLayoutCandidate& base, const FilterCellSize& s)
{
    const FilterCellSize& m = base.main;
    FilterLayoutCandidate c = base;
    c.second = s;
    c.rows2 = (face.height - base.rows1 * RowPitch(m)) / RowPitch(s);
    c.count2 = c.cols1 * c.rows2;
    c.leftWidth = face.width - m.outerWidth * c.cols1;
    c.leftHeight = face.height - (s.outerHeight * c.rows2 + m.outerHeight * c.rows1);
    if (c.leftWidth == s.outerHeight && m.outerHeight == s.outerWidth) {
        c.turnedBeside = c.rows1;
        c.count2 += c.rows1;
    }
    return c;
}

double FilterFreeArrangement::FaceOf(const FilterLayoutCandidate& c)
{
    const double w2 = c.second ? c.second->cellWidth : 0.0;
    const double h2 = c.second ? c.second->cellHeight : 0.0;
    return (c.main.cellWidth * c.cols1 + w2 * c.cols2) * (h2 * c.rows2 + c.main.cellHeight * c.rows1) / kSquareMm;
}

std::optional<FilterLayoutCandidate> FilterFreeArrangement::Choose(const std::vector<FilterLayoutCandidate>& candidates,
                                                                   const Choice& choice)
{
    const double required = choice.recoveryBank ? kRecoveryBankFace : choice.requiredFace;
    std::optional<size_t> chosen;
    int fewest = kMostCells;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const FilterLayoutCandidate& c = candidates[i];
        if (Cells(c) >= 1 && FaceOf(c) >= required && Cells(c) <= fewest && Cells(c) < kMostCells) {
            chosen = i;
            fewest = Cells(c);
        }
    }
    if (!chosen) {
        double shortfall = kNoShortfallYet;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const FilterLayoutCandidate& c = candidates[i];
            const double s = required - FaceOf(c);
            if (Cells(c) >= 1 && (s < shortfall || (s == shortfall && chosen && Cells(c) < Cells(candidates[*chosen])))) {
                chosen = i;
                shortfall = s;
            }
        }
    }
    if (choice.recoveryBank) {
        double largest = 0.0;
        int lowest = kNoCountYet;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const FilterLayoutCandidate& c = candidates[i];
            if (FaceOf(c) >= largest && Cells(c) <= lowest) {
                chosen = i;
                largest = FaceOf(c);
                lowest = Cells(c);
            }
        }
    }
    if (!chosen)
        return std::nullopt;
    return candidates[*chosen];
}
