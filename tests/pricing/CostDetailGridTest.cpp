// The cost-detail grid as the dump file keeps it: amounts from their cents with a "." decimal
// point in any locale, the invalid price as "-", and one row per line before the sums.
#include "pricing/CostDetailGrid.h"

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

} // namespace
