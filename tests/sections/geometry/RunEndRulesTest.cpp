// Which sections the unit drawing gives an opening picture (left of a section that opens a run
// before the drawing's split) and a closing picture (right of a section that ends a run, above
// the last section of a column over a split fan). Each layout is worked out by hand: a run ends
// at the unit's end, where the deck or the unit part changes and at the split of the drawing;
// the section after a junction opens no new run.
#include "GeometryUnit.h"

#include "sections/core/RunEndRules.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMixing = 6;
constexpr int kFilter = 10;
constexpr int kCoil = 1;
constexpr int kPlenum = 16;
constexpr int kFan = 21;
constexpr int kPlate = 22;
constexpr int kJunction = 25;

struct RunEndCase
{
    const char* name;
    UnitLayout layout;
    // One character per section: O opening, C closing, B both, T closing on top, . neither.
    const char* expected;
};

void PrintTo(const RunEndCase& c, std::ostream* os) { *os << c.name; }

char Answer(const CBaseSect& s)
{
    const bool opens = RunEndRules::DrawsOpening(s);
    const bool closes = RunEndRules::ClosesRun(s);
    if (closes && RunEndRules::ClosesOnTop(s))
        return 'T';
    if (opens && closes)
        return 'B';
    return opens ? 'O' : closes ? 'C' : '.';
}

UnitLayout SplitAtFan()
{
    UnitLayout u{{{kMixing}, {kFan}, {kFilter}, {kCoil}, {kPlenum}}};
    u.splitSection = 1;
    u.splitAtFan = true;
    return u;
}

UnitLayout FoldedAtPlenum()
{
    UnitLayout u{{{kMixing}, {kFilter}, {kPlenum}, {kCoil}, {kFan}, {kFilter}}};
    u.splitSection = 2;
    return u;
}

class RunEndRulesTest : public ::testing::TestWithParam<RunEndCase> {};

} // namespace

TEST_P(RunEndRulesTest, EndPicturesStandWhereRunsBreak)
{
    const RunEndCase& c = GetParam();
    GeometryUnit unit(c.layout);
    std::string answers;
    for (int p = 1; p <= unit.GetSectionCount(); ++p)
        answers += Answer(*unit.At(p));
    EXPECT_EQ(answers, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RunEndRulesTest,
    ::testing::Values(
        RunEndCase{"InLineOpensFirstClosesLast", {{{kMixing}, {kFilter}, {kCoil}, {kFan}}}, "O..C"},
        RunEndCase{"JunctionContinuesTheRun", {{{kMixing}, {kJunction}, {kFilter}, {kFan}}}, "O..C"},
        RunEndCase{"UpperSectionIsARunOfItsOwn", {{{kMixing}, {kFilter, true}, {kFan}}}, "OBC"},
        // The supply part ends at its fan; the plate recovery opens and ends the return part's
        // lower deck; the upper fan closes as the one before the last upper section.
        RunEndCase{"TwoPartsEachCloseTheirRuns",
                   {{{kMixing}, {kFilter}, {kFan}, {kPlate}, {kFan, true}, {kFilter, true}}, 3},
                   "O.CBCC"},
        // The fan closes the row, the first of the column closes by the split rule and the
        // column's top gets the closing picture above it; nothing opens after the split.
        RunEndCase{"ColumnOverASplitFan", SplitAtFan(), "OCC.T"},
        RunEndCase{"FoldedBackAtAPlenum", FoldedAtPlenum(), "O.C.CC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunEndRulesQuery, FoldedUnitAnswersTheQueryWithoutDrawingDifferently)
{
    GeometryUnit unit(FoldedAtPlenum());
    EXPECT_TRUE(RunEndRules::OpensRun(*unit.At(6), false));
    EXPECT_FALSE(RunEndRules::OpensRun(*unit.At(6), true));
    EXPECT_FALSE(RunEndRules::OpensRun(*unit.At(5), false));
    EXPECT_TRUE(RunEndRules::OpensRun(*unit.At(5), true));
    // Both lie after the split: no opening picture is drawn there.
    EXPECT_FALSE(RunEndRules::DrawsOpening(*unit.At(6)));
}

TEST(RunEndRulesQuery, SectionWithoutUnitHasNoEndPictures)
{
    CBaseSect s(nullptr, kFan);
    s.SetPosition(1);
    EXPECT_FALSE(RunEndRules::OpensRun(s, false));
    EXPECT_FALSE(RunEndRules::ClosesRun(s));
    EXPECT_FALSE(RunEndRules::DrawsOpening(s));
}
