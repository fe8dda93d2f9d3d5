// The production drawing of a spray humidifier's ramps, worked by hand from the placing rules:
// two ramps of three nozzles on a 1000 mm field from 290 mm up, the first row at 1500 mm and
// the second (a double spray) at 600 mm along the module, each ramp's share 500 mm across the
// unit from 100 mm, the collector running to 1200 mm.
#include "sections/geometry/PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/SectionBlockRecord.h"
#include "sections/humidifiers/NozzleDrawing.h"

#include <gtest/gtest.h>

namespace {

NozzleDrawing::Values DoubleSpray()
{
    NozzleDrawing::Values v;
    v.firstRow = 1500.0;
    v.secondRow = 600.0;
    v.twoRows = true;
    v.nozzlesPerRamp = 3;
    v.ramps = 2;
    v.fieldBase = 290.0;
    v.fieldHeight = 1000.0;
    v.rampStart = 100.0;
    v.rampShare = 500.0;
    v.collectorFar = 1200.0;
    return v;
}

std::vector<SectionBlockRecord> BlocksOn(const PanelModuleFake& module, int wall, double x)
{
    std::vector<SectionBlockRecord> found;
    for (const SectionBlockRecord& b : module.m_blocks)
        if (b.name == NozzleDrawing::kNozzleBlock && b.wall == wall && b.x == x)
            found.push_back(b);
    return found;
}

const infoOggettiCad* BoxAt(const PanelModuleFake& module, int wall, double x, double width)
{
    for (const infoOggettiCad& e : module.m_entities)
        if (e.Tipo == CadEntityWriter::kRectangle && e.Num1 == wall && e.Coord1 == x && e.Coord2 == width)
            return &e;
    return nullptr;
}

} // namespace

// hand calculation: the pitch is the whole part of 1000 / 3 = 333; the nozzles stand centred on
// 290 + 166 = 456, 789 and 1122; the ramp's pipe, 33.2 mm wide, runs from 1122 + 25 = 1147 down
// to 456 - 25 = 431. Across the unit one nozzle per ramp at 100 + 250 = 350 and 850.
TEST(NozzleDrawingTest, EachRampsNozzlesStandAWholePitchApart)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 4);
    NozzleDrawing::Values v = DoubleSpray();
    v.twoRows = false;
    NozzleDrawing::Draw(out, v);
    EXPECT_EQ(NozzleDrawing::Pitch(v), 333);
    const std::vector<SectionBlockRecord> side = BlocksOn(module, NozzleDrawing::kSideWall, 1500.0);
    ASSERT_EQ(side.size(), 3U);
    const double heights[] = {456.0, 789.0, 1122.0};
    for (size_t k = 0; k < side.size(); ++k) {
        EXPECT_DOUBLE_EQ(side[k].y, heights[k]) << k;
        EXPECT_EQ(side[k].placement.alignY, SectionBlockPlacement::kMiddle);
        EXPECT_FALSE(side[k].placement.mirror);
        EXPECT_EQ(side[k].sectionNo, 4);
    }
    const infoOggettiCad* ramp = BoxAt(module, NozzleDrawing::kSideWall, 1500.0, 33.2);
    ASSERT_NE(ramp, nullptr);
    EXPECT_DOUBLE_EQ(ramp->Coord3, 1147.0);
    EXPECT_DOUBLE_EQ(ramp->Coord4, 431.0);
    const std::vector<SectionBlockRecord> plan = BlocksOn(module, NozzleDrawing::kPlanWall, 1500.0);
    ASSERT_EQ(plan.size(), 2U);
    EXPECT_DOUBLE_EQ(plan[0].y, 350.0);
    EXPECT_DOUBLE_EQ(plan[1].y, 850.0);
    EXPECT_EQ(module.m_entities.size(), 1U) << "a single spray has no second row and no collector";
    EXPECT_EQ(module.m_blocks.size(), 5U) << "and no pump without one";
}

