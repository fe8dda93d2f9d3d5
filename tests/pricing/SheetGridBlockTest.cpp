// A section's quotation rows as the printed offer lays them out: a price in the page's last
// column stands flush with the block's right edge over the empty columns before it (a price wider
// than one column was cut at the page's edge: "€ 4.350,0"), the label keeps the columns up to it,
// and what a section keeps beyond the page's columns never reaches the block.
#include "pricing/SheetGridBlock.h"
#include "sections/core/SheetGrid.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPageColumns = 19;
constexpr double kWidth = 190.0;   // mm

TEST(SheetGridBlockTest, ALastColumnPriceStandsRightAlignedOverTheEmptyColumnsBeforeIt)
{
    SheetGrid sheet;
    sheet.InsertRows(0, 2);
    sheet.SetText(0, 3, QStringLiteral("Produttore 3 x 10 kg/h"));
    sheet.SetText(0, 18, QStringLiteral("€ 4.350,00"));
    sheet.SetText(0, 30, QStringLiteral("€ 5.800,00"));   // list price: internal
    sheet.SetText(1, 3, QStringLiteral("Numero batterie"));
    sheet.SetText(1, 17, QStringLiteral("1"));
    sheet.SetText(1, 18, QStringLiteral("€ 12,00"));

    const ReportGrid block = SheetGridBlock::Build(sheet, kWidth, ReportStyle{}, kPageColumns);
    ASSERT_EQ(block.ColumnCount(), kPageColumns);
    ASSERT_EQ(block.RowCount(), 2);

    const ReportCell& price = *block.CellAt(0, 16);
    EXPECT_EQ(price.text, QStringLiteral("€ 4.350,00"));
    EXPECT_EQ(price.colSpan, 3);
    EXPECT_EQ(block.Style(price.style).hAlign, ReportStyle::HAlign::Right);
    EXPECT_EQ(block.CellAt(0, 3)->colSpan, 13);
    for (int column = 0; column < kPageColumns; ++column)
        EXPECT_FALSE(block.CellAt(0, column)->text.contains(QStringLiteral("5.800"))) << column;

    // A text right before the last column keeps its place; the price takes only its own column.
    EXPECT_EQ(block.CellAt(1, 17)->text, QStringLiteral("1"));
    EXPECT_EQ(block.CellAt(1, 18)->text, QStringLiteral("€ 12,00"));
    EXPECT_EQ(block.CellAt(1, 18)->colSpan, 1);
    EXPECT_EQ(block.Style(block.CellAt(1, 18)->style).hAlign, ReportStyle::HAlign::Right);
}

} // namespace
