// The price of a section: items summed (price × quantity cut to cents), invalid items and a
// missing labour price giving the invalid mark with the section's position, the price-list
// look-up of the items, variant codes, cost summaries and the bill-of-materials rows.
#include "PricingTestSection.h"
#include "SectionArchiveFixture.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include <ostream>

namespace {

// The tests put priced items, accessories or rows into a section, run one pricing step and compare
// the price, the error text and the rows left behind. Items made by Item() go either into
// ownItems, which reach the sum through CalcPrice, or straight into the lists returned by
// PriceItems() and ExtraPriceItems(). Some tests must first change what the section reads: the
// price list, with the catalogue loaded again after it, the unit values, or the print language.
// The variant codes are built without an archive, from unit values and a damper alone.
priceInfo Item(const Currency& price, double quantity)
{
    priceInfo item(price);
    item.Qta = quantity;
    return item;
}

class SectionPriceTest : public SectionArchiveFixture
{
protected:
    // Changes the archive's price list and reads the catalogue again.
    void ChangePriceList(const QString& sql)
    {
        // A fatal assertion leaves only this helper, not the test calling it, so the caller has to
        // assert the catalogue state it depends on.
        ASSERT_TRUE(m_archive.Databases().m_dbPrezzi.ExecuteSQL(sql));
        QStringList problems;
        m_archive.ReloadCatalogue(problems);
    }
};

struct SumCase
{
    // Also becomes the suffix of the generated test's name, so it must be unique in the suite and
    // hold only letters and digits.
    const char* name;
    std::vector<priceInfo> items;
    // The second Currency argument counts ten-thousandths: 2.46 is Currency(2, 4600), not
    // Currency(2, 46).
    Currency expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SumCase. Streaming a null char pointer is undefined, hence the test for null.
void PrintTo(const SumCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

class SectionPriceSumTest : public SectionArchiveFixture, public ::testing::WithParamInterface<SumCase>
{
};

} // namespace

TEST_P(SectionPriceSumTest, SumsPriceTimesQuantityCutToCents)
{
    PricingTestSection s(&m_unit, 9);
    s.ownItems = GetParam().items;
    const Currency price = s.CalcPrice();
    EXPECT_EQ(price, GetParam().expected) << s.GetPriceError().toStdString();
    EXPECT_TRUE(s.GetPriceError().isEmpty());
}

// hand calculations: 1.2345 × 2 = 2.469, cut to whole cents 2.46; quantity 1 keeps 1.2345.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, SectionPriceSumTest,
    ::testing::Values(SumCase{"QuantityOneKeepsTheFourDecimals", {Item(Currency(1, 2345), 1.0)}, Currency(1, 2345)},
                      SumCase{"QuantityTwoIsCutToCents", {Item(Currency(1, 2345), 2.0)}, Currency(2, 4600)},
                      SumCase{"ItemsAdd", {Item(Currency(10, 0), 1.0), Item(Currency(2, 5000), 3.0)}, Currency(17, 5000)},
                      SumCase{"NoItemsIsZero", {}, Currency()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionPriceTest, AnInvalidItemMakesThePriceInvalidAndNamesTheSectionPosition)
{
    PricingTestSection s(&m_unit, 9);
    s.SetPosition(3);
    // The invalid item comes after valid ones worth 30, so the test also shows that a partial sum
    // is not returned.
    s.ownItems = {Item(Currency(10, 0), 1.0), Item(Currency(20, 0), 1.0), Item(Currency::Invalid(), 1.0)};
    const Currency price = s.CalcPrice();
    EXPECT_EQ(price, Currency::Invalid());
    const QString error = s.GetPriceError();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Sezione ")));
    // the 1-based position of the section, not the index 2 of the item
    EXPECT_TRUE(error.contains(QStringLiteral("sez. n\u00B03\n"))) << error.toStdString();
}

TEST_F(SectionPriceTest, AMissingPriceCodeOfTheExtraItemsIsReportedWithTheCode)
{
    PricingTestSection s(&m_unit, 9);
    s.SetPosition(2);
    s.ChooseAccessory(900, QStringLiteral("NOSUCHCODE"));
    EXPECT_EQ(s.CalcPrice(), Currency::Invalid());
    EXPECT_TRUE(s.GetPriceError().contains(QStringLiteral("NOSUCHCODE"))) << s.GetPriceError().toStdString();
    EXPECT_TRUE(s.GetPriceError().contains(QStringLiteral("sez. n\u00B02")));
}

TEST_F(SectionPriceTest, AFormulaPriceWithoutUsableValueMakesThePriceInvalid)
{
    PricingTestSection s(&m_unit, 9);
    // A price code starting with "=" is worked out as a formula. A division by zero yields no
    // value, which spoils the whole price instead of counting as zero.
    s.ChooseAccessory(901, QStringLiteral("=10/0"));
    EXPECT_EQ(s.CalcPrice(), Currency::Invalid());
    EXPECT_TRUE(s.GetPriceError().contains(QStringLiteral("=10/0"))) << s.GetPriceError().toStdString();
}

TEST_F(SectionPriceTest, AFormulaPricedAccessoryAddsItsValue)
{
    PricingTestSection s(&m_unit, 9);
    s.ChooseAccessory(901, QStringLiteral("=2*21.5"));
    EXPECT_EQ(s.CalcPrice(), Currency(43, 0)) << s.GetPriceError().toStdString();
}

TEST_F(SectionPriceTest, WithoutTheLabourPricePricingIsRefused)
{
    ChangePriceList(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = 'MDP'"));
    // Stops here if the reload still found a labour price, since the refusals below would then
    // have no cause.
    ASSERT_FALSE(CCatalogue::Instance().HasLabourPrice());
    PricingTestSection s(&m_unit, 9);
    s.ownItems = {Item(Currency(10, 0), 1.0)};
    EXPECT_EQ(s.CalcPrice(), Currency::Invalid());
    EXPECT_TRUE(s.GetPriceError().contains(QStringLiteral("\"MDP\""))) << s.GetPriceError().toStdString();
    // The refusal shows differently here: CalcPrice returns the invalid mark, this call an empty
    // optional.
    EXPECT_FALSE(s.GetArticlePrice(true).has_value());
}

TEST_F(SectionPriceTest, ASectionThatIsNotValidPricesAtZeroAndEmptiesItsRows)
{
    PricingTestSection s(&m_unit, 9);
    // A row from before the pricing; without it the check for empty rows would pass even if
    // CalcPrice cleared nothing.
    s.AddBomRow(QStringLiteral("left over"), Currency(5, 0), QString(), QString(), 1, 0);
    // Deselecting is what makes the section not valid. The result is then a plain zero, not the
    // invalid mark, although an item worth 10 is present.
    s.SetSelected(false);
    s.ownItems = {Item(Currency(10, 0), 1.0)};
    EXPECT_EQ(s.CalcPrice(), Currency());
    EXPECT_TRUE(s.BomRows().empty());
}

TEST_F(SectionPriceTest, PriceListItemsTakePriceArticleAndTheirRowWithTheItemQuantity)
{
    PricingTestSection s(&m_unit, 9);
    SectionUnitValues unit;
    unit.identicalUnits = 3;
    s.SetUnitValues(unit);
    // The codes passed next are matched to these items by place, so there must be one item for
    // each code, in the same order.
    s.ExtraPriceItems() = {Item(Currency(), 2.0), Item(Currency(), 1.0), Item(Currency(), 1.0)};
    s.AddPriceItem({QStringLiteral("ACC0250"), QStringLiteral("-1"), QStringLiteral("NOSUCH")}, true);
    const auto& items = s.ExtraPriceItems();
    EXPECT_EQ(items[0].Prezzo, Currency(205, 0));   // demo price list row ACC0250
    EXPECT_EQ(items[0].CodArt, QStringLiteral("ACC0250"));
    EXPECT_DOUBLE_EQ(items[0].Valore1, 19.0);
    // RigaDistinta is the index of the item's row in BomRows(). Only the code that was found adds
    // a row, so the list has size 1.
    ASSERT_EQ(items[0].RigaDistinta, 0);
    ASSERT_EQ(s.BomRows().size(), 1u);
    EXPECT_DOUBLE_EQ(s.BomRows()[0].Qta, 6.0);     // 2 pieces × 3 identical units
    EXPECT_EQ(s.BomRows()[0].Descr, g_Language.GetText(155272));
    // The code "-1" means nothing to price: price and quantity become zero without an error. The
    // unknown code in the third place gives the invalid mark instead.
    EXPECT_EQ(items[1].Prezzo, Currency());
    EXPECT_DOUBLE_EQ(items[1].Qta, 0.0);
    EXPECT_EQ(items[2].Prezzo, Currency::Invalid());
    EXPECT_TRUE(items[2].CodArt.isEmpty());
}

TEST_F(SectionPriceTest, ACodedRowWithoutTextIdSpellsArticleAndPriceCode)
{
    PricingTestSection s(&m_unit, 9);
    // Text id 0 falls back to text 500000 followed by both codes; a real id, as in the next call,
    // gives its text alone.
    s.AddCodedBomRow(0, Currency(1, 0), QStringLiteral("A-77"), QStringLiteral("P-88"), 1, 0);
    s.AddCodedBomRow(70720, Currency(1, 0), QStringLiteral("A-77"), QStringLiteral("P-88"), 1, 0);
    ASSERT_EQ(s.BomRows().size(), 2u);
    EXPECT_EQ(s.BomRows()[0].Descr, g_Language.GetText(500000) + QStringLiteral(" CODART:A-77 - CODPREZZO:P-88"));
    EXPECT_EQ(s.BomRows()[1].Descr, g_Language.GetText(70720));
    EXPECT_EQ(s.BomRows()[0].UM, QStringLiteral("N."));
}

TEST_F(SectionPriceTest, ATextRowBelongsToTheLastItemAndNeedsOne)
{
    PricingTestSection s(&m_unit, 9);
    // With no price item yet there is nothing to tie the row to, so the call returns false.
    EXPECT_FALSE(s.AddTextBomRow());
    // Quantity 5 differs from the expected row quantity of 1, so a row copying the item's quantity
    // would be noticed.
    s.PriceItems().Add(Item(Currency(7, 0), 5.0));
    ASSERT_TRUE(s.AddBomRowFromText(QStringLiteral("row"), QStringLiteral("X1")));
    EXPECT_EQ(s.PriceItems().Items().back().RigaDistinta, 0);
    EXPECT_DOUBLE_EQ(s.BomRows()[0].Qta, 1.0);   // one per unit, not the item's quantity
    EXPECT_EQ(s.BomRows()[0].IDSubGruppoN, 155272);
}

// One variant option and damper type with the two codes they must give; "-1" stands for no code.
struct VariantCase
{
    int option;
    int damperType;
    const char* first;
    const char* second;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.option << " " << c.damperType << " " << (c.first ? c.first : "null") << " " << (c.second ? c.second : "null"); }

class VariantCodeTest : public ::testing::TestWithParam<VariantCase>
{
};

TEST_P(VariantCodeTest, BuildsTheCodesOfTheUnitsVariant)
{
    const VariantCase& c = GetParam();
    // No unit is needed: the option comes from SetUnitValues and the damper is passed in.
    PricingTestSection s(nullptr, 6);
    SectionUnitValues unit;
    unit.variantOption = c.option;
    s.SetUnitValues(unit);
    PanelDivisionInfo damper;
    damper.m_nDamperType = c.damperType;
    QString first, second;
    s.MakeVariantCode(first, second, QStringLiteral("SE00Z"), damper);
    EXPECT_EQ(first, QString::fromLatin1(c.first));
    EXPECT_EQ(second, QString::fromLatin1(c.second));
}

// Options 1 to 5 append nothing, AL, ALG, R and ALR; 0 and 6 lie outside and give "-1" twice.
// Damper type 6 replaces only the first code's ending with RISC, whatever the option: option 2
// gives SSE00ZRISC, while the second code stays GSE00ZAL.
INSTANTIATE_TEST_SUITE_P(Options, VariantCodeTest,
                         ::testing::Values(VariantCase{1, 1, "SSE00Z", "GSE00Z"}, VariantCase{2, 1, "SSE00ZAL", "GSE00ZAL"},
                                           VariantCase{3, 1, "SSE00ZALG", "GSE00ZALG"}, VariantCase{4, 1, "SSE00ZR", "GSE00ZR"},
                                           VariantCase{5, 1, "SSE00ZALR", "GSE00ZALR"}, VariantCase{0, 1, "-1", "-1"},
                                           VariantCase{6, 1, "-1", "-1"}, VariantCase{0, 6, "SSE00ZRISC", "-1"},
                                           VariantCase{2, 6, "SSE00ZRISC", "GSE00ZAL"}));

TEST_F(SectionPriceTest, AQuotationRowShowsTheUnitPriceOnlyForQuantitiesOtherThanOne)
{
    // The label expected in column 30, "Prezzo unit.", is Italian, so the print language is opened
    // before any row is formatted.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    PricingTestSection s(&m_unit, 9);
    // The quantity stays as the constructor sets it, which counts as one: column 30 must remain
    // empty for this item.
    priceInfo single(Currency(10, 0));
    single.CodArt = QStringLiteral("A1");
    s.PriceItems().Add(single);
    s.PriceItems().Add(Item(Currency(10, 0), 1.5));
    SheetGrid grid;
    grid.InsertRows(0, 1);
    // Both are cursors the calls move on: each successful call advances one row and one item.
    // Starting at row 0, the texts land in rows 1 and 2, though only one row was inserted
    // beforehand.
    int row = 0;
    int item = 0;
    ASSERT_TRUE(s.FormatUnitPrice(grid, row, QStringLiteral("first"), item));
    ASSERT_TRUE(s.FormatUnitPrice(grid, row, QStringLiteral("second"), item));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(item, 2);
    EXPECT_EQ(grid.Text(1, 3), QStringLiteral("first"));
    EXPECT_EQ(grid.Text(1, 40), QStringLiteral("A1"));
    EXPECT_TRUE(grid.Text(1, 30).isEmpty());
    // The row's total, 10 × 1.5 = 15; the unit price of 10 goes into its own column.
    EXPECT_EQ(grid.Text(2, 18), QStringLiteral("\u20AC ") + FormatCurrency(Currency(15, 0)));
    EXPECT_EQ(grid.Text(2, 30), QStringLiteral("Prezzo unit. \u20AC") + FormatCurrency(Currency(10, 0)));
    // The item cursor is now 2, past the last of two items, so there is nothing left to format.
    EXPECT_FALSE(s.FormatUnitPrice(grid, row, QStringLiteral("none"), item));
}
