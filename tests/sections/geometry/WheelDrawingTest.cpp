// The production drawing of a rotary wheel, worked by hand from the placing rules for a series 1
// unit (profile 40, corner 30, profile offset 20): a section 500 mm into its module, 1900 mm
// high over both parts, a supply part of 630 mm inner height and 1180 mm inner width, and a
// wheel of 1000 mm diameter and a 250 mm matrix.
#include "sections/geometry/PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/recovery/WheelDrawing.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSection = 4;

std::vector<infoOggettiCad> Draw()
{
    WheelDrawing::Values v;
    v.start = 500.0;
    v.cornerSize = 30.0;
    v.profileWidth = 40.0;
    v.frameOffset = 20.0;
    v.supplyInnerHeight = 630.0;
    v.innerWidth = 1180.0;
    v.sectionHeight = 1900.0;
    v.diameter = 1000.0;
    v.depth = 250.0;
    PanelModuleFake module;
    CadEntityWriter out(module, kSection);
    WheelDrawing::Draw(out, v);
    return module.m_entities;
}

struct Expected
{
    int type;
    int wall;
    double x1, y1, x2, y2;
    int owner;
};

} // namespace

// hand calculation: x = 500 + 30 + 150 = 680; the partition at 630 + 2 × 20 = 670, so the wheel
// spans 670 − 500 = 170 to 1170 in the side view; its shaft line at 680 + 80 = 760 runs from the
// wheel to the roof profile (1900 − 40 = 1860) and from the floor profile (40) to the wheel; in
// plan it is centred in the inner width: (1180 − 1000) / 2 + 2 × 20 = 130 to 1130.
TEST(WheelDrawingTest, TheWheelIsCentredOnThePartitionAndInTheInnerWidth)
{
    const std::vector<infoOggettiCad> entities = Draw();
    const std::vector<Expected> expected{
        {CadEntityWriter::kRectangle, WheelDrawing::kSideWall, 680.0, 170.0, 250.0, 1170.0, kSection},
        {CadEntityWriter::kLine, WheelDrawing::kSideWall, 760.0, 1170.0, 760.0, 1860.0, -1},
        {CadEntityWriter::kLine, WheelDrawing::kSideWall, 760.0, 40.0, 760.0, 170.0, -1},
        {CadEntityWriter::kRectangle, WheelDrawing::kPlanWall, 680.0, 130.0, 250.0, 1130.0, kSection},
    };
    ASSERT_EQ(entities.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const infoOggettiCad& e = entities[i];
        const Expected& x = expected[i];
        EXPECT_EQ(e.Tipo, x.type) << i;
        EXPECT_EQ(e.Num1, x.wall) << i;
        EXPECT_DOUBLE_EQ(e.Coord1, x.x1) << i;
        EXPECT_DOUBLE_EQ(e.Coord3, x.y1) << i;
        EXPECT_DOUBLE_EQ(e.Coord2, x.x2) << i;
        EXPECT_DOUBLE_EQ(e.Coord4, x.y2) << i;
        EXPECT_EQ(e.Num4, x.owner) << i;
    }
}
