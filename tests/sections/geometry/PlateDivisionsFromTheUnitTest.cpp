// The panel divisions of a plate section on DEMO 10 (series 1, 70 mm panels: profile 40, corner
// 30, allowance 30) take everything from the unit as it stands: a top outdoor damper's opening
// runs from one profile width into the section over the damper's height, or over half the
// section less the allowance and a corner when that is longer, whatever an earlier drawing left
// in the damper's placement.
#include "sections/geometry/DemoTenRecoveryUnit.h"
#include "sections/geometry/PanelModuleFake.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(PlateDivisionsFromTheUnitTest, ATopOutdoorDampersOpeningDoesNotReadAnEarlierDrawing)
{
    DemoTenRecoveryUnit u;
    ASSERT_TRUE(u.Size()) << u.sessions.Error().toStdString();
    COffer& unit = u.unit;
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    CSerrandeSect& outdoor = plate->GetDamper(CRecuperatoreSect::kOutdoorDamper);
    ASSERT_EQ(outdoor.SetAccessoryValue(RecoveryDamperCodes::kPositionAccessory, RecoveryDamperCodes::kTopPosition), 0);
    ASSERT_TRUE(u.ChooseRecoveries());   // the dampers are sized
    ASSERT_TRUE(plate->IsValid());
    const double Hd = outdoor.Height();
    ASSERT_GT(Hd, 0.0);
    const double expected = std::max(40.0 + Hd, (plate->GetLength() - (30.0 + 30.0)) * 0.5);

    for (double earlier : {0.0, 40.0, 5000.0}) {
        outdoor.GetPanelDivision().m_rcPlaced.x1 = earlier;
        PanelModuleFake module;
        plate->CalcPanelDivisions(module);
        EXPECT_DOUBLE_EQ(outdoor.GetPanelDivision().m_adOpeningHeights.front(), expected) << "placed before at " << earlier;
    }
}
