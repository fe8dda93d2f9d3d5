// A unit built through COffer answers the deck-run and module questions of its sections; each
// expectation is worked out by hand from the layout (the same layouts as the section geometry's
// own cases, here scanned by the unit itself).
#include "OfferGeometryFixture.h"

namespace {

constexpr int kCoil = 1;
constexpr int kMixing = 6;
constexpr int kFilter = 10;
constexpr int kPlenum = 16;
constexpr int kFan = 21;
constexpr int kPlate = 22;
constexpr int kJunction = 25;

struct LayoutCase
{
    const char* name;
    std::vector<PlacedSection> sections;
    int serie;
    int position;
    int levelStart;    // 1 true, 0 false, -1 not asked
    int levelEnd;
    int moduleStart;
    int moduleEnd;
};

void ExpectAnswer(const char* what, int expected, bool actual)
{
    if (expected >= 0) {
        EXPECT_EQ(actual, expected == 1) << what;
    }
}

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const std::vector<PlacedSection> kInLine{{kMixing}, {kFilter}, {kCoil}, {kFan}};
const std::vector<PlacedSection> kWithJunction{{kMixing}, {kJunction}, {kFilter}, {kFan}};
// The plate recovery at index 3 splits the unit: lower mixing, filter, fan; fan and filter on top.
// The upper fan stands before the last upper-deck section of the unit, so the fan rule ends its
// run there, as it does for a fan before the last section of the lower deck.
const std::vector<PlacedSection> kTwoLevels{{kMixing}, {kFilter}, {kFan}, {kPlate}, {kFan, true}, {kFilter, true}};
const std::vector<PlacedSection> kOneUpper{{kMixing}, {kFilter, true}, {kFan}};
// Mixing box, junction, 15 mm plenum (short with Serie 1), filter, fan, coil.
const std::vector<PlacedSection> kAroundJunction{{kMixing, false, 600}, {kJunction, false, 100}, {kPlenum, false, 15},
                                                 {kFilter, false, 500}, {kFan, false, 900},     {kCoil, false, 400}};
// A fan, then a 20 mm plenum (short with Serie 2, not with Serie 1), then the junction.
const std::vector<PlacedSection> kFanShortJunction{{kMixing, false, 600}, {kFan, false, 900}, {kPlenum, false, 20},
                                                   {kJunction, false, 100}, {kFilter, false, 500}, {kCoil, false, 400}};

class OfferDeckAndModuleTest : public ::testing::TestWithParam<LayoutCase>, protected OfferGeometryFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenCatalogue()); }
};

} // namespace

TEST_P(OfferDeckAndModuleTest, AnswersAsWorkedOut)
{
    const LayoutCase& c = GetParam();
    Build(c.sections, c.serie);
    const CBaseSect* s = At(c.position);
    ASSERT_NE(s, nullptr);
    ExpectAnswer("IsLevelStart", c.levelStart, s->IsLevelStart());
    ExpectAnswer("IsLevelEnd", c.levelEnd, s->IsLevelEnd());
    ExpectAnswer("IsModuleStart", c.moduleStart, s->IsModuleStart());
    ExpectAnswer("IsModuleEnd", c.moduleEnd, s->IsModuleEnd());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, OfferDeckAndModuleTest,
    ::testing::Values(LayoutCase{"InLineFirstStarts", kInLine, 1, 1, 1, 0, -1, -1},
                      LayoutCase{"InLineLastEnds", kInLine, 1, 4, 0, 1, -1, -1},
                      LayoutCase{"JunctionItselfNeither", kWithJunction, 1, 2, 0, 0, -1, -1},
                      LayoutCase{"AfterJunctionStarts", kWithJunction, 1, 3, 1, 0, -1, -1},
                      LayoutCase{"LastOfSupplyEndsAtSplit", kTwoLevels, 1, 3, 0, 1, -1, -1},
                      LayoutCase{"ReturnLowerAloneStartsAndEnds", kTwoLevels, 1, 4, 1, 1, -1, -1},
                      LayoutCase{"UpperFanBeforeLastUpperStartsAndEnds", kTwoLevels, 1, 5, 1, 1, -1, -1},
                      LayoutCase{"LastUpperOfReturnEnds", kTwoLevels, 1, 6, 0, 1, -1, -1},
                      LayoutCase{"OnlyUpperOfSupplyNeverEnds", kOneUpper, 1, 2, 1, 0, -1, -1},
                      LayoutCase{"BeforeJunctionEndsModule", kAroundJunction, 1, 1, -1, -1, 1, 1},
                      LayoutCase{"AfterShortAfterJunctionStartsModule", kAroundJunction, 1, 4, -1, -1, 1, 0},
                      LayoutCase{"FanBeforeShortThenJunctionEnds", kFanShortJunction, 2, 2, -1, -1, 0, 1},
                      LayoutCase{"FanBeforeLongerThenJunctionGoesOn", kFanShortJunction, 1, 2, -1, -1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
