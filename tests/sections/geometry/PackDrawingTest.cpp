// The production drawing of an evaporative pack, worked by hand from the placing rules for a
// series 1 unit with 70 mm panels (wall offset 20, clearance 15, profile 40): a section 800 mm
// into its module, component offset 38, a 200 mm pack on a 100 mm frame in a part of 770 mm
// height and 1230 mm width inside an inner width of 1310 mm.
#include "sections/geometry/PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/humidifiers/PackDrawing.h"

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
    ASSERT_EQ(module.m_entities.size(), 2U);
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
