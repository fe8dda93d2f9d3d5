#pragma once
// The base lines under the side views of the production drawing. A unit whose return part
// joins the supply part in line at a heat recovery stands on several lines: the lower return
// part beyond the upper one, the junction with the upper line over both sides of it (under the
// junction section's height), and the lower supply part beyond the upper one. Any other unit,
// a stacked one too, stands on one line as long as its lower row. Each segment runs 50 mm past
// an open end, which carries a tick. Plain values; any thread.
#include "production/infoPannelliSezione.h"

#include <optional>
#include <vector>

class CBaseSect;
class COffer;

struct BaseLineSegment
{
    double x = 0.0;        // start, mm along the unit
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
        double profileWidth = 0.0;   // the series' panel profile, mm
        bool stacked = false;
        int junction = -1;           // 0-based index of the junction section, -1 without a return part
        // The unit's length as drawn: the lower row's modules with their frame profiles, mm (the
        // recorded unit length counts the profiles at its two ends only).
        double length = 0.0;
        std::vector<const CBaseSect*> sections;   // in unit order
    };

    static Unit Of(const COffer& unit, double profileWidth, double length);
    // The segments of a side view, from the unit and its modules.
    static std::vector<BaseLineSegment> Segments(const Unit& unit, const std::vector<infoPannelliSezione>& modules);

private:
    // The junction section when it is a heat recovery, which joins the two lines.
    static const CBaseSect* JoiningSection(const Unit& unit);
    static std::vector<BaseLineSegment> InLineSegments(const Unit& unit, const CBaseSect& junction,
                                                       const std::vector<infoPannelliSezione>& modules);
};
