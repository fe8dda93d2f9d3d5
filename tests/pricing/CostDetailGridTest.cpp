// The cost-detail grid as the dump file keeps it: amounts from their cents with a "." decimal
// point in any locale, the invalid price as "-", one row per line before the sums, and the
// fourteen cost totals in category order after "DATI CONSUNTIVO".
#include "pricing/CostDetailGrid.h"
#include "sections/core/CostCategory.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(CostDetailAmount, FromCentsWithADecimalPoint)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency(1234, 5600)), QStringLiteral("1234.56"));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency(0, 500)), QStringLiteral("0.05"));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency(10, 0)), QStringLiteral("10.00"));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency::Invalid()), QStringLiteral("-"));
    QLocale::setDefault(before);
}

TEST(CostDetailGrid, LinesThenSums)
{
    UnitPrice price;
    price.sections = {{QStringLiteral("1 Fan"), Currency(700, 0)}, {QStringLiteral("2 Filter"), Currency(88, 6900)}};
    price.structure = {{QStringLiteral("Packing"), Currency(45, 0)}};
    price.total = Currency(3410, 0);
    const SheetGrid grid = CostDetailGrid::Build(price);
    ASSERT_GT(grid.RowCount(), 6);
    EXPECT_EQ(grid.Text(1, CostDetailGrid::kTextColumn), QStringLiteral("1 Fan"));
    EXPECT_EQ(grid.Text(2, CostDetailGrid::kValueColumn), QStringLiteral("88.69"));
    EXPECT_EQ(grid.Text(4, CostDetailGrid::kTextColumn), QStringLiteral("Packing"));
    bool total = false;
    for (int r = 0; r < grid.RowCount(); ++r)
        total = total || grid.Text(r, CostDetailGrid::kValueColumn) == QStringLiteral("3410.00");
    EXPECT_TRUE(total);
}

TEST(CostDetailGrid, TheCostTotalsFollowInCategoryOrder)
{
    UnitPrice price;
    for (int i = 0; i < UnitPrice::kCostCategories; ++i)
        price.categoryCosts[static_cast<size_t>(i)] = Currency(100 + i, 0);
    price.categoryCosts[CostCategory::kDampers] = Currency(123, 4500);
    const SheetGrid grid = CostDetailGrid::Build(price);
    int caption = -1;
    for (int r = 0; r < grid.RowCount() && caption < 0; ++r)
        if (grid.Text(r, CostDetailGrid::kTextColumn) == QStringLiteral("DATI CONSUNTIVO"))
            caption = r;
    ASSERT_GE(caption, 0);
    ASSERT_GT(grid.RowCount(), caption + UnitPrice::kCostCategories);
    EXPECT_EQ(grid.Text(caption + 1 + CostCategory::kMaterials, CostDetailGrid::kValueColumn), QStringLiteral("100.00"));
    EXPECT_EQ(grid.Text(caption + 1 + CostCategory::kDampers, CostDetailGrid::kValueColumn), QStringLiteral("123.45"));
    EXPECT_EQ(grid.Text(caption + 1 + CostCategory::kLabour, CostDetailGrid::kValueColumn), QStringLiteral("113.00"));
}

} // namespace
