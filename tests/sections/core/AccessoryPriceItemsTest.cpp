// Extra price items of a section: the door item by panel thickness, the door fittings, formula
// prices, and the grid rows written from the same items; the drop-eliminator rows.
#include "PricingTestSection.h"
#include "SectionArchiveFixture.h"

#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "platform/TextUtil.h"

namespace {

class AccessoryPriceItemsTest : public SectionArchiveFixture
{
protected:
    // The section stands in the fixture's unit, of panel-thickness code `panelCode` and a supply
    // part `supplyHeight` mm high: what the section reads of its unit.
    void PlaceInUnit(CBaseSect& section, int panelCode, double supplyHeight)
    {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) {
            row.SpessorePannelli = static_cast<short>(panelCode);
            row.ALTEZZA = supplyHeight;
        });
        section.SetUnitGeometry(&m_unit.GetGeometry());
    }
};

} // namespace

TEST_F(AccessoryPriceItemsTest, NothingChosenGivesNoItems)
{
    PricingTestSection s(&m_unit, 9);
    s.BuildAccessoryPriceItems();
    EXPECT_TRUE(s.ExtraPriceItems().empty());
}

// The door's code follows the panels of the section's unit: 35 mm panels (code 1) ACC0235 at
// 185, 50 mm panels (code 2) ACC0250 at 205 (demo price list).
TEST_F(AccessoryPriceItemsTest, TheDoorIsPricedByTheUnitsPanelThicknessAndDoubledWithADoubleDoor)
{
    const struct
    {
        int panelCode;
        const char* code;
        int price;
    } cases[] = {{1, "ACC0235", 185}, {2, "ACC0250", 205}};
    for (const auto& c : cases) {
        PricingTestSection s(&m_unit, 9);
        PlaceInUnit(s, c.panelCode, 1200.0);
        s.ChooseAccessory(36, QStringLiteral("ACC02"));
        s.doubleDoor = true;
        s.BuildAccessoryPriceItems();
        ASSERT_EQ(s.ExtraPriceItems().size(), 1u) << c.code;
        EXPECT_EQ(s.ExtraPriceItems()[0].CodArt, QLatin1String(c.code));
        EXPECT_EQ(s.ExtraPriceItems()[0].Prezzo, Currency(c.price, 0));
        EXPECT_DOUBLE_EQ(s.ExtraPriceItems()[0].Qta, 2.0);
    }
}

TEST_F(AccessoryPriceItemsTest, DoorFittingsFollowTheAccessoriesAndFormulasComeLast)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    PricingTestSection s(&m_unit, 9);
    PlaceInUnit(s, 1, 1200.0);
    s.SetDoorOptions(true, true);
    s.ChooseAccessory(901, QStringLiteral("=12.5"), 1, 70720);
    s.BuildAccessoryPriceItems();
    const auto& items = s.ExtraPriceItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].CodArt, QStringLiteral("ACC06"));
    EXPECT_DOUBLE_EQ(items[0].Qta, 1.0);
    EXPECT_EQ(items[1].CodArt, QStringLiteral("NEWMAN"));
    EXPECT_DOUBLE_EQ(items[1].Qta, 2.0);   // 1200 mm supply part: 2 handles, 2 hinges
    EXPECT_EQ(items[2].CodArt, QStringLiteral("NEWCERN"));
    EXPECT_DOUBLE_EQ(items[2].Qta, 2.0);
    EXPECT_EQ(items[3].Prezzo, Currency(12, 5000));

    // The customer's rows: the formula-priced accessory with its own price; the fittings are
    // internal costs and print no row.
    SheetGrid grid;
    s.GetAccessoryRows(grid);
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Text(0, 3), g_Language.GetText(70720));
    EXPECT_EQ(grid.Text(0, 18), QStringLiteral("\u20AC ") + FormatCurrency(Currency(12, 5000)));
}

TEST_F(AccessoryPriceItemsTest, AnAccessoryWithoutPriceConsumesItsItemSoTheNextRowKeepsItsPrice)
{
    PricingTestSection s(&m_unit, 9);
    s.ChooseAccessory(900, QStringLiteral("-1"), 1, 70720);
    s.ChooseAccessory(950, QStringLiteral("NEWCERN"), 2, 90097);
    s.BuildAccessoryPriceItems();
    SheetGrid grid;
    s.GetAccessoryRows(grid);
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.Text(0, 3), g_Language.GetText(90097));
    EXPECT_EQ(grid.Text(0, 40), QStringLiteral("NEWCERN"));
}

TEST_F(AccessoryPriceItemsTest, ABoughtPartWhoseConditionFailsIsNotPriced)
{
    PricingTestSection s(&m_unit, 9);
    CQuotaLamiera part;
    part.TipoParte = 1;
    part.CodicePrezzo = QStringLiteral("NEWMAN");
    part.Testo4 = QStringLiteral("0");
    part.Valori4.assign(21, 0.0);
    part.Valori4[14] = 3;
    CQuotaLamiera priced = part;
    priced.Testo4.clear();
    s.SheetMetalParts() = {part, priced};
    s.BuildAccessoryPriceItems();
    ASSERT_EQ(s.ExtraPriceItems().size(), 1u);
    EXPECT_DOUBLE_EQ(s.ExtraPriceItems()[0].Qta, 3.0);
    EXPECT_EQ(s.SheetMetalParts()[1].Prezzo, Currency(37, 5000));   // 3 × 12.50
}

TEST_F(AccessoryPriceItemsTest, DropEliminatorShowsListPriceAndDiscount)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    PricingTestSection s(&m_unit, 3);
    s.PriceItems().Add(priceInfo(Currency(65, 0)));
    g_adSconti[12] = 0.35;   // column 13 of the discounts: zinc-sheet eliminators
    SheetGrid grid;
    grid.InsertRows(0, 2);
    s.DescribeDropEliminator(grid, 3, 4, 0, 0, 42.5);
    ASSERT_EQ(grid.RowCount(), 6);
    EXPECT_EQ(grid.Text(1, 3), QStringLiteral("Con sep.gocce lamiera ZN N\u00B0 4 pieghe"));
    // hand calculation: 65.00 / (1 - 0.35) = 100.00
    EXPECT_EQ(grid.Text(1, 25), QStringLiteral("\u20AC ") + FormatCurrency(Currency(100, 0)));
    EXPECT_EQ(grid.Text(1, 34), QStringLiteral("35.00%"));
    EXPECT_EQ(grid.Text(2, 3), QStringLiteral("Drop eliminator pressure drop"));
    EXPECT_EQ(grid.Text(2, 25), QStringLiteral("42.50 Pa"));
}

TEST_F(AccessoryPriceItemsTest, DropEliminatorTypeZeroOrAMissingItemWritesNothing)
{
    PricingTestSection s(&m_unit, 3);
    SheetGrid grid;
    s.DescribeDropEliminator(grid, 0, 4, 0, 0, 0.0);
    s.DescribeDropEliminator(grid, 3, 4, 0, 0, 0.0);
    EXPECT_EQ(grid.RowCount(), 0);
}
