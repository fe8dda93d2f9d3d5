// Where a bag filter's bank stands in its section when the air runs turned: on the demo archive
// (size 10, series 1: panel clearance 15 mm), a bag filter after a fan, once with the fan in the
// unit order and once turned round.
#include "sections/geometry/PanelModuleFake.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/misc/CFiltri.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace {

class FilterBankOffsetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        for (COffer* unit : {&m_inOrder, &m_turned}) {
            ASSERT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, 10, 5000));
            unit->EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        }
    }

    // The x of the first side-view cell of a bag filter placed after a fan (turned round when
    // `turned`), or of nothing when the filter draws no cell.
    std::optional<double> FirstCellX(COffer& unit, bool turned)
    {
        auto* fan = dynamic_cast<CVentMandata*>(unit.AddSection(kFan, -1));
        auto* filter = dynamic_cast<CFiltri*>(unit.AddSection(kBagFilter, -1));
        if (!fan || !filter) {
            ADD_FAILURE() << "the sections are not added";
            return std::nullopt;
        }
        if (turned) {
            EXPECT_TRUE(fan->SetReversed(true));
        }
        unit.ValidateSections(true);
        m_door = filter->HasInspectionAccess(1);
        m_frameDepth = filter->Rows()[0].frameDepth;
        PanelModuleFake module;
        filter->AddProductionEntities(module);
        for (const SectionBlockRecord& b : module.m_blocks)
            if (b.wall == 1)
                return b.x;
        return std::nullopt;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_inOrder;
    COffer m_turned;
    bool m_door = false;
    double m_frameDepth = 0.0;
};

// hand calculation: with the fan in the unit order the air comes from the fan, no joint: the
// door-less bank stands P - FD - 22 behind the section's start. Turned round, the air comes from
// the section after the filter, and there is none: a joint, 15 + P. The same bank height takes
// the same allowance off both, so the turned bank stands 15 + FD + 22 further in.
TEST_F(FilterBankOffsetTest, ABankMeetingTurnedAirTakesItsJointFromTheSectionAfterIt)
{
    const std::optional<double> inOrder = FirstCellX(m_inOrder, false);
    ASSERT_FALSE(m_door) << "the case is a door-less bag filter";
    const std::optional<double> turned = FirstCellX(m_turned, true);
    ASSERT_TRUE(inOrder.has_value() && turned.has_value()) << "the bag filter draws its cells";
    EXPECT_DOUBLE_EQ(*turned - *inOrder, 15.0 + m_frameDepth + 22.0);
}

} // namespace
