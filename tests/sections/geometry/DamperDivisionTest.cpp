// Division lines around damper openings: an end-wall damper (wide, low flow, several side by
// side), a damper across the top or bottom wall and one in a side wall. Serie 1 (clearance 15,
// corner 30, panel code 1: frame offset 70 / 2 - 15 = 20); inner height 1000 unless said.
#include "DivisionSection.h"
#include "GeometryUnit.h"
#include "PanelModuleFake.h"

#include "sections/core/PanelDivisionInfo.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPlain = 40;

PanelDivisionInfo Damper(double d1, double d2, int count = 1, double airFlow = 20000.0)
{
    PanelDivisionInfo info;
    info.m_dFirstSize = d1;
    info.m_dSecondSize = d2;
    info.m_nCount = count;
    info.m_dAirFlow = airFlow;   // against 1000 x 1100 mm at 2.75 m/s: 10890 m³/h
    return info;
}

struct Expected
{
    int wall;
    double x, y, length;
    bool horizontal;
    bool divisionOnly;
};

void ExpectRecords(const PanelModuleFake& module, const std::vector<Expected>& expected)
{
    const auto all = module.All();
    ASSERT_EQ(all.size(), expected.size());
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].wall, expected[i].wall);
        EXPECT_DOUBLE_EQ(all[i].omega.POSXOMEGA, expected[i].x);
        EXPECT_DOUBLE_EQ(all[i].omega.POSYOMEGA, expected[i].y);
        EXPECT_DOUBLE_EQ(all[i].omega.LUNGHEZZA, expected[i].length);
        EXPECT_EQ(all[i].omega.ORIZZONTALE, expected[i].horizontal);
        EXPECT_EQ(all[i].omega.SOLODIVISIONE, expected[i].divisionOnly);
    }
}

// Three sections of 600, 800 and 600 mm; the middle one starts 600 mm into the module.
class DamperDivisionTest : public ::testing::Test
{
protected:
    DamperDivisionTest()
    {
        for (double length : {600.0, 800.0, 600.0})
            m_unit.Append(std::make_unique<DivisionSection>(kPlain, length));
        m_module.m_dStart = 600.0;
    }
    CBaseSect& Middle() { return *m_unit.At(2); }

    GeometryUnit m_unit{UnitLayout{}};
    PanelModuleFake m_module;
};

struct WideCase
{
    double width;
    double firstPiece;
    double post;
};

class WideEndDamperTest : public ::testing::TestWithParam<WideCase> {};

// Hand calculation: y0 = 1000 - 600 = 400; the second piece is W - first - 30.
TEST_P(WideEndDamperTest, SplitsAtThePanelWidths)
{
    const WideCase& c = GetParam();
    GeometryUnit unit{UnitLayout{}};
    unit.m_dInnerWidth = c.width;
    unit.Append(std::make_unique<DivisionSection>(kPlain, 800.0));
    PanelModuleFake module;
    PanelDivisionInfo info = Damper(2500.0, 600.0);
    EXPECT_TRUE(unit.At(1)->CalcDamperDivisions(module, 1, &info, 0));
    ExpectRecords(module, {{0, 0.0, 400.0, c.firstPiece, true, true},
                           {0, c.firstPiece + 30.0, 400.0, c.width - c.firstPiece - 30.0, true, true},
                           {0, c.post, 0.0, 1000.0, false, false}});
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, WideEndDamperTest,
                         ::testing::Values(WideCase{3000.0, 1870.0, 1870.0}, WideCase{2800.0, 1565.0, 1870.0},
                                           WideCase{2700.0, 1565.0, 1565.0}));

TEST_F(DamperDivisionTest, LowFlowOpeningWithinOnePanelNeedsNoDivision)
{
    m_unit.m_damper.largestPanelSide = 1000.0;
    m_unit.m_damper.largestShortPanelSide = 600.0;
    PanelDivisionInfo info = Damper(800.0, 500.0, 1, 1000.0);
    info.m_adOpeningWidths = {800.0};
    info.m_adOpeningHeights = {500.0};
    Middle().CalcDamperDivisions(m_module, 1, &info, 0);
    EXPECT_TRUE(m_module.All().empty());
}

// Hand calculation: x1 = (1160 - 900) / 2 = 130, x2 = 1030; y0 = 1000 - 500.
TEST_F(DamperDivisionTest, LowFlowOpeningLargerThanAPanelIsFramed)
{
    PanelDivisionInfo info = Damper(900.0, 500.0, 1, 1000.0);
    info.m_adOpeningWidths = {1500.0};
    info.m_adOpeningHeights = {500.0};
    Middle().CalcDamperDivisions(m_module, 1, &info, 0);
    ExpectRecords(m_module, {{0, 0.0, 500.0, 1160.0, true, true},
                             {0, 130.0, 500.0, 500.0, false, true},
                             {0, 1030.0, 500.0, 500.0, false, true}});
}

