// Length, drop-eliminator depth and connection-side width of the water coil sections, with the
// worked values of the coil section's rules (coil depth plus allowances, rounded up to 10 mm).
#include "GeometryUnit.h"

#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// A coil whose catalogue data count as loaded, with the rated depth and drop eliminator given.
class LoadedCoil : public CBatteriaSect
{
public:
    LoadedCoil(int kind, short depth, int eliminator, int bends) : CBatteriaSect(nullptr, kind)
    {
        m_bCatalogLoaded = true;
        m_row.Spessore = depth;
        m_row.Separatore = eliminator;
        m_row.PIEGHE = bends;
    }
};

struct LengthCase
{
    const char* name;
    int before;          // kind of the section before the coil, 0 none
    int kind;
    short depth;         // mm
    int eliminator;
    int bends;
    double expected;     // mm
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.before << " " << c.kind << " " << c.depth; }

class CoilLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CoilLengthTest, DepthPlusAllowancesRoundedUpToTenMillimetres)
{
    const LengthCase& c = GetParam();
    UnitLayout layout;
    if (c.before != 0)
        layout.sections.push_back({c.before});
    GeometryUnit unit(layout);
    unit.Append(std::make_unique<LoadedCoil>(c.kind, c.depth, c.eliminator, c.bends));
    EXPECT_DOUBLE_EQ(unit.At(unit.GetSectionCount())->GetLength(), c.expected);
}

// hand calculations: heating 120 + 155 = 275 -> 280; cooling behind a coil 130 + 45 - 45 + 295 =
// 425 -> 430; behind a fan 130 + 45 + 295 = 470; no eliminator 130 + 45 + 100 = 275 -> 280;
// eliminator 2 with one bend 130 + 45 + 225 = 400
INSTANTIATE_TEST_SUITE_P(WorkedValues, CoilLengthTest, ::testing::Values(
    LengthCase{"HeatingCoil", 0, kHeatingCoil, 120, 0, 1, 280.0},
    LengthCase{"CoolingBehindCoil", kHeatingCoil, kCoolingCoil, 130, 6, 2, 430.0},
    LengthCase{"CoolingBehindFan", kFan, kCoolingCoil, 130, 6, 2, 470.0},
    LengthCase{"CoolingWithoutEliminator", 0, kCoolingCoil, 130, 0, 1, 280.0},
    LengthCase{"CoolingOtherEliminatorOneBend", 0, kCoolingCoil, 130, 2, 1, 400.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct DepthCase
{
    int eliminator;
    int bends;
    double expected;   // mm
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.eliminator << " " << c.bends << " " << c.expected; }

class EliminatorDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(EliminatorDepthTest, ByEliminatorAndBends)
{
    const LoadedCoil coil(kCoolingCoil, 130, GetParam().eliminator, GetParam().bends);
    EXPECT_DOUBLE_EQ(coil.GetHeight(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, EliminatorDepthTest, ::testing::Values(
    DepthCase{0, 1, 100.0}, DepthCase{2, 2, 170.0}, DepthCase{17, 1, 130.0}, DepthCase{17, 2, 130.0}));

struct SideCase
{
    double header;    // mm
    int serie;
    int panel;
    int expected;     // mm
};

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.header << " " << c.serie << " " << c.panel << " " << c.expected; }

class ConnectionSideTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(ConnectionSideTest, NextMultipleOfTenAboveTheSum)
{
    const SideCase& c = GetParam();
    EXPECT_EQ(CBatteriaSect::ConnectionSideWidth(c.header, c.serie, c.panel), c.expected);
}

// hand calculations: 120 + 85 + 100 - 70 = 235 -> 240; 125 + 85 + 100 - 70 = 240 -> 250 (the
// next multiple above); 100 + 85 + 80 - 60 = 205 -> 210
INSTANTIATE_TEST_SUITE_P(WorkedValues, ConnectionSideTest, ::testing::Values(
    SideCase{120.0, 2, 1, 240}, SideCase{125.0, 2, 1, 250}, SideCase{100.0, 1, 9, 210}));

} // namespace
