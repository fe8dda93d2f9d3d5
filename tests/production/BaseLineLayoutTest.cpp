// The base lines under the side views: one under the lower row for a unit without a heat
// recovery at its junction (and for a stacked unit), else the segments of the in-line parts:
// the lower return part beyond the upper one, the junction with the upper line over it at the
// junction's height, and the lower supply part beyond the upper one.
#include "production/BaseLineLayout.h"
#include "production/PanelisationUnits.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// In the segment's own (global) namespace, so that gtest finds it when a comparison fails.
static void PrintTo(const BaseLineSegment& s, std::ostream* os)
{
    *os << "{" << s.x << ", " << s.length << ", " << (s.underHeight ? *s.underHeight : -1.0) << ", " << s.ends << "}";
}

namespace {

constexpr double kRecoveryHeight = 2100.0;   // the junction's outer height, mm

struct SectionSpec
{
    int kind;
    double length;
    bool onTop;
    int module;   // index of the module that holds it
};

struct BaseLineCase
{
    const char* name;
    bool stacked;
    int junction;                        // 0-based, -1 none
    std::vector<SectionSpec> sections;
    std::vector<double> moduleStarts;    // startX of each module, mm
    std::vector<BaseLineSegment> expected;
};

void PrintTo(const BaseLineCase& c, std::ostream* os) { *os << c.name; }

constexpr double kRowLength = 2472.0;   // the lower row as drawn, mm
constexpr int kOpenStart = BaseLineLayout::kOpenStart;
constexpr int kOpenBoth = BaseLineLayout::kOpenBoth;
constexpr int kOpenEnd = BaseLineLayout::kOpenEnd;

// In line, series 1 (profile 40): a lower filter of 1000 and an upper fan of 600 before a plate
// recovery of 1500, an upper filter of 500, then a lower fan of 1200 and a lower coil of 800.
const std::vector<SectionSpec> kInLine = {{kCellFilter, 1000.0, false, 0}, {kFan, 600.0, true, 1},
                                          {kPlateRecovery, 1500.0, false, 0}, {kCellFilter, 500.0, true, 1},
                                          {kFan, 1200.0, false, 2}, {kCoolingCoil, 800.0, false, 2}};

const BaseLineCase kCases[] = {
    {"WithoutReturnPart", false, -1, {{kCellFilter, 600.0, false, 0}, {kFan, 1200.0, false, 0}}, {0.0},
     {{0.0, kRowLength, std::nullopt, kOpenBoth}}},
    {"PlainJunction", false, 1, {{kCellFilter, 600.0, false, 0}, {kJunction, 0.0, false, 0}, {kFan, 1200.0, false, 1}},
     {0.0, 680.0}, {{0.0, kRowLength, std::nullopt, kOpenBoth}}},
    {"StackedOverARecovery", true, 1, {{kFan, 600.0, true, 0}, {kPlateRecovery, 1500.0, false, 1}, {kFan, 1200.0, false, 1}},
     {0.0, 0.0}, {{0.0, kRowLength, std::nullopt, kOpenBoth}}},
    // hand calculation: W = 1000, T = 600, U = 500, V = 1200 + 800 = 2000, junction 1500.
    // Return: 0 .. W - T = 400, open at its start. Junction: from 400, 2 x 40 + 1500 + 500 + 600 =
    // 2680 long. Supply: from 1500 + 400 + 2 x 40 + 500 = 2480, V - U = 1500 long, open at its end.
    {"InLineRecovery", false, 2, kInLine, {0.0, 400.0, 2000.0},
     {{0.0, 400.0, std::nullopt, kOpenStart},
      {400.0, 2680.0, kRecoveryHeight, kOpenBoth},
      {2480.0, 1500.0, std::nullopt, kOpenEnd}}},
    // hand calculation: the upper return part starts (x 0) before the lower one (x 100), and
    // T = 600 > 80, so the supply segment moves on by T: 1500 + 400 + 600 + 500 = 3000.
    {"InLineUpperPartFirst", false, 2, kInLine, {100.0, 0.0, 2000.0},
     {{0.0, 400.0, std::nullopt, kOpenStart},
      {400.0, 2680.0, kRecoveryHeight, kOpenBoth},
      {3000.0, 1500.0, std::nullopt, kOpenEnd}}},
    // hand calculation: no lower return section, so W = -2 x 40 = -80 and no return segment; the
    // junction segment starts at W - T = -680 and is 80 + 1500 + 0 + 600 = 2180 long; the
    // closing junction section is left out of V = 1200, so the supply segment starts at
    // 1500 - 680 + 80 + 0 = 900 and is 1200 long.
    {"InLineWithoutLowerReturn", false, 1,
     {{kFan, 600.0, true, 1}, {kPlateRecovery, 1500.0, false, 0}, {kFan, 1200.0, false, 0}, {kJunction, 50.0, false, 0}},
     {700.0, 0.0},
     {{-680.0, 2180.0, kRecoveryHeight, kOpenBoth}, {900.0, 1200.0, std::nullopt, kOpenEnd}}},
};

class BaseLineLayoutTest : public ::testing::TestWithParam<BaseLineCase>
{
};

} // namespace

TEST_P(BaseLineLayoutTest, SegmentsOfTheSideView)
{
    const BaseLineCase& c = GetParam();
    std::vector<std::unique_ptr<PanelSection>> owned;
    std::vector<infoPannelliSezione> modules(c.moduleStarts.size());
    for (size_t m = 0; m < modules.size(); ++m)
        modules[m].startX = c.moduleStarts[m];
    BaseLineLayout::Unit unit;
    unit.profileWidth = 40.0;
    unit.stacked = c.stacked;
    unit.junction = c.junction;
    unit.length = kRowLength;
    for (const SectionSpec& s : c.sections) {
        const double height = s.kind == kPlateRecovery ? kRecoveryHeight : kSectionHeight;
        owned.push_back(std::make_unique<PanelSection>(s.kind, s.length, height, s.onTop));
        unit.sections.push_back(owned.back().get());
        modules[static_cast<size_t>(s.module)].sections.push_back(owned.back().get());
    }
    EXPECT_EQ(BaseLineLayout::Segments(unit, modules), c.expected);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, BaseLineLayoutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BaseLineCase>& info) { return std::string(info.param.name); });
