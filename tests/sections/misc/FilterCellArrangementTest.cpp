// The cell arrangement of a filter face on cells built here, without a catalogue: rows with the
// 10 mm gap of frameless cells, the second size beside or above the main cells, main columns
// given up for the second size, the minimum blanking strip, and the filtering area of the bank.
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterCellArrangement.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

FilterCellSize Cell(int id, int width, int height, int frameId = 0)
{
    FilterCellRow row;
    row.IDFILTRO = id;
    row.DIMB = width;
    row.DIMA = height;
    row.DIMC = 48;
    row.IDDIMTELAIO = frameId;
    if (frameId > 0) {
        FilterFrameRow frame;
        frame.IDTELAIO = frameId;
        frame.DIMBTEL = width;
        frame.DIMATEL = height;
        frame.DIMCTEL = 50;
        row.frame = frame;
    }
    return FilterCellSize::FromRow(row, false);
}

struct ArrangeCase
{
    const char* name;
    int height;
    int width;
    FilterCellSize main;
    std::optional<FilterCellSize> second;
    int minStrip;
    int rows1, cols1, rows2, cols2, count2, leftWidth;
};

void PrintTo(const ArrangeCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.height << " " << c.width << " " << c.minStrip; }

class FilterCellArrangementTest : public ::testing::TestWithParam<ArrangeCase>
{
};

} // namespace

TEST_P(FilterCellArrangementTest, PlacesTheCellsAsCountedByHand)
{
    const ArrangeCase& c = GetParam();
    FilterCellArrangement::Face face;
    face.height = c.height;
    face.width = c.width;
    face.kind = kCellFilter;
    face.minStripWidth = c.minStrip;
    const auto got = FilterCellArrangement::Arrange(face, {c.main, c.second, std::nullopt, std::nullopt});
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->rows1, c.rows1);
    EXPECT_EQ(got->cols1, c.cols1);
    EXPECT_EQ(got->rows2, c.rows2);
    EXPECT_EQ(got->cols2, c.cols2);
    EXPECT_EQ(got->count2, c.count2);
    EXPECT_EQ(got->leftWidth, c.leftWidth);
}

// Hand counts: frameless rows take cell height + 10 mm (1200 / 602 = 1 row); in 1800 mm three
// 592 mm columns leave 24 mm, so one is given up and 616 / 287 = 2 second columns fit, 42 mm left,
// below |592 - 287| + 30 = 335 mm, and the 598 mm left above the row take one turned 287 x 592
// cell over each of the two main columns (2 + 2); a 287 mm high second cell under 592 mm wide
// framed cells stacks (1000 - 592) / 287 = 1 row.
INSTANTIATE_TEST_SUITE_P(
    HandCounts, FilterCellArrangementTest,
    ::testing::Values(
        ArrangeCase{"FramelessRowsCountTheGap", 1200, 600, Cell(1, 592, 592), std::nullopt, -1, 1, 1, 0, 0, 0, 8},
        ArrangeCase{"FramedRowsHaveNoGap", 1200, 600, Cell(1, 592, 592, 1), std::nullopt, -1, 2, 1, 0, 0, 0, 8},
        ArrangeCase{"AMainColumnIsGivenUpForTheSecondSize", 1200, 1800, Cell(1, 592, 592), Cell(2, 287, 592), -1, 1,
                    2, 0, 2, 4, 42},
        ArrangeCase{"ANarrowLeftoverDropsTheSecondSize", 1200, 1800, Cell(1, 592, 592), Cell(2, 287, 592), 30, 1, 2, 0,
                    0, 0, 616},
        ArrangeCase{"TheSecondSizeStacksAboveCellsOfItsWidth", 1000, 1300, Cell(1, 592, 592, 1), Cell(3, 592, 287, 3),
                    -1, 1, 2, 1, 0, 2, 116}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterCellArrangement, NoArrangementWhenNotOneColumnFits)
{
    FilterCellArrangement::Face face;
    face.height = 1200;
    face.width = 500;
    face.kind = kCellFilter;
    EXPECT_FALSE(FilterCellArrangement::Arrange(face, {Cell(1, 592, 592), std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_FALSE(FilterCellArrangement::Arrange(face, {}));
}

TEST(FilterCellArrangement, AreaAndBankOfTwoSizesSideBySide)
{
    FilterCellArrangement::Face face;
    face.height = 1200;
    face.width = 1800;
    face.kind = kCellFilter;
    const auto c = FilterCellArrangement::Arrange(face, {Cell(1, 592, 592), Cell(2, 287, 592), std::nullopt, std::nullopt});
    ASSERT_TRUE(c.has_value());
    const FilterCellArrangement::Bank bank = FilterCellArrangement::Measure(*c, false);
    // hand calculation: (2 x 592 + 2 x 287) mm x 592 mm = 1.040736 m², plus the two turned
    // 287 x 592 cells above the main columns, 2 x 0.169904 m²: 1.380544 m²; the bank is
    // 1758 mm wide and 592 + 287 mm high.
    EXPECT_NEAR(bank.area, 1.380544, 1e-9);
    EXPECT_NEAR(bank.width, 1.758, 1e-9);
    EXPECT_NEAR(bank.height, 0.879, 1e-9);
}
