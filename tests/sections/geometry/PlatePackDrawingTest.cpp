// The production drawing of a plate pack, worked by hand from the placing rules for a series 1
// unit (profile 40, corner 30, clearance 15, profile offset 20): a 1800 mm section 500 mm into
// its module, 2200 mm high over a return part of 1030 mm inner height, with a pack of side
// 1000 mm (half diagonal 707.1 mm), 1200 mm long across a supply part of 1530 mm inner width
// (1100 mm finned), a plain section after it and no recirculation damper.
#include "sections/geometry/PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperSettings.h"
#include "sections/recovery/PlatePackDrawing.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

PlatePackDrawing::Values Pack()
{
    PlatePackDrawing::Values v;
    v.start = 500.0;
    v.length = 1800.0;
    v.beforeSplit = 1800.0;
    v.height = 2200.0;
    v.side = 1000.0;
    v.packLength = 1200.0;
    v.finnedLength = 1100.0;
    v.recirculation = RecoveryDamperCodes::kNoRecirculation;
    v.nextPlain = true;
    v.P = 40.0;
    v.K = 30.0;
    v.C = 15.0;
    v.F = 20.0;
    v.returnInnerHeight = 1030.0;
    v.supplyInnerWidth = 1530.0;
    v.ownInnerWidth = 1530.0;
    v.supplyFrameWidth = 1610.0;
    v.executiveOffset = 400.0;
    return v;
}

std::vector<infoOggettiCad> Draw(const PlatePackDrawing::Values& v)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 3);
    PlatePackDrawing::Draw(out, v);
    return module.m_entities;
}

std::vector<infoOggettiCad> OfType(const std::vector<infoOggettiCad>& all, int type, int wall)
{
    std::vector<infoOggettiCad> found;
    std::copy_if(all.begin(), all.end(), std::back_inserter(found),
                 [&](const infoOggettiCad& e) { return e.Tipo == type && e.Num1 == wall; });
    return found;
}

bool Has(const std::vector<infoOggettiCad>& all, int type, int wall, double x1, double y1, double x2, double y2)
{
    return std::any_of(all.begin(), all.end(), [&](const infoOggettiCad& e) {
        return e.Tipo == type && e.Num1 == wall && std::abs(e.Coord1 - x1) < 1e-6 && std::abs(e.Coord3 - y1) < 1e-6 &&
               std::abs(e.Coord2 - x2) < 1e-6 && std::abs(e.Coord4 - y2) < 1e-6;
    });
}

constexpr int kSide = PlatePackDrawing::kSideWall;
constexpr int kPlan = PlatePackDrawing::kPlanWall;
constexpr int kLine = CadEntityWriter::kLine;
constexpr int kRect = CadEntityWriter::kRectangle;
constexpr int kUp = CadEntityWriter::kMeasuredDimension;
constexpr int kAlong = CadEntityWriter::kChainDimension;
constexpr int kPack = CadEntityWriter::kTurnedSquare;

