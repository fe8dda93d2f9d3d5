// A plate section anchors the dimension chains of the sections after it in its module: its start
// in the module as the production drawing placed it (500 mm here), over the outdoor damper's
// first division width and the series 1 profile (40 mm); its second anchor the outdoor damper's
// placed end over the exhaust damper's first division width. DEMO 10 at 4000 m³/h.
#include "sections/geometry/DemoTenRecoveryUnit.h"
#include "sections/geometry/PanelModuleFake.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"

#include <gtest/gtest.h>

TEST(PlateAnchorPointTest, ThePlateAnchorsItsModuleWhereTheDrawingPlacedIt)
{
    DemoTenRecoveryUnit u;
    ASSERT_TRUE(u.Size()) << u.sessions.Error().toStdString();
    COffer& unit = u.unit;
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(u.ChooseRecoveries());   // the dampers are sized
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
