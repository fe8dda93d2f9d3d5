// The plenum's executive dimensions in the production drawing, on the demo archive: a plenum of a
// unit in its weatherproof enclosure (ESECUZIONE 1, formula variable TIPOESEC) draws the outline
// of its drip tray in the side view, as long as the plenum less the panel profile of a division at
// its end; indoors it draws nothing, and neither does a fan plenum that is closed (0 mm).
// DEMO 10, Serie 1: a plenum on its own is 610 mm long; one after a cooling coil ends the unit and
// is 610 - 15 - 30 = 565 mm long.
#include "sections/geometry/PanelModuleFake.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "offer/COffer.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CPlenum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kSideView = 1;
constexpr int kEndDivision = 2;

class PlenumDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    }

    void Outdoor(bool outdoor)
    {
        m_unit.EditRow([outdoor](COfferteRigheRowAccessor& row) { row.ESECUZIONE = outdoor ? 1 : 0; });
    }

    // The side-view lines the plenum writes.
    static std::vector<infoOggettiCad> SideLines(CPlenum& plenum)
    {
        PanelModuleFake module;
        plenum.AddProductionEntities(module);
        std::vector<infoOggettiCad> lines;
        std::copy_if(module.m_entities.begin(), module.m_entities.end(), std::back_inserter(lines),
                     [](const infoOggettiCad& e) { return e.Num1 == kSideView && e.Tipo == CadEntityWriter::kLine; });
        return lines;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

TEST_F(PlenumDrawingTest, AnOutdoorPlenumDrawsItsTrayAsLongAsItselfLessAnEndDivision)
{
    for (const bool afterACoil : {false, true}) {
        SCOPED_TRACE(afterACoil ? "after a cooling coil" : "on its own");
        COffer unit;
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        unit.EditRow([](COfferteRigheRowAccessor& row) {
            row.ESECUZIONE = 1;
            row.Serie = 1;
        });
        if (afterACoil) {
            ASSERT_NE(unit.AddSection(kCoolingCoil, -1), nullptr);
        }
        auto* plenum = dynamic_cast<CPlenum*>(unit.AddSection(kPlenum, -1));
        ASSERT_NE(plenum, nullptr);
        unit.ValidateSections(false);
        ASSERT_DOUBLE_EQ(plenum->GetLength(), afterACoil ? 565.0 : 610.0);
        const double division = plenum->HasPanelDivision(kEndDivision) != 0
            ? DrawingCasing::At(*plenum->GetUnitGeometry(), plenum->GetPosition()).P : 0.0;
        const std::vector<infoOggettiCad> lines = SideLines(*plenum);
        ASSERT_EQ(lines.size(), 4u) << "the tray's bottom, its two rims and its top";
        EXPECT_DOUBLE_EQ(lines[0].Coord2 - lines[0].Coord1, plenum->GetLength() - division);
    }
}

TEST_F(PlenumDrawingTest, IndoorsOrClosedItDrawsNothing)
{
    auto* plenum = dynamic_cast<CPlenum*>(m_unit.AddSection(kPlenum, -1));
    ASSERT_NE(plenum, nullptr);
    Outdoor(false);
    m_unit.ValidateSections(false);
    EXPECT_TRUE(SideLines(*plenum).empty()) << "a unit indoors has no drip tray";

    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    unit.EditRow([](COfferteRigheRowAccessor& row) { row.ESECUZIONE = 1; });
    auto* closed = dynamic_cast<CPlenum*>(unit.AddSection(kFanPlenum, -1));   // at the end of the unit: 0 mm
    ASSERT_NE(closed, nullptr);
    unit.ValidateSections(false);
    ASSERT_DOUBLE_EQ(closed->GetLength(), 0.0);
    EXPECT_TRUE(SideLines(*closed).empty()) << "a closed fan plenum has no tray";
}

} // namespace
