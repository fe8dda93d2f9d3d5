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
constexpr double kEdgeGaps = 3.0;   // mm: a panel is its clear opening less 1.5 mm each side

class MixingBoxPanelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_box = dynamic_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox1, -1));
        ASSERT_NE(m_box, nullptr);
        m_unit.AddSection(kCoolingCoil, -1);
        ASSERT_EQ(m_box->SetAccessoryValue(MixingBoxDoors::kLocationAccessory, MixingBoxDoors::kTopWall), 0);
        ASSERT_TRUE(m_box->IsValid());
        m_innerWidth = m_unit.GetGeometry().GetInnerWidth(1);
    }
    // The roof of the module: panels of the given clear openings (mm), none marked; each
    // panel is its opening less its two 1.5 mm edge gaps.
    void SetRoof(const std::vector<std::pair<double, double>>& sizes)
    {
        for (const auto& [x, y] : sizes) {
            svilPann panel;
            panel.x = x - kEdgeGaps;
            panel.y = y - kEdgeGaps;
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

// --- the inner damper, the end wall of one panel, the long three-damper box -----------------------

namespace {

constexpr int kFrontWall = 63;            // accessory 26: the damper in the box's front
constexpr int kInnerDamper = 475;         // accessory 21
constexpr int kStartWall = 0;             // interface wall of the module's start (module wall 1)
constexpr double kSeries1Profile = 40.0;  // mm

} // namespace

TEST_F(MixingBoxPanelsTest, AnInnerDamperStandsAgainstTheFarSideWithTheFirstSideOption)
{
    ASSERT_EQ(m_box->SetAccessoryValue(CCamereMiscela::kDamperTypeAccessory, kInnerDamper), 0);
    m_box->GetPanelDivision().Parse(QStringLiteral("600x400"));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoispezione = 0; });
    m_unit.ScanSections();
    PanelModuleAdapter left(m_module);
    m_box->CalcPanelDivisions(left);
    EXPECT_DOUBLE_EQ(m_box->GetPanelDivision().m_adHorzOffsets.front(), 0.0) << "option 0 keeps the sized offset";
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.latoispezione = 1; });
    m_unit.ScanSections();
    infoPannelliSezione module;
    PanelModuleAdapter right(module);
    m_box->CalcPanelDivisions(right);
    // inner width of the supply part - damper width 600 - 40 - the series' profile 40
    EXPECT_DOUBLE_EQ(m_box->GetPanelDivision().m_adHorzOffsets.front(),
                     m_unit.GetGeometry().GetInnerWidth(99) - 600.0 - 40.0 - kSeries1Profile);
}

TEST_F(MixingBoxPanelsTest, AFrontOpeningNoPanelMatchesIsCutOutOfAnEndWallOfOnePanel)
{
    ASSERT_EQ(m_box->SetAccessoryValue(MixingBoxDoors::kLocationAccessory, kFrontWall), 0);
    m_box->GetPanelDivision().Parse(QStringLiteral("600x400"));
    const double innerHeight = m_unit.GetGeometry().GetInnerHeight(1);
    svilPann whole;
    whole.x = m_innerWidth;
    whole.y = innerHeight;
    m_module.Wall(kStartWall + 1).Sviluppi = {whole};
    PanelModuleAdapter module(m_module);
    m_box->MarkModulePanels(module);
    const svilPann& panel = m_module.Wall(kStartWall + 1).Sviluppi.front();
    ASSERT_EQ(panel.machining.size(), 1u);
    const lavPann& cut = panel.machining.front();
    EXPECT_EQ(cut.tipo, 2);   // rectangular
    EXPECT_EQ(cut.sx, 600);
    EXPECT_EQ(cut.sy, 400);
    EXPECT_DOUBLE_EQ(cut.x, (m_innerWidth - 600.0) / 2.0);   // centred across the inner width
    EXPECT_DOUBLE_EQ(cut.y, innerHeight - 100.0 - 400.0);    // its top 100 mm below the inner height

    // A wall of two panels, neither of the opening's size, is left alone.
    m_module.Wall(kStartWall + 1).Sviluppi = {whole, whole};
    m_box->MarkModulePanels(module);
    for (const svilPann& p : m_module.Wall(kStartWall + 1).Sviluppi)
        EXPECT_TRUE(p.machining.empty());
}

