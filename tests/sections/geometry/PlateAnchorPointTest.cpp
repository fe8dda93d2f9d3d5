// A plate section anchors the dimension chains of the sections after it in its module: its start
// in the module as the production drawing placed it (500 mm here), over the outdoor damper's
// first division width and the series 1 profile (40 mm); its second anchor the outdoor damper's
// placed end over the exhaust damper's first division width. DEMO 10 at 4000 m³/h.
#include "sections/geometry/PanelModuleFake.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include <gtest/gtest.h>

TEST(PlateAnchorPointTest, ThePlateAnchorsItsModuleWhereTheDrawingPlacedIt)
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
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    unit.ValidateSections(true);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    unit.ValidateSections(false);
    ASSERT_TRUE(plate->IsValid());
    EXPECT_EQ(plate->GetModulePosition()[0], 0.0) << "not drawn yet: it anchors nothing";

    PanelModuleFake module;
    module.SetSectionStart(500.0);
    plate->AddProductionEntities(module);
    const CSerrandeSect& outdoor = plate->GetDamper(CRecuperatoreSect::kOutdoorDamper);
    const CSerrandeSect& exhaust = plate->GetDamper(CRecuperatoreSect::kExhaustDamper);
    const std::array<double, 3> first = plate->GetModulePosition();
    EXPECT_DOUBLE_EQ(first[0], 500.0);
    EXPECT_DOUBLE_EQ(first[1], outdoor.Record().m_adVertOffsets.front() + 40.0);
    EXPECT_DOUBLE_EQ(first[2], 0.0);
    EXPECT_EQ(plate->GetAnchorPoint(0), first);
    const std::array<double, 3> second = plate->GetAnchorPoint(1);
    EXPECT_DOUBLE_EQ(second[0], outdoor.Record().m_rcPlaced.x2);
    EXPECT_DOUBLE_EQ(second[1], exhaust.Record().m_adVertOffsets.front());
    EXPECT_DOUBLE_EQ(second[2], 0.0);
    EXPECT_EQ(plate->GetAnchorPoint(2), (std::array<double, 3>{0.0, 0.0, 0.0}));
}
