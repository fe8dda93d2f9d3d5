// The full recalculation on section lists: which automatic inspections and junctions appear
// where, which a second recalculation removes or keeps, and that the user's own junctions and
// inspections are never removed.
#include "RecalcFixture.h"

#include "offer/UnitRecalculation.h"
#include "sections/core/SectionKind.h"

namespace {

struct LayoutCase
{
    const char* name;
    std::vector<LaidSection> layout;
    std::vector<int> expected;   // kinds after the full recalculation, and after a second one
    double base = 1000.0;        // inner width of the supply part less its allowance, mm
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

constexpr bool kAuto = true;

class FullRecalculationTest : public RecalcFixture, public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(FullRecalculationTest, PlacesAutomaticSectionsAndKeepsThemStable)
{
    ASSERT_TRUE(IsReady());
    const LayoutCase& c = GetParam();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = c.base; });
    Build(c.layout);
    UnitRecalculation recalc(m_unit);
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), c.expected) << "first recalculation";
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), c.expected) << "second recalculation";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FullRecalculationTest,
    ::testing::Values(
        // A bag filter is served from the front: an inspection unless the section before gives access.
        LayoutCase{"FilterFirstGetsInspectionInFront", {{kBagFilter}, {kSilencer}}, {kInspection, kBagFilter, kSilencer}},
        LayoutCase{"FilterBehindCoilGetsInspection",
                   {{kHeatingCoil}, {kBagFilter}},
                   {kHeatingCoil, kInspection, kBagFilter}},
        LayoutCase{"FilterBehindFanNeedsNone", {{kFan}, {kBagFilter}}, {kFan, kBagFilter}},
        LayoutCase{"InspectionOfUserServesFilter",
                   {{kHeatingCoil}, {kInspection}, {kBagFilter}},
                   {kHeatingCoil, kInspection, kBagFilter}},
        // An absolute filter is served from the front, looking through a junction; a carbon
        // filter from behind.
        LayoutCase{"AbsoluteFilterGetsInspectionInFront",
                   {{kHeatingCoil}, {kAbsoluteFilter}},
                   {kHeatingCoil, kInspection, kAbsoluteFilter}},
        LayoutCase{"FanBeforeJunctionServesAbsoluteFilter",
                   {{kFan}, {kJunction}, {kAbsoluteFilter}},
                   {kFan, kJunction, kAbsoluteFilter}},
        LayoutCase{"CarbonFilterGetsInspectionBehind",
                   {{kCarbonFilter}, {kHeatingCoil}},
                   {kCarbonFilter, kInspection, kHeatingCoil}},
        // A rotary filter is served from the front too: an inspection unless the section in
        // front gives access.
        LayoutCase{"RotaryFilterFirstGetsInspection", {{kRotaryFilter}, {kSilencer}}, {kInspection, kRotaryFilter, kSilencer}},
        LayoutCase{"RotaryFilterBehindCoilGetsInspection",
                   {{kHeatingCoil}, {kRotaryFilter}},
                   {kHeatingCoil, kInspection, kRotaryFilter}},
        LayoutCase{"RotaryFilterBehindSilencerGetsInspection",
                   {{kSilencer}, {kRotaryFilter}},
                   {kSilencer, kInspection, kRotaryFilter}},
        LayoutCase{"RotaryFilterBehindFanNeedsNone", {{kFan}, {kRotaryFilter}}, {kFan, kRotaryFilter}},
        // Automatic sections nothing needs go; the user's stay.
        LayoutCase{"UnneededAutomaticInspectionRemoved", {{kHeatingCoil}, {kInspection, kAuto}}, {kHeatingCoil}},
        LayoutCase{"UnneededUserInspectionKept", {{kHeatingCoil}, {kInspection}}, {kHeatingCoil, kInspection}},
        LayoutCase{"AutomaticInFrontOfUserInspectionRemoved",
                   {{kHeatingCoil}, {kInspection, kAuto}, {kInspection}, {kBagFilter}},
                   {kHeatingCoil, kInspection, kBagFilter}},
        LayoutCase{"AutomaticJunctionRemoved", {{kHeatingCoil}, {kJunction, kAuto}, {kSilencer}}, {kHeatingCoil, kSilencer}},
        LayoutCase{"UserJunctionKept",
                   {{kHeatingCoil}, {kJunction}, {kSilencer}},
                   {kHeatingCoil, kJunction, kSilencer}},
        // Spray humidifiers and germicidal tunnels are closed off by junctions on both sides.
        LayoutCase{"SprayHumidifierBetweenJunctions",
                   {{kHeatingCoil}, {kSprayHumidifier}, {kSilencer}},
                   {kHeatingCoil, kJunction, kSprayHumidifier, kJunction, kSilencer}},
        LayoutCase{"SprayHumidifierFirst", {{kSprayHumidifier}, {kSilencer}}, {kSprayHumidifier, kJunction, kSilencer}},
        LayoutCase{"TunnelBetweenJunctions",
                   {{kHeatingCoil}, {kUvTunnel}, {kSilencer}},
                   {kHeatingCoil, kJunction, kUvTunnel, kJunction, kSilencer}},
        LayoutCase{"TunnelFirst", {{kUvTunnel}, {kSilencer}}, {kUvTunnel, kJunction, kSilencer}},
        // A user junction in front of the tunnel: the one behind it still goes right behind it.
        LayoutCase{"TunnelBehindUserJunction",
                   {{kHeatingCoil}, {kJunction}, {kUvTunnel}, {kSilencer}, {kSilencer}},
                   {kHeatingCoil, kJunction, kUvTunnel, kJunction, kSilencer, kSilencer}},
        LayoutCase{"TunnelLast", {{kHeatingCoil}, {kUvTunnel}}, {kHeatingCoil, kJunction, kUvTunnel}},
        // Behind a recuperator the casing is split once the supply part is wider than 2300 mm
        // (inner width = BASE + 30 mm for Serie 1: 2430 mm here, 1030 mm in the other cases).
        LayoutCase{"WideRecuperatorGetsJunctionBehind",
                   {{kSilencer}, {kPlateRecovery}, {kSilencer}},
                   {kSilencer, kPlateRecovery, kJunction, kSilencer},
                   2400.0},
        LayoutCase{"NarrowRecuperatorNeedsNone",
                   {{kSilencer}, {kPlateRecovery}, {kSilencer}},
                   {kSilencer, kPlateRecovery, kSilencer}},
        // A plug fan needs no plenum in front, mirrored on the upper deck behind the split or not.
        LayoutCase{"MirroredPlugFanNeedsNone",
                   {{kSilencer}, {kPlateRecovery}, {kSilencer, false, 500.0, true}, {kFan, false, 500.0, true}},
                   {kSilencer, kPlateRecovery, kSilencer, kFan}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

constexpr int kHousedFan = 147;   // accessory 51: a fan in its housing (650 is a plug fan)

class FanPlenumTest : public RecalcFixture, public ::testing::Test
{
protected:
    // The unit of `layout` with its fans housed; the kinds after a full recalculation.
    std::vector<int> Recalculated(const std::vector<LaidSection>& layout)
    {
        m_unit.DeleteAllSections();
        Build(layout);
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            if (m_unit.GetSectionAt(i)->GetKind() == kFan) {
                EXPECT_EQ(m_unit.GetSectionAt(i)->SetAccessoryValue(51, kHousedFan), 0);
            }
        EXPECT_EQ(m_recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
        return Kinds();
    }

    UnitRecalculation m_recalc{m_unit};
};

} // namespace

// A housed fan on the upper deck behind the level split is drawn mirrored, its outlet facing the
// section before it: a plenum goes in front of it, and stays there at the next recalculation,
// unless that section gives the air room itself (an inspection, a plenum, a mixing box, a
// plate); in line no fan is mirrored.
TEST_F(FanPlenumTest, AMirroredHousedFanGetsAPlenumInFront)
{
    ASSERT_TRUE(IsReady());
    const std::vector<LaidSection> upper{{kSilencer}, {kPlateRecovery}, {kSilencer, false, 500.0, true},
                                         {kFan, false, 500.0, true}};
    EXPECT_EQ(Recalculated(upper), (std::vector<int>{kSilencer, kPlateRecovery, kSilencer, kPlenum, kFan}));
    ASSERT_EQ(m_recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), (std::vector<int>{kSilencer, kPlateRecovery, kSilencer, kPlenum, kFan})) << "second recalculation";
    EXPECT_EQ(Recalculated({{kSilencer}, {kPlateRecovery}, {kInspection, false, 500.0, true}, {kFan, false, 500.0, true}}),
              (std::vector<int>{kSilencer, kPlateRecovery, kInspection, kFan}));
    EXPECT_EQ(Recalculated({{kSilencer}, {kPlateRecovery}, {kSilencer}, {kFan}}),
              (std::vector<int>{kSilencer, kPlateRecovery, kSilencer, kFan}));
}

// The plenum the recalculation put in front of a mirrored fan goes again once the fan no longer
// needs it (here: the upper deck moved down in line, where no fan is mirrored); a plenum the
// user put there stays.
TEST_F(FanPlenumTest, AnAddedPlenumGoesWhenItsFanNoLongerNeedsItAndTheUsersStays)
{
    ASSERT_TRUE(IsReady());
    ASSERT_EQ(Recalculated({{kSilencer}, {kPlateRecovery}, {kSilencer, false, 500.0, true}, {kFan, false, 500.0, true}}),
              (std::vector<int>{kSilencer, kPlateRecovery, kSilencer, kPlenum, kFan}));
    for (int i = 2; i < m_unit.GetSectionCount(); ++i)
        m_unit.GetSectionAt(i)->SetOnTop(false);
    m_unit.ScanSections();
    ASSERT_EQ(m_recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), (std::vector<int>{kSilencer, kPlateRecovery, kSilencer, kFan}));

    EXPECT_EQ(Recalculated({{kSilencer}, {kPlateRecovery}, {kSilencer}, {kPlenum}, {kFan}}),
              (std::vector<int>{kSilencer, kPlateRecovery, kSilencer, kPlenum, kFan}));
}
