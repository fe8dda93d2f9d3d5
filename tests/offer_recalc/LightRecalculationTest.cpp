// The light recalculation: which update hints the views get, in which order, when automatic
// recalculation is on or off, and what it brings up to date in the unit.
#include "RecalcFixture.h"

#include "offer/UnitRecalculation.h"
#include "sections/core/SectionKind.h"
#include "offer/OvuHints.h"
#include "support/GivenPrice.h"

namespace {

// A section that keeps the length it is given (the silencer works out its own).
constexpr int kPlainSection = kPlenum;

class LightRecalculationTest : public RecalcFixture, public ::testing::Test
{
protected:
    UnitRecalculation Make()
    {
        return UnitRecalculation(m_unit, [this](int hint) { m_hints.push_back(hint); });
    }
    std::vector<int> m_hints;
};

TEST_F(LightRecalculationTest, StoresRenumbersReloadsAndMeasures)
{
    ASSERT_TRUE(IsReady());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 2; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 3; });
    Build({{kHeatingCoil, false, 600.0}, {kPlainSection, false, 400.0}});
    m_unit.m_dEndAllowance = 40.0;
    UnitRecalculation recalc = Make();
    recalc.Recalculate();
    EXPECT_EQ(m_hints, (std::vector<int>{HINT_STORE_VIEWS, HINT_RELOAD_VIEWS}));
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, 1140.0);   // 600 + 400 + 2 x 20 end clearance + 2 x 50 profile
    EXPECT_EQ(m_unit.GetSectionAt(1)->GetPosition(), 2);
    EXPECT_FALSE(recalc.IsRecalculating());
}

TEST_F(LightRecalculationTest, WithoutSizeTheViewsAreNotReloaded)
{
    ASSERT_TRUE(IsReady());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = -1; });
    Build({{kPlainSection}});
    Make().Recalculate();
    EXPECT_EQ(m_hints, std::vector<int>{HINT_STORE_VIEWS});
}

TEST_F(LightRecalculationTest, ChangeRequestRecalculatesOnlyWithAutomaticRecalculation)
{
    ASSERT_TRUE(IsReady());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 3; });
    Build({{kPlainSection, false, 500.0}});
    UnitRecalculation recalc = Make();
    recalc.SetAutoRecalc(false);
    GivePrice(m_unit);
    recalc.OnChangeRequest();
    EXPECT_TRUE(m_hints.empty());
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, 0.0);
    EXPECT_FALSE(m_unit.HasPrice()) << "a price of the unit before the change is stale";

    recalc.Recalculate();   // an explicit request still recalculates
    EXPECT_EQ(m_hints, std::vector<int>{HINT_STORE_VIEWS});
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, 580.0);   // Serie 1: 500 + 2 x 40 profile
}

TEST_F(LightRecalculationTest, SwitchingAutomaticRecalculationOnRecalculates)
{
    ASSERT_TRUE(IsReady());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 3; });
    Build({{kPlainSection}});
    UnitRecalculation recalc = Make();
    EXPECT_FALSE(recalc.ToggleAutoRecalc());
    EXPECT_TRUE(m_hints.empty()) << "switching off does not recalculate";
    EXPECT_TRUE(recalc.ToggleAutoRecalc());
    EXPECT_EQ(m_hints, (std::vector<int>{HINT_STORE_VIEWS, HINT_RELOAD_VIEWS}));
}

TEST_F(LightRecalculationTest, FullRecalculationTellsOfEachAutomaticSection)
{
    ASSERT_TRUE(IsReady());
    Build({{kHeatingCoil}, {kBagFilter}, {kPlainSection}});
    UnitRecalculation recalc = Make();
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(m_hints, (std::vector<int>{HINT_BEFORE_ADD_SECTION, HINT_SECTION_ADDED, HINT_INSPECTION_ADDED}));
    EXPECT_TRUE(recalc.ChangedSections());
    EXPECT_TRUE(recalc.IsAutoRecalc()) << "restored after the full recalculation";
}

TEST_F(LightRecalculationTest, JunctionPutBackInItsPlaceIsNoChange)
{
    ASSERT_TRUE(IsReady());
    Build({{kHeatingCoil}, {kSprayHumidifier}, {kPlainSection}});
    GivePrice(m_unit);
    UnitRecalculation recalc = Make();
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_TRUE(recalc.ChangedSections());
    EXPECT_FALSE(m_unit.HasPrice()) << "priced before the junctions were added";
    GivePrice(m_unit);
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_FALSE(recalc.ChangedSections()) << "the junctions were removed and put back";
    EXPECT_TRUE(m_unit.HasPrice());
}

TEST_F(LightRecalculationTest, UnknownSectionLengthGivesNoLength)
{
    ASSERT_TRUE(IsReady());
    Build({{kPlainSection}, {kPlainSection}});
    m_unit.GetSectionAt(1)->SetLength(-1.0);
    EXPECT_DOUBLE_EQ(m_unit.CalcLength(), 0.0);
}

} // namespace
