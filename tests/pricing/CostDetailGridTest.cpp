// The cost-detail grid as the dump file keeps it: amounts from their cents with a "." decimal
// point in any locale, the invalid price as "-", one row per line before the sums, and the
// fourteen cost totals in category order after "DATI CONSUNTIVO".
#include "pricing/CostDetailGrid.h"
#include "sections/core/CostCategory.h"
#include "data/CLanguage.h"
#include "support/CatalogueArchive.h"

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

// A costing's detail, worked by hand: headed by the unit it priced; a casing row's quantity times
// its unit price is its amount, with its article code; the panels by code under their line; the
// labour split into the casing's 2 h and the sections' 3 h at 30.00 an hour times 1.1
// (66.00 + 99.00 = 165.00); the discounts as they were taken.
class CostingDetailTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    }
    CatalogueArchive m_archive;
};

TEST_F(CostingDetailTest, ShowsItsUnitQuantitiesLabourAndDiscounts)
{
    UnitPrice price;
    price.heading = UnitPrice::Heading{QStringLiteral("DEMO 10"), QStringLiteral("Rossi"), 4000.0, QStringLiteral("UTA 1"),
                                       1490.0, 1827.5, 7020.0};
    UnitPrice::Line profiles{QStringLiteral("Profili telaio"), Currency(40, 0)};
    profiles.quantity = 12.5;
    profiles.unit = QStringLiteral("KG");
    profiles.unitPrice = Currency(3, 2000);
    profiles.code = QStringLiteral("TP40");
    UnitPrice::Line panels{QStringLiteral("Pannelli"), Currency(104, 0)};
    UnitPrice::Line byCode{QStringLiteral("Pannelli codice 1-1-50-1-A"), Currency(100, 0)};
    byCode.quantity = 4.0;
    byCode.unit = QStringLiteral("mq");
    byCode.unitPrice = Currency(25, 0);
    byCode.code = QStringLiteral("1-1-50-1-A");
    panels.parts = {byCode, {QStringLiteral("Extra"), Currency(4, 0)}};
    price.structure = {profiles, panels};
    price.labourRate = Currency(30, 0);
    price.labourFactor = 1.1;
    price.casingHours = 2.0;
    price.labourHours = 5.0;
    price.labour = Currency(165, 0);
    price.discounts = {10.0, 5.0, 0.0};
    const SheetGrid grid = CostDetailGrid::Build(price);
    const auto rowOf = [&grid](const QString& text) {
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.Text(r, CostDetailGrid::kTextColumn) == text)
                return r;
        return -1;
    };
    EXPECT_EQ(grid.Text(0, CostDetailGrid::kTextColumn), QStringLiteral("DEMO 10"));
    EXPECT_TRUE(grid.Text(0, CostDetailGrid::kValueColumn).contains(QStringLiteral("Rossi")));
    EXPECT_TRUE(grid.Text(1, CostDetailGrid::kTextColumn).contains(QStringLiteral("4000")));
    EXPECT_TRUE(grid.Text(1, CostDetailGrid::kValueColumn).contains(QStringLiteral("UTA 1")));
    EXPECT_TRUE(grid.Text(2, CostDetailGrid::kTextColumn).contains(QStringLiteral("1490 x 1827.5 x 7020.0")));
    const int profileRow = rowOf(QStringLiteral("Profili telaio"));
    ASSERT_GE(profileRow, 0);
    EXPECT_EQ(grid.Text(profileRow, CostDetailGrid::kValueColumn), QStringLiteral("40.00"));
    EXPECT_EQ(grid.Text(profileRow, CostDetailGrid::kQuantityColumn), QStringLiteral("12.50 KG"));
    EXPECT_EQ(grid.Text(profileRow, CostDetailGrid::kUnitPriceColumn), QStringLiteral("3.20/KG"));
    EXPECT_EQ(grid.Text(profileRow, CostDetailGrid::kCodeColumn), QStringLiteral("TP40"));
    const int panelRow = rowOf(QStringLiteral("Pannelli"));
    ASSERT_GE(panelRow, 0);
    EXPECT_EQ(grid.Text(panelRow + 1, CostDetailGrid::kQuantityColumn), QStringLiteral("4.00 mq"));
    EXPECT_EQ(grid.Text(panelRow + 1, CostDetailGrid::kValueColumn), QStringLiteral("100.00"));
    EXPECT_EQ(grid.Text(panelRow + 2, CostDetailGrid::kValueColumn), QStringLiteral("4.00"));
    const int casingLabour = rowOf(g_Language.GetText(201007));
    ASSERT_GE(casingLabour, 0);
    EXPECT_EQ(grid.Text(casingLabour, CostDetailGrid::kValueColumn), QStringLiteral("66.00"));
    EXPECT_EQ(grid.Text(casingLabour + 1, CostDetailGrid::kValueColumn), QStringLiteral("99.00"));
    EXPECT_TRUE(grid.Text(casingLabour + 1, CostDetailGrid::kUnitPriceColumn).contains(QStringLiteral("30.00")));
    const int discounts = rowOf(g_Language.GetText(201013));
    ASSERT_GE(discounts, 0);
    EXPECT_EQ(grid.Text(discounts, CostDetailGrid::kValueColumn), QStringLiteral("10.0 + 5.0 + 0.0"));
}

} // namespace
