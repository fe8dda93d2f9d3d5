// The filling rules of the rating request, with the cases the coil views rely on.
#include "makers/coil/CoilFillingRules.h"

#include <gtest/gtest.h>

namespace {
TEST(CoilFillingRulesTest, SplitsCoilsAbove2400Millimetres)
{
    const auto tall = CoilFillingRules::SplitHeight(2500.0, 20000.0);
    EXPECT_DOUBLE_EQ(tall.finnedHeight, 1250.0);
    EXPECT_DOUBLE_EQ(tall.airFlow, 10000.0);
    EXPECT_EQ(tall.nBatt, 2);
    const auto limit = CoilFillingRules::SplitHeight(2400.0, 20000.0);
    EXPECT_DOUBLE_EQ(limit.finnedHeight, 2400.0);
    EXPECT_EQ(limit.nBatt, 1);
    EXPECT_DOUBLE_EQ(CoilFillingRules::SplitHeight(2501.0, 1.0).finnedHeight, 1250.0);
}

// (P / (287 × 293.15)) / 1.20433: 0.999998 at 101325 Pa, about 11.2 % lower at 90000 Pa.
TEST(CoilFillingRulesTest, ScalesTheAirFlowToStandardDensity)
{
    EXPECT_NEAR(CoilFillingRules::AirFlowDensityFactor(101325.0), 1.0, 5e-5);
    EXPECT_NEAR(10000.0 * CoilFillingRules::AirFlowDensityFactor(90000.0), 8882.3, 0.5);
}

TEST(CoilFillingRulesTest, P40NeedsThickerFinsForWidePitches)
{
    EXPECT_DOUBLE_EQ(CoilFillingRules::FinThickness(94, 2, 0.15, 5.0), 0.25);
    EXPECT_DOUBLE_EQ(CoilFillingRules::FinThickness(1, 2, 0.15, 5.0), 0.15);
    EXPECT_DOUBLE_EQ(CoilFillingRules::FinThickness(94, 1, 0.11, 8.0), 0.25);
    EXPECT_DOUBLE_EQ(CoilFillingRules::FinThickness(94, 1, 0.11, 7.0), 0.11);
}

TEST(CoilFillingRulesTest, StainlessTubesForceAStainlessFrame)
{
    int frame = 0;
    EXPECT_DOUBLE_EQ(CoilFillingRules::TubeMaterialCode(3, frame), 17.0);
    EXPECT_EQ(frame, 2);
    EXPECT_DOUBLE_EQ(CoilFillingRules::FrameMaterialCode(frame), 25.0);
    frame = 1;
    EXPECT_DOUBLE_EQ(CoilFillingRules::TubeMaterialCode(3, frame), 17.0);
    EXPECT_EQ(frame, 1);
    frame = 3;
    EXPECT_DOUBLE_EQ(CoilFillingRules::TubeMaterialCode(2, frame), 3.0);
    EXPECT_EQ(frame, 1);
    EXPECT_DOUBLE_EQ(CoilFillingRules::TubeMaterialCode(4, frame), 6.0);
    EXPECT_DOUBLE_EQ(CoilFillingRules::TubeMaterialCode(7, frame), 0.0);
    EXPECT_DOUBLE_EQ(CoilFillingRules::FrameMaterialCode(9), 15.0);
}

TEST(CoilFillingRulesTest, ListItemsCarryMaterialAndThickness)
{
    const unsigned item = 3u * 65536u + 600u;
    EXPECT_EQ(CoilFillingRules::ItemMaterial(item), 3);
    EXPECT_DOUBLE_EQ(CoilFillingRules::ItemThickness(item), 0.6);
}

TEST(CoilFillingRulesTest, GlycolGoesToItsFieldsOnlyWhenSet)
{
    CoilRatingInput in;
    CoilFillingRules::SetGlycol(in, 30.0, 2);
    EXPECT_DOUBLE_EQ(in.glycolFamily, 2.0);
    EXPECT_DOUBLE_EQ(in.glycolPercentB, 30.0);
    EXPECT_DOUBLE_EQ(in.glycolPercentA, 0.0);
    CoilRatingInput none;
    CoilFillingRules::SetGlycol(none, 0.0, 2);
    EXPECT_DOUBLE_EQ(none.glycolFamily, 0.0);
    EXPECT_DOUBLE_EQ(none.glycolPercentB, 0.0);
    CoilRatingInput volume;
    CoilFillingRules::SetGlycol(volume, 25.0, 1);
    EXPECT_DOUBLE_EQ(volume.glycolFamily, 1.0);
    EXPECT_DOUBLE_EQ(volume.glycolPercentA, 25.0);
}

TEST(CoilFillingRulesTest, TargetsAndQuantitiesGoToTheirFields)
{
    CoilRatingInput in;
    CoilFillingRules::SetTarget(in, 2, 75.0, true);
    EXPECT_DOUBLE_EQ(in.airOutletTempRequired, 60.0);
    CoilFillingRules::SetTarget(in, 3, 4.0, false);
    EXPECT_DOUBLE_EQ(in.rowsRequired, 4.0);
    CoilFillingRules::SetLiquidQuantity(in, 4, 2500.0);
    EXPECT_DOUBLE_EQ(in.liquidFlowLh, 2500.0);
    CoilFillingRules::SetLiquidQuantity(in, 3, 0.5);
    EXPECT_DOUBLE_EQ(in.liquidFlow3, 0.5);
    CoilFillingRules::SetAirHumidity(in, 3, 18.0);
    EXPECT_DOUBLE_EQ(in.airInletWetBulb, 18.0);
    CoilFillingRules::SetOverallDimensions(in, 2300.0, 1000.0);
    EXPECT_DOUBLE_EQ(in.overallWidth, 2270.0);
    EXPECT_DOUBLE_EQ(in.overallHeight, 905.0);
    CoilFillingRules::SetOverallDimensions(in, 1500.0, 1300.0);
    EXPECT_DOUBLE_EQ(in.overallHeight, 1215.0);
}
} // namespace
