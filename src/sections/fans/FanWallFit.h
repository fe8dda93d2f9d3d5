#pragma once
// The arrangement of the fans of a fan wall in the face of their unit part: rows and columns by
// the number of fans (or the maker's own when it answered a wall), and the gaps between the fans.
// A wall fits when the columns of fans, each as wide as its installation width, leave a gap that
// is not negative and, with one fan's width, at least 1.4 margins (the margin is the impeller
// diameter) across the part's width less one margin; and likewise the rows across the part's
// outer height less 100 mm. Stateless.
#include "sections/fans/FanCandidate.h"

#include <optional>
#include <utility>
#include <vector>

struct FanWallLayout
{
    int rows = 0;        // 0 rows and 0 columns: the wall does not fit
    int columns = 0;
    double xGap = 0.0;   // mm between two columns (the whole free width for one column)
    double yGap = 0.0;   // mm between two rows

    bool Fits() const { return rows > 0 && columns > 0; }
};

namespace FanWallFit {

constexpr double kHeightAllowance = 100.0;   // mm of the part's outer height the wall cannot use
constexpr double kGapFactor = 1.4;           // margins a gap and one fan's width must at least span

// Rows and columns of a wall of `fans`; none for a count no wall is built with.
std::optional<std::pair<int, int>> TableLayout(int fans);
// The fan counts a wall is offered with, in order (1 first: a single fan).
const std::vector<int>& OfferedCounts();
// The layout of `fans` fans like `fan` in a part `partWidth` wide and `partHeight` high (mm).
// A single fan is 1 by 1 without gaps; a maker that answered the wall itself (the candidate's
// rows and columns) has fitted it to the part: its rows and columns are taken as they are.
FanWallLayout Check(int fans, const FanCandidate& fan, double partWidth, double partHeight, double margin);

} // namespace FanWallFit
