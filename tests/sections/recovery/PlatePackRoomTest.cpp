// The room a plate pack is asked in, on DEMO 10 (parts 750 mm high, 1140 mm wide; series 1: outer
// width + 2 × 15 mm) over a return part of its own size. The turned pack stands with its centre
// on the partition, so each half of its diagonal stands in one part: the lower part's height +
// half the double panel (code 1: 70 mm) − 100 mm; its side is that free height / 1.4142 × 2,
// rounded to 10 mm, + 50. Its length across the unit is the outer width less the pack casing's
// 120 mm, of the narrower part for an upright pack standing in both stacked parts. The engine is
// told these limits as negative numbers (a user's imposed size is positive).
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

struct RoomCase
{
    const char* name;
    double returnBase;     // BASERIP, mm
    double returnHeight;   // ALTEZZARIP, mm
    bool upright;
    double side;           // mm, the largest side offered, worked by hand
    double length;         // mm
};

class PlatePackRoomTest : public ::testing::TestWithParam<RoomCase> {};

} // namespace

TEST_P(PlatePackRoomTest, TheLowerAndTheNarrowerPartBoundThePack)
{
    const RoomCase& c = GetParam();
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    unit.EditRow([&c](COfferteRigheRowAccessor& row) {
        row.BASERIP = c.returnBase;
        row.ALTEZZARIP = c.returnHeight;
        row.portatarip = 4000;
    });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
    unit.EditRow([](COfferteRigheRowAccessor& row) {
        row.Serie = 1;
        row.SpessorePannelli = 1;
    });
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    if (c.upright) {
        ASSERT_EQ(plate->SetAccessoryValue(CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutUpright), 0);
    }
    const PlateExchangerRequest request = plate->MakeRequest();
    EXPECT_DOUBLE_EQ(request.PlateSide, -c.side);
    EXPECT_DOUBLE_EQ(request.PlateLength, -c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PlatePackRoomTest,
    ::testing::Values(
        // Equal parts: 750 + 35 − 100 = 685; R(685 / 1.4142 × 2 / 10) = R(96.87) = 97, 970 + 50;
        // 1140 + 30 − 120.
        RoomCase{"EqualParts", 1140.0, 750.0, false, 1020.0, 1050.0},
        // A lower return part bounds the pack in line too: 600 + 35 − 100 = 535, R(75.66) = 76.
        RoomCase{"LowerReturnPartInLine", 1140.0, 600.0, false, 810.0, 1050.0},
        // In line the pack runs across the supply part only.
        RoomCase{"NarrowerReturnPartInLine", 900.0, 750.0, false, 1020.0, 1050.0},
        // Upright it stands in both: 900 + 30 − 120.
        RoomCase{"NarrowerReturnPartUpright", 900.0, 750.0, true, 1020.0, 810.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A recirculation damper fitted over the pack (314) in a unit in line stands between the casing
// and the pack's corner, so the free height of a part gives up the damper's height, the second
// size of its size text: on DEMO 10 with equal parts the damper is sized 1000 x 310, and
// 685 − 310 = 375, R(375 / 1.4142 × 2 / 10) = R(53.03) = 53, 530 + 50 = 580. Without the damper
// (316), or on a stacked unit where it lies in the partition, the pack keeps 1020.
TEST(PlatePackRoomDamperTest, AFittedRecirculationDamperTakesItsHeightFromThePartsFreeHeight)
{
    using namespace RecoveryDamperCodes;
    struct Case
    {
        int arrangement;
        bool stacked;
        double side;   // mm, worked by hand
    };
    for (const Case c : {Case{kRecirculationFitted, false, 580.0}, Case{kNoRecirculation, false, 1020.0},
                         Case{kRecirculationFitted, true, 1020.0}}) {
        CatalogueArchive archive;
        AppSessions sessions{archive};
        ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
        COffer unit;
        unit.EditRow([](COfferteRigheRowAccessor& row) {
            row.BASERIP = 1140.0;
            row.ALTEZZARIP = 750.0;
            row.portatarip = 4000;
        });
        ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
        unit.EditRow([&c](COfferteRigheRowAccessor& row) {
            row.Serie = 1;
            row.SpessorePannelli = 1;
            row.verticale = c.stacked ? 1 : 0;
        });
        auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
        ASSERT_NE(plate, nullptr);
        CSerrandeSect& damper = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
        ASSERT_EQ(damper.SetAccessoryValue(kRecirculationAccessory, c.arrangement), 0);
        unit.ValidateSections(false);   // the dampers are sized
        if (c.arrangement == kRecirculationFitted) {
            ASSERT_EQ(damper.Record().m_strText, QStringLiteral("1000x310"));
        }
        EXPECT_DOUBLE_EQ(plate->MakeRequest().PlateSide, -c.side) << c.arrangement << " stacked " << c.stacked;
    }
}
