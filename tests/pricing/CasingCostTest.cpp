// The casing cost over production records: panel handling bands and extras, handling minutes,
// pallets, frame profiles with the series-3 allowance, gasket, corner and joint pieces. The
// expected values are hand calculations from the casing rules.
#include "pricing/CasingCost.h"

#include <gtest/gtest.h>

namespace {

Currency Cents(qint64 cents) { return Currency::FromTenThousandths(cents * 100); }

struct BandCase
{
    double side;
    int band;
};

class HandlingBands : public ::testing::TestWithParam<BandCase>
{
};

TEST_P(HandlingBands, FollowTheSideLimits)
{
    EXPECT_EQ(CasingCost::HandlingBand(GetParam().side), GetParam().band);
}

INSTANTIATE_TEST_SUITE_P(PanelEdges, HandlingBands,
                         ::testing::Values(BandCase{429, 0}, BandCase{430, 4}, BandCase{1034, 4}, BandCase{1035, 6},
                                           BandCase{1860, 6}, BandCase{1861, 8}));

TEST(CasingPanels, HandlingExtraDependsOnTheHalfSquareMetre)
{
    EXPECT_EQ(CasingCost::HandlingExtra(1000, 500, 1), Cents(450));   // 0.5 m² is not above 0.5
    EXPECT_EQ(CasingCost::HandlingExtra(1000, 600, 1), Cents(200));
    EXPECT_EQ(CasingCost::HandlingExtra(1000, 500, 3), Cents(1350));
}

TEST(CasingPanels, HandlingMinutesCountPerimeterAndBands)
{
    // 1000 x 500: perimeter 3000 mm -> 45 min; bands 4 + 4 -> 80 min; per panel 125/60 min.
    EXPECT_NEAR(CasingCost::HandlingMinutes(1000, 500, 2), 2 * 125.0 / 60.0, 1e-9);
    // 429 x 429: perimeter 1716 mm -> 25.74 -> 26 min; no band.
    EXPECT_NEAR(CasingCost::HandlingMinutes(429, 429, 1), 26.0 / 60.0, 1e-9);
}

TEST(CasingPanels, PricesByAreaWithDrainsOnlyForDrainedFloors)
{
    CasingCost::PanelLine floor{1000, 600, 2, 2, true, Currency(50, 0), 10.0};   // 1.2 m²
    const CasingCost::Panels plain = CasingCost::CalcPanels({floor}, false, Currency(7, 0));
    // 1.2 m² x 50.00 = 60.00, handling 2 x 2.00.
    EXPECT_EQ(plain.cost, Cents(6400));
    EXPECT_EQ(plain.drains, Currency());
    EXPECT_NEAR(plain.weight, 12.0, 1e-9);
    const CasingCost::Panels drained = CasingCost::CalcPanels({floor}, true, Currency(7, 0));
    EXPECT_EQ(drained.drains, Cents(1400));
    EXPECT_EQ(drained.cost, Cents(7800));
}

struct PalletCase
{
    const char* name;
    double length;
    double module;
    std::optional<int> pallets;
};

class Pallets : public ::testing::TestWithParam<PalletCase>
{
};

TEST_P(Pallets, CoverTheUnitAndItsAllowance)
{
    EXPECT_EQ(CasingCost::PalletCount(GetParam().length, GetParam().module), GetParam().pallets);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, Pallets,
    ::testing::Values(PalletCase{"FourMetres", 4000, 2100, 2}, PalletCase{"ExactlyTwoModules", 4100, 2100, 2},
                      PalletCase{"JustAbove", 4101, 2100, 3}, PalletCase{"NoModule", 4000, 0, std::nullopt},
                      PalletCase{"NegativeModule", 4000, -1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class CasingFrame : public ::testing::Test
{
protected:
    CasingFrame()
    {
        rows[CasingCost::kFrameRow].Valore1 = 1.0;   // kg/m
        rows[CasingCost::kFrameRow].Prezzo = Currency(10, 0);
        rows[CasingCost::kShortProfileRow].Valore1 = 2.0;
        rows[CasingCost::kShortProfileRow].Prezzo = Currency(3, 3333);
        rows[CasingCost::kEndPieceRow].Prezzo = Currency(1, 0);
        rows[CasingCost::kGasketRow].Prezzo = Currency(2, 0);
        rows[CasingCost::kFrame65Row].Valore1 = 1.5;
        rows[CasingCost::kFrame65Row].Prezzo = Currency(4, 0);
        rows[CasingCost::kCornerRow].Prezzo = Currency(5, 0);
        rows[CasingCost::kCornerRow].Valore1 = 0.3;
        rows[CasingCost::kJointRow].Prezzo = Currency(6, 0);
    }

    std::array<infoCompStrut, CasingCost::kRows> rows{};
    const CasingCost::Times times{2.0, 1.0, 3.0};
};

TEST_F(CasingFrame, SeriesThreeAllowanceComesOffEachKindsOwnLength)
{
    const CasingCost::Frame frame =
        CasingCost::CalcFrame(3, false, {{2000, 1, 1}, {1000, 1, 3}}, {}, times, rows);
    // Kind 1: 2.000 - 0.010 = 1.99 m; quantity, weight and cost agree.
    EXPECT_NEAR(frame.quantity[CasingCost::kFrameRow], 1.99, 1e-9);
    EXPECT_NEAR(frame.weight[CasingCost::kFrameRow], 1.99, 1e-9);
    EXPECT_EQ(frame.cost[CasingCost::kFrameRow], Cents(1990));
    // Kind 3: 0.99 m x 2 kg/m = 1.98 kg; 3.3333 x 2 = 6.6666 -> 6.66, x 0.99 = 6.5934 -> 6.59.
    EXPECT_NEAR(frame.quantity[CasingCost::kShortProfileRow], 1.98, 1e-9);
    EXPECT_EQ(frame.cost[CasingCost::kShortProfileRow], Cents(659));
    EXPECT_EQ(frame.quantity[CasingCost::kEndPieceRow], 2.0);
    // Gasket 2 x (1.99 + 0.99) = 5.96 m at 2.00.
    EXPECT_NEAR(frame.quantity[CasingCost::kGasketRow], 5.96, 1e-9);
    EXPECT_EQ(frame.cost[CasingCost::kGasketRow], Cents(1192));
    EXPECT_NEAR(frame.minutes, 2.0 + 1.0, 1e-9);
}

TEST_F(CasingFrame, GasketRunsOverEveryProfileKind)
{
    const CasingCost::Frame frame =
        CasingCost::CalcFrame(2, false, {{2000, 2, 1}, {1000, 1, 13}, {500, 2, 65}}, {}, times, rows);
    // 2 x (4.0 + 1.0 + 1.0) = 12 m: quantity and cost over the same length.
    EXPECT_NEAR(frame.quantity[CasingCost::kGasketRow], 12.0, 1e-9);
    EXPECT_EQ(frame.cost[CasingCost::kGasketRow], Cents(2400));
    EXPECT_NEAR(frame.quantity[CasingCost::kFrame65Row], 1.5, 1e-9);
    EXPECT_EQ(frame.cost[CasingCost::kFrame65Row], Cents(600));
}

TEST_F(CasingFrame, NoProfilesNoGasket)
{
    const CasingCost::Frame frame = CasingCost::CalcFrame(2, false, {}, {}, times, rows);
    EXPECT_EQ(frame.quantity[CasingCost::kGasketRow], 0.0);
    EXPECT_EQ(frame.cost[CasingCost::kGasketRow], Currency());
    EXPECT_EQ(frame.total, Currency());
}

TEST_F(CasingFrame, CornersByJointTypeAndTheRestAsJoints)
{
    const std::vector<CasingCost::Module> modules{{1000, 1, true}, {2000, 2, true}, {500, 3, false}};
    const CasingCost::Frame frame = CasingCost::CalcFrame(2, false, {}, modules, times, rows);
    // Corners 4 + 8 + 2 = 14; joints 3 x 8 - 14 = 10; active length 3 m x 3 min.
    EXPECT_EQ(frame.quantity[CasingCost::kCornerRow], 14.0);
    EXPECT_NEAR(frame.weight[CasingCost::kCornerRow], 4.2, 1e-9);
    EXPECT_EQ(frame.quantity[CasingCost::kJointRow], 10.0);
    EXPECT_EQ(frame.total, Cents(14 * 500 + 10 * 600));
    EXPECT_NEAR(frame.minutes, 9.0, 1e-9);
    const CasingCost::Frame withCompartment = CasingCost::CalcFrame(2, true, {}, modules, times, rows);
    EXPECT_EQ(withCompartment.quantity[CasingCost::kJointRow], 2.0);
}

} // namespace
