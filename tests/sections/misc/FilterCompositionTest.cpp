// The cell lists of the filter data sheets: rows without cells are left out, the first written row
// stands alone (or after the kind's prefix) and every further one follows " + N°".
#include "sections/misc/FilterComposition.h"

#include <gtest/gtest.h>

namespace {

struct CompositionCase
{
    const char* name;
    std::vector<FilterComposition::Entry> entries;
    const char* firstPrefix;
    const char* expected;
};

class FilterCompositionTest : public ::testing::TestWithParam<CompositionCase>
{
};

} // namespace

TEST_P(FilterCompositionTest, JoinsTheRowsWithCells)
{
    const CompositionCase& c = GetParam();
    EXPECT_EQ(FilterComposition::Compose(c.entries, QString::fromUtf8(c.firstPrefix)), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterCompositionTest,
    ::testing::Values(
        CompositionCase{"TwoRows", {{4, "592 x 592 x 48"}, {2, "287 x 592 x 48"}}, "", "4 592 x 592 x 48 + N°2 287 x 592 x 48"},
        CompositionCase{"FirstRowEmpty", {{0, "592 x 592 x 48"}, {2, "287 x 592 x 48"}}, "", "2 287 x 592 x 48"},
        CompositionCase{"RollPrefix", {{4, "a"}, {0, "b"}, {1, "c"}}, " N°", " N°4 a + N°1 c"},
        CompositionCase{"NoCells", {{0, "a"}, {0, "b"}}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterCompositionFramesTest, NameCountAndFrameSizesOfTheFirstTwoRows)
{
    FilterComposition::Rows rows{};
    rows[0].count = 4;
    rows[0].frameWidth = 610;
    rows[0].frameHeight = 610;
    rows[0].frameDepth = 25;
    rows[1].count = 2;
    rows[1].frameWidth = 305;
    rows[1].frameHeight = 610;
    rows[1].frameDepth = 25;
    rows[2].count = 9;   // a prefilter row: not a frame of the bank
    EXPECT_EQ(FilterComposition::Frames(rows), QStringLiteral("4 610x610x25 + N°2 305x610x25"));
}
