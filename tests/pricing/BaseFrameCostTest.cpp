// The base frame of the casing cost over a module's base-frame pieces: sheet pieces by weight at
// their sheet's price, extruded profiles by the metre, corner pieces per module, the brackets of
// the heavy base frame, and the assembly minutes. Every expected value is a hand calculation
// from the base-frame rules (density 7.85 kg/dm³ for steel, 2.7 for aluminium).
#include "pricing/BaseFrameCost.h"

#include <gtest/gtest.h>

namespace {

Currency Cents(qint64 cents) { return Currency::FromTenThousandths(cents * 100); }

constexpr int kProfile = 0;   // result entries of rows 5, 6 and 7
constexpr int kCorner = 1;
constexpr int kBracket = 2;

class BaseFrameCostTest : public ::testing::Test
{
protected:
    BaseFrameCostTest()
    {
        in.basamento = BaseFrameCost::kHeavyBaseFrame;
        in.machineId = 10;
        in.supplyBase = 2000.0;
        in.innerMaterial = 1;
        // Four sheet pieces of 0.5 m² and one reinforcement of 0.4 m², zinc.
        in.modules = {{{0.5, 1, false}, {0.5, 1, false}, {0.5, 1, false}, {0.5, 1, false}, {0.4, 1, true}}};
        in.profile = {Cents(950), 4.2, 4.0, 2.0};
        in.corner = {Cents(600), 0.8, 3.0, 1.0};
        in.bracket = {Cents(400), 0.6, 2.0, 0.0};
        in.minutesPerReinforcement = 5.0;
        in.sheetPrice = [this](double thickness, int material) -> std::optional<Currency> {
            asked.push_back({thickness, material});
            return Cents(160);   // 1.60 per kg
        };
    }

    BaseFrameCost::Inputs in;
    std::vector<std::pair<double, int>> asked;
};

TEST_F(BaseFrameCostTest, HeavyFrameBySheetWeightWithCornersAndBrackets)
{
    const BaseFrameCost::Result r = BaseFrameCost::Calc(in);
    // 2 mm sheet (supply part 2000 mm wide): 0.5 m² x 7.85 x 2 = 7.85 kg, 1.60 x 7.85 = 12.56 each;
    // the reinforcement 0.4 x 15.7 = 6.28 kg, 1.60 x 6.28 = 10.048 -> 10.04.
    EXPECT_NEAR(r.weight[kProfile], 4 * 7.85 + 6.28, 1e-9);
    EXPECT_NEAR(r.quantity[kProfile], 37.68, 1e-9);   // kg
    EXPECT_EQ(r.cost[kProfile], Cents(4 * 1256 + 1004));
    EXPECT_EQ(r.sheetPrice, Cents(160));
    EXPECT_EQ(asked.front(), (std::pair<double, int>{2.0, 1}));
    // One module: 4 corner pieces at 6.00, 0.8 kg, 3 + 1 minutes each.
    EXPECT_EQ(r.quantity[kCorner], 4.0);
    EXPECT_EQ(r.cost[kCorner], Cents(2400));
    EXPECT_NEAR(r.weight[kCorner], 3.2, 1e-9);
    // Heavy frame: 2 brackets per reinforcement + 4 per module = 6 at 4.00, 0.6 kg, 2 minutes.
    EXPECT_EQ(r.quantity[kBracket], 6.0);
    EXPECT_EQ(r.cost[kBracket], Cents(2400));
    EXPECT_NEAR(r.weight[kBracket], 3.6, 1e-9);
    EXPECT_EQ(r.total, Cents(6028 + 2400 + 2400));
    // Reinforcement 1 x 5 min; corners 4 x 3; brackets 6 x 2; further work 4 x 1.
    EXPECT_DOUBLE_EQ(r.baseFrameMinutes, 5.0);
    EXPECT_DOUBLE_EQ(r.structureMinutes, 5.0 + 12.0 + 12.0);
    EXPECT_DOUBLE_EQ(r.extraMinutes, 4.0);
    EXPECT_FALSE(r.missingMaterial);
}

TEST_F(BaseFrameCostTest, WideSupplyPartTakesThreeMillimetreSheet)
{
    in.supplyBase = 2501.0;
    in.modules = {{{0.5, -1, false}}};   // the unit's inner material
    in.innerMaterial = 2;
    const BaseFrameCost::Result r = BaseFrameCost::Calc(in);
    EXPECT_EQ(asked.front(), (std::pair<double, int>{3.0, 2}));
    EXPECT_NEAR(r.weight[kProfile], 0.5 * 2.7 * 3.0, 1e-9);   // aluminium 2.7 kg/dm³
}

TEST_F(BaseFrameCostTest, AluminiumProfileByTheMetre)
{
    in.byMetre = true;
    in.modules = {{{1.2, 2, false}, {1.2, 2, false}, {1.1, 2, false}, {1.1, 2, false}}};
    const BaseFrameCost::Result r = BaseFrameCost::Calc(in);
    // 4.6 m at 9.50 per m (11.40 x 2 + 10.45 x 2) and 4.2 kg per m.
    EXPECT_NEAR(r.quantity[kProfile], 4.6, 1e-9);
    EXPECT_NEAR(r.length, 4.6, 1e-9);
    EXPECT_EQ(r.cost[kProfile], Cents(4370));
    EXPECT_NEAR(r.weight[kProfile], 19.32, 1e-9);
    EXPECT_TRUE(asked.empty());
}

struct BracketCase
{
    const char* name;
    int basamento;
    int machineId;
    double brackets;
};

class BaseFrameBrackets : public BaseFrameCostTest, public ::testing::WithParamInterface<BracketCase>
{
};

TEST_P(BaseFrameBrackets, OnlyHeavyFramesAndLargeStandardOnesTakeThem)
{
    in.basamento = GetParam().basamento;
    in.machineId = GetParam().machineId;
    EXPECT_EQ(BaseFrameCost::Calc(in).quantity[kBracket], GetParam().brackets);
}

INSTANTIATE_TEST_SUITE_P(ByFrameAndSize, BaseFrameBrackets,
                         ::testing::Values(BracketCase{"Heavy", 3, 10, 6.0}, BracketCase{"StandardSmall", 2, 15, 0.0},
                                           BracketCase{"StandardFrom16", 2, 16, 6.0}, BracketCase{"Other", 4, 20, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BaseFrameCostTest, ModulesWithoutPiecesCountNoCorners)
{
    in.modules.push_back({});   // an upper-deck module
    const BaseFrameCost::Result r = BaseFrameCost::Calc(in);
    EXPECT_EQ(r.quantity[kCorner], 4.0);
    EXPECT_EQ(r.quantity[kBracket], 6.0);
}

TEST_F(BaseFrameCostTest, NoBaseFramePricesNothing)
{
    in.basamento = BaseFrameCost::kNoBaseFrame;
    const BaseFrameCost::Result r = BaseFrameCost::Calc(in);
    EXPECT_EQ(r.total, Currency());
    EXPECT_EQ(r.quantity[kCorner], 0.0);
    EXPECT_EQ(r.structureMinutes, 0.0);
}

TEST_F(BaseFrameCostTest, ASheetWithoutPriceIsNamed)
{
    in.sheetPrice = [](double, int) -> std::optional<Currency> { return std::nullopt; };
    const BaseFrameCost::Result r = BaseFrameCost::Calc(in);
    ASSERT_TRUE(r.missingMaterial);
    EXPECT_EQ(*r.missingMaterial, 1);
    EXPECT_EQ(r.sheetThickness, 2.0);
}

} // namespace
