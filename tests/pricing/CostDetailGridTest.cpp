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

// The second argument of Currency is in ten-thousandths: 5600 is 0.56 and 500 is 0.05, so the
// leading zero of the cents must be kept. Italian writes a decimal comma, so text formatted
// through the default locale would give "1234,56" and fail here.
TEST(CostDetailAmount, FromCentsWithADecimalPoint)
{
    // A default-constructed QLocale takes the current default, which is put back at the end. The
    // checks in between are EXPECT and not ASSERT, so a failure still reaches that line and later
    // tests do not run in Italian.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency(1234, 5600)), QStringLiteral("1234.56"));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency(0, 500)), QStringLiteral("0.05"));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency(10, 0)), QStringLiteral("10.00"));
    EXPECT_EQ(CostDetailGrid::AmountText(Currency::Invalid()), QStringLiteral("-"));
    QLocale::setDefault(before);
}

// The two sections stand in rows 1 and 2 and the first structure line in row 4, so rows 0 and 3
// belong to neither list. Putting a row before or between the lists shifts these numbers.
TEST(CostDetailGrid, LinesThenSums)
{
    UnitPrice price;
    price.sections = {{QStringLiteral("1 Fan"), Currency(700, 0)}, {QStringLiteral("2 Filter"), Currency(88, 6900)}};
    price.structure = {{QStringLiteral("Packing"), Currency(45, 0)}};
    // Far from the sum of the lines, 700 + 88.69 + 45 = 833.69: the grid has to show the total it
    // is given and not add up its own.
    price.total = Currency(3410, 0);
    const SheetGrid grid = CostDetailGrid::Build(price);
    ASSERT_GT(grid.RowCount(), 6);
    EXPECT_EQ(grid.Text(1, CostDetailGrid::kTextColumn), QStringLiteral("1 Fan"));
    EXPECT_EQ(grid.Text(2, CostDetailGrid::kValueColumn), QStringLiteral("88.69"));
    EXPECT_EQ(grid.Text(4, CostDetailGrid::kTextColumn), QStringLiteral("Packing"));
    bool total = false;
    // Searched for by its text in the value column, so the test does not depend on how many rows
    // stand between the lines and the total.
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
    // Stops at the first match, and caption stays -1 when there is none, which the assert below
    // catches before it is used as an offset.
    for (int r = 0; r < grid.RowCount() && caption < 0; ++r)
        if (grid.Text(r, CostDetailGrid::kTextColumn) == QStringLiteral("DATI CONSUNTIVO"))
            caption = r;
    ASSERT_GE(caption, 0);
    // The totals take rows caption + 1 to caption + 14, so the grid needs at least caption + 15
    // rows before they are read.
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
    // Only the interface language is opened; the expected captions are fetched by id from the same
    // g_Language and not written out here.
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    }
    CatalogueArchive m_archive;
};

