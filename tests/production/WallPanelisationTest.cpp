// Covering a wall with panels between its omega profiles, dividing panels too large for the
// panel code, and posts of open end walls; worked values by hand from the casing of series 1
// (corner 30 mm, panel edge gap 1.5 mm each side, double panel thickness 70 mm for code 1).
#include "production/WallPanelisation.h"

#include <gtest/gtest.h>

namespace {

infoOmega Profile(bool horizontal, double x, double y, double length)
{
    infoOmega o;
    o.ORIZZONTALE = horizontal;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = length;
    return o;
}

class WallPanelisationTest : public ::testing::Test
{
protected:
    ProductionCasing m_casing = *ProductionCasing::Make(1, 1);
    PanelMaterials m_materials{1, 2, 1, 0.0, 0.0, 0.0};
};

} // namespace

TEST_F(WallPanelisationTest, AWallWithoutProfilesIsOnePanelLessTheEdgeGaps)
{
    infoPareteSezione wall;
    WallPanelisation(m_casing, m_materials).PanelizeWall(wall, 2000.0, 1000.0, 1.0);
    ASSERT_EQ(wall.Sviluppi.size(), 1u);
    const svilPann& p = wall.Sviluppi[0];
    EXPECT_DOUBLE_EQ(p.x, 1997.0);
    EXPECT_DOUBLE_EQ(p.y, 997.0);
    EXPECT_DOUBLE_EQ(p.posx, 0.0);
    EXPECT_DOUBLE_EQ(p.posy, 0.0);
    EXPECT_DOUBLE_EQ(p.area, 1997.0 * 997.0 / 1e6);
    EXPECT_EQ(p.matInterno, 1);
    EXPECT_EQ(p.matEsterno, 2);
}

TEST_F(WallPanelisationTest, AVerticalProfileSplitsTheWallLeavingItsCornerBetweenThePanels)
{
    infoPareteSezione wall;
    wall.Omega.push_back(Profile(false, 1000.0, 0.0, 1000.0));
    WallPanelisation(m_casing, m_materials).PanelizeWall(wall, 2000.0, 1000.0, 1.0);
    ASSERT_EQ(wall.Sviluppi.size(), 2u);
    // hand calculation: 1000 - 3 from x = 0; 2000 - 1000 - 30 - 3 from x = 1000 + 30
    EXPECT_DOUBLE_EQ(wall.Sviluppi[0].x, 997.0);
    EXPECT_DOUBLE_EQ(wall.Sviluppi[0].posx, 0.0);
    EXPECT_DOUBLE_EQ(wall.Sviluppi[1].x, 967.0);
    EXPECT_DOUBLE_EQ(wall.Sviluppi[1].posx, 1030.0);
    EXPECT_EQ(wall.Omega[0].panelBefore, 0);
    EXPECT_EQ(wall.Omega[0].panelAfter, 1);
}

TEST_F(WallPanelisationTest, PanelOpeningsAndProfileStripsCoverTheWall)
{
    infoPareteSezione wall;
    for (double x : {600.0, 1300.0, 2100.0})
        wall.Omega.push_back(Profile(false, x, 0.0, 1000.0));
    WallPanelisation(m_casing, m_materials).PanelizeWall(wall, 2900.0, 1000.0, 1.0);
    ASSERT_EQ(wall.Sviluppi.size(), 4u);
    double covered = 3 * m_casing.corner * 1000.0;
    for (const svilPann& p : wall.Sviluppi) {
        covered += p.lucex * p.lucey;
        EXPECT_NEAR(p.area * 1e6, (p.lucex - 3.0) * (p.lucey - 3.0), 1.0);
    }
    EXPECT_NEAR(covered, 2900.0 * 1000.0, 4.0);   // within 1 mm² per panel
}

TEST_F(WallPanelisationTest, AnOpeningBelowTheTwoEdgeGapsGivesNoPanel)
{
    infoPareteSezione wall;
    int index = -1;
    const WallPanelisation walls(m_casing, m_materials);
    EXPECT_FALSE(walls.AddWallPanel(wall, -1, -1, 2.9, 500.0, 0.0, 0.0, 0.0, 1.0, index));
    EXPECT_TRUE(walls.AddWallPanel(wall, -1, -1, 3.0, 500.0, 0.0, 0.0, 0.0, 1.0, index));
    EXPECT_EQ(wall.Sviluppi.size(), 1u);
}

struct PostCase { double innerWidth; int posts; };

class EndWallPostTest : public ::testing::TestWithParam<PostCase> {};

