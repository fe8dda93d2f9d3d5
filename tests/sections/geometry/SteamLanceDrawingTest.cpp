// The production drawing of a steam humidifier's lances, worked by hand from the placing rules
// for a series 1 unit with 70 mm panels (wall offset 70 / 2 − 15 = 20, clearance 15, profile 40):
// a part of 770 mm inner height, so H = 770 + 2 × 40 = 850 above the base 15 + 20 = 35.
#include "sections/geometry/PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/humidifiers/SteamLanceDrawing.h"

#include <gtest/gtest.h>

namespace {

constexpr double kBase = 35.0;
constexpr double kHeight = 850.0;

} // namespace

// hand calculation: one lance at 35 + 850 / 2 − 40 = 420; two at 35 + 850 / 3 − 40 = 278.33 and
// 35 + 2 × 850 / 3 − 40 = 561.67, a third one back at 420; the mains-steam lance 120 mm up:
// 35 + 120 − 40 = 115.
TEST(SteamLanceDrawingTest, TheLancesShareThePartsHeight)
{
    const std::vector<double> one = SteamLanceDrawing::LanceHeights(0, kBase, kHeight);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_DOUBLE_EQ(one[0], 420.0);
    const std::vector<double> three = SteamLanceDrawing::LanceHeights(3, kBase, kHeight);
    ASSERT_EQ(three.size(), 3U);
    EXPECT_NEAR(three[0], 278.333, 1e-3);
    EXPECT_NEAR(three[1], 561.667, 1e-3);
    EXPECT_DOUBLE_EQ(three[2], 420.0);
    EXPECT_DOUBLE_EQ(SteamLanceDrawing::LanceHeights(1, kBase, kHeight, 120.0)[0], 115.0);
}

// hand calculation for a lance of 900 mm whose head stands at 650, 150 mm after the distributor's
// start at 500, at height 420, with 70 mm panels and the connections on side 1: the head box from
// 600 to 700 and 370 to 470, its mark a circle of radius 20 at (650, 420), the run dimension from
// 500 to 650 at 420 + 20 − 150 = 290, the height from 70 to 420; in plan the flange from −10 to 0
// and the lance from −70 to 830 (900 long), measured from 0 to 830. On the far side (W = 1390)
// the flange stands at 1390 to 1400 and the lance mirrors the near one: 1460 − 900 = 560 to 1460.
TEST(SteamLanceDrawingTest, ALanceHasItsHeadFlangeAndLengthOnTheConnectionSide)
{
    SteamLanceDrawing::Values v;
    v.start = 500.0;
    v.halfPanel = 70.0;
    v.flangeWall = 1390.0;
    v.lances.push_back({650.0, 420.0, 900.0});
    const auto draw = [&v](bool nearSide) {
        v.nearSide = nearSide;
        PanelModuleFake module;
        CadEntityWriter out(module, 5);
        SteamLanceDrawing::Draw(out, v);
        return module.m_entities;
    };
    const std::vector<infoOggettiCad> near = draw(true);
    ASSERT_EQ(near.size(), 7U);
    const auto is = [](const infoOggettiCad& e, int type, int wall, double x1, double y1, double x2, double y2) {
        return e.Tipo == type && e.Num1 == wall && e.Coord1 == x1 && e.Coord3 == y1 && e.Coord2 == x2 && e.Coord4 == y2;
    };
    EXPECT_TRUE(is(near[0], CadEntityWriter::kRectangle, 1, 600.0, 370.0, 100.0, 470.0));
    EXPECT_EQ(near[0].Num4, -1) << "the boxes belong to no section";
    EXPECT_TRUE(is(near[1], 3, 1, 650.0, 420.0, 650.0, 440.0));
    EXPECT_EQ(near[1].Num4, 5);
    EXPECT_TRUE(is(near[2], CadEntityWriter::kChainDimension, 1, 500.0, 290.0, 650.0, 290.0));
    EXPECT_EQ(near[2].Testo, QStringLiteral("QUOTEESECUTIVO"));
    EXPECT_TRUE(is(near[3], CadEntityWriter::kMeasuredDimension, 1, 650.0, 70.0, 650.0, 420.0));
    EXPECT_TRUE(is(near[4], CadEntityWriter::kRectangle, 4, 600.0, -10.0, 100.0, 0.0));
    EXPECT_TRUE(is(near[5], CadEntityWriter::kRectangle, 4, 630.0, -70.0, 40.0, 830.0));
    EXPECT_TRUE(is(near[6], CadEntityWriter::kMeasuredDimension, 4, 650.0, 0.0, 650.0, 830.0));

    const std::vector<infoOggettiCad> far = draw(false);
    ASSERT_EQ(far.size(), 7U);
    EXPECT_TRUE(is(far[4], CadEntityWriter::kRectangle, 4, 600.0, 1390.0, 100.0, 1400.0));
    EXPECT_TRUE(is(far[5], CadEntityWriter::kRectangle, 4, 630.0, 560.0, 40.0, 1460.0));
}
