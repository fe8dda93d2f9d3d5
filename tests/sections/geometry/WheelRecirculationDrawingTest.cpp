// The recirculation damper of a rotary wheel section in the production drawing, worked by hand
// for DEMO 10 (series 1, 70 mm panels: profile 40, clearance 15, profile offset 70 / 2 − 15 = 20)
// with the damper fitted over the wheel (arrangement 314): its frame in the end face at half the
// section, its lower edge 15 + 20 + 50 = 85 mm up, and its "QUOTEESECUTIVO" height (the frame's
// height in the end face, the damper's second size) one damper depth after the frame.
#include "sections/geometry/PanelModuleFake.h"

#include "offer/COffer.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperFrameEntities.h"
#include "sections/core/DamperSettings.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include <gtest/gtest.h>

TEST(WheelRecirculationDrawingTest, TheFittedDamperStandsAtHalfTheSectionOverTheWheel)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 4000));
    unit.EditRow([](COfferteRigheRowAccessor& row) {
        row.Serie = 1;
        row.SpessorePannelli = 1;
    });
    auto* wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
    ASSERT_NE(wheel, nullptr);
    CSerrandeSect& damper = wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    ASSERT_EQ(damper.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kRecirculationFitted), 0);
    unit.ValidateSections(true);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    unit.ValidateSections(false);   // the dampers are sized
    ASSERT_TRUE(wheel->IsValid());
    const double height = damper.Record().m_dSecondSize;   // the frame's height in the end face
    ASSERT_GT(height, 0.0);

    PanelModuleFake module;
    module.SetSectionStart(500.0);
    wheel->AddProductionEntities(module);
    const double x = 500.0 + 40.0 + wheel->GetLength() * 0.5;
    const double depth = unit.GetGeometry().GetDamperSettings().depth;
    int heights = 0;
    int wheels = 0;
    for (const infoOggettiCad& e : module.m_entities) {
        heights += e.Testo == QStringLiteral("QUOTEESECUTIVO") && e.Tipo == CadEntityWriter::kMeasuredDimension &&
                           e.Coord1 == x + depth && e.Coord3 == 85.0 && e.Coord4 == 85.0 + height
                       ? 1
                       : 0;
        wheels += e.Tipo == CadEntityWriter::kRectangle && e.Num1 == 4 && e.Coord2 == wheel->GetWinterResult().WheelDepth ? 1 : 0;
    }
    EXPECT_EQ(heights, 1);
    EXPECT_EQ(wheels, 1) << "the wheel across the unit";
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.y1, 85.0);
    EXPECT_DOUBLE_EQ(damper.GetPanelDivision().m_rcPlaced.y2, 85.0 + height);
}
