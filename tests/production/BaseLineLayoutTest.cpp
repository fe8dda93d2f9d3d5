// The base lines under the side views: one as long as the unit for a unit without a heat
// recovery (or, stacked, a three-damper box) at its junction, else segments taken from where the
// modules stand. In line: the lower line before the upper one, the junction under the whole
// upper line at the junction's height, and the lower line past the upper one. Stacked: the
// junction's under the upper line and the junction's lower module, then the rest of the lower line.
#include "production/BaseLineLayout.h"
#include "production/PanelisationUnits.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// In the segment's own (global) namespace, so that gtest finds it when a comparison fails.
static void PrintTo(const BaseLineSegment& s, std::ostream* os)
{
    *os << "{" << s.x << ", " << s.length << ", " << (s.underHeight ? *s.underHeight : -1.0) << ", " << s.ends << "}";
}

namespace {

constexpr double kJunctionHeight = 2100.0;   // the junction's outer height, mm
constexpr double kUnitLength = 2472.0;       // the unit's length, mm
constexpr int kNoJunction = -1;
constexpr int kOpenStart = BaseLineLayout::kOpenStart;
constexpr int kOpenBoth = BaseLineLayout::kOpenBoth;
constexpr int kOpenEnd = BaseLineLayout::kOpenEnd;
constexpr double kSeries = infoPannelliSezione::kSeriesProfile;

struct PlacedModule
{
    bool upper;
    double startX, length;
    double startProfile = kSeries;
    double endProfile = kSeries;
    bool compartment = false;
    bool holdsJunction = false;
};

struct BaseLineCase
{
    const char* name;
    bool stacked;
    int junctionKind;   // kNoJunction without a return part
    double profileWidth;
    std::vector<PlacedModule> modules;
    std::vector<BaseLineSegment> expected;
};

void PrintTo(const BaseLineCase& c, std::ostream* os) { *os << c.name; }

const BaseLineCase kCases[] = {
    {"WithoutReturnPart", false, kNoJunction, 40.0, {{false, 0.0, 1800.0}}, {{0.0, kUnitLength, std::nullopt, kOpenBoth}}},
    {"PlainJunction", false, kJunction, 40.0, {{false, 0.0, 600.0}, {false, 680.0, 1200.0}},
     {{0.0, kUnitLength, std::nullopt, kOpenBoth}}},
    {"InLineThreeDamperBox", false, kMixingBox3, 40.0, {{false, 0.0, 800.0}, {false, 880.0, 1200.0}},
     {{0.0, kUnitLength, std::nullopt, kOpenBoth}}},
    {"StackedPlainJunction", true, kJunction, 40.0, {{true, 0.0, 1000.0}, {false, 0.0, 1800.0}},
     {{0.0, kUnitLength, std::nullopt, kOpenBoth}}},
    // hand calculation (profile 40), each line of a stacked unit from its own start: the upper
    // line [return filter and fan, 1000] from 250, so 0 to 1080; the lower line [the recovery's
    // lower piece, 1500] 0 to 1580, holding the junction, and [coil, fan 1200] 1580 to 2860. Under
    // the upper line and the junction's module: 0 to max(1080, 1580) = 1580 at the junction's
    // height; the rest of the lower line 1580 to 2860, 1280 long, open at its end.
    {"StackedOverARecovery", true, kPlateRecovery, 40.0,
     {{true, 250.0, 1000.0}, {false, 0.0, 1500.0, kSeries, kSeries, false, true}, {false, 1580.0, 1200.0}},
     {{0.0, 1580.0, kJunctionHeight, kOpenBoth}, {1580.0, 1280.0, std::nullopt, kOpenEnd}}},
    // hand calculation: a three-damper box on the upper line only, [fan 1200, box 800] 0 to
    // 40 + 2000 + 40 = 2080, over the lower line's [filter 1200] 0 to 1280 and [fan 1500] 1280
    // to 2860: the junction's segment 0 to 2080, then 2080 to 2860, 780 long, open at its end.
    {"StackedThreeDamperBox", true, kMixingBox3, 40.0,
     {{true, 0.0, 2000.0}, {false, 0.0, 1200.0}, {false, 1280.0, 1500.0}},
     {{0.0, 2080.0, kJunctionHeight, kOpenBoth}, {2080.0, 780.0, std::nullopt, kOpenEnd}}},
    // hand calculation: both lines 40 + 1800 + 40 = 1880 from 0: the junction's segment alone.
    {"StackedLinesOfOneLength", true, kMixingBox3, 40.0, {{true, 0.0, 1800.0}, {false, 0.0, 1800.0}},
     {{0.0, 1880.0, kJunctionHeight, kOpenBoth}}},
    // hand calculation (profile 40): the lower line [filter 1000, recovery 1500] from 0 to
    // 40 + 2500 + 40 = 2580 and [fan 1200, coil 800] on to 2580 + 2080 = 4660; the upper line
    // [recovery's piece, filter 500] over the recovery, 2000 long from 1000 to 3080. Before it:
    // 0 to 1000, open at its start; under it: 1000 to 3080 at the junction's height; after it:
    // 3080 to 4660, 1580 long, open at its end.
    {"InLineRecovery", false, kPlateRecovery, 40.0,
     {{false, 0.0, 2500.0}, {true, 1000.0, 2000.0}, {false, 2580.0, 2000.0}},
     {{0.0, 1000.0, std::nullopt, kOpenStart},
      {1000.0, 2080.0, kJunctionHeight, kOpenBoth},
      {3080.0, 1580.0, std::nullopt, kOpenEnd}}},
    // hand calculation: an upper fan of 1200 ends where the piece over the recovery starts, at
    // 1000, so it starts at 1000 - 1280 = -280, the lines' shared origin: the upper line reaches
    // 0 to 1280 + 2080 = 3360 and stands on one segment; the lower line (280 to 2860, 2860 to
    // 2860 + 1280 = 4140) reaches before it nowhere and past it from 3360, 780 long. The
    // technical compartment beside the unit counts for neither line.
    {"InLineUpperLineFirst", false, kRotaryRecovery, 40.0,
     {{true, -280.0, 1200.0}, {false, 0.0, 2500.0}, {true, 1000.0, 2000.0}, {false, 2580.0, 1200.0},
      {false, 6000.0, 1250.0, 25.0, 25.0, true}},
     {{0.0, 3360.0, kJunctionHeight, kOpenBoth}, {3360.0, 780.0, std::nullopt, kOpenEnd}}},
    // hand calculation, the sample's first unit (profile 50, a 36 mm joint between the lower
    // modules): the lower line 50 + 3290 + 36 = 3376 and 36 + 4340 + 50 on to 7802; the plate's
    // upper piece from 1810, 50 + 1480 + 50 = 1580 long. Before it 0 to 1810; under it 1810 to
    // 3390; after it 3390 to the unit's end, 7802 - 3390 = 4412 long.
    {"TheSamplesFirstUnit", false, kPlateRecovery, 50.0,
     {{false, 0.0, 3290.0, kSeries, 36.0}, {true, 1810.0, 1480.0}, {false, 3376.0, 4340.0, 36.0, kSeries}},
     {{0.0, 1810.0, std::nullopt, kOpenStart},
      {1810.0, 1580.0, kJunctionHeight, kOpenBoth},
      {3390.0, 4412.0, std::nullopt, kOpenEnd}}},
    // hand calculation: an upper line reaching past both ends of the lower one (-200 to 2800
    // against 0 to 2580, origin -200) stands on the junction's segment alone, 0 to 3000.
    {"UpperLinePastBothEnds", false, kPlateRecovery, 40.0, {{false, 0.0, 2500.0}, {true, -200.0, 2920.0}},
     {{0.0, 3000.0, kJunctionHeight, kOpenBoth}}},
};

class BaseLineLayoutTest : public ::testing::TestWithParam<BaseLineCase>
{
};

} // namespace

TEST_P(BaseLineLayoutTest, SegmentsOfTheSideView)
{
    const BaseLineCase& c = GetParam();
    PanelSection junction(c.junctionKind == kNoJunction ? kCellFilter : c.junctionKind, 1500.0, kJunctionHeight,
                          false);
    std::vector<infoPannelliSezione> modules;
    for (const PlacedModule& p : c.modules) {
        infoPannelliSezione& m = modules.emplace_back();
        m.upperLine = p.upper;
        m.startX = p.startX;
        m.length = p.length;
        m.startProfile = p.startProfile;
        m.endProfile = p.endProfile;
        if (p.compartment)
            m.name = infoPannelliSezione::kTechCompartmentName;
        if (p.holdsJunction)
            m.sections.push_back(&junction);
    }
    BaseLineLayout::Unit unit;
    unit.profileWidth = c.profileWidth;
    unit.stacked = c.stacked;
    unit.junction = c.junctionKind == kNoJunction ? nullptr : &junction;
    unit.length = kUnitLength;
    EXPECT_EQ(BaseLineLayout::Segments(unit, modules), c.expected);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, BaseLineLayoutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BaseLineCase>& info) { return std::string(info.param.name); });
