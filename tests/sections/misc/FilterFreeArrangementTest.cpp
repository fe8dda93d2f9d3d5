// The free arrangement of panel cells: every cell of the list as the main cell, with each other
// cell beside or above it, and the choice of the candidate: the fewest cells that cover the
// required face (else the nearest face), or for a recovery bank the last candidate of a face at
// least as large and of cells at most as many as every one before it.
#include "sections/misc/FilterFreeArrangement.h"

#include <gtest/gtest.h>

namespace {

// A framed cell (no gap between rows) of `width` x `height` mm.
FilterCellSize Cell(int id, int width, int height)
{
    FilterCellSize c;
    c.row.IDFILTRO = id;
    c.frameId = 1;
    c.outerWidth = c.cellWidth = c.frameWidth = width;
    c.outerHeight = c.cellHeight = c.frameHeight = height;
    return c;
}

// A candidate of `count` main cells laid in one row of face `face` m² (1 m high).
FilterLayoutCandidate Candidate(int count, double face)
{
    FilterLayoutCandidate c;
    c.main = Cell(1, static_cast<int>(face * 1.0e6 / 1000.0 / count), 1000);
    c.rows1 = 1;
    c.cols1 = count;
    c.count1 = count;
    return c;
}

struct ChoiceCase
{
    const char* name;
    std::vector<std::pair<int, double>> candidates;   // cells, face m²
    FilterFreeArrangement::Choice choice;
    size_t expected;
};

class FilterFreeChoiceTest : public ::testing::TestWithParam<ChoiceCase>
{
};

} // namespace

// Face 1000 mm wide and 700 mm high with the four framed demo faces (592 and 287 mm): by hand,
// 592 x 592 main cells take one column and one row, with one 287 x 592 column beside them (1000 -
// 592 = 408 mm leaves one); the 592 x 287 and 287 x 287 cells find no room beside or above them.
// Then 287 x 592 cells alone (3 columns), 592 x 287 cells in 2 rows with one 287 x 287 column, and
// 287 x 287 cells alone (3 columns, 2 rows).
TEST(FilterFreeArrangementTest, BuildsEveryMainCellWithTheCellsThatFitBesideOrAboveIt)
{
    FilterCellArrangement::Face face;
    face.height = 700;
    face.width = 1000;
    const std::vector<FilterCellSize> cells{Cell(5, 592, 592), Cell(6, 287, 592), Cell(7, 592, 287), Cell(8, 287, 287)};
    const std::vector<FilterLayoutCandidate> c = FilterFreeArrangement::Candidates(face, cells);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].main.row.IDFILTRO, 5);
    ASSERT_TRUE(c[0].second);
    EXPECT_EQ(c[0].second->row.IDFILTRO, 6);
    EXPECT_EQ(c[0].count1 + c[0].count2, 2);
    EXPECT_NEAR(FilterFreeArrangement::FaceOf(c[0]), (592.0 + 287.0) * 592.0 / 1.0e6, 1e-12);
    EXPECT_EQ(c[1].main.row.IDFILTRO, 6);
    EXPECT_EQ(c[1].count1, 3);
    EXPECT_FALSE(c[1].HasSecondSize());
    EXPECT_EQ(c[2].main.row.IDFILTRO, 7);
    EXPECT_EQ(c[2].count1 + c[2].count2, 4);
    EXPECT_EQ(c[3].main.row.IDFILTRO, 8);
    EXPECT_EQ(c[3].count1, 6);
    // 0.52 m² of 2 cells: the fewest cells and the largest face
    const auto bank = FilterFreeArrangement::Choose(c, {0.0, true});
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->main.row.IDFILTRO, 5);
}

TEST(FilterFreeArrangementTest, ACellTooLargeForTheFaceGivesNoCandidate)
{
    FilterCellArrangement::Face face;
    face.height = 500;
    face.width = 1000;
    EXPECT_TRUE(FilterFreeArrangement::Candidates(face, {Cell(5, 592, 592)}).empty());
    EXPECT_FALSE(FilterFreeArrangement::Choose({}, {0.5, false}));
}

TEST_P(FilterFreeChoiceTest, TakesTheCandidateItsRuleNames)
{
    const ChoiceCase& c = GetParam();
    std::vector<FilterLayoutCandidate> candidates;
    for (const auto& [count, face] : c.candidates)
        candidates.push_back(Candidate(count, face));
    const auto chosen = FilterFreeArrangement::Choose(candidates, c.choice);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->count1, candidates[c.expected].count1);
    EXPECT_NEAR(FilterFreeArrangement::FaceOf(*chosen), FilterFreeArrangement::FaceOf(candidates[c.expected]), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, FilterFreeChoiceTest,
    ::testing::Values(
        // both cover 0.5 m²: the fewer cells
        ChoiceCase{"FewestCellsThatCover", {{4, 0.9}, {2, 0.6}, {3, 0.7}}, {0.5, false}, 1},
        // the same count: the later one
        ChoiceCase{"LaterOfEqualCount", {{2, 0.6}, {2, 0.55}}, {0.5, false}, 1},
        // none covers 1 m²: the smallest shortfall
        ChoiceCase{"NearestWhenNoneCovers", {{2, 0.6}, {6, 0.9}, {3, 0.8}}, {1.0, false}, 1},
        // the recovery bank keeps the 0.9 m² of 4 cells: no later one is as large
        ChoiceCase{"RecoveryBankKeepsTheLargestFace", {{4, 0.9}, {2, 0.6}}, {0.0, true}, 0},
        // a later one as large with fewer cells replaces it
        ChoiceCase{"RecoveryBankTakesALargerFaceOfFewerCells", {{4, 0.6}, {3, 0.9}, {5, 1.2}}, {0.0, true}, 1}),
    [](const auto& info) { return std::string(info.param.name); });
