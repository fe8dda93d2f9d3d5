#include "sections/fans/FanWallFit.h"

#include <array>

namespace {

struct WallRow
{
    int fans;
    int rows;
    int columns;
};

constexpr std::array<WallRow, 10> kWalls{{
    {2, 1, 2}, {3, 1, 3}, {4, 2, 2}, {5, 1, 5}, {6, 2, 3}, {8, 2, 4}, {9, 3, 3}, {12, 3, 4}, {15, 3, 5}, {16, 4, 4},
}};

// The gap between `count` fans `width` wide across `space` mm; none when the fans do not fit.
std::optional<double> Gap(double space, int count, double width, double margin)
{
    const double gap = (space - count * width) / (count > 1 ? count - 1 : 1);
    if (gap < 0.0 || FanWallFit::kGapFactor * margin > gap + width)
        return std::nullopt;
    return gap;
}

} // namespace

std::optional<std::pair<int, int>> FanWallFit::TableLayout(int fans)
{
    for (const WallRow& row : kWalls)
        if (row.fans == fans)
            return std::pair{row.rows, row.columns};
    return std::nullopt;
}

const std::vector<int>& FanWallFit::OfferedCounts()
{
    static const std::vector<int> counts = [] {
        std::vector<int> c{1};
        for (const WallRow& row : kWalls)
            c.push_back(row.fans);
        return c;
    }();
    return counts;
}

FanWallLayout FanWallFit::Check(int fans, const FanCandidate& fan, double partWidth, double partHeight, double margin)
{
    if (fans <= 1)
        return {1, 1, 0.0, 0.0};
    if (fan.wallRows > 0 && fan.wallColumns > 0)
        return {fan.wallRows, fan.wallColumns, 0.0, 0.0};
    const std::optional<std::pair<int, int>> grid = TableLayout(fans);
    if (!grid)
        return {};
    const double width = fan.width > 0 ? fan.width : 0.0;
    const auto x = Gap(partWidth - margin, grid->second, width, margin);
    if (!x)
        return {};
    const auto y = Gap(partHeight - kHeightAllowance, grid->first, width, margin);
    if (!y)
        return {};
    return {grid->first, grid->second, *x, *y};
}