// hand calculation: the second row repeats the heights at 600, facing the first, its pipe
// 33.2 mm towards the first row; the collector of connections on side 1 runs up from
// 100 + 50 = 150 to 1200 at the second row and along to the first row (600 - 33.2 to 1500,
// 933.2 long) between 116.8 and 150; on the other side from 1200 down to 150 and along between
// 1233.2 and 1200.
TEST(NozzleDrawingTest, ADoubleSprayHasASecondRowFacingTheFirstAndItsCollector)
{
    struct Case
    {
        bool firstSide;
        double riseFrom, riseTo, runFrom, runTo;
    };
    for (const Case c : {Case{true, 150.0, 1200.0, 116.8, 150.0}, Case{false, 1200.0, 150.0, 1233.2, 1200.0}}) {
        PanelModuleFake module;
        CadEntityWriter out(module, 4);
        NozzleDrawing::Values v = DoubleSpray();
        v.connectionsOnFirstSide = c.firstSide;
        NozzleDrawing::Draw(out, v);
        const std::vector<SectionBlockRecord> second = BlocksOn(module, NozzleDrawing::kSideWall, 600.0);
        ASSERT_EQ(second.size(), 3U);
        EXPECT_DOUBLE_EQ(second[2].y, 1122.0);
        EXPECT_TRUE(second[0].placement.mirror);
        EXPECT_EQ(BlocksOn(module, NozzleDrawing::kPlanWall, 600.0).size(), 2U);
        ASSERT_NE(BoxAt(module, NozzleDrawing::kSideWall, 600.0, -33.2), nullptr);
        const infoOggettiCad* rise = BoxAt(module, NozzleDrawing::kPlanWall, 600.0, -33.2);
        ASSERT_NE(rise, nullptr);
        EXPECT_DOUBLE_EQ(rise->Coord3, c.riseFrom);
        EXPECT_DOUBLE_EQ(rise->Coord4, c.riseTo);
        const infoOggettiCad* run = BoxAt(module, NozzleDrawing::kPlanWall, 600.0 - 33.2, 933.2);
        ASSERT_NE(run, nullptr);
        EXPECT_DOUBLE_EQ(run->Coord3, c.runFrom);
        EXPECT_DOUBLE_EQ(run->Coord4, c.runTo);
    }
}

// The pump stands where the section gives it, on its foot in the side view and centred on its
// axis across the unit; a ramp without nozzles draws nothing.
TEST(NozzleDrawingTest, ThePumpBlockAndNoRampWithoutNozzles)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 4);
    NozzleDrawing::Values v = DoubleSpray();
    v.pump = true;
    v.pumpX = 915.0;
    v.pumpSideY = -210.0;
    v.pumpPlanY = 340.0;
    NozzleDrawing::Draw(out, v);
    std::vector<SectionBlockRecord> pumps;
    for (const SectionBlockRecord& b : module.m_blocks)
        if (b.name == NozzleDrawing::kPumpBlock)
            pumps.push_back(b);
    ASSERT_EQ(pumps.size(), 2U);
    EXPECT_EQ(pumps[0].wall, NozzleDrawing::kSideWall);
    EXPECT_DOUBLE_EQ(pumps[0].y, -210.0);
    EXPECT_EQ(pumps[0].placement.alignY, SectionBlockPlacement::kBottomEdge);
    EXPECT_EQ(pumps[1].wall, NozzleDrawing::kPlanWall);
    EXPECT_DOUBLE_EQ(pumps[1].x, 915.0);
    EXPECT_EQ(pumps[1].placement.alignY, SectionBlockPlacement::kMiddle);

    PanelModuleFake empty;
    CadEntityWriter none(empty, 4);
    v.nozzlesPerRamp = 0;
    NozzleDrawing::Draw(none, v);
    EXPECT_TRUE(empty.m_blocks.empty());
    EXPECT_TRUE(empty.m_entities.empty());
}
