// The panelisation of a demo unit (size 12 at 8000 m³/h, 6000 m³/h of return air) with a mixing
// box and a housed fan: after its panel divisions every section adds its production-drawing
// entities to its module. A one-damper box with its damper in the front face leaves its damper
// frame on the two side walls with its fins, its plan and axis on the roof and the damper in the
// module's inlet face; a three-damper box also dimensions its dampers on "QUOTE" and
// "QUOTESERRANDE"; the fan leaves its outlet joint in the side view and its base rails in plan.
// A second panelisation rebuilds the same entities instead of adding to them.
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "production/PanelModuleAdapter.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltri.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kHousedFan = 147;
constexpr int kPlugFan = 650;
constexpr int kFrontWall = 63;

class SectionEntitiesPanelisationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    }

    void Build(int boxKind, int fanType = kHousedFan)
    {
        auto* box = static_cast<CCamereMiscela*>(m_unit.AddSection(boxKind, -1));
        ASSERT_NE(box, nullptr);
        if (boxKind == kMixingBox1) {
            ASSERT_EQ(box->SetAccessoryValue(CCamereMiscela::kLocationAccessory, kFrontWall), 0);
        }
        ASSERT_TRUE(box->CheckSection(false));
        auto* fan = static_cast<CVentMandata*>(m_unit.AddSection(kFan, -1));
        ASSERT_NE(fan, nullptr);
        ASSERT_EQ(fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, fanType), 0);
        FanSectionSettings settings = fan->GetSettings();
        settings.maker = FanMaker::Gebhardt;
        settings.usefulStatic = 300.0;
        fan->SetSettings(settings);
        QString message;
        const auto rows = fan->SelectFans(m_engines, message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        QStringList messages;
        ASSERT_TRUE(fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    }

    const std::vector<infoPannelliSezione>& Panelise()
    {
        QString error;
        EXPECT_TRUE(UnitPanelisation(m_unit).RecalcStructure(true, error)) << error.toStdString();
        return UnitProductionData::Of(m_unit).modules;
    }

    static std::vector<infoOggettiCad> Made(const infoPannelliSezione& module, int section)
    {
        std::vector<infoOggettiCad> out;
        std::copy_if(module.cadObjects.begin(), module.cadObjects.end(), std::back_inserter(out),
                     [&](const infoOggettiCad& e) { return e.Num4 == section; });
        return out;
    }
    static std::vector<infoOggettiCad> OnLayers(const infoPannelliSezione& module, const QStringList& layers)
    {
        std::vector<infoOggettiCad> out;
        std::copy_if(module.cadObjects.begin(), module.cadObjects.end(), std::back_inserter(out),
                     [&](const infoOggettiCad& e) { return layers.contains(e.Testo); });
        return out;
    }
    static bool Has(const std::vector<infoOggettiCad>& list, int wall, int type, const QString& layer)
    {
        return std::any_of(list.begin(), list.end(),
                           [&](const infoOggettiCad& e) { return e.Num1 == wall && e.Tipo == type && e.Testo == layer; });
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
};

} // namespace

TEST_F(SectionEntitiesPanelisationTest, TheModuleHoldsTheDamperAndFanEntitiesOnTheirWallsAndLayers)
{
    Build(kMixingBox1);
    const std::vector<infoPannelliSezione>& modules = Panelise();
    ASSERT_FALSE(modules.empty());
    const infoPannelliSezione& module = modules.front();
    ASSERT_EQ(module.sections.size(), 2u);

    const std::vector<infoOggettiCad> box = Made(module, 1);
    const QString dampers = QStringLiteral("SERRANDE");
    EXPECT_TRUE(Has(box, 1, 2, dampers)) << "the damper frame on the side wall";
    EXPECT_TRUE(Has(box, 3, 2, dampers)) << "and on the other side wall";
    EXPECT_TRUE(Has(box, 4, 2, dampers)) << "its plan on the roof";
    EXPECT_TRUE(Has(box, 4, 1, QStringLiteral("ASSI"))) << "its axis";
    EXPECT_TRUE(Has(box, 0, 2, dampers)) << "the damper in the inlet face of the module";
    EXPECT_TRUE(OnLayers(module, {QStringLiteral("QUOTE"), QStringLiteral("QUOTESERRANDE")}).empty())
        << "a one-damper box is not dimensioned";
    const auto fins = std::count_if(module.drawRecords.begin(), module.drawRecords.end(), [](const infoDwg& block) {
        return block.Blocco == PanelModuleAdapter::kFinBlock && block.Num2 == 1;
    });
    EXPECT_GT(fins, 0) << "the frame's fins";

    const std::vector<infoOggettiCad> fan = Made(module, 2);
    EXPECT_TRUE(std::any_of(fan.begin(), fan.end(), [](const infoOggettiCad& e) { return e.Num1 == 1 && e.Tipo == 1; }))
        << "the outlet joint's strokes in the side view";
    EXPECT_TRUE(std::any_of(fan.begin(), fan.end(), [](const infoOggettiCad& e) { return e.Num1 == 4 && e.Tipo == 15; }))
        << "the base rails' rounded corners in plan";
    for (const infoOggettiCad& e : module.cadObjects)
        EXPECT_TRUE(e.Num1 >= 0 && e.Num1 < infoPannelliSezione::kWallCount) << e.Num1;
}