// The amounts in the price are set by hand and agree with each other, so the checks show how the
// grid lays them out, not how they were costed. Rows are found by their text, and the rows that
// must follow them by a fixed offset.
TEST_F(CostingDetailTest, ShowsItsUnitQuantitiesLabourAndDiscounts)
{
    UnitPrice price;
    // The empty last field is the unit's note. The first three grid rows come from this heading:
    // size with customer, flow with unit name, then the dimensions.
    price.heading = UnitPrice::Heading{QStringLiteral("DEMO 10"), QStringLiteral("Rossi"), 4000.0, QStringLiteral("UTA 1"),
                                       1490.0, 1827.5, 7020.0, QString()};
    // 12.5 KG at 3.20 make the 40.00 of the line. The unit serves both cells, as "12.50 KG" and as
    // "3.20/KG".
    UnitPrice::Line profiles{QStringLiteral("Profili telaio"), Currency(40, 0)};
    profiles.quantity = 12.5;
    profiles.unit = QStringLiteral("KG");
    profiles.unitPrice = Currency(3, 2000);
    profiles.code = QStringLiteral("TP40");
    UnitPrice::Line panels{QStringLiteral("Pannelli"), Currency(104, 0)};
    // 4 mq at 25.00 make 100.00, and the extra of 4.00 brings the parent line to its 104.00. The
    // parts explain the parent's amount and do not add to it.
    UnitPrice::Line byCode{QStringLiteral("Pannelli codice 1-1-50-1-A"), Currency(100, 0)};
    byCode.quantity = 4.0;
    byCode.unit = QStringLiteral("mq");
    byCode.unitPrice = Currency(25, 0);
    byCode.code = QStringLiteral("1-1-50-1-A");
    panels.parts = {byCode, {QStringLiteral("Extra"), Currency(4, 0)}};
    price.structure = {profiles, panels};
    price.labourRate = Currency(30, 0);
    price.labourFactor = 1.1;
    // The casing's hours are contained in the 5 labour hours, not added to them, so the sections'
    // share is 5 - 2 = 3 h.
    price.casingHours = 2.0;
    price.labourHours = 5.0;
    price.labour = Currency(165, 0);
    price.discounts = {10.0, 5.0, 0.0};
    const SheetGrid grid = CostDetailGrid::Build(price);
    // Gives the first row with this text, or -1. Callers must assert the result before adding an
    // offset, as -1 + 1 would quietly read row 0.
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
    // The parts stand directly below their line in the order of the vector: first the panel code,
    // then the extra.
    EXPECT_EQ(grid.Text(panelRow + 1, CostDetailGrid::kQuantityColumn), QStringLiteral("4.00 mq"));
    EXPECT_EQ(grid.Text(panelRow + 1, CostDetailGrid::kValueColumn), QStringLiteral("100.00"));
    EXPECT_EQ(grid.Text(panelRow + 2, CostDetailGrid::kValueColumn), QStringLiteral("4.00"));
    // The sections' labour has no search of its own: it must be the row right after the casing's,
    // and the hourly rate is shown there.
    const int casingLabour = rowOf(g_Language.GetText(201007));
    ASSERT_GE(casingLabour, 0);
    EXPECT_EQ(grid.Text(casingLabour, CostDetailGrid::kValueColumn), QStringLiteral("66.00"));
    EXPECT_EQ(grid.Text(casingLabour + 1, CostDetailGrid::kValueColumn), QStringLiteral("99.00"));
    EXPECT_TRUE(grid.Text(casingLabour + 1, CostDetailGrid::kUnitPriceColumn).contains(QStringLiteral("30.00")));
    const int discounts = rowOf(g_Language.GetText(201013));
    ASSERT_GE(discounts, 0);
    // A discount of zero is printed too, so the text keeps its three places and a reader can tell
    // which step was not granted.
    EXPECT_EQ(grid.Text(discounts, CostDetailGrid::kValueColumn), QStringLiteral("10.0 + 5.0 + 0.0"));
}

