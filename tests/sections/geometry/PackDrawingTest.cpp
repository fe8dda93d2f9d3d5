// The production drawing of an evaporative pack, worked by hand from the placing rules for a
// series 1 unit with 70 mm panels (wall offset 20, clearance 15, profile 40): a section 800 mm
// into its module, component offset 38, a 200 mm pack on a 100 mm frame in a part of 770 mm
// height and 1230 mm width inside an inner width of 1310 mm.
#include "sections/geometry/PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/humidifiers/PackDrawing.h"
#include "sections/core/SectionBlockRecord.h"

#include <gtest/gtest.h>

// hand calculation: the pack starts at 38 + 800 + 198 = 1036 (1036 + 15 + 30 = 1081 after an end
// division); in the side view it stands on 20 + 15 + 1.5 + 100 = 136.5 up to 136.5 + 770 = 906.5;
// across the unit from (1310 − 1230) / 2 + 40 = 80 to 80 + 1230 = 1310.
TEST(PackDrawingTest, ThePackStandsOnItsFrameAndIsCentredInTheInnerWidth)
{
    PackDrawing::Values v;
    v.start = 800.0;
    v.componentOffset = 38.0;
    v.floor = 35.0;
    v.componentDepth = 100.0;
    v.partHeight = 770.0;
    v.partWidth = 1230.0;
    v.innerWidth = 1310.4;   // whole millimetres count
    v.profileWidth = 40.0;
    v.depth = 200.0;
    PanelModuleFake module;
    CadEntityWriter out(module, 6);
    PackDrawing::Draw(out, v);
    ASSERT_EQ(module.m_entities.size(), 2U) << "1310 - (1230 + 80) = 0: no filler";
    const infoOggettiCad& side = module.m_entities[0];
    EXPECT_EQ(side.Num1, PackDrawing::kSideWall);
    EXPECT_EQ(side.Tipo, CadEntityWriter::kRectangle);
    EXPECT_DOUBLE_EQ(side.Coord1, 1036.0);
    EXPECT_DOUBLE_EQ(side.Coord2, 200.0);
    EXPECT_DOUBLE_EQ(side.Coord3, 136.5);
    EXPECT_DOUBLE_EQ(side.Coord4, 906.5);
    const infoOggettiCad& plan = module.m_entities[1];
    EXPECT_EQ(plan.Num1, PackDrawing::kPlanWall);
    EXPECT_DOUBLE_EQ(plan.Coord1, 1036.0);
    EXPECT_DOUBLE_EQ(plan.Coord3, 80.0);
    EXPECT_DOUBLE_EQ(plan.Coord4, 1310.0);
    v.endAllowance = 45.0;
    EXPECT_DOUBLE_EQ(PackDrawing::PackStart(v), 1081.0);
}

namespace {
// A part narrower than the inner width by more than the pack's frames (1310 - 1100 = 210 > 80):
// the same casing as above, the pump fitted, the doors on side 1.
PackDrawing::Values NarrowPart()
{
    PackDrawing::Values v;
    v.start = 800.0;
    v.componentOffset = 38.0;
    v.floor = 35.0;
    v.clearance = 15.0;
    v.componentDepth = 100.0;
    v.partHeight = 770.0;
    v.partWidth = 1100.0;
    v.innerWidth = 1310.4;
    v.profileWidth = 40.0;
    v.panelThickness = 35.0;
    v.depth = 200.0;
    return v;
}
} // namespace

// hand calculation: across the unit the pack spans (1310 - 1100) / 2 + 40 = 145 to 1245; the
// near filler runs from 145 down to the floor F = 35 and 12 mm along it, the far one from 1245
// up to 1310 - 15 + 40 = 1335 and 12 mm along, both at the pack's start 1036.
TEST(PackDrawingTest, APartNarrowerThanTheCasingGetsAFillerOnEachSide)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 6);
    PackDrawing::Draw(out, NarrowPart());
    ASSERT_EQ(module.m_entities.size(), 6U);
    struct Segment
    {
        double x1, y1, x2, y2;
    };
    const Segment expected[] = {{1036, 145, 1036, 35}, {1036, 35, 1048, 35}, {1036, 1245, 1036, 1335}, {1036, 1335, 1048, 1335}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const infoOggettiCad& e = module.m_entities[i + 2];
        EXPECT_EQ(e.Tipo, CadEntityWriter::kLine) << i;
        EXPECT_EQ(e.Num1, PackDrawing::kPlanWall) << i;
        EXPECT_DOUBLE_EQ(e.Coord1, expected[i].x1) << i;
        EXPECT_DOUBLE_EQ(e.Coord3, expected[i].y1) << i;
        EXPECT_DOUBLE_EQ(e.Coord2, expected[i].x2) << i;
        EXPECT_DOUBLE_EQ(e.Coord4, expected[i].y2) << i;
    }
}

// hand calculation: the pump stands 800 + 35 + 99 + 3 = 937 along the module; from the side on
// 40 + 1.5 + 14 = 55.5, across the unit centred 40 + 182 = 222 from the doors' side 1, or
// 1310.4 + 40 - 182 = 1168.4 with the doors on the other side; without the pump, no block.
TEST(PackDrawingTest, ThePumpStandsOnTheFloorBesideTheDoors)
{
    struct Case
    {
        bool pump;
        bool doorsOnFirstSide;
        double planY;
    };
    for (const Case c : {Case{true, true, 222.0}, Case{true, false, 1168.4}, Case{false, true, 0.0}}) {
        PackDrawing::Values v = NarrowPart();
        v.pump = c.pump;
        v.inspectionOnFirstSide = c.doorsOnFirstSide;
        PanelModuleFake module;
        CadEntityWriter out(module, 6);
        PackDrawing::Draw(out, v);
        if (!c.pump) {
            EXPECT_TRUE(module.m_blocks.empty());
            continue;
        }
        ASSERT_EQ(module.m_blocks.size(), 2U);
        const SectionBlockRecord& side = module.m_blocks[0];
        EXPECT_EQ(side.name, PackDrawing::kSidePumpBlock);
        EXPECT_EQ(side.wall, PackDrawing::kSideWall);
        EXPECT_DOUBLE_EQ(side.x, 937.0);
        EXPECT_DOUBLE_EQ(side.y, 55.5);
        EXPECT_EQ(side.placement.alignY, SectionBlockPlacement::kBottomEdge);
        const SectionBlockRecord& plan = module.m_blocks[1];
        EXPECT_EQ(plan.name, PackDrawing::kPlanPumpBlock);
        EXPECT_EQ(plan.wall, PackDrawing::kPlanWall);
        EXPECT_DOUBLE_EQ(plan.x, 937.0);
        EXPECT_DOUBLE_EQ(plan.y, c.planY);
        EXPECT_EQ(plan.placement.alignY, SectionBlockPlacement::kMiddle);
        EXPECT_EQ(plan.sectionNo, 6);
    }
}
