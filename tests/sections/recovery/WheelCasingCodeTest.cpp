// The wheel engine is asked for the casing the unit gives the wheel: right-hand (121) or
// left-hand (131) by the unit's inspection side, sectional (111) where the largest wheel the
// casing takes exceeds 3000 mm. The largest wheel is the smaller of the inner width and twice the
// inner height (series 1: the part sizes + 30 mm): DEMO 10 min(1140 + 30, 2 × (750 + 30)) =
// 1170 mm, DEMO 22 min(3690 + 30, 2 × (1990 + 30)) = 3720 mm (db/demo/macchine/10_macchine.sql).
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

struct CasingCase
{
    const char* name;
    int size;
    int flow;             // m³/h
    int inspectionSide;   // 1 right
    int expected;
};

class WheelCasingCodeTest : public ::testing::TestWithParam<CasingCase> {};

} // namespace

TEST_P(WheelCasingCodeTest, FollowsTheInspectionSideAndTheLargestWheel)
{
    const CasingCase& c = GetParam();
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, c.size, c.flow));
    unit.EditRow([&c](COfferteRigheRowAccessor& row) {
        row.Serie = 1;
        row.latoispezione = c.inspectionSide;
    });
    auto* wheel = dynamic_cast<CRecupRotativoSect*>(unit.AddSection(kRotaryRecovery, -1));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->MakeRequest().Input029, c.expected) << "largest wheel " << wheel->LargestWheel();
}

INSTANTIATE_TEST_SUITE_P(Units, WheelCasingCodeTest,
                         ::testing::Values(CasingCase{"RightSide", 10, 5000, 1, 121},
                                           CasingCase{"LeftSide", 10, 5000, 0, 131},
                                           CasingCase{"LargerThan3000", 22, 60000, 1, 111}),
                         [](const auto& info) { return std::string(info.param.name); });
