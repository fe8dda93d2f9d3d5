// Catalogue pressure drop by face velocity, and the drop-eliminator weight of a section.
#include "GeometryUnit.h"

#include "data/CCatalogue.h"
#include "data/StartupTables.h"
#include "sections/core/CPressureDropTable.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMixing = 6;
constexpr int kPanelFilter = 10;
constexpr int kCurve = 7;

// A section of a kind whose catalogue data count as loaded, with its look-up velocity.
class LoadedSection : public CBaseSect
{
public:
    LoadedSection(int kind, double velocity) : CBaseSect(nullptr, kind)
    {
        m_bCatalogLoaded = true;
        m_dPressureDrop = velocity;
    }
};

// One curve of 50 to 150 Pa at 1.5 to 3.5 m/s; mixing boxes use it, panel filters have none.
class PressureDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PressureDropRow row;
        row.id = kCurve;
        row.dp = {50.0, 70.0, 90.0, 110.0, 130.0, 150.0};
        CCatalogue::Instance().Perdite().Assign({row});
        infoCfgSezione mixing;
        mixing.IDSEZIONE = kMixing;
        mixing.IDPERDITE = kCurve;
        infoCfgSezione filter;
        filter.IDSEZIONE = kPanelFilter;
        filter.IDPERDITE = 0;
        g_aInfoCfgSezione.Append(mixing);
        g_aInfoCfgSezione.Append(filter);
    }
    void TearDown() override
    {
        CCatalogue::Instance().Perdite().Assign({});
        ResetStartupTables();
    }

    // The section at the end of a one-section unit whose part has face velocity `face` m/s.
    CBaseSect* InUnit(int kind, double velocity, double face)
    {
        m_unit.m_dFaceVelocity = face;
        m_unit.Append(std::make_unique<LoadedSection>(kind, velocity));
        return m_unit.At(m_unit.GetSectionCount());
    }

    GeometryUnit m_unit{UnitLayout{}};
};

struct VelocityCase
{
    const char* name;
    int kind;
    double velocity;   // m/s
    double expected;   // Pa
};

void PrintTo(const VelocityCase& c, std::ostream* os) { *os << c.name; }

class PressureDropVelocityTest : public PressureDropTest, public ::testing::WithParamInterface<VelocityCase>
{
};

} // namespace

// Hand calculation on the curve 50, 70, 90, 110, 130, 150 Pa at 1.5, 1.9, 2.3, 2.7, 3.1, 3.5 m/s:
// 2.1 m/s lies half-way from 1.9 to 2.3: 70 + 0.5 x 20 = 80 Pa. Below 1.5 m/s a filter scales
// 50 Pa by v / 1.5 (1.0 m/s: 33.33 Pa), above 3.5 m/s 150 Pa by v / 3.5 (4.0 m/s: 171.43 Pa);
// other kinds keep the end value.
TEST_P(PressureDropVelocityTest, InterpolatesTheCurve)
{
    const VelocityCase& c = GetParam();
    LoadedSection s(c.kind, c.velocity);
    EXPECT_NEAR(s.LookupPressureDrop(kCurve, c.velocity), c.expected, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Curve, PressureDropVelocityTest,
                         ::testing::Values(VelocityCase{"HalfWay", kMixing, 2.1, 80.0},
                                           VelocityCase{"AtATablePoint", kMixing, 2.7, 110.0},
                                           VelocityCase{"BelowTableMixingBox", kMixing, 1.0, 50.0},
                                           VelocityCase{"BelowTableFilter", kPanelFilter, 1.0, 33.33},
                                           VelocityCase{"AboveTableMixingBox", kMixing, 4.0, 150.0},
                                           VelocityCase{"AboveTableFilter", kPanelFilter, 4.0, 171.43},
                                           VelocityCase{"AtTheLastPoint", kMixing, 3.5, 150.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PressureDropTest, ZeroVelocityTakesTheFaceVelocityOfThePart)
{
    EXPECT_NEAR(InUnit(kMixing, 0.0, 2.1)->GetPressureDrop(), 80.0, 1e-9);
}

TEST_F(PressureDropTest, KindWithoutCurveHasNoPressureDrop)
{
    EXPECT_EQ(InUnit(kPanelFilter, 2.1, 2.1)->GetPressureDrop(), 0.0);
}

TEST_F(PressureDropTest, UnknownCurveGivesZero)
{
    LoadedSection s(kMixing, 2.1);
    EXPECT_EQ(s.LookupPressureDrop(99, 2.1), 0.0);
}

TEST_F(PressureDropTest, InvalidSectionOrKindWithoutCatalogueRowGivesMinusOne)
{
    CBaseSect notLoaded(nullptr, kMixing);
    EXPECT_EQ(notLoaded.GetPressureDrop(), -1.0);
    LoadedSection unknownKind(3, 2.1);
    EXPECT_EQ(unknownKind.GetPressureDrop(), -1.0);
}

namespace {

struct EliminatorCase
{
    const char* name;
    int type;
    unsigned code;
    double expected;   // kg
};

void PrintTo(const EliminatorCase& c, std::ostream* os) { *os << c.name; }

class DropEliminatorTest : public ::testing::TestWithParam<EliminatorCase>
{
};

} // namespace

// Alt1 1000 mm, level size 1200 mm. Hand calculation for the blade types:
// (1.0 + 0.075) x int(1280 / 33 - 1) = 1.075 x 37 x 0.32 = 12.728; frame (2.4 + 0.16 + 2.0) x
// 0.21 x 7.85 x 1.5 = 11.27574; 24.00374 kg. Sheet types: 1.2 m x 1.0 m x the mass per m².
TEST_P(DropEliminatorTest, WeighsAsWorkedOut)
{
    const EliminatorCase& c = GetParam();
    GeometryUnit unit(UnitLayout{{{1}}});
    EXPECT_NEAR(unit.At(1)->GetDropEliminatorFactor(c.type, c.code), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Types, DropEliminatorTest,
                         ::testing::Values(EliminatorCase{"BladeType1", 1, 0, 24.00374},
                                           EliminatorCase{"BladeType17", 17, 3, 24.00374},
                                           EliminatorCase{"Type4Code3", 4, 3, 22.8},
                                           EliminatorCase{"Type2Code5", 2, 5, 72.0},
                                           EliminatorCase{"Type2Code1", 2, 1, 30.0},
                                           EliminatorCase{"CodeZeroWeighsNothing", 2, 0, 0.0},
                                           EliminatorCase{"CodeSixWeighsNothing", 4, 6, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });
