// The panel list: equal panels (either orientation within 0.1 mm, same code and door kind)
// share a line that knows its walls; panel codes and the descriptions of the lines.
#include "offer/COfferteRigheRowAccessor.h"
#include "production/PanelList.h"

#include <gtest/gtest.h>

namespace {

svilPann Panel(double x, double y, short door = 0)
{
    svilPann p;
    p.x = x;
    p.y = y;
    p.bDoor = door;
    p.matInterno = 1;
    p.matEsterno = 1;
    p.Isolamento = 1;
    p.spessore = 1;
    return p;
}

class PanelListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_row.SpessorePannelli = 1;
        m_row.SPESPANEST = 0;
    }
    COfferteRigheRowAccessor m_row;
    std::vector<PannelliDim> m_list;
};

} // namespace

TEST_F(PanelListTest, APanelTurnedByAQuarterJoinsTheLineOfItsSize)
{
    infoPareteSezione wall;
    wall.Sviluppi = {Panel(997.0, 497.0), Panel(497.0, 997.05)};
    PanelList(m_row).AddWallPanels(wall, 0, 1, m_list);
    ASSERT_EQ(m_list.size(), 1u);
    EXPECT_EQ(m_list[0].count, 2);
    EXPECT_EQ(m_list[0].code, QStringLiteral("1-1-1-1-A"));
}

TEST_F(PanelListTest, ADoorAndAPanelOfOneSizeMakeTwoLines)
{
    infoPareteSezione wall;
    wall.Sviluppi = {Panel(997.0, 497.0), Panel(997.0, 497.0, 1), Panel(997.0, 497.2)};
    PanelList(m_row).AddWallPanels(wall, 0, 1, m_list);
    ASSERT_EQ(m_list.size(), 3u);
    EXPECT_EQ(m_list[1].bDoor, 1);
}

TEST_F(PanelListTest, EveryLineKnowsOnWhichWallsItsPanelsAre)
{
    std::vector<infoPannelliSezione> modules(3);
    modules[1].wallShown[2] = true;   // wall 3 of module 2
    modules[1].Wall(3).Sviluppi = {Panel(800, 600), Panel(800, 600), Panel(600, 800)};
    modules[2].wallShown[0] = true;   // wall 1 of module 3
    modules[2].Wall(1).Sviluppi = {Panel(800, 600)};
    svilPann empty = Panel(800, 600);
    empty.bEmpty = true;
    modules[2].Wall(1).Sviluppi.push_back(empty);
    std::vector<ProfiliDim> summary;
    PanelList(m_row).Build(modules, false, m_list, summary);
    ASSERT_EQ(m_list.size(), 1u);
    EXPECT_EQ(m_list[0].count, 4);
    ASSERT_EQ(m_list[0].faces.size(), 2u);
    EXPECT_EQ(m_list[0].faces[0], (panelFace{QStringLiteral("2C"), 3, QString()}));
    EXPECT_EQ(m_list[0].faces[1], (panelFace{QStringLiteral("3A"), 1, QString()}));
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0].kind, ProfiliDim::kPanelArea);
    EXPECT_NEAR(summary[0].total, 4 * 0.8 * 0.6, 1e-9);   // m²
}

TEST_F(PanelListTest, TheTechnicalCompartmentsPanelsAreNotListed)
{
    std::vector<infoPannelliSezione> modules(2);
    modules[0].Wall(2).Sviluppi = {Panel(800, 600)};
    modules[1].Wall(2).Sviluppi = {Panel(300, 600)};
    std::vector<ProfiliDim> summary;
    PanelList(m_row).Build(modules, true, m_list, summary);
    ASSERT_EQ(m_list.size(), 1u);
    EXPECT_DOUBLE_EQ(m_list[0].x, 800.0);
}

TEST_F(PanelListTest, ThickPanelsWithoutThermalBreakCarryTheF)
{
    m_row.SpessorePannelli = 4;
    m_row.TAGLIOTERMICO = 0;
    EXPECT_EQ(PanelList(m_row).Code(1, 3, 4, 2, 1), QStringLiteral("1-3-4-2-BF"));
    m_row.TAGLIOTERMICO = 1;
    EXPECT_EQ(PanelList(m_row).Code(1, 3, 4, 2, 1), QStringLiteral("1-3-4-2-B"));
}

TEST(PanelTexts, DescribeKindSizeThicknessAndMaterials)
{
    std::vector<PannelliDim> list(2);
    list[0].x = 997.0;
    list[0].y = 497.5;
    list[0].spessore = 2;
    list[0].matInterno = 3;
    list[0].matEsterno = 10;
    list[0].Isolamento = 2;
    list[1].x = 800.0;
    list[1].y = 600.0;
    list[1].bDoor = 1;
    list[1].spessore = 4;
    list[1].matInterno = 1;
    list[1].matEsterno = 1;
    list[1].Isolamento = 1;
    EXPECT_EQ(PanelList::Description(list[0]), QStringLiteral("PANNELLO DIM. 997 x 497.5 SP 50 INOX-ZN PLAST LANA MINERALE"));
    EXPECT_EQ(PanelList::Description(list[1]), QStringLiteral("PORTINA DIM. 800 x 600 SP 60 ZINCATO-ZN PLAST POLIURETANO"));
}
