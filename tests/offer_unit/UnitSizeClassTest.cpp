// The unit's size class follows its catalogue machine and its supply air flow (whole m³/h,
// bounds included): machine 5 from 2500 to 3500 m³/h is class 1, machine 8 from 4700 to 5300
// class 2, machine 9 from 4700 to 5300 class 3, anything else 0. Worked case: 3500 m³/h on
// machine 5 is 1, 3501 m³/h is 0. The coil and the fan read the class their unit answers.
#include "offer/COffer.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/core/UnitSizeClass.h"
#include "sections/fans/CVentMandata.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <utility>

TEST(UnitSizeClassTest, FollowsTheMachineAndTheWholeSupplyFlow)
{
    struct Case
    {
        int machine;
        double flow;
        int sizeClass;
    };
    for (const Case c : {Case{5, 3500.0, UnitSizeClass::kSmall}, Case{5, 3501.0, UnitSizeClass::kNone},
                         Case{5, 3500.9, UnitSizeClass::kSmall}, Case{5, 2500.0, UnitSizeClass::kSmall},
                         Case{5, 2499.9, UnitSizeClass::kNone}, Case{8, 4700.0, UnitSizeClass::kMedium},
                         Case{8, 5300.0, UnitSizeClass::kMedium}, Case{8, 5301.0, UnitSizeClass::kNone},
                         Case{9, 4700.0, UnitSizeClass::kLarge}, Case{9, 5300.0, UnitSizeClass::kLarge},
                         Case{9, 4699.0, UnitSizeClass::kNone}, Case{8, 3000.0, UnitSizeClass::kNone},
                         Case{6, 3000.0, UnitSizeClass::kNone}, Case{4, 5000.0, UnitSizeClass::kNone}})
        EXPECT_EQ(UnitSizeClass::Of(c.machine, c.flow), c.sizeClass) << c.machine << " " << c.flow;
}

// On the program's path: the demo size 5 unit at 3500 and at 3501 m³/h, with a cooling coil and
// a fan; what the unit answers is what the coil's rating request and the fan's duty point carry.
TEST(UnitSizeClassTest, TheUnitAnswersItAndItsCoilAndFanReadIt)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    for (const auto& [flow, sizeClass] : {std::pair{3500, UnitSizeClass::kSmall}, std::pair{3501, UnitSizeClass::kNone}}) {
        COffer unit;
        ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 5, flow));
        auto* coil = dynamic_cast<CBatteriaSect*>(unit.AddSection(kCoolingCoil, -1));
        auto* fan = dynamic_cast<CVentMandata*>(unit.AddSection(kFan, -1));
        ASSERT_NE(coil, nullptr);
        ASSERT_NE(fan, nullptr);
        EXPECT_EQ(unit.GetSizeClass(), sizeClass) << flow;
        EXPECT_EQ(coil->MakeRequest().sizeClass, sizeClass) << flow;
        EXPECT_EQ(fan->GetDutyPoint().sizeClass, sizeClass) << flow;
    }
}
