#pragma once
// The base lines under the side views of the production drawing. A unit whose return part
// meets the supply part at a junction (a heat recovery, or in a stacked unit a three-damper
// mixing box) stands on several lines, taken from where its modules are placed. Joined in line:
// the lower line where it reaches before the upper one, the junction under the whole upper line
// (at the junction section's height), and the lower line where it reaches past the upper one.
// Stacked: the junction's segment under the upper line and the lower line's module that holds
// the junction, each line from its own start, then the rest of the lower line. Any other unit
// stands on one line as long as the unit. Each segment runs 50 mm past an open end, which
// carries a tick. Plain values; any thread.
#include "production/ModulePlacement.h"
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
    using Reach = ModulePlacement::Reach;

    // Whether the unit's lines meet at a junction that its base lines follow: a heat recovery,
    // or in a stacked unit a three-damper mixing box too.
    static bool HasJunction(const Unit& unit);
    static std::vector<BaseLineSegment> InLineSegments(const Unit& unit, const Reach& lower, const Reach& upper);
    static std::vector<BaseLineSegment> StackedSegments(const Unit& unit, const std::vector<infoPannelliSezione>& modules,
                                                        const Reach& lower, const Reach& upper);
};