TEST(ThreeDamperBoxPanels, ALongBoxInAWidePartAlsoTakesThe1870mmRoofPanels)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 20, 30000));   // 3050 mm wide
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 30000; });
    auto* box = dynamic_cast<CCamereMiscela*>(unit.AddSection(kMixingBox3, -1));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetExhaustDamper(), nullptr);
    ASSERT_GT(unit.GetGeometry().GetPartValue(5, box->GetPosition()), 2480.0);
    unit.SetProductionMode(true);   // the production layout's lengths hold
    box->SetProductionLayout(2800.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(box->IsValid());
    CCamereMiscela& exhaust = *box->GetExhaustDamper();
    ASSERT_EQ(exhaust.SetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory, 93), 0);   // on the roof
    exhaust.GetPanelDivision().Parse(QStringLiteral("1200x600"));
    const double innerWidth = unit.GetGeometry().GetInnerWidth(box->GetPosition());
    infoPannelliSezione record;
    for (double width : {1200.0, 1870.0, innerWidth - 1870.0, 1000.0}) {
        svilPann panel;
        panel.x = width - kEdgeGaps;
        panel.y = 600.0 - kEdgeGaps;
        record.Wall(kTopWall + 1).Sviluppi.push_back(panel);
    }
    PanelModuleAdapter module(record);
    box->MarkModulePanels(module);
    const auto& roof = record.Wall(kTopWall + 1).Sviluppi;
    EXPECT_EQ(roof[0].mark, IPanelWallRecord::kOpeningMark);   // the damper's own opening
    EXPECT_EQ(roof[1].mark, IPanelWallRecord::kOpeningMark);   // 1870 mm
    EXPECT_EQ(roof[2].mark, IPanelWallRecord::kOpeningMark);   // the rest of the inner width
    EXPECT_EQ(roof[3].mark, 0);

    // 2780 mm long: only the damper's own opening.
    for (svilPann& panel : record.Wall(kTopWall + 1).Sviluppi)
        panel.mark = 0;
    box->SetProductionLayout(2780.0, 0.0, 0.0, 0.0);
    box->MarkModulePanels(module);
    EXPECT_EQ(roof[0].mark, IPanelWallRecord::kOpeningMark);
    EXPECT_EQ(roof[1].mark, 0);
    EXPECT_EQ(roof[2].mark, 0);
}

struct EndProfileCase
{
    const char* name;
    double nextLength;     // mm, of the heating coil after the box
    size_t endProfiles;    // door profiles at the box's end on the door wall
};

class ThreeDamperEndProfileTest : public ::testing::TestWithParam<EndProfileCase> {};

// The box starts its deck (and so its module): its door is framed at its end only, where the
// next section leaves room for a profile of its own.
TEST_P(ThreeDamperEndProfileTest, ADoorIsFramedAtTheBoxEndUnlessTheNextSectionLeavesNoRoom)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 8000));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 8000; });
    unit.AddSection(kCellFilter, -1);
    auto* box = dynamic_cast<CCamereMiscela*>(unit.AddSection(kMixingBox3, -1));
    CBaseSect* next = unit.AddSection(kHeatingCoil, -1);   // takes an inspection door
    unit.AddSection(kCellFilter, -1);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetExhaustDamper(), nullptr);
    // The box's own damper on the door side, the exhaust damper on the other side wall.
    ASSERT_EQ(box->GetExhaustDamper()->SetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory, 474), 0);
    unit.SetProductionMode(true);   // the lengths of the production layout hold
    next->SetProductionLayout(GetParam().nextLength, 0.0, 0.0, 0.0);
    box->SetProductionLayout(1200.0, 0.0, 0.0, 0.0);
    ASSERT_TRUE(box->HasInspectionAccess(1));
    ASSERT_FALSE(box->IsAtModuleSplit());
    infoPannelliSezione record;
    record.sectionStart = 600.0;
    PanelModuleAdapter module(record);
    box->CalcPanelDivisions(module);
    size_t atEnd = 0;
    for (const infoOmega& omega : record.Wall(2).Omega)   // the door wall of the right-hand side
        atEnd += omega.POSXOMEGA == 1800.0 && omega.LUNGHEZZA == unit.GetGeometry().GetInnerHeight(2) ? 1 : 0;
    EXPECT_EQ(atEnd, GetParam().endProfiles);
}

// Series 1: a section of 15 mm or less stands within the clearance.
INSTANTIATE_TEST_SUITE_P(Neighbours, ThreeDamperEndProfileTest, ::testing::Values(
    EndProfileCase{"BeforeACoil", 600.0, 1u},
    EndProfileCase{"BeforeASectionWithinTheClearance", 10.0, 0u}),
    [](const auto& info) { return std::string(info.param.name); });