// Axis X = 1800 / 2 + 500 + 40 = 1440; centre height 1030 + 20 + 1.5 x 15 = 1072.5, top corner
// 1779.6, bottom 365.4; roof 2200 - 20 - 15 = 2165, floor 15 + 20 = 35; the partition runs from
// 500 + 40 = 540 to 1800 + 500 + 40 + 30 = 2370 (the corner of the next section).
TEST(PlatePackDrawingTest, TurnsThePackAboutItsAxisWithPartitionsToTheCasing)
{
    const auto all = Draw(Pack());
    const auto pack = OfType(all, kPack, kSide);
    ASSERT_EQ(pack.size(), 1u);
    EXPECT_NEAR(pack[0].Coord1, 732.9, 1e-6);
    EXPECT_NEAR(pack[0].Coord2, 1440.0, 1e-6);
    EXPECT_NEAR(pack[0].Coord3, 1779.6, 1e-6);
    EXPECT_NEAR(pack[0].Coord4, 1072.5, 1e-6);
    EXPECT_EQ(pack[0].Valore5, 1000.0);
    EXPECT_EQ(pack[0].Num4, 3);
    EXPECT_TRUE(Has(all, kLine, kSide, 1437.5, 1779.6, 1437.5, 2165.0));    // up to the roof
    EXPECT_TRUE(Has(all, kLine, kSide, 1442.5, 365.4, 1442.5, 35.0));       // down to the floor
    EXPECT_TRUE(Has(all, kLine, kSide, 732.9, 1075.0, 540.0, 1075.0));      // back to the start
    EXPECT_TRUE(Has(all, kLine, kSide, 2147.1, 1070.0, 2370.0, 1070.0));    // on to the end
    EXPECT_TRUE(Has(all, kLine, kSide, 1437.5, 1779.6, 1437.5 - 10.6065, 1779.6 - 10.6065));   // the seat, 15 x 0.7071
    EXPECT_EQ(OfType(all, kLine, kSide).size(), 24u);
    // the partitions' dimensions 100 mm beside them, rounded where they meet the pack
    EXPECT_TRUE(Has(all, kUp, kSide, 1537.5, 2165.0, 1537.5, 1780.0));
    EXPECT_TRUE(Has(all, kUp, kSide, 1542.5, 35.0, 1542.5, 365.0));
    const auto runs = OfType(all, kAlong, kSide);
    ASSERT_EQ(runs.size(), 3u);
    for (const auto& run : runs) {
        EXPECT_EQ(run.Coord3, 970.0);
        EXPECT_EQ(run.Testo, QStringLiteral("QUOTEESECUTIVO"));
        EXPECT_EQ(run.Valore1, 4.0);
    }
    EXPECT_TRUE(Has(all, kAlong, kSide, 540.0, 970.0, 733.0, 970.0));
    EXPECT_TRUE(Has(all, kAlong, kSide, 2370.0, 970.0, 2147.0, 970.0));
    EXPECT_TRUE(Has(all, kAlong, kSide, 733.0, 970.0, 2147.0, 970.0));
}

// Across the unit: the pack (205 to 1405, centred in 1530 + 40) and its finned length (305 to
// 1405), the runs 40 - 205 - 1405 - 1570 at the axis; the tray box from 500 + 400 mm, 710 mm
// wide, over the inner width, owned by no section.
TEST(PlatePackDrawingTest, ShowsThePackAcrossTheUnitAndTheTrayUnderIt)
{
    const auto all = Draw(Pack());
    EXPECT_TRUE(Has(all, kRect, kPlan, 732.9, 205.0, 1414.2, 1405.0));
    EXPECT_TRUE(Has(all, kRect, kPlan, 732.9, 305.0, 1414.2, 1405.0));
    EXPECT_TRUE(Has(all, kUp, kPlan, 1440.0, 40.0, 1440.0, 205.0));
    EXPECT_TRUE(Has(all, kUp, kPlan, 1440.0, 205.0, 1440.0, 1405.0));
    EXPECT_TRUE(Has(all, kUp, kPlan, 1440.0, 1405.0, 1440.0, 1570.0));
    const auto boxes = OfType(all, kRect, kPlan);
    const auto tray = std::find_if(boxes.begin(), boxes.end(), [](const infoOggettiCad& e) { return e.Num4 == 0; });
    ASSERT_NE(tray, boxes.end());
    EXPECT_EQ(tray->Coord1, 900.0);
    EXPECT_EQ(tray->Coord2, 710.0);
    EXPECT_EQ(tray->Coord3, 40.0);
    EXPECT_EQ(tray->Coord4, 1570.0);
    EXPECT_EQ(tray->Valore5, 1530.0);
}

// The unit's extra offset of the roof view (option on, side selector 0) moves where the runs
// across the unit start and end: 40 + 25 = 65 to the pack's edge, and on to 1530 + 65 = 1595.
TEST(PlatePackDrawingTest, TheUnitsExtraOffsetMovesTheRunsAcrossTheUnit)
{
    PlatePackDrawing::Values v = Pack();
    DamperSettings unit;
    unit.extraOffsetOption = true;
    unit.extraOffset = 25.0;
    v.extraOffset = unit.RoofExtraOffset();
    const auto all = Draw(v);
    EXPECT_TRUE(Has(all, kUp, kPlan, 1440.0, 65.0, 1440.0, 205.0));
    EXPECT_TRUE(Has(all, kUp, kPlan, 1440.0, 1405.0, 1440.0, 1595.0));
    unit.extraOffsetSide = 1;
    EXPECT_EQ(unit.RoofExtraOffset(), 0.0);
}

