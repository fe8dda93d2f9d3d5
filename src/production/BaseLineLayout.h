#pragma once
// The base lines under the side views of the production drawing. A unit whose return part
// joins the supply part in line at a heat recovery stands on several lines, taken from where
// its modules are placed: the lower line where it reaches before the upper one, the junction
// under the whole upper line (at the junction section's height), and the lower line where it
// reaches past the upper one. Any other unit, a stacked one too, stands on one line as long as
// the unit. Each segment runs 50 mm past an open end, which carries a tick. Plain values; any
// thread.
#include "production/infoPannelliSezione.h"

#include <optional>
#include <vector>

class CBaseSect;
class COffer;

struct BaseLineSegment
{
    double x = 0.0;        // start, mm along the side view (from the lines' shared origin)
    double length = 0.0;   // mm
    // The height of the part the segment stands under: the junction section's outer height;
    // none for the whole unit's.
    std::optional<double> underHeight;
    int ends = 0;          // BaseLineLayout::kOpenStart, kOpenBoth or kOpenEnd

    bool operator==(const BaseLineSegment&) const = default;
};

class BaseLineLayout
{
public:
    static constexpr int kOpenStart = -1;   // runs on and has its tick at its start only
    static constexpr int kOpenBoth = 0;
    static constexpr int kOpenEnd = 1;      // at its end only

    struct Unit
    {
        double profileWidth = 0.0;            // the series' panel profile, mm
        bool stacked = false;
        const CBaseSect* junction = nullptr;  // the section at the junction, none without a return part
        double length = 0.0;                  // the unit's length, mm
    };

    static Unit Of(const COffer& unit, double profileWidth, double length);
    // The segments of a side view, from the unit and its placed modules.
    static std::vector<BaseLineSegment> Segments(const Unit& unit, const std::vector<infoPannelliSezione>& modules);

private:
    // Where one line's modules reach along the side view, from the lines' shared origin, mm.
    struct Reach
    {
        double from = 0.0;
        double to = 0.0;
    };

    // Whether the junction is a heat recovery joining the two lines in line.
    static bool JoinsInLine(const Unit& unit);
    // From the start of the line's first module to the end of its last; none for a line
    // without modules. The technical compartment, beside the unit, counts for neither line.
    static std::optional<Reach> ReachOf(const std::vector<infoPannelliSezione>& modules, bool upper,
                                        double seriesProfile);
    static std::vector<BaseLineSegment> InLineSegments(const Unit& unit, const Reach& lower, const Reach& upper);
};
