// The walk along a section's deck: the sections it gives, nearest first, in both directions,
// across the other deck's sections and up to the level split; each expected list is read off the
// layout by hand. The unit's k-th neighbour (FindNext/PrevSectionOfGroup), which the walk asks
// for k = 1, 2, ..., names the same sections.
#include "GeometryUnit.h"
#include "sections/core/DeckCursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kMixing = 6;
constexpr int kFilter = 10;
constexpr int kCoil = 1;
constexpr int kFan = 21;
constexpr int kPlate = 22;

UnitLayout OneDeck() { return {{{kMixing}, {kFilter}, {kCoil}, {kFan}, {kFilter}}}; }
// Upper-deck sections at positions 2 and 4 between the lower deck's 1, 3 and 5.
UnitLayout Interleaved() { return {{{kMixing}, {kFilter, true}, {kCoil}, {kFan, true}, {kFan}}}; }
// Supply part positions 1-3, return part from position 4 (index 3).
UnitLayout TwoLevels() { return {{{kMixing}, {kFilter}, {kFan}, {kPlate}, {kFan}, {kFilter}}, 3}; }

struct WalkCase
{
    const char* name;
    UnitLayout (*layout)();
    int position;
    int step;
    std::vector<int> expected;   // 1-based positions, nearest first
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class DeckCursorTest : public ::testing::TestWithParam<WalkCase>
{
};

TEST_P(DeckCursorTest, GivesTheDecksSectionsNearestFirst)
{
    const WalkCase& c = GetParam();
    const GeometryUnit unit{c.layout()};
    DeckCursor cursor(unit, c.position, c.step);
    std::vector<int> walked;
    for (const CBaseSect* s = cursor.Next(); s; s = cursor.Next())
        walked.push_back(s->GetPosition());
    EXPECT_EQ(walked, c.expected);
    EXPECT_EQ(cursor.Next(), nullptr) << "a finished walk stays finished";
    for (size_t k = 1; k <= c.expected.size() + 1; ++k) {
        const CBaseSect* kth = c.step > 0 ? unit.FindNextSectionOfGroup(c.position, static_cast<int>(k))
                                          : unit.FindPrevSectionOfGroup(c.position, static_cast<int>(k));
        const CBaseSect* want = k <= c.expected.size() ? unit.At(c.expected[k - 1]) : nullptr;
        EXPECT_EQ(kth, want) << "k = " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DeckCursorTest,
    ::testing::Values(WalkCase{"ForwardsToTheUnitsEnd", OneDeck, 3, 1, {4, 5}},
                      WalkCase{"BackwardsToTheUnitsStart", OneDeck, 3, -1, {2, 1}},
                      WalkCase{"FromTheLastSectionNothingFollows", OneDeck, 5, 1, {}},
                      WalkCase{"LowerDeckPassesOverTheUpperOne", Interleaved, 1, 1, {3, 5}},
                      WalkCase{"UpperDeckPassesOverTheLowerOne", Interleaved, 4, -1, {2}},
                      WalkCase{"SupplyStopsAtTheLevelSplit", TwoLevels, 1, 1, {2, 3}},
                      WalkCase{"ReturnDoesNotWalkBackIntoSupply", TwoLevels, 4, -1, {}},
                      WalkCase{"ReturnWalksToItsEnd", TwoLevels, 4, 1, {5, 6}},
                      WalkCase{"NoSectionAtPositionZero", OneDeck, 0, 1, {}},
                      WalkCase{"NoSectionPastTheEnd", OneDeck, 9, -1, {}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

} // namespace