TEST_F(SectionEntitiesPanelisationTest, AThreeDamperBoxDimensionsItsDampers)
{
    Build(kMixingBox3);
    const infoPannelliSezione& module = Panelise().front();
    const std::vector<infoOggettiCad> all(module.cadObjects.begin(), module.cadObjects.end());
    EXPECT_TRUE(Has(all, 4, 5, QStringLiteral("QUOTE"))) << "its roof damper's place in the section";
    EXPECT_TRUE(Has(all, 1, 7, QStringLiteral("QUOTESERRANDE"))) << "its own size in the side view";
    EXPECT_TRUE(Has(all, 4, 5, QStringLiteral("QUOTESERRANDE"))) << "and in plan";
    EXPECT_TRUE(Has(all, 4, 1, QStringLiteral("ASSI")));
}

TEST_F(SectionEntitiesPanelisationTest, ASecondPanelisationRebuildsTheSameEntities)
{
    Build(kMixingBox1);
    const CArrayCad first = Panelise().front().cadObjects;
    const std::vector<infoDwg> firstBlocks = UnitProductionData::Of(m_unit).modules.front().drawRecords;
    const infoPannelliSezione& again = Panelise().front();
    EXPECT_EQ(static_cast<const std::vector<infoOggettiCad>&>(again.cadObjects),
              static_cast<const std::vector<infoOggettiCad>&>(first));
    EXPECT_EQ(again.drawRecords, firstBlocks);
}

// A Gebhardt plug fan at the unit's end: its block in the side view and in plan at the x of the
// rule (outlet offset, section start and profile, the clearance and half a corner in, a corner
// back unless the fan ends its module), named by its size code and motor frame with the view
// letter, and its inlet line at the same x in both views.
TEST_F(SectionEntitiesPanelisationTest, APlugFanPlacesItsBlockAndInletLineInBothViews)
{
    Build(kMixingBox1, kPlugFan);
    const infoPannelliSezione& module = Panelise().front();
    ASSERT_EQ(module.sections.size(), 2u);
    const auto* fan = static_cast<const CVentMandata*>(module.sections[1]);
    ASSERT_TRUE(fan->GetChosenFan());
    std::vector<infoDwg> blocks;
    std::copy_if(module.drawRecords.begin(), module.drawRecords.end(), std::back_inserter(blocks),
                 [](const infoDwg& b) { return b.Num2 == 2 && b.Blocco.startsWith(QLatin1String("RLM_")); });
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].Num1, 1);
    EXPECT_TRUE(blocks[0].Blocco.endsWith(QLatin1Char('L'))) << blocks[0].Blocco.toStdString();
    EXPECT_EQ(blocks[1].Num1, 4);
    EXPECT_TRUE(blocks[1].Blocco.endsWith(QLatin1Char('P'))) << blocks[1].Blocco.toStdString();
    const int serie = m_unit.Row().Serie;
    const double profile = serie == 2 ? 50.0 : serie == 4 ? 60.0 : 40.0;
    const double clearance = serie == 1 ? 15.0 : serie == 3 ? 5.0 : 20.0;
    const double corner = serie == 3 ? 40.0 : serie == 4 ? 60.0 : 30.0;
    const double start = module.sections[0]->GetLength();
    const double x = fan->GetOutletOffset() + start + profile + (2.0 * clearance + corner) / 2.0 -
                     (fan->IsModuleEnd() ? 0.0 : corner);
    EXPECT_DOUBLE_EQ(blocks[0].Pos1, x);
    EXPECT_DOUBLE_EQ(blocks[1].Pos1, x);
    const std::vector<infoOggettiCad> lines = Made(module, 2);
    for (const int wall : {1, 4})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const infoOggettiCad& e) {
            return e.Num1 == wall && e.Tipo == 1 && e.Coord1 == x && e.Coord2 == x;
        })) << "the inlet line on wall " << wall;
}

// A panel-cell filter first in the unit: its cells' blocks in the side view at the section's end
// less the cells' depth, one per row of its bank (and the turned cell), and one per column in plan.
TEST_F(SectionEntitiesPanelisationTest, ACellFilterPlacesItsCellsAtTheSectionEnd)
{
    auto* filter = static_cast<CFiltri*>(m_unit.AddSection(kCellFilter, -1));
    ASSERT_NE(filter, nullptr);
    Build(kMixingBox1);
    const infoPannelliSezione& module = Panelise().front();
    ASSERT_EQ(module.sections.front(), filter);
    const RigaFiltro& cells = filter->Rows()[0];
    ASSERT_GT(cells.rows, 0);
    std::vector<infoDwg> side;
    std::vector<infoDwg> plan;
    for (const infoDwg& b : module.drawRecords) {
        if (b.Num2 != filter->GetPosition())
            continue;
        (b.Num1 == 1 ? side : plan).push_back(b);
    }
    // the demo face takes one 592 mm column beside two of 287 mm, and a 287 mm cell turned on top
    // of the main column: one more element in the side view, under the second size's block turned
    const RigaFiltro& second = filter->Rows()[1];
    ASSERT_GT(second.count, cells.rows * second.columns);
    EXPECT_EQ(static_cast<int>(side.size()), cells.rows + 1);
    EXPECT_EQ(side.back().Blocco, QStringLiteral("FIL592x287_L"));
    EXPECT_EQ(static_cast<int>(plan.size()), cells.columns);
    ASSERT_FALSE(side.empty());
    EXPECT_EQ(side.front().Blocco, cells.blockName + QStringLiteral("_L"));
    EXPECT_DOUBLE_EQ(side.front().Pos1, filter->GetLength() - cells.cellDepth);
}
