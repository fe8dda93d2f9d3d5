// Where a section starts and ends its run on a deck, closes the supply part of a two-level unit,
// and the deck questions of the plate heat recovery; each case is worked out by hand from the
// unit's layout.
#include "GeometryUnit.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMixing = 6;
constexpr int kFilter = 10;
constexpr int kCoil = 1;
constexpr int kPlenum = 16;
constexpr int kFan = 21;
constexpr int kPlate = 22;
constexpr int kJunction = 25;

// Mixing box, filter, coil, fan on one deck.
UnitLayout InLine() { return {{{kMixing}, {kFilter}, {kCoil}, {kFan}}}; }
// The fan before a plenum ends its run by the fan rule.
UnitLayout FanBeforePlenum() { return {{{kMixing}, {kFilter}, {kFan}, {kPlenum}}}; }
UnitLayout WithJunction() { return {{{kMixing}, {kJunction}, {kFilter}, {kFan}}}; }
// Supply part indices 0-2 on the lower deck; return part from index 3: a plate recovery below,
// fan and filter above.
UnitLayout TwoLevels()
{
    return {{{kMixing}, {kFilter}, {kFan}, {kPlate}, {kFan, true}, {kFilter, true}}, 3};
}
// The return part (from index 2) stands on the supply part.
UnitLayout Stacked()
{
    UnitLayout u{{{kMixing}, {kFan}, {kFan, true}, {kMixing, true}}, 2};
    u.stacked = true;
    return u;
}
// One upper-deck section in a single-level unit.
UnitLayout OneUpper() { return {{{kMixing}, {kFilter, true}, {kFan}}}; }
// The drawing continues on a second row after the fan at index 1.
UnitLayout SplitAtFan()
{
    UnitLayout u{{{kMixing}, {kFan}, {kFilter}, {kCoil}, {kPlenum}}};
    u.splitSection = 1;
    u.splitAtFan = true;
    return u;
}

struct DeckCase
{
    const char* name;
    UnitLayout (*layout)();
    int position;
    bool start;
    bool end;
    bool atLevelSplit;
};

void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.name; }

class DeckRunTest : public ::testing::TestWithParam<DeckCase>
{
};

} // namespace

TEST_P(DeckRunTest, StartEndAndLevelSplitAsWorkedOut)
{
    const DeckCase& c = GetParam();
    GeometryUnit unit(c.layout());
    const CBaseSect* s = unit.At(c.position);
    EXPECT_EQ(s->IsLevelStart(), c.start);
    EXPECT_EQ(s->IsLevelEnd(), c.end);
    EXPECT_EQ(s->IsAtLevelSplit(), c.atLevelSplit);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DeckRunTest,
    ::testing::Values(DeckCase{"InLineFirstStarts", InLine, 1, true, false, false},
                      DeckCase{"InLineMiddleNeither", InLine, 2, false, false, false},
                      DeckCase{"InLineLastEnds", InLine, 4, false, true, false},
                      DeckCase{"FanBeforeLastSectionEnds", FanBeforePlenum, 3, false, true, false},
                      DeckCase{"JunctionItselfNeither", WithJunction, 2, false, false, false},
                      DeckCase{"AfterJunctionStarts", WithJunction, 3, true, false, false},
                      DeckCase{"LastOfSupplyEndsAtSplit", TwoLevels, 3, false, true, true},
                      DeckCase{"ReturnLowerAloneStartsAndEnds", TwoLevels, 4, true, true, false},
                      DeckCase{"FirstUpperOfReturnStarts", TwoLevels, 5, true, false, false},
                      DeckCase{"LastUpperOfReturnEnds", TwoLevels, 6, false, true, false},
                      DeckCase{"StackedFirstOfSupply", Stacked, 1, true, false, false},
                      DeckCase{"StackedLastLowerOfSupply", Stacked, 2, false, true, true},
                      DeckCase{"StackedFirstOfReturn", Stacked, 3, true, false, false},
                      DeckCase{"StackedLastOfReturn", Stacked, 4, false, true, false},
                      DeckCase{"OnlyUpperOfSupplyNeverEnds", OneUpper, 2, true, false, false},
                      DeckCase{"LowerAfterUpperEndsLowerRun", OneUpper, 3, false, true, false},
                      DeckCase{"SecondAfterFanSplitEndsRow", SplitAtFan, 3, false, true, false},
                      DeckCase{"ThirdAfterFanSplitStartsRow", SplitAtFan, 4, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionWithoutUnit, DeckTestsAnswerFalse)
{
    CBaseSect s(nullptr, kFan);
    s.SetPosition(1);
    EXPECT_FALSE(s.IsLevelStart());
    EXPECT_FALSE(s.IsLevelEnd());
    EXPECT_FALSE(s.IsModuleStart());
    EXPECT_FALSE(s.IsAtModuleSplit());
}

struct LevelValueCase
{
    const char* name;
    UnitLayout layout;
    int position;
    int type;
    int expected;
};

void PrintTo(const LevelValueCase& c, std::ostream* os) { *os << c.name; }

class LevelValueTest : public ::testing::TestWithParam<LevelValueCase>
{
};

TEST_P(LevelValueTest, AnswersTheDeckQuestion)
{
    const LevelValueCase& c = GetParam();
    GeometryUnit unit(c.layout);
    EXPECT_EQ(unit.At(c.position)->GetLevelValue(c.type), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LevelValueTest,
    ::testing::Values(
        LevelValueCase{"PlateWithOnlyMixingAboveIsMinusOne",
                       {{{kFan}, {kPlate}, {kMixing, true}, {kJunction, true}, {kMixing, true}}, 1}, 2, 1, -1},
        LevelValueCase{"PlateWithFanAboveIsZero",
                       {{{kFan}, {kPlate}, {kMixing, true}, {kFan, true}, {kMixing, true}}, 1}, 2, 1, 0},
        LevelValueCase{"NotAPlateUnitIsZero", {{{kFan}, {kFilter}, {kMixing, true}}, 1}, 2, 1, 0},
        LevelValueCase{"SingleLevelUpperIsOne", {{{kFan}, {kMixing, true}}}, 2, 2, 1},
        LevelValueCase{"SingleLevelLowerIsZero", {{{kFan}, {kMixing, true}}}, 1, 2, 0},
        LevelValueCase{"BeforeRotarySplitLowerNotStackedIsZero", {{{kFan}, {23}, {kMixing, true}}, 1}, 1, 2, 0},
        LevelValueCase{"BeforePlateSplitLowerIsOne", {{{kFan}, {kPlate}, {kMixing, true}}, 1}, 1, 2, 1},
        LevelValueCase{"OtherTypeIsZero", {{{kFan}, {kMixing, true}}}, 2, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });
