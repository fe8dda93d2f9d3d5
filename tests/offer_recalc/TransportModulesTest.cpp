// Transport limit, module junctions and the unit length with its end clearance.
// Reference values are hand calculations from the casing tables: inner width = BASE + width
// allowance (Serie 1: 30 mm), frame width = inner width + frame allowance (Serie 1: 80 mm);
// end clearance per end: Serie 1 15 mm, Serie 2 20 mm.
#include "RecalcFixture.h"

#include "offer/AutomaticSections.h"
#include "offer/UnitRecalculation.h"
#include "sections/core/SectionKind.h"
#include <ostream>

namespace {

// A section that keeps the length it is given (the silencer works out its own).
constexpr int kPlainSection = kPlenum;

struct LimitCase
{
    double base;   // mm
    int expectedLimit;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.base << " " << c.expectedLimit; }

class TransportLimitTest : public RecalcFixture, public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(TransportLimitTest, FollowsTheSupplyFrameWidth)
{
    ASSERT_TRUE(IsReady());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = GetParam().base; });
    AutomaticSections rules(m_unit);
    EXPECT_EQ(rules.ChooseTransportLimit(), GetParam().expectedLimit);
}

// 2165 + 30 + 80 = 2275: not above the limit width; 2166 gives 2276.
INSTANTIATE_TEST_SUITE_P(Widths, TransportLimitTest,
                         ::testing::Values(LimitCase{1000.0, 5080}, LimitCase{2165.0, 5080},
                                           LimitCase{2166.0, 2175}, LimitCase{2600.0, 2175}));

struct ModuleCase
{
    const char* name;
    double base;                   // mm
    short autoJunction;            // AUTOGIUNZIONE
    int idMacchina;                // -1: no size chosen
    std::vector<double> lengths;   // silencers, mm
    std::vector<int> expected;
};

void PrintTo(const ModuleCase& c, std::ostream* os) { *os << c.name; }

class ModuleSplitTest : public RecalcFixture, public ::testing::TestWithParam<ModuleCase>
{
};

TEST_P(ModuleSplitTest, JunctionsKeepEveryModuleTransportable)
{
    ASSERT_TRUE(IsReady());
    const ModuleCase& c = GetParam();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = c.base; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = c.idMacchina; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.AUTOGIUNZIONE = c.autoJunction; });
    std::vector<LaidSection> layout;
    for (double length : c.lengths)
        layout.push_back({kPlainSection, false, length});
    Build(layout);
    UnitRecalculation recalc(m_unit);
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), c.expected);
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_EQ(Kinds(), c.expected) << "second recalculation";
}

constexpr int S = kPlainSection;
constexpr int J = kJunction;

INSTANTIATE_TEST_SUITE_P(
    Units, ModuleSplitTest,
    ::testing::Values(
        // 3 x 2000 = 6000 > 5080: split behind the second section (4000 still fits).
        ModuleCase{"NarrowSplitOnce", 1000.0, 0, 1, {2000, 2000, 2000}, {S, S, J, S}},
        ModuleCase{"NarrowFits", 1000.0, 0, 1, {2000, 2000, 1000}, {S, S, S}},
        // Limit 2175: no two sections of 2000 mm travel together.
        ModuleCase{"WideSplitsEach", 2600.0, 0, 1, {2000, 2000, 2000}, {S, J, S, J, S}},
        // One section longer than the limit is a module of its own and is never split.
        ModuleCase{"SingleLongSection", 2600.0, 0, 1, {3000}, {S}},
        ModuleCase{"AutomaticJunctionsOff", 1000.0, 1, 1, {2000, 2000, 2000}, {S, S, S}},
        ModuleCase{"NoSizeNoSplit", 1000.0, 0, -1, {2000, 2000, 2000}, {S, S, S}}),
    [](const ::testing::TestParamInfo<ModuleCase>& info) { return std::string(info.param.name); });

class ModuleSplitStopTest : public RecalcFixture, public ::testing::Test
{
};

TEST_F(ModuleSplitStopTest, SectionThatIsNotValidStopsTheRecalculation)
{
    ASSERT_TRUE(IsReady());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 1; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.AUTOGIUNZIONE = 0; });
    Build({{kPlainSection, false, 2000}, {kPlainSection, false, 2000}, {kPlainSection, false, 2000}});
    m_unit.m_nUnloadedKind = kJunction;   // the module junction comes without its catalogue data
    UnitRecalculation recalc(m_unit);
    EXPECT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Stopped);
    EXPECT_EQ(Kinds(), (std::vector<int>{S, S, J, S})) << "what was inserted stays";
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, 0.0) << "no length from a unit with an invalid section";
    EXPECT_TRUE(recalc.IsAutoRecalc());
}

struct LengthCase
{
    int serie;
    std::vector<double> lengths;
    double expected;   // mm
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.serie << " " << c.expected; }

class UnitLengthTest : public RecalcFixture, public ::testing::TestWithParam<LengthCase>
{
};

TEST_P(UnitLengthTest, SumsTheSectionsBothEndClearancesAndTheProfiles)
{
    ASSERT_TRUE(IsReady());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = static_cast<short>(GetParam().serie); });
    std::vector<LaidSection> layout;
    for (double length : GetParam().lengths)
        layout.push_back({kPlainSection, false, length});
    Build(layout);
    UnitRecalculation recalc(m_unit);
    ASSERT_EQ(recalc.RecalculateUnit(), UnitRecalculation::Outcome::Done);
    EXPECT_DOUBLE_EQ(m_unit.m_dLength, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Series, UnitLengthTest,
                         // the end clearances, then the panel profile (Serie 1: 40, 2: 50) at both ends
                         ::testing::Values(LengthCase{2, {500, 700}, 1340.0},   // 1200 + 2 x 20 + 2 x 50
                                           LengthCase{2, {500}, 640.0},         // one section: 2 x 20 + 2 x 50
                                           LengthCase{1, {500, 700}, 1310.0}));   // 1200 + 2 x 15 + 2 x 40

} // namespace
