// The panel filter's length follows its door: with a door of its own it takes the unit's corner
// and either 280 mm (at the start or end of its deck run, or behind a one-damper mixing box) or
// its catalogue length (200 mm in the demo); serviced through the door of the section in front
// it has no length of its own; UV lamps add two corners and 250 mm. Lengths are raised to a
// multiple of 10.
#include "SectionRowTest.h"

#include "sections/core/MeasureCache.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CFiltriACella.h"

namespace {

struct LengthCase
{
    const char* name;
    std::vector<int> kinds;   // the unit's sections in order
    int filterIndex;          // 0-based position of the panel filter among them
    int serie;
    bool lamps;
    double length;            // mm, hand calculation
};

class PanelFilterLengthTest : public SectionRowTest, public ::testing::WithParamInterface<LengthCase>
{
};

} // namespace

TEST_P(PanelFilterLengthTest, FollowsItsDoorItsDeckRunAndItsLamps)
{
    const LengthCase& c = GetParam();
    CBaseSect* filter = Build(c.kinds, c.filterIndex, c.serie);
    ASSERT_NE(filter, nullptr);
    filter->UpdateInspectionNeed();
    if (c.lamps) {
        ASSERT_EQ(filter->SetAccessoryValue(CFiltriACella::kLampAccessory, CFiltriACella::kLampsFitted), 0);
        filter->OnAccessoryChanged(CFiltriACella::kLampAccessory, CFiltriACella::kLampsFitted);
    }
    ASSERT_TRUE(filter->IsValid());
    EXPECT_DOUBLE_EQ(filter->GetLength(), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PanelFilterLengthTest,
    ::testing::Values(
        // 30 + 280: the filter alone starts its run
        LengthCase{"AloneStartsItsRun", {kCellFilter}, 0, 1, false, 310.0},
        // 60 + 280 with the Serie 4 corner
        LengthCase{"AloneSerie4", {kCellFilter}, 0, 4, false, 340.0},
        // 30 + 200 between a coil and a fan, neither of which serves it
        LengthCase{"BetweenTwoSections", {kCoolingCoil, kCellFilter, kFan}, 1, 1, false, 230.0},
        // 40 + 200 = 240 with the Serie 3 corner
        LengthCase{"BetweenTwoSectionsSerie3", {kCoolingCoil, kCellFilter, kFan}, 1, 3, false, 240.0},
        // 30 + 280 behind a one-damper mixing box
        LengthCase{"BehindAOneDamperBox", {kMixingBox1, kCellFilter, kFan}, 1, 1, false, 310.0},
        // the inspection in front serves it: mounted in the inspection
        LengthCase{"ServedByTheInspectionInFront", {kInspection, kCellFilter, kFan}, 1, 1, false, 0.0},
        // 310 + 2 x 30 + 250 = 620 with UV lamps
        LengthCase{"AloneWithLamps", {kCellFilter}, 0, 1, true, 620.0},
        // 0 + 60 + 250 = 310: lamps in a filter mounted in the inspection in front
        LengthCase{"ServedWithLamps", {kInspection, kCellFilter, kFan}, 1, 1, true, 310.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A costing pass measures the filter once and keeps what it measured, the raw length included (the
// section's stored length read back by the drawing); once the pass ends, lamps fitted by the user
// give it its new length (30 + 280 = 310 mm, with lamps 310 + 2 x 30 + 250 = 620 mm).
TEST_F(SectionRowTest, APanelFilterMeasuresAfreshOnceTheCostingPassEnds)
{
    CBaseSect* filter = Build({kCellFilter}, 0, 1);
    ASSERT_NE(filter, nullptr);
    filter->UpdateInspectionNeed();
    ASSERT_TRUE(filter->IsValid());
    const auto fitLamps = [filter](int value) {
        ASSERT_EQ(filter->SetAccessoryValue(CFiltriACella::kLampAccessory, value), 0);
        filter->OnAccessoryChanged(CFiltriACella::kLampAccessory, value);
    };
    {
        const MeasureCache::Scope pass;
        EXPECT_DOUBLE_EQ(filter->GetLength(), 310.0);
        fitLamps(CFiltriACella::kLampsFitted);
        EXPECT_DOUBLE_EQ(filter->GetLength(), 310.0) << "measured twice in one pass";
        EXPECT_DOUBLE_EQ(filter->GetStoredLength(), 310.0);
    }
    EXPECT_DOUBLE_EQ(filter->GetLength(), 620.0);
    EXPECT_DOUBLE_EQ(filter->GetStoredLength(), 620.0);
}