TEST_F(DamperDivisionTest, LowFlowDamperWithoutOpeningSizesAddsNothing)
{
    PanelDivisionInfo info = Damper(900.0, 500.0, 1, 1000.0);
    info.m_adOpeningWidths.clear();
    EXPECT_TRUE(Middle().CalcDamperDivisions(m_module, 1, &info, 0));
    EXPECT_TRUE(m_module.All().empty());
}

TEST_F(DamperDivisionTest, DampersSideBySideOnTheTopAddOneRecord)
{
    PanelDivisionInfo info = Damper(700.0, 400.0, 2);
    Middle().CalcDamperDivisions(m_module, 1, &info, 4);
    ExpectRecords(m_module, {{4, 0.0, 700.0, 400.0, true, false}});
}

TEST_F(DamperDivisionTest, TopOpeningNarrowerThanTheWallNeedsNoDivision)
{
    Middle().GetPanelDivision() = Damper(900.0, 500.0);
    EXPECT_TRUE(Middle().CalcOmegaProfiles(m_module, Middle(), 0, Damper(900.0, 500.0), 0.0));
    EXPECT_TRUE(m_module.All().empty());
    EXPECT_FALSE(Middle().CalcOmegaProfiles(m_module, Middle(), 0, Damper(0.0, 500.0), 0.0));
}

// Hand calculation: the opening of 500 mm from the section start closes at 600 + 500 = 1100
// across the inner width; a 1060 mm opening leaves (1160 - 1060) / 2 = 50 mm each side, so its
// long edges run at 50 and 1110 for min(800, 500) mm.
TEST_F(DamperDivisionTest, OpeningAcrossTheWallAtTheSectionStart)
{
    Middle().GetPanelDivision() = Damper(1100.0, 500.0);
    Middle().CalcOmegaProfiles(m_module, Middle(), 1, Damper(1100.0, 500.0), 0.0);
    ExpectRecords(m_module, {{5, 1100.0, 0.0, 1160.0, false, true}});

    PanelModuleFake edges;
    edges.m_dStart = 600.0;
    Middle().GetPanelDivision() = Damper(1060.0, 500.0);
    Middle().CalcOmegaProfiles(edges, Middle(), 0, Damper(1060.0, 500.0), 0.0);
    ExpectRecords(edges, {{4, 1100.0, 0.0, 1160.0, false, true},
                          {4, 600.0, 50.0, 500.0, true, true},
                          {4, 600.0, 1110.0, 500.0, true, true}});
}

// Hand calculation: start height 1000 - 700 - 15 - 5 = 280 (310 at the module end, Serie 1
// adds 30); the dimension stands at 600 + 400 / 2 from the frame offset 20 to 20 + 280.
TEST_F(DamperDivisionTest, SideWallOpeningKeepsItsStartHeightAndDimension)
{
    Middle().GetPanelDivision().m_rcPlaced = DRect(0.0, 400.0, 0.0, 0.0);
    EXPECT_TRUE(Middle().BuildOmegaProfile(m_module, Middle(), false, Damper(700.0, 500.0), 0.0));
    ExpectRecords(m_module, {{3, 600.0, 0.0, 1000.0, false, true}, {3, 1100.0, 0.0, 1000.0, false, true}});
    EXPECT_DOUBLE_EQ(Middle().GetPanelDivision().m_rcPlaced.y1, 280.0);
    ASSERT_EQ(m_module.m_dimensions.size(), 1u);
    EXPECT_EQ(m_module.m_dimensions[0].wall, 3);
    EXPECT_EQ(m_module.m_dimensions[0].sectionNo, 2);
    EXPECT_DOUBLE_EQ(m_module.m_dimensions[0].X, 800.0);
    EXPECT_DOUBLE_EQ(m_module.m_dimensions[0].y1, 20.0);
    EXPECT_DOUBLE_EQ(m_module.m_dimensions[0].y2, 300.0);

    CBaseSect& last = *m_unit.At(3);
    PanelModuleFake end;
    end.m_dStart = 1400.0;
    last.BuildOmegaProfile(end, last, false, Damper(700.0, 500.0), 0.0);
    ExpectRecords(end, {{3, 1400.0, 0.0, 1000.0, false, true}});
    EXPECT_DOUBLE_EQ(last.GetPanelDivision().m_rcPlaced.y1, 310.0);
}

TEST_F(DamperDivisionTest, SideWallDamperWithoutSizeAddsNothing)
{
    EXPECT_FALSE(Middle().BuildOmegaProfile(m_module, Middle(), true, Damper(700.0, 0.0), 0.0));
    EXPECT_TRUE(Middle().AddPanelDivision(m_module, Middle(), true, Damper(700.0, 0.0), 0.0, 0.0));
    EXPECT_TRUE(m_module.All().empty());
    EXPECT_TRUE(m_module.m_dimensions.empty());
}

} // namespace