TEST_P(EndWallPostTest, WideOpenEndWallsGetPosts)
{
    const ProductionCasing casing = *ProductionCasing::Make(1, 1);
    infoPareteSezione wall;
    WallPanelisation(casing, PanelMaterials{}).AddEndWallPosts(wall, GetParam().innerWidth, 1000.0);
    EXPECT_EQ(static_cast<int>(wall.Omega.size()), GetParam().posts);
}

INSTANTIATE_TEST_SUITE_P(Widths, EndWallPostTest,
                         ::testing::Values(PostCase{1820.0, 0}, PostCase{1830.0, 1}, PostCase{2440.0, 1},
                                           PostCase{2450.0, 2}));

TEST(EndWallPosts, StandWhereTheRuleGivesThem)
{
    const ProductionCasing casing = *ProductionCasing::Make(1, 1);
    infoPareteSezione one;
    infoPareteSezione two;
    const WallPanelisation walls(casing, PanelMaterials{});
    walls.AddEndWallPosts(one, 2000.0, 1000.0);
    walls.AddEndWallPosts(two, 2570.0, 1000.0);
    EXPECT_DOUBLE_EQ(one.Omega[0].POSXOMEGA, 2000.0 / 2 - 70.0 / 4);   // 982.5
    EXPECT_DOUBLE_EQ(two.Omega[0].POSXOMEGA, 2500.0 / 3);              // (2570 - 70) / 3
    EXPECT_DOUBLE_EQ(two.Omega[1].POSXOMEGA, 2 * 2500.0 / 3 + 30.0);
    EXPECT_DOUBLE_EQ(one.Omega[0].LUNGHEZZA, 1000.0);
}

struct SplitCase { const char* name; double width; int dividers; };

class PanelSplitTest : public ::testing::TestWithParam<SplitCase> {};

// A side wall (wall 2) of one panel; the panel code allows 1200 mm on either side.
TEST_P(PanelSplitTest, PanelsAboveTheLimitAreDivided)
{
    const ProductionCasing casing = *ProductionCasing::Make(1, 1);
    PanelMaterials materials;
    materials.maxPanelSize = 1200.0;
    materials.maxPanelSize2 = 1200.0;
    const WallPanelisation walls(casing, materials);
    infoPareteSezione wall;
    wall.NumParete = 2;
    walls.PanelizeWall(wall, GetParam().width + 3.0, 1000.0, 1.0);
    walls.SplitLargePanels(wall);
    EXPECT_EQ(static_cast<int>(wall.Omega.size()), GetParam().dividers);
}

INSTANTIATE_TEST_SUITE_P(Limits, PanelSplitTest,
                         ::testing::Values(SplitCase{"AtTheLimit", 1200.0, 0}, SplitCase{"JustAbove", 1200.1, 1},
                                           // hand: (2500 - 30) / 2 = 1235 > 1200, (2500 - 60) / 3 = 813 <= 1200
                                           SplitCase{"NeedsTwo", 2497.0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelSplit, DividersStandBetweenEqualParts)
{
    const ProductionCasing casing = *ProductionCasing::Make(1, 1);
    PanelMaterials materials;
    materials.maxPanelSize = 1200.0;
    materials.maxPanelSize2 = 1200.0;
    const WallPanelisation walls(casing, materials);
    infoPareteSezione wall;
    wall.NumParete = 2;
    walls.PanelizeWall(wall, 2500.0, 1000.0, 1.0);
    ASSERT_TRUE(walls.SplitLargePanels(wall));
    ASSERT_EQ(wall.Omega.size(), 2u);
    // hand: part = (2500 - 2 x 30) / 3 = 813.33; dividers at part and 2 part + 30
    EXPECT_NEAR(wall.Omega[0].POSXOMEGA, 813.333, 1e-3);
    EXPECT_NEAR(wall.Omega[1].POSXOMEGA, 2 * 813.333 + 30.0, 1e-3);
    walls.PanelizeWall(wall, 2500.0, 1000.0, 1.0);
    EXPECT_EQ(wall.Sviluppi.size(), 3u);
}

TEST(ProductionCasing, AnUnknownSeriesHasNoCasing)
{
    EXPECT_FALSE(ProductionCasing::Make(0, 1).has_value());
    EXPECT_FALSE(ProductionCasing::Make(5, 1).has_value());
    ASSERT_TRUE(ProductionCasing::Make(4, 2).has_value());
    EXPECT_EQ(ProductionCasing::Make(4, 2)->profileWidth, 60.0);
}
