// A sheet grid's page breaks and row styles stay with their rows when rows are inserted or
// removed above them; a mark outside the grid is not kept.
#include "sections/core/SheetGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetGrid, PageBreaksAndRowStylesMoveWithTheirRows)
{
    SheetGrid grid(2);
    grid.InsertRows(0, 5);
    grid.SetPageBreak(2);
    grid.SetPageBreak(4);
    grid.SetPageBreak(5);   // outside
    grid.SetRowStyle(4, QStringLiteral("remark"));
    EXPECT_EQ(grid.PageBreaks(), (std::set<int>{2, 4}));

    grid.InsertRows(0, 2);   // above both
    EXPECT_EQ(grid.PageBreaks(), (std::set<int>{4, 6}));
    EXPECT_EQ(grid.RowStyle(6), QStringLiteral("remark"));
    grid.InsertRows(5);      // between them
    EXPECT_EQ(grid.PageBreaks(), (std::set<int>{4, 7}));
    grid.InsertRows(grid.RowCount());   // below both
    EXPECT_EQ(grid.PageBreaks(), (std::set<int>{4, 7}));

    grid.RemoveRow(4);       // a marked row takes its mark with it
    EXPECT_EQ(grid.PageBreaks(), (std::set<int>{6}));
    grid.RemoveRow(0);
    EXPECT_EQ(grid.PageBreaks(), (std::set<int>{5}));
    EXPECT_EQ(grid.RowStyle(5), QStringLiteral("remark"));
    EXPECT_EQ(grid.RowStyle(4), QString());
    EXPECT_EQ(grid.RowStyle(99), QString());
}

} // namespace
