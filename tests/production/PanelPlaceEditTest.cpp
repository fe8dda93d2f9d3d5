// Taking a panel out of its place and putting it back: the unit's panel list follows, and
// indexes outside the unit's modules, walls or panels change nothing and say why.
#include "offer/COffer.h"
#include "production/PanelPlaceEdit.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionSheet.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

namespace {

int PanelCount(const COffer& unit)
{
    const auto& list = UnitProductionData::Find(unit)->panelList;
    return std::accumulate(list.begin(), list.end(), 0, [](int n, const PannelliDim& p) { return n + p.count; });
}

class PanelPlaceEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillPanelUnit(m_unit, 1, {{kCellFilter, 600.0}, {kFan, 1200.0}});
        QString error;
        ASSERT_TRUE(ProductionSheet::EnsurePanelised(m_unit, error)) << error.toStdString();
    }
    const svilPann& Place(int module, int wall, int panel)
    {
        return UnitProductionData::Of(m_unit).modules[static_cast<size_t>(module)].Wall(wall).Sviluppi[static_cast<size_t>(panel)];
    }
    COffer m_unit;
};

TEST_F(PanelPlaceEditTest, APanelTakenOutLeavesThePanelListAndComesBack)
{
    const int before = PanelCount(m_unit);
    QString error;
    ASSERT_TRUE(PanelPlaceEdit::SetPlaceEmpty(m_unit, 0, 2, 0, true, error)) << error.toStdString();
    EXPECT_TRUE(Place(0, 2, 0).bEmpty);
    EXPECT_EQ(PanelCount(m_unit), before - 1);
    EXPECT_FALSE(PanelPlaceEdit::SetPlaceEmpty(m_unit, 0, 2, 0, true, error));   // already empty
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(PanelPlaceEdit::SetPlaceEmpty(m_unit, 0, 2, 0, false, error)) << error.toStdString();
    EXPECT_FALSE(Place(0, 2, 0).bEmpty);
    EXPECT_EQ(PanelCount(m_unit), before);
}

// Three door changes bring a panel back to plain: plain, door, removable door, plain; an
// empty place gets no door.
TEST_F(PanelPlaceEditTest, TheDoorKindCyclesAndAnEmptyPlaceHasNone)
{
    QString error;
    const short start = Place(0, 2, 0).bDoor;
    for (const short expected : {1, 2, 0}) {
        ASSERT_TRUE(PanelPlaceEdit::CycleDoor(m_unit, 0, 2, 0, error)) << error.toStdString();
        EXPECT_EQ(Place(0, 2, 0).bDoor, (start + expected) % 3);
    }
    ASSERT_TRUE(PanelPlaceEdit::SetPlaceEmpty(m_unit, 0, 2, 0, true, error));
    EXPECT_FALSE(PanelPlaceEdit::CycleDoor(m_unit, 0, 2, 0, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(PanelPlaceEdit::CycleDoor(m_unit, 0, 9, 0, error));
}

struct BadPlace
{
    const char* name;
    int module;
    int wall;
    int panel;
};

void PrintTo(const BadPlace& c, std::ostream* os) { *os << c.name; }

class PanelPlaceEditBadIndexTest : public PanelPlaceEditTest, public ::testing::WithParamInterface<BadPlace> {};

// A door cycled on a side-wall panel goes to the section under the panel as the panel dialog
// gives it: the panel's opening and start, the side wall; removable for the second kind; no
// door again after the third step.
TEST_F(PanelPlaceEditTest, TheSectionUnderTheCycledPanelTakesItsDoor)
{
    QString error;
    const svilPann& panel = Place(0, 2, 0);
    const CBaseSect& section = *UnitProductionData::Of(m_unit).modules.at(0).sections.front();
    ASSERT_EQ(panel.bDoor, 0);
    ASSERT_TRUE(PanelPlaceEdit::CycleDoor(m_unit, 0, 2, 0, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(section.Door().lenporta, panel.lucex);
    EXPECT_DOUBLE_EQ(section.Door().altporta, panel.lucey);
    EXPECT_DOUBLE_EQ(section.Door().inizioispezione, panel.posx + 40.0);   // series 1 profile
    EXPECT_EQ(section.Door().latoPortina, 1) << "wall 2: the right side";
    EXPECT_FALSE(section.Door().removable);
    ASSERT_TRUE(PanelPlaceEdit::CycleDoor(m_unit, 0, 2, 0, error)) << error.toStdString();
    EXPECT_TRUE(section.Door().removable);
    ASSERT_TRUE(PanelPlaceEdit::CycleDoor(m_unit, 0, 2, 0, error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(section.Door().lenporta, 0.0);
    EXPECT_FALSE(section.Door().removable);
}

// An end wall built without panels gets them as a whole: wall 1 of the module is panelised
// between its profiles and joins the panel list; a side wall, a wall that has its panels and a
// module outside the unit change nothing.
TEST_F(PanelPlaceEditTest, AnEndWallWithoutPanelsGetsThem)
{
    ASSERT_FALSE(UnitProductionData::Of(m_unit).modules.at(0).IsWallShown(1));
    const int before = PanelCount(m_unit);
    const auto modules = UnitProductionData::Of(m_unit).modules;
    QString error;
    for (const auto& [module, wall] : {std::pair{0, 2}, std::pair{0, 4}, std::pair{-1, 1}, std::pair{9, 3}})
        EXPECT_FALSE(PanelPlaceEdit::AddEndWallPanels(m_unit, module, wall, error)) << module << " " << wall;
    EXPECT_EQ(UnitProductionData::Of(m_unit).modules, modules);
    ASSERT_TRUE(PanelPlaceEdit::AddEndWallPanels(m_unit, 0, 1, error)) << error.toStdString();
    const infoPannelliSezione& module = UnitProductionData::Of(m_unit).modules.at(0);
    EXPECT_TRUE(module.IsWallShown(1));
    EXPECT_FALSE(module.Wall(1).Sviluppi.empty());
    EXPECT_EQ(PanelCount(m_unit), before + static_cast<int>(module.Wall(1).Sviluppi.size()));
    EXPECT_FALSE(PanelPlaceEdit::AddEndWallPanels(m_unit, 0, 1, error)) << "it has them now";
}

TEST_P(PanelPlaceEditBadIndexTest, KeepsTheLayoutAndSaysWhy)
{
    const auto before = UnitProductionData::Of(m_unit).modules;
    QString error;
    EXPECT_FALSE(PanelPlaceEdit::SetPlaceEmpty(m_unit, GetParam().module, GetParam().wall, GetParam().panel, true, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(UnitProductionData::Of(m_unit).modules, before);
}

INSTANTIATE_TEST_SUITE_P(Indexes, PanelPlaceEditBadIndexTest,
                         ::testing::Values(BadPlace{"NegativeModule", -1, 2, 0}, BadPlace{"ModuleBeyond", 99, 2, 0},
                                           BadPlace{"WallZero", 0, 0, 0}, BadPlace{"WallSeven", 0, 7, 0},
                                           BadPlace{"NegativePanel", 0, 2, -1}, BadPlace{"PanelBeyond", 0, 2, 999}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
