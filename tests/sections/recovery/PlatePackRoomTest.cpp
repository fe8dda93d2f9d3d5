// The room a plate pack is asked in, on DEMO 10 (1140 x 750 mm, series 1: inner sizes + 30 mm,
// outer width + 2 × 15 mm) over a return part of its own size. The turned pack stands with its
// centre on the partition, so its diagonal may take twice the lower part's inner height; its
// length across the unit the outer width less the pack casing's 120 mm, of the narrower part for
// an upright pack standing in both stacked parts. The engine is told these limits as negative
// numbers (a user's imposed size is positive).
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
    double freeHeight;     // mm the diagonal may take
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
    unit.EditRow([](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    if (c.upright)
        ASSERT_EQ(plate->SetAccessoryValue(CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutUpright), 0);
    const PlateExchangerRequest request = plate->MakeRequest();
    EXPECT_DOUBLE_EQ(request.PlateSide, -CRecupStaticoSect::SideLimit(c.freeHeight));
    EXPECT_DOUBLE_EQ(request.PlateLength, -c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PlatePackRoomTest,
    ::testing::Values(
        // Equal parts: 2 × 780; 1140 + 30 − 120.
        RoomCase{"EqualParts", 1140.0, 750.0, false, 1560.0, 1050.0},
        // A lower return part bounds the pack in line too: 2 × (600 + 30), not 780 + 630.
        RoomCase{"LowerReturnPartInLine", 1140.0, 600.0, false, 1260.0, 1050.0},
        // In line the pack runs across the supply part only.
        RoomCase{"NarrowerReturnPartInLine", 900.0, 750.0, false, 1560.0, 1050.0},
        // Upright it stands in both: 900 + 30 − 120.
        RoomCase{"NarrowerReturnPartUpright", 900.0, 750.0, true, 1560.0, 810.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A recirculation damper fitted over the pack (314) in a unit in line stands between the casing
// and the pack's corner in each part, so the half diagonal gives up the damper's height (its
// second size) in each: on DEMO 10 with equal parts 2 × (780 − Hd). Without the damper (316), or
// on a stacked unit where it lies in the partition, the pack keeps 2 × 780.
TEST(PlatePackRoomDamperTest, AFittedRecirculationDamperTakesItsHeightFromEachHalfDiagonal)
{
    using namespace RecoveryDamperCodes;
    struct Case
    {
        int arrangement;
        bool stacked;
        bool reduced;
    };
    for (const Case c : {Case{kRecirculationFitted, false, true}, Case{kNoRecirculation, false, false},
                         Case{kRecirculationFitted, true, false}}) {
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
            row.verticale = c.stacked ? 1 : 0;
        });
        auto* plate = dynamic_cast<CRecupStaticoSect*>(unit.AddSection(kPlateRecovery, -1));
        ASSERT_NE(plate, nullptr);
        CSerrandeSect& damper = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
        ASSERT_EQ(damper.SetAccessoryValue(kRecirculationAccessory, c.arrangement), 0);
        unit.ValidateSections(false);   // the dampers are sized
        const double height = damper.Height();
        if (c.reduced)
            ASSERT_GT(height, 0.0);
        const double free = 2.0 * (780.0 - (c.reduced ? height : 0.0));
        EXPECT_DOUBLE_EQ(plate->MakeRequest().PlateSide, -CRecupStaticoSect::SideLimit(free))
            << c.arrangement << " stacked " << c.stacked;
    }
}