// The cost built up by hand: a cost of 1000.00 with 165.00 labour (casing 2 h, sections 3 h at
// 30.00 × 1.1), 120.00 of the sections' sheet metal on 3.5 m², 400.00 of casing materials and
// 50.00 of roof and pallet leaves 1000 − 165 − 120 − 50 − 400 = 265.00 of other section costs;
// the materials row carries the casing's labour, 400 + 66 = 466.00; with the section labour the
// four rows give 120 + 466 + 265 + 99 = 950.00, the cost without the roof block. The weighted
// hours are 5 h × 1.1 = 5.5. The unit's note follows the heading, one highlighted row a line.
TEST_F(CostingDetailTest, BuildsTheCostUpAndShowsTheUnitsNote)
{
    UnitPrice price;
    price.heading = UnitPrice::Heading{QStringLiteral("DEMO 10"), QStringLiteral("Rossi"), 4000.0, QStringLiteral("UTA 1"),
                                       1490.0, 1827.5, 7020.0, QStringLiteral("Filters by the customer\nRAL 9002")};
    // The line break in the note must give two grid rows. This field is the only heading value
    // that differs from the test above.
    price.labourRate = Currency(30, 0);
    price.labourFactor = 1.1;
    price.casingHours = 2.0;
    price.labourHours = 5.0;
    price.labour = Currency(165, 0);
    price.cost = Currency(1000, 0);
    price.carpentryArea = 3.5;
    price.categoryCosts[CostCategory::kCarpentry] = Currency(120, 0);
    price.categoryCosts[UnitPrice::kMaterialsCategory] = Currency(400, 0);
    price.categoryCosts[UnitPrice::kRoofCategory] = Currency(50, 0);
    const SheetGrid grid = CostDetailGrid::Build(price);
    // Here the search goes by text id, so it holds only while the grid was built in the language
    // that is open now.
    const auto rowOf = [&grid](int id) {
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.Text(r, CostDetailGrid::kTextColumn) == g_Language.GetText(id))
                return r;
        return -1;
    };
    struct Expected
    {
        int id;
        const char* amount;
        const char* quantity;
    };
    // In the order in which the grid must show them. The materials row has the casing's 2 h as its
    // quantity because their labour is in its amount; the other sections' costs and the sections'
    // labour both show the remaining 3 h.
    const Expected rows[] = {{217003, "120.00", "3.50 m²"}, {217005, "466.00", "2.00 h"},
                             {217006, "265.00", "3.00 h"},  {217007, "99.00", "3.00 h"}};
    int previous = rowOf(168039);   // the labour, before the build-up
    ASSERT_GE(previous, 0);
    EXPECT_EQ(grid.Text(previous, CostDetailGrid::kValueColumn), QStringLiteral("165.00"));
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.id);
        const int r = rowOf(row.id);
        // Fails for a row that is missing as well as for one out of place, since -1 can never be
        // previous + 1.
        ASSERT_EQ(r, previous + 1);
        // UTF-8, because the expected area contains the non-ASCII "²".
        EXPECT_EQ(grid.Text(r, CostDetailGrid::kValueColumn), QString::fromUtf8(row.amount));
        EXPECT_EQ(grid.Text(r, CostDetailGrid::kQuantityColumn), QString::fromUtf8(row.quantity));
        previous = r;
    }
    // After the loop previous is the sections' labour, the last of the four rows. The next row is
    // the cost, the one after it the weighted hours.
    EXPECT_TRUE(grid.Text(previous, CostDetailGrid::kUnitPriceColumn).contains(QStringLiteral("30.00")));
    EXPECT_EQ(grid.Text(previous + 1, CostDetailGrid::kValueColumn), QStringLiteral("1000.00"));   // the cost
    const int weighted = rowOf(217008);
    ASSERT_EQ(weighted, previous + 2);
    // The weighted hours, 5 x 1.1 = 5.5, are hours and not money, so they stand in the quantity
    // column, with the factors that give them beside it.
    EXPECT_EQ(grid.Text(weighted, CostDetailGrid::kQuantityColumn), QStringLiteral("5.5"));
    EXPECT_EQ(grid.Text(weighted, CostDetailGrid::kUnitPriceColumn), QStringLiteral("5.00 h * 1.10"));

    const int notes = rowOf(217001);
    ASSERT_EQ(notes, 3);   // after size, flow and dimensions
    // The row at 3 has the first caption, row 4 the second, rows 5 and 6 the two lines of the
    // note.
    EXPECT_EQ(grid.Text(notes + 1, CostDetailGrid::kTextColumn), g_Language.GetText(217002));
    EXPECT_EQ(grid.Text(notes + 2, CostDetailGrid::kTextColumn), QStringLiteral("Filters by the customer"));
    EXPECT_EQ(grid.Text(notes + 3, CostDetailGrid::kTextColumn), QStringLiteral("RAL 9002"));
    // A note line spans from the text column to the last one, so long remarks are not cut at the
    // column's edge.
    EXPECT_EQ(grid.CellAt(notes + 3, CostDetailGrid::kTextColumn)->span, grid.ColumnCount() - CostDetailGrid::kTextColumn);
    for (int r : {notes + 1, notes + 2, notes + 3})
        EXPECT_EQ(grid.RowStyle(r), QStringLiteral("remark")) << r;
    // The highlight has to end with the last note line: row 7 is back to the plain style.
    EXPECT_EQ(grid.RowStyle(notes + 4), QString());
}

// Each of the five sound totals stands beside the name of its spectrum.
TEST_F(CostingDetailTest, NamesEachSoundTotal)
{
    UnitPrice price;
    for (size_t i = 0; i < price.soundLevels.size(); ++i)
        price.soundLevels[i].back() = 60.0 + static_cast<double>(i);
    const SheetGrid grid = CostDetailGrid::Build(price);
    for (int i = 0; i < 5; ++i) {
        const QString name = g_Language.GetText(168047 + i);
        // An empty name would match the first blank cell of the text column and make the search
        // meaningless. The five names have consecutive text ids in the order of soundLevels.
        ASSERT_FALSE(name.isEmpty());
        int row = -1;
        for (int r = 0; r < grid.RowCount() && row < 0; ++r)
            if (grid.Text(r, CostDetailGrid::kTextColumn) == name)
                row = r;
        ASSERT_GE(row, 0) << name.toStdString();
        EXPECT_EQ(grid.Text(row, CostDetailGrid::kValueColumn), QStringLiteral("%1.0").arg(60 + i));
    }
}

} // namespace
