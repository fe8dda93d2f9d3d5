// The rectangles the sections' drawings cover in one view of the production drawing, and how far
// they reach above the module: each section's entities of the view merged (other views and
// entities of no section left out), and the room a stacked unit's first mixing box keeps for a
// damper on top (1000 mm above its drawing) or in the front (600 mm before it).
#include "offer/COffer.h"
#include "platform/cad/CadDrawing.h"
#include "production/PanelisationUnits.h"
#include "production/ProductionSheet.h"
#include "production/UnitProductionData.h"
#include "production/SectionExtents.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxDoors.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoBlockFiles.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kSide = 1;

infoOggettiCad Line(int face, int section, double x1, double x2, double y1, double y2)
{
    infoOggettiCad e;
    e.Num1 = static_cast<short>(face);
    e.Num4 = static_cast<short>(section);
    e.Tipo = 2;
    e.Coord1 = x1;
    e.Coord2 = x2;
    e.Coord3 = y1;
    e.Coord4 = y2;
    return e;
}

class SectionExtentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.AddSection(kMixingBox1, -1);
        m_unit.AddSection(kCoolingCoil, -1);
        m_module.sections = {m_unit.GetSectionAt(0), m_unit.GetSectionAt(1)};
        // the box: two lines, the second one 200 mm above the module's top at 1000; the coil: one
        m_module.cadObjects.push_back(Line(kSide, 1, 0.0, 500.0, 0.0, 900.0));
        m_module.cadObjects.push_back(Line(kSide, 1, 100.0, 300.0, 1200.0, 1100.0));
        m_module.cadObjects.push_back(Line(kSide, 2, 600.0, 1200.0, 100.0, 800.0));
        m_module.cadObjects.push_back(Line(4, 2, 0.0, 9000.0, 0.0, 9000.0));      // the plan view's
        m_module.cadObjects.push_back(Line(kSide, 0, 0.0, 9000.0, 0.0, 9000.0));  // no section's
    }
    void PlaceDamper(int location)
    {
        ASSERT_EQ(m_unit.GetSectionAt(0)->SetAccessoryValue(CCamereMiscela::kLocationAccessory, location), 0);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    infoPannelliSezione m_module;
};

} // namespace

TEST_F(SectionExtentsTest, EachSectionCoversItsEntitiesOfTheView)
{
    const SectionExtents extents(m_module, kSide, {1000.0, 50.0});
    ASSERT_EQ(extents.Extents().size(), 2u);
    EXPECT_EQ(extents.Extents().at(1), (DrawnExtent{1000.0, 1250.0, 1500.0, 50.0}));
    EXPECT_EQ(extents.Extents().at(2), (DrawnExtent{1600.0, 850.0, 2200.0, 150.0}));
    // hand: the box reaches 1250, the module's top stands at 1050: 200 mm, one spacing of 120 more
    EXPECT_DOUBLE_EQ(extents.Above(1050.0, 120.0), 320.0);
    EXPECT_DOUBLE_EQ(extents.Above(1300.0, 120.0), 0.0) << "nothing above the top";
    EXPECT_DOUBLE_EQ(extents.Below(100.0), 50.0) << "the box reaches down to 50";
    EXPECT_DOUBLE_EQ(extents.Below(0.0), 0.0);
}

TEST_F(SectionExtentsTest, AStackedUnitsFirstBoxKeepsRoomForItsDamper)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    PlaceDamper(MixingBoxDoors::kTopWall);
    const SectionExtents top(m_module, kSide, {0.0, 0.0});
    EXPECT_DOUBLE_EQ(top.Extents().at(1).top, 1200.0 + 1000.0);
    EXPECT_DOUBLE_EQ(top.Extents().at(2).top, 800.0) << "the coil keeps none";
    EXPECT_DOUBLE_EQ(top.Above(1000.0, 120.0), 1200.0 + 120.0);

    PlaceDamper(CCamereMiscela::kFrontLocation);
    const SectionExtents front(m_module, kSide, {0.0, 0.0});
    EXPECT_DOUBLE_EQ(front.Extents().at(1).left, -600.0);
    EXPECT_DOUBLE_EQ(front.Extents().at(1).top, 1200.0);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 0; });
    PlaceDamper(MixingBoxDoors::kTopWall);
    EXPECT_DOUBLE_EQ(SectionExtents(m_module, kSide, {0.0, 0.0}).Extents().at(1).top, 1200.0)
        << "a single-deck unit keeps none";
}

// The sheet keeps the panel chain above a side view clear of a section drawing that reaches
// above the module: one spacing (120 mm) beyond it.
TEST(SectionExtentsSheetTest, ThePanelChainsStandBeyondTheSectionsDrawings)
{
    DemoBlockFiles files;
    COffer unit;
    FillPanelUnit(unit, 1, {{kCellFilter, 600.0}, {kFan, 1200.0}});
    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(unit, error)) << error.toStdString();
    // the highest (side view) or lowest (plan view) point of the panel chains
    const auto chainReach = [&](int face, bool highest) {
        ProductionSheetSources sources;
        sources.cadFolder = DemoBlockFiles::Folder();
        sources.findBlockFile = [&files](const QString& n) { return files.Find(n); };
        sources.moduleText = QStringLiteral("Modulo");
        sources.viewFace = face;
        sources.titleBlock = false;
        ProductionSheet sheet(unit, sources);
        const auto drawing = sheet.Build(error);
        EXPECT_TRUE(drawing) << error.toStdString();
        double reach = highest ? -1e9 : 1e9;
        for (const auto& e : drawing->Entities())
            if (e->Kind() == CadEntityKind::Dimension && e->Layer().compare(QStringLiteral("QUOTEPANNELLI"), Qt::CaseInsensitive) == 0)
                for (const QPointF p : e->Points())
                    reach = highest ? std::max(reach, p.y()) : std::min(reach, p.y());
        return reach;
    };
    constexpr int kTop = 4;
    const double above = chainReach(kSide, true);
    const double below = chainReach(kTop, false);
    infoPannelliSezione& module = UnitProductionData::Of(unit).modules.at(0);
    // a line of section 1 from the module's foot to 500 mm above its outer height (side view),
    // and one of the plan view from 400 mm below the module's side
    module.cadObjects.push_back(Line(kSide, 1, 100.0, 100.0, 0.0, module.height + 500.0));
    module.cadObjects.push_back(Line(kTop, 1, 100.0, 100.0, -400.0, 200.0));
    const double aboveAfter = chainReach(kSide, true);
    EXPECT_GT(aboveAfter, above + 500.0);
    EXPECT_LT(aboveAfter, above + 500.0 + 120.0 + 100.0) << "one spacing beyond";
    // the plan's lower side stands at y 0: its chain lies beyond the strip, 300 mm, and the 400 mm
    const double belowAfter = chainReach(kTop, false);
    EXPECT_LT(belowAfter, below);
    EXPECT_LE(belowAfter, -(300.0 + 400.0)) << "the plan view's chain below stands past the drawing";
}
