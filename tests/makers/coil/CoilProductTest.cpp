// The product side of a rating: cost and weight grow with size and rows, a coil sized into a
// free section fits it, and the circuits the circuit search passes (fractions included) are used.
#include "CoilTestSupport.h"

#include "makers/coil/CoilRater.h"

#include <gtest/gtest.h>

namespace {
CoilRatingResults RateRows(CoilRatingInput in, double rows)
{
    in.rowsRequired = rows;
    in.liquidOutletTemp = 60.0;
    CoilRatingResults r;
    CoilRater(TestCatalogue()).RateCoil(in, r);
    return r;
}

TEST(CoilProductTest, CostAndWeightGrowWithRowsAndSize)
{
    double previousCost = 0.0, previousWeight = 0.0, previousVolume = 0.0;
    for (double rows : {1.0, 2.0, 4.0, 8.0}) {
        const CoilRatingResults r = RateRows(WaterCoil(-5.0, 80.0, 80.0), rows);
        ASSERT_TRUE(r.cost) << rows;
        EXPECT_GT(*r.cost, previousCost);
        EXPECT_GT(*r.weight, previousWeight);
        EXPECT_GT(*r.internalVolume, previousVolume);
        EXPECT_DOUBLE_EQ(*r.packDepth, (rows - 1.0) * 30.0);
        previousCost = *r.cost;
        previousWeight = *r.weight;
        previousVolume = *r.internalVolume;
    }
    CoilRatingInput larger = WaterCoil(-5.0, 80.0, 80.0);
    larger.finnedLength = 2000.0;
    larger.finnedHeight = 1500.0;
    EXPECT_GT(*RateRows(larger, 4.0).cost, *RateRows(WaterCoil(-5.0, 80.0, 80.0), 4.0).cost);
}

TEST(CoilProductTest, ACoilSizedIntoAFreeSectionFitsIt)
{
    for (double geometry : {1.0, 2.0, 94.0}) {
        CoilRatingInput in = WaterCoil(-5.0, 80.0, 80.0);
        in.geometryCode = geometry;
        in.tubeThickness = geometry == 2.0 ? 0.35 : 0.4;
        in.finnedLength = 0.0;
        in.finnedHeight = 0.0;
        in.overallWidth = 1770.0;
        in.overallHeight = 1325.0;
        const CoilRatingResults r = RateRows(in, 3.0);
        ASSERT_TRUE(r.overallWidth) << geometry;
        EXPECT_LE(*r.overallWidth, 1770.0);
        EXPECT_LE(*r.overallHeight, 1325.0);
        EXPECT_GT(*r.finnedLength, 1400.0);
        EXPECT_GT(*r.finnedHeight, 1150.0);
    }
}

// The water coil's circuit search halves the circuits (10, 5, 2.5, 1.25): each rating must use
// the circuits passed, and the liquid pressure drop must rise as they fall.
TEST(CoilProductTest, UsesTheCircuitsOfTheSearch)
{
    double previousDrop = 0.0;
    for (double circuits : {10.0, 5.0, 2.5, 1.25}) {
        CoilRatingInput in = WaterCoil(-5.0, 80.0, 80.0);
        in.circuits = circuits;
        const CoilRatingResults r = RateRows(in, 4.0);
        ASSERT_TRUE(r.circuits) << circuits;
        EXPECT_DOUBLE_EQ(*r.circuits, circuits);
        EXPECT_GT(*r.liquidPressureDrop, previousDrop);
        previousDrop = *r.liquidPressureDrop;
    }
}

TEST(CoilProductTest, DesignationEndsWithTheConnection)
{
    const CoilRatingResults r = RateRows(WaterCoil(-5.0, 80.0, 80.0), 4.0);
    ASSERT_TRUE(r.designation && r.connectionSize);
    EXPECT_TRUE(r.designation->startsWith("AC P60-4R-20T-1500-2.5 C"));
    EXPECT_TRUE(r.connectionSize->endsWith('"'));
    EXPECT_GT(*r.headerDimension, 0.0);
    EXPECT_DOUBLE_EQ(*r.connectionDistance, 1200.0 - 60.0);
}
} // namespace
