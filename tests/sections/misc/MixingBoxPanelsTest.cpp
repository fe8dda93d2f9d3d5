// The mixing box in its module on the demo archive: the panels that its damper openings
// replace (one per leaf, two leaves sharing the inner width less 345 mm) and its omega
// profiles (the end mark where it starts its level, profiles around a top damper, none in the
// special modules of a split).
#include "offer/COffer.h"
#include "production/PanelModuleAdapter.h"
#include "production/infoPannelliSezione.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxDoors.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTopWall = 4;   // interface wall of the roof (module wall 5)

class MixingBoxPanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.m_row.Serie = 1;
        m_box = dynamic_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox1, -1));
        ASSERT_NE(m_box, nullptr);
        m_unit.AddSection(kCoolingCoil, -1);
        ASSERT_EQ(m_box->SetAccessoryValue(MixingBoxDoors::kLocationAccessory, MixingBoxDoors::kTopWall), 0);
        ASSERT_TRUE(m_box->IsValid());
        m_innerWidth = m_unit.GetGeometry().GetInnerWidth(1);
    }
    // The roof of the module: panels of the given sizes (mm), none marked.
    void SetRoof(const std::vector<std::pair<double, double>>& sizes)
    {
        for (const auto& [x, y] : sizes) {
            svilPann panel;
            panel.x = x;
            panel.y = y;
            m_module.Wall(kTopWall + 1).Sviluppi.push_back(panel);
        }
    }
    short Mark(int index) const { return m_module.Wall(kTopWall + 1).Sviluppi[static_cast<size_t>(index)].mark; }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
    CCamereMiscela* m_box = nullptr;
    double m_innerWidth = 0.0;
    infoPannelliSezione m_module;
};

} // namespace

TEST_F(MixingBoxPanelsTest, ATopDamperMarksTheOneRoofPanelOfItsSize)
{
    m_box->GetPanelDivision().Parse(QStringLiteral("600x400"));
    SetRoof({{500.0, 400.0}, {400.0, 600.0}, {600.0, 400.0}});
    PanelModuleAdapter module(m_module);
    m_box->MarkModulePanels(module);
    EXPECT_EQ(Mark(0), 0);
    EXPECT_EQ(Mark(1), IPanelWallRecord::kOpeningMark);
    EXPECT_EQ(Mark(2), 0) << "one leaf, one panel";
}

TEST_F(MixingBoxPanelsTest, TwoLeavesShareTheInnerWidthLess345)
{
    m_box->GetPanelDivision().Parse(QStringLiteral("2x600x400"));
    const double leaf = (m_innerWidth - 345.0) * 0.5;
    SetRoof({{leaf, 400.0}, {600.0, 400.0}, {400.0, leaf}});
    PanelModuleAdapter module(m_module);
    m_box->MarkModulePanels(module);
    EXPECT_EQ(Mark(0), IPanelWallRecord::kOpeningMark);
    EXPECT_EQ(Mark(1), 0);
    EXPECT_EQ(Mark(2), IPanelWallRecord::kOpeningMark);
}

TEST_F(MixingBoxPanelsTest, AnOpeningThatLeavesLessThan100mmTakesTheInnerWidth)
{
    m_box->GetPanelDivision().Parse(QStringLiteral("%1x400").arg(m_innerWidth - 60.0));
    SetRoof({{m_innerWidth - 60.0, 400.0}, {m_innerWidth, 400.0}});
    PanelModuleAdapter module(m_module);
    m_box->MarkModulePanels(module);
    EXPECT_EQ(Mark(0), 0);
    EXPECT_EQ(Mark(1), IPanelWallRecord::kOpeningMark);
}

TEST_F(MixingBoxPanelsTest, TheFirstBoxOfItsLevelSetsTheStartMarkAndFramesItsTopDamper)
{
    // A top damper across nearly the whole inner width is framed across the roof.
    m_box->GetPanelDivision().Parse(QStringLiteral("400x%1").arg(m_innerWidth));
    PanelModuleAdapter module(m_module);
    ASSERT_NE(IPanelWallRecord::Of(module), nullptr) << "the panelisation's modules carry the recuperators' wall record";
    m_box->CalcPanelDivisions(module);
    EXPECT_TRUE(m_module.endMark1);
    EXPECT_TRUE(m_module.completed);
    EXPECT_GT(m_module.Wall(kTopWall + 1).Omega.size(), 0u) << "the profiles around the top damper";
}

TEST_F(MixingBoxPanelsTest, TheSpecialModulesOfASplitTakeNoProfiles)
{
    m_box->GetPanelDivision().Parse(QStringLiteral("600x400"));
    m_module.piece = 1;
    PanelModuleAdapter module(m_module);
    m_box->CalcPanelDivisions(module);
    EXPECT_FALSE(m_module.completed);
    EXPECT_FALSE(m_module.endMark1);
    for (const infoPareteSezione& wall : m_module.walls)
        EXPECT_EQ(wall.Omega.size(), 0u);
}
