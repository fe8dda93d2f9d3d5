// The multizone section on the demo archive (db/demo/macchine/74_multizona.sql; DEMO 10 at
// 2500 m³/h, which both decks' coils carry within their face-velocity limit): the hot-deck coil takes the catalogue's face, the section is valid with both coils
// rated (or the cold one alone when the hot deck has no coil, then with at most five outlets),
// prices both coils and two rows of zone dampers, and comes back from the offers database with
// its outlets and both coils found under its own row. A size without a MULTIZONA row leaves it in
// the unit, not valid, naming the table.
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "pricing/UnitPartPrices.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CMultizonaSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

// A design point each coil of the deck reaches with the demo coil data: winter heating from
// -5 °C to 22 °C with water 80/70 °C, summer cooling from 28 °C to 14 °C with water 7/12 °C.
bool Rate(CBatteriaSect& coil)
{
    const bool heating = coil.GetMode() == CBatteriaSect::kHeatingMode;
    CoilSectionRow row = coil.Row();
    row.TIPOSELEZIONE = 0;
    row.TipoPotenza = 2;
    row.Tgin = heating ? -5.0 : 28.0;
    row.Umgin = heating ? 80.0 : 50.0;
    row.Tlin = heating ? 80.0 : 7.0;
    row.Tlout = heating ? 70.0 : 12.0;
    coil.SetInputs(row, heating ? 22.0 : 14.0);
    return coil.Rate(AppCoilRatingEngine::Instance()).IsAccepted();
}

class MultizoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        m_unit.SetPartPrices(&m_partPrices);
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 2500));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CMultizonaSect* AddRated()
    {
        auto* zone = dynamic_cast<CMultizonaSect*>(m_unit.AddSection(kMultizone, -1));
        if (!zone)
            return nullptr;
        EXPECT_TRUE(Rate(zone->HotCoil()));
        EXPECT_TRUE(Rate(zone->ColdCoil()));
        return zone;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
    UnitPartPrices m_partPrices{m_unit};
};

} // namespace

TEST_F(MultizoneTest, HotDeckCoilTakesTheCatalogueFaceAndBothCoilsMakeItValid)
{
    auto* zone = dynamic_cast<CMultizonaSect*>(m_unit.AddSection(kMultizone, -1));
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->HotCoil().GetKind(), kHeatingCoil);
    EXPECT_EQ(zone->ColdCoil().GetKind(), kCoolingCoil);
    // DEMO 10: inner width 1020 mm, half the inner height 630 mm less 10 mm in 10 mm steps
    EXPECT_EQ(zone->HotCoil().Row().BASE, 1020);
    EXPECT_EQ(zone->HotCoil().Row().ALT, 300);
    EXPECT_FALSE(zone->IsValid());   // neither coil rated yet
    ASSERT_TRUE(Rate(zone->ColdCoil()));
    EXPECT_FALSE(zone->IsValid());
    ASSERT_TRUE(Rate(zone->HotCoil()));
    EXPECT_TRUE(zone->IsValid());
}

TEST_F(MultizoneTest, WithoutAHotDeckCoilTheColdCoilAloneCountsUpToFiveOutlets)
{
    auto* zone = dynamic_cast<CMultizonaSect*>(m_unit.AddSection(kMultizone, -1));
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(Rate(zone->ColdCoil()));
    ASSERT_EQ(zone->SetAccessoryValue(CMultizonaSect::kHotDeckAccessory, CMultizonaSect::kHotDeckWithoutCoil), 0);
    ASSERT_EQ(zone->SetAccessoryValue(CMultizonaSect::kHotCoilAccessory, CMultizonaSect::kNoHotCoil), 0);
    ASSERT_TRUE(zone->HasNoHotCoil());
    zone->SetOutletCount(5);
    EXPECT_TRUE(zone->IsValid());
    EXPECT_DOUBLE_EQ(zone->GetPressureDrop(), zone->ColdCoil().GetPressureDrop());
    zone->SetOutletCount(6);
    EXPECT_FALSE(zone->IsValid());
}

TEST_F(MultizoneTest, PricesBothCoilsAndTwoRowsOfZoneDampers)
{
    CMultizonaSect* zone = AddRated();
    ASSERT_NE(zone, nullptr);
    ASSERT_TRUE(zone->IsValid());
    const Currency price = zone->CalcPrice();
    ASSERT_FALSE(price.IsInvalidPrice()) << zone->GetPriceError().toStdString();
    const std::vector<priceInfo>& items = zone->PriceItems().Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Prezzo, zone->HotCoil().GetPrice());
    EXPECT_EQ(items[1].Prezzo, zone->ColdCoil().GetPrice());
    EXPECT_GT(items[2].Prezzo, Currency());
    EXPECT_DOUBLE_EQ(items[2].Qta, 2.0 * zone->GetPanelDivision().m_nCount);
    EXPECT_FALSE(zone->GetPanelDivision().m_strText.isEmpty());
    EXPECT_DOUBLE_EQ(zone->GetPressureDrop(), zone->HotCoil().GetPressureDrop() + zone->ColdCoil().GetPressureDrop());
    EXPECT_GT(zone->GetWeight(), zone->HotCoil().GetWeight() + zone->ColdCoil().GetWeight());

    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    SheetGrid grid;
    zone->GetQuotationRows(grid, 0);
    ASSERT_GE(grid.RowCount(), 3);
    EXPECT_EQ(grid.Text(0, 3), QStringLiteral("Multizone section"));
    EXPECT_EQ(grid.Text(1, 3), QStringLiteral("Dampers size: ") + zone->GetPanelDivision().m_strText);
    EXPECT_EQ(grid.Text(1, 13), QStringLiteral("number: 2 dampers"));
    EXPECT_TRUE(grid.Text(1, 26).startsWith(QStringLiteral("\u20AC ")));
}

