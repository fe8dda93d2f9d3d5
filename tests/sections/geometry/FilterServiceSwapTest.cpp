// Where the air runs against the unit order (the return part on an upper deck with its fan, or a
// fan turned round on the lower deck), the sections of the turned stretches are mirrored and the
// carbon, bag, panel-and-bag and electrostatic filters there are serviced from the other side;
// the absolute and rotary filters keep theirs. Layouts worked by hand from the rule: the lower
// deck in front of the level split and the upper deck behind it turn, the whole upper deck
// behind a rotary recuperator.
#include "GeometryUnit.h"

#include "sections/core/SectionKind.h"
#include "sections/core/SectionMirrorRule.h"
#include "sections/fans/CVentMandata.h"

#include <gtest/gtest.h>

namespace {

// Filter at 1-based position 1 (lower deck, in front of the split), fan at 2, the split section
// at 3, a filter at 4 and a fan at 5 on the upper deck, a filter at 6 on the lower deck behind.
UnitLayout TwoDeckUnit(int filterKind, int splitKind)
{
    UnitLayout layout;
    layout.sections = {{filterKind, false}, {kFan, false}, {splitKind, false},
                       {filterKind, true},  {kFan, true},  {filterKind, false}};
    layout.levelSplit = 2;
    return layout;
}

void TurnFan(GeometryUnit& unit, int position)
{
    auto* fan = dynamic_cast<CVentMandata*>(unit.At(position));
    ASSERT_NE(fan, nullptr);
    ASSERT_TRUE(fan->SetReversed(true));
}

struct MirrorCase
{
    const char* name;
    int splitKind;
    int turnedFan;    // 1-based positions of fans turned round; 0 none
    int turnedFan2;
    bool front, upperBehind, lowerBehind;   // mirrored: positions 1, 4 and 6
};

void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class SectionMirrorRuleTest : public ::testing::TestWithParam<MirrorCase>
{
};

} // namespace

TEST_P(SectionMirrorRuleTest, TurnsTheStretchesTheAirRunsBack)
{
    const MirrorCase& c = GetParam();
    GeometryUnit unit(TwoDeckUnit(kCarbonFilter, c.splitKind));
    for (int position : {c.turnedFan, c.turnedFan2}) {
        if (position > 0)
            TurnFan(unit, position);
    }
    EXPECT_EQ(SectionMirrorRule::IsMirrored(unit, *unit.At(1)), c.front);
    EXPECT_EQ(SectionMirrorRule::IsMirrored(unit, *unit.At(4)), c.upperBehind);
    EXPECT_EQ(SectionMirrorRule::IsMirrored(unit, *unit.At(6)), c.lowerBehind);
    EXPECT_FALSE(SectionMirrorRule::IsMirrored(unit, *unit.At(2)));   // a fan answers its own flag
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SectionMirrorRuleTest,
    ::testing::Values(MirrorCase{"PlateAtTheSplit", kPlateRecovery, 0, 0, true, true, false},
                      MirrorCase{"UpperFanTurnedRound", kPlateRecovery, 5, 0, false, false, false},
                      MirrorCase{"BothFansTurnedRound", kPlateRecovery, 5, 2, true, true, false},
                      MirrorCase{"RotaryAtTheSplit", kRotaryRecovery, 0, 0, false, true, false},
                      MirrorCase{"RotaryUpperFanTurnedRound", kRotaryRecovery, 5, 0, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionMirrorRuleTest, ASingleDeckUnitIsNotMirrored)
{
    UnitLayout layout;
    layout.sections = {{kCarbonFilter, false}, {kFan, false}};
    GeometryUnit unit(layout);
    TurnFan(unit, 2);
    EXPECT_FALSE(SectionMirrorRule::IsMirrored(unit, *unit.At(1)));
}

namespace {

struct SwapCase
{
    const char* name;
    int kind;
    int front;    // need of the filter at position 1 (mirrored)
    int behind;   // need of the filter at position 6 (not mirrored)
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.name; }

class FilterServiceSwapTest : public ::testing::TestWithParam<SwapCase>
{
};

constexpr int kFront = CBaseSect::kInspectionInFront;
constexpr int kBehind = CBaseSect::kInspectionBehind;

} // namespace

TEST_P(FilterServiceSwapTest, MirroredFiltersAreServicedFromTheOtherSide)
{
    const SwapCase& c = GetParam();
    GeometryUnit unit(TwoDeckUnit(c.kind, kPlateRecovery));
    for (int position : {1, 6}) {
        unit.At(position)->InitInspectionNeed();
        unit.At(position)->UpdateInspectionNeed();
    }
    EXPECT_EQ(unit.At(1)->GetInspectionNeed(), c.front);
    EXPECT_EQ(unit.At(6)->GetInspectionNeed(), c.behind);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FilterServiceSwapTest,
    ::testing::Values(SwapCase{"Carbon", kCarbonFilter, kFront, kBehind},
                      SwapCase{"Bag", kBagFilter, kBehind, kFront},
                      SwapCase{"PanelAndBag", kCellBagFilter, kBehind, kFront},
                      SwapCase{"Electrostatic", kElectrostaticFilter, kFront, kBehind},
                      SwapCase{"AbsoluteKeepsItsSide", kAbsoluteFilter, kFront, kFront},
                      SwapCase{"RotaryKeepsItsSide", kRotaryFilter, kFront, kFront}),
    [](const auto& info) { return std::string(info.param.name); });