// The by-pass over the pack stands from the axis at the height the casing leaves above the
// reference height; at the partition it hangs from the return part's height and two offsets.
TEST(PlatePackDrawingTest, DrawsTheBypassWhereItsKindPutsIt)
{
    PlatePackDrawing::Values v = Pack();
    v.bypassLength = 200.0;
    v.bypass = 237;
    v.bypassTop = 600.0;
    auto packs = OfType(Draw(v), kPack, kSide);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_NEAR(packs[1].Coord1, 1440.0, 1e-6);
    EXPECT_NEAR(packs[1].Coord2, 2147.1, 1e-6);
    EXPECT_NEAR(packs[1].Coord3, 600.0, 1e-6);
    EXPECT_NEAR(packs[1].Coord4, -107.1, 1e-6);
    EXPECT_EQ(packs[1].Valore5, PlatePackDrawing::kBypassSide);
    v.bypass = 525;
    packs = OfType(Draw(v), kPack, kSide);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_NEAR(packs[1].Coord3, 1070.0, 1e-6);
    EXPECT_NEAR(packs[1].Coord4, 1777.1, 1e-6);
    v.bypassLength = 0.0;
    EXPECT_EQ(OfType(Draw(v), kPack, kSide).size(), 1u);
}

// The axis: a recirculation damper of 400 mm at the section's end moves it back by half the
// damper, two division profiles of 20 and the corner, (400 + 40 + 30) / 2 = 235; one at the
// start forward by 200; a frontal damper in use by 152.5 more; a section over 2375 mm puts it
// where the section says, in the middle of the part that holds it (here the 1500 mm before the
// split) from the profile, 1500 / 2 + 40 = 790; in the piece after the split (2070 mm inside)
// in that piece's middle, 2070 / 2 + 40 = 1075, whatever the dampers.
TEST(PlatePackDrawingTest, PlacesTheAxisByTheDampersAndTheSplit)
{
    struct Case
    {
        int recirculation;
        bool frontal;
        double length;
        double axis;
        bool afterSplit = false;
    };
    const Case cases[] = {
        {RecoveryDamperCodes::kNoRecirculation, false, 1800.0, 1440.0},
        {RecoveryDamperCodes::kRecirculationAtEnd, false, 1800.0, 1205.0},
        {RecoveryDamperCodes::kRecirculationAtStart, false, 1800.0, 1640.0},
        {RecoveryDamperCodes::kRecirculationAtStart, true, 1800.0, 1792.5},
        {RecoveryDamperCodes::kRecirculationAtEnd, false, 2500.0, 790.0},
        {RecoveryDamperCodes::kRecirculationAtStart, true, 2870.0, 1075.0, true},
    };
    for (const Case& c : cases) {
        PlatePackDrawing::Values v = Pack();
        v.recirculation = c.recirculation;
        v.recirculationHeight = 400.0;
        v.divisionProfile = 20.0;
        v.frontalDamper = c.frontal;
        v.length = c.length;
        if (c.length > PlatePackDrawing::kLongSection) {
            v.beforeSplit = c.afterSplit ? 2070.0 : 1500.0;
            v.packMiddle = 750.0;
            v.afterSplit = c.afterSplit;
        }
        EXPECT_DOUBLE_EQ(PlatePackDrawing::Axis(v), c.axis) << c.recirculation << " " << c.length;
    }
}

// Half the diagonal to the next 10 mm above it: 1000 mm gives 707.1 → 710, 600 gives 424.3 → 430,
// 500 gives 353.6 → 360.
TEST(PlatePackDrawingTest, TheTrayTakesHalfTheDiagonalToTheNextTenAbove)
{
    EXPECT_DOUBLE_EQ(PlatePackDrawing::TrayWidth(1000.0), 710.0);
    EXPECT_DOUBLE_EQ(PlatePackDrawing::TrayWidth(600.0), 430.0);
    EXPECT_DOUBLE_EQ(PlatePackDrawing::TrayWidth(500.0), 360.0);
}

} // namespace