TEST_F(MultizoneTest, SavedAndReopenedWithItsOutletsAndBothCoils)
{
    RecordingSink sink;
    CMultizonaSect* zone = AddRated();
    ASSERT_NE(zone, nullptr);
    zone->SetOutletCount(4);
    const short hotRows = zone->HotCoil().Row().Ranghi;
    const short coldRows = zone->ColdCoil().Row().Ranghi;
    const Currency price = zone->CalcPrice();
    ASSERT_FALSE(price.IsInvalidPrice());

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << sink.errors.join("; ").toStdString();
    COffer reopened;
    const UnitPartPrices reopenedPrices(reopened);
    reopened.SetPartPrices(&reopenedPrices);
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << sink.errors.join("; ").toStdString();
    ASSERT_EQ(reopened.GetSectionCount(), 1);
    auto* back = dynamic_cast<CMultizonaSect*>(reopened.GetSectionAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetOutletCount(), 4);
    EXPECT_EQ(back->HotCoil().Row().Ranghi, hotRows);
    EXPECT_EQ(back->ColdCoil().Row().Ranghi, coldRows);
    EXPECT_TRUE(back->IsValid());
    EXPECT_EQ(back->CalcPrice(), price);
    EXPECT_TRUE(sink.errors.isEmpty()) << sink.errors.join("; ").toStdString();
}

TEST_F(MultizoneTest, ASizeWithoutACatalogueRowLeavesItInTheUnitNotValid)
{
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM MULTIZONA WHERE IDMacchina = 10")));
    auto* zone = dynamic_cast<CMultizonaSect*>(m_unit.AddSection(kMultizone, -1));
    ASSERT_NE(zone, nullptr);
    EXPECT_FALSE(zone->IsValid());
    EXPECT_TRUE(zone->GetCatalogError().contains(QStringLiteral("MULTIZONA")));
    EXPECT_DOUBLE_EQ(zone->GetLength(), -1.0);
    EXPECT_DOUBLE_EQ(zone->GetWeight(), 0.0);
    EXPECT_DOUBLE_EQ(zone->GetPressureDrop(), -1.0);
}

// Between two sections of its module the multizone opens onto the next one: its 915 mm base
// length, one Serie 1 corner (30 mm) and the series clearance (15 mm) on both sides.
TEST_F(MultizoneTest, BetweenTwoSectionsItTakesTheCornerAndTheSeriesClearance)
{
    ASSERT_NE(m_unit.AddSection(kCellFilter, -1), nullptr);
    CMultizonaSect* zone = AddRated();
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(m_unit.AddSection(kCellFilter, -1), nullptr);
    ASSERT_FALSE(zone->IsModuleStart());
    ASSERT_FALSE(zone->IsModuleEnd());
    EXPECT_DOUBLE_EQ(zone->GetLength(), 915.0 + 30.0 + 2.0 * 15.0);
}

// At the start of its module with a panel division at its end (a catalogue row for the kind at the
// section end, added for this test), the multizone takes the series clearance and a corner more
// when the next section has a door of its own (a panel filter): 915 + 15 + 30 = 960 mm (Serie 1);
// with the division row gone, 915.
TEST_F(MultizoneTest, AtAModuleStartWithADivisionAtItsEndItOpensOntoTheNextDoor)
{
    auto& divisions = CCatalogue::Instance().InfoDivisioni();
    const std::vector<PanelDivisionRow> demoRows = divisions.Rows();
    CMultizonaSect* zone = AddRated();
    ASSERT_NE(zone, nullptr);
    CBaseSect* filter = m_unit.AddSection(kCellFilter, -1);
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(zone->IsModuleStart());
    ASSERT_FALSE(zone->IsModuleEnd());
    ASSERT_FALSE(filter->IsClosed());
    EXPECT_DOUBLE_EQ(zone->GetLength(), 915.0);
    std::vector<PanelDivisionRow> rows = demoRows;
    PanelDivisionRow end;
    end.IDSEZIONE = kMultizone;
    end.FACCIA = -1.0;
    end.POSIZIONE = QStringLiteral("-2");
    end.LUNGHEZZA = end.ALTEZZA = QStringLiteral("0");
    rows.push_back(end);
    divisions.Assign(rows);
    const bool atEnd = zone->HasPanelDivisionAtEnd();
    const double length = zone->GetLength();
    divisions.Assign(demoRows);
    ASSERT_TRUE(atEnd);
    EXPECT_DOUBLE_EQ(length, 915.0 + 15.0 + 30.0);
}
