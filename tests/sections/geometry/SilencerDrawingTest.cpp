// The production drawing of a silencer's baffle pack, worked by hand for a unit 1600 mm wide with
// 50 mm panels (code 2): 1600 / (100 + 100) = 8 baffles of 100 mm with 100 mm passages; the
// 1600 - (7 x 100 + 8 x 100) = 100 mm left is not more than 100 + 100 + 100, so no baffle more,
// and a side gap of 100 / 2 = 50 mm. The section starts 500 mm into its module and is
// 1200 + 40 + 300 = 1540 mm long; its 1200 mm pack starts 50 + 300 mm after it, at 850 mm.
#include "sections/geometry/PanelModuleFake.h"

#include "sections/core/CadEntityWriter.h"
#include "sections/misc/SilencerDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SilencerDrawing::Values Pack()
{
    SilencerBaffles::Casing casing;
    casing.outerWidth = 1600.0;
    casing.panelThicknessCode = 2;
    casing.height = 1000.0;
    casing.airFlow = 10000.0;
    casing.pressure = 101325.0;
    SilencerDrawing::Values v;
    v.start = 500.0;
    v.length = 1540.0;
    v.baffleLength = 1200.0;
    v.panel = SilencerDrawing::PanelThickness(2);
    v.outerWidth = 1600.0;
    v.baffles = SilencerBaffles::Compute(casing);
    return v;
}

std::vector<infoOggettiCad> Draw(const SilencerDrawing::Values& v)
{
    PanelModuleFake module;
    CadEntityWriter out(module, 3);
    SilencerDrawing::Draw(out, v);
    return module.m_entities;
}

bool Has(const std::vector<infoOggettiCad>& entities, int wall, int type, double x1, double y1, double x2, double y2)
{
    return std::any_of(entities.begin(), entities.end(), [&](const infoOggettiCad& e) {
        return e.Num1 == wall && e.Tipo == type && e.Coord1 == x1 && e.Coord3 == y1 && e.Coord2 == x2 && e.Coord4 == y2;
    });
}

} // namespace

TEST(SilencerDrawingTest, ThePanelThicknessFollowsTheUnitsCode)
{
    EXPECT_DOUBLE_EQ(SilencerDrawing::PanelThickness(1), 35.0);
    EXPECT_DOUBLE_EQ(SilencerDrawing::PanelThickness(2), 50.0);
    EXPECT_DOUBLE_EQ(SilencerDrawing::PanelThickness(3), 25.0);
    EXPECT_DOUBLE_EQ(SilencerDrawing::PanelThickness(4), 60.0);
    EXPECT_DOUBLE_EQ(SilencerDrawing::PanelThickness(0), 30.0);
}

TEST(SilencerDrawingTest, ThePackIsHatchedInTheSideViewWithItsExecutiveLength)
{
    const SilencerDrawing::Values v = Pack();
    ASSERT_EQ(v.baffles.count, 8);
    ASSERT_DOUBLE_EQ(v.baffles.sideGap, 50.0);
    const auto entities = Draw(v);
    // from 850 over 1200 mm, from the 50 mm floor panel up to 50 + 1000
    ASSERT_TRUE(Has(entities, 1, 9, 850.0, 50.0, 1200.0, 1050.0));
    const auto side = std::find_if(entities.begin(), entities.end(), [](const infoOggettiCad& e) { return e.Tipo == 9; });
    EXPECT_DOUBLE_EQ(side->Valore1, 37.0);
    // the dimension from 850 to 2050 at 1000 / 2 + 50 - 100 = 450, on the executive layer
    ASSERT_TRUE(Has(entities, 1, 7, 850.0, 450.0, 2050.0, 450.0));
    const auto dimension = std::find_if(entities.begin(), entities.end(), [](const infoOggettiCad& e) { return e.Tipo == 7; });
    EXPECT_EQ(dimension->Testo, QStringLiteral("QUOTEESECUTIVO"));
}

TEST(SilencerDrawingTest, ThePlanShowsTheSideGapsAndEachBaffle)
{
    const auto entities = Draw(Pack());
    // the gaps: 50 mm from the casing edge at 50 and from the far edge at 1600 + 50 = 1650
    EXPECT_TRUE(Has(entities, 4, 2, 850.0, 50.0, 1200.0, 100.0));
    EXPECT_TRUE(Has(entities, 4, 2, 850.0, 1600.0, 1200.0, 1650.0));
    // eight baffles 100 mm thick, 200 mm apart from 100 mm: the last from 1500 to 1600
    int baffles = 0;
    for (int i = 0; i < 8; ++i)
        baffles += Has(entities, 4, 9, 850.0, 100.0 + 200.0 * i, 1200.0, 200.0 + 200.0 * i) ? 1 : 0;
    EXPECT_EQ(baffles, 8);
    // inside its module the section closes its start (x 500) and its end (x 500 + 1540)
    EXPECT_TRUE(Has(entities, 4, 1, 500.0, 50.0, 500.0, 1650.0));
    EXPECT_TRUE(Has(entities, 4, 1, 2040.0, 50.0, 2040.0, 1650.0));
}

TEST(SilencerDrawingTest, AtTheEndsOfItsModuleAndAfterAPlenumItDrawsNoClosingLines)
{
    SilencerDrawing::Values v = Pack();
    v.moduleStart = v.moduleEnd = true;
    v.afterPlenum = true;
    const auto entities = Draw(v);
    EXPECT_FALSE(std::any_of(entities.begin(), entities.end(), [](const infoOggettiCad& e) { return e.Tipo == 1; }));
    // after a plenum the pack starts right behind the panel: 500 + 50
    EXPECT_TRUE(Has(entities, 1, 9, 550.0, 50.0, 1200.0, 1050.0));
}
