// Structure component codes from the casing options, and the component, base-frame, packing,
// tray-sheet and carpentry-sheet prices read from the demo price rows (db/demo/prezzi/
// 40_structure.sql); every expected price is worked out by hand from those rows.
#include "offer/StructurePrices.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

Currency Money(double amount) { return Currency::FromDouble(amount); }

COfferteRigheRowAccessor DefaultRow()
{
    COfferteRigheRowAccessor row;
    row.IDMacchina = 3;
    row.Serie = 2;
    row.SpessorePannelli = 2;
    row.MatEsterno = 5;
    row.MatInterno = 1;
    row.Isolante = 1;
    row.SPESPANEST = 0;
    row.Basamento = 2;
    row.matbasamento = 1;
    return row;
}

struct CodeCase
{
    const char* name;
    short serie, thickness;
    int thermalBreak;         // TAGLIOTERMICO
    short rounded, noGasket;  // ARROTONDATO, ESCLUDIGUARNIZIONE
    const char *p1, *p2, *a, *a3, *gasket, *panel;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.serie << " " << c.thickness << " " << c.thermalBreak; }

class ProfileCodes : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(ProfileCodes, FollowTheCasingOptions)
{
    const CodeCase& c = GetParam();
    COfferteRigheRowAccessor row = DefaultRow();
    row.Serie = c.serie;
    row.SpessorePannelli = c.thickness;
    row.TAGLIOTERMICO = c.thermalBreak;
    row.arrotondato = c.rounded;
    row.ESCLUDIGUARNIZIONE = c.noGasket;
    StructurePrices prices(CDatabases::App());
    prices.GetProfileComponentCodes(row, c.serie == 4 ? 60 : (c.serie == 2 ? 50 : 40), -1);
    EXPECT_EQ(prices.CodeP1, c.p1);
    EXPECT_EQ(prices.CodeP2, c.p2);
    EXPECT_EQ(prices.CodeA, c.a);
    EXPECT_EQ(prices.CodeA3, c.a3);
    EXPECT_EQ(prices.CodeGasket, c.gasket);
    EXPECT_EQ(StructurePrices::PanelCode(row), c.panel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileCodes,
    ::testing::Values(CodeCase{"Serie2Plain", 2, 2, 1, 0, 0, "P1-50", "P2-50", "A-50", "A3-50", "GUARN", "5-1-2-1-A"},
                      CodeCase{"Serie4RoundedNoBreak", 4, 4, 0, 1, 0, "P1-60-R-F", "P2-60-F", "A-60-R", "A3-60-R",
                               "GUARN60", "5-1-4-1-AF"},
                      CodeCase{"Serie1WithoutGasket", 1, 1, 1, 0, 1, "P1-35", "P2-35", "A-35", "A3-35", "GUARN60",
                               "5-1-1-1-A"},
                      CodeCase{"Serie2NoBreakOnlySerie4GetsF", 2, 4, 0, 0, 0, "P1-60", "P2-60", "A-60", "A3-60",
                               "GUARN", "5-1-4-1-AF"}),
    [](const auto& info) { return std::string(info.param.name); });

// The panel code "outer-inner-thickness-insulation-letter" of the panel's own values, the letter
// "A" plus its index: worked by hand for one-digit codes, codes of several digits, a negative
// (unset) code and the widest int.
TEST(PanelCode, WritesTheFourCodesAndTheLetter)
{
    EXPECT_EQ(StructurePrices::PanelCode(1, 3, 4, 2, 1), QStringLiteral("1-3-4-2-B"));
    EXPECT_EQ(StructurePrices::PanelCode(10, 9, 12, 0, 0), QStringLiteral("10-9-12-0-A"));
    EXPECT_EQ(StructurePrices::PanelCode(5, -1, 2, 1, 25), QStringLiteral("5--1-2-1-Z"));
    EXPECT_EQ(StructurePrices::PanelCode(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -7, 100, 2),
              QStringLiteral("-2147483648-2147483647--7-100-C"));
}

TEST(PanelThicknessText, ByCode)
{
    EXPECT_EQ(StructurePrices::GetPanelThicknessText(1), "35");
    EXPECT_EQ(StructurePrices::GetPanelThicknessText(2), "50");
    EXPECT_EQ(StructurePrices::GetPanelThicknessText(3), "25");
    EXPECT_EQ(StructurePrices::GetPanelThicknessText(4), "60");
    EXPECT_EQ(StructurePrices::GetPanelThicknessText(7), "-1");
}

class StructurePricesTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString(); }

    TestArchive m_archive;
    RecordingSink m_sink;
    StructurePrices m_prices{m_archive.Databases()};
};

TEST_F(StructurePricesTest, LoadsEveryComponentByItsCode)
{
    ASSERT_TRUE(m_prices.Load(DefaultRow())) << m_sink.shown.join("; ").toStdString();
    const auto& c = m_prices.StructureComponents;
    EXPECT_EQ(c[0].Codice, "P2-50");
    EXPECT_EQ(c[0].Prezzo, Money(5.0));
    EXPECT_EQ(c[1].Prezzo, Money(4.5));    // P1-50
    EXPECT_EQ(c[2].Prezzo, Money(9.0));    // A-50
    EXPECT_EQ(c[3].Prezzo, Money(2.25));   // G-50
    EXPECT_EQ(c[4].Codice, "5-1-2-1-A");
    EXPECT_EQ(c[4].Prezzo, Money(34.0));
    EXPECT_EQ(c[5].Codice, "PB100");
    EXPECT_EQ(c[6].Codice, "ANGBAS");
    EXPECT_EQ(c[7].Codice, "SQBAS80");     // Basamento 2
    EXPECT_EQ(c[8].Codice, "GUARN");
    EXPECT_EQ(c[14].Prezzo, Money(6.0));   // P3-50
    EXPECT_EQ(c[15].Prezzo, Money(9.5));   // A3-50
    EXPECT_EQ(m_prices.StructureTimes[4].Tempo1, 12.0);
    EXPECT_EQ(m_prices.PanelSizeLimit1, 2400.0);
    EXPECT_EQ(m_prices.PanelSizeLimit2, 1260.0);
    EXPECT_EQ(m_prices.PackingPrice, Money(45.0));
    ASSERT_EQ(m_prices.BaseFrameComponents.size(), 4u);
    EXPECT_EQ(m_prices.BaseFrameComponents[0].Codice, "ANGBAS");   // TIPOCOMP 12 in code order
    EXPECT_EQ(m_prices.BaseFrameComponents[3].Codice, "SQBAS80");
    EXPECT_EQ(m_prices.TraySheetLength, 2300);
    EXPECT_EQ(m_prices.StructureTimes[StructurePrices::kTrayTimesEntry].Tempo3, 4.0);
    EXPECT_EQ(m_prices.VENTMAX, 200);   // MACCHINE row of size 3
    EXPECT_EQ(m_prices.PANNELLO3SERR, 345.0);
    EXPECT_TRUE(m_sink.shown.isEmpty());
}

TEST_F(StructurePricesTest, MissingCodeIsReportedAndLeftUnpricedInsteadOfTakingAnotherRow)
{
    COfferteRigheRowAccessor row = DefaultRow();
    row.Isolante = 2;   // panel 5-1-2-2-A is not in the price table
    EXPECT_FALSE(m_prices.Load(row));
    const infoCompStrut& panel = m_prices.StructureComponents[StructurePrices::kPanelEntry];
    EXPECT_EQ(panel.Codice, "5-1-2-2-A");
    EXPECT_TRUE(panel.Prezzo.IsInvalidPrice());
    EXPECT_EQ(m_prices.StructureComponents[5].Prezzo, Money(9.5));   // the rows after it keep their own
    ASSERT_EQ(m_sink.errors.size(), 1);
    EXPECT_TRUE(m_sink.errors[0].contains("5-1-2-2-A"));
}

TEST_F(StructurePricesTest, UnknownThicknessLeavesEveryProfileUnpriced)
{
    COfferteRigheRowAccessor row = DefaultRow();
    row.SpessorePannelli = 7;
    EXPECT_FALSE(m_prices.Load(row));
    EXPECT_EQ(m_prices.CodeP1, "P1--1");
    for (int entry : {0, 1, 2, 3, StructurePrices::kPanelEntry, 14, 15})
        EXPECT_TRUE(m_prices.StructureComponents[static_cast<size_t>(entry)].Prezzo.IsInvalidPrice()) << entry;
    EXPECT_EQ(m_prices.StructureComponents[8].Prezzo, Money(0.8));   // the gasket still priced
}

TEST_F(StructurePricesTest, BaseFrameCodesAndAnodizing)
{
    COfferteRigheRowAccessor row = DefaultRow();
    row.Basamento = 3;
    row.ANODIZZAZIONE = 1;
    ASSERT_TRUE(m_prices.Load(row));
    EXPECT_EQ(m_prices.CodeBaseBracket, "SQBAS120");
    EXPECT_EQ(m_prices.StructureComponents[0].Prezzo, Money(7.5));    // 5.00 + 2.50
    EXPECT_EQ(m_prices.StructureComponents[1].Descr, "P1-50AN");
    EXPECT_EQ(m_prices.StructureComponents[14].Prezzo, Money(8.5));   // 6.00 + 2.50
    EXPECT_EQ(m_prices.StructureComponents[2].Prezzo, Money(9.0));    // corners are not anodized
    row.matbasamento = 2;
    ASSERT_TRUE(m_prices.Load(row));
    EXPECT_EQ(m_prices.CodeBaseCorner, "ANGBASPB100");
    EXPECT_EQ(m_prices.CodeBaseBracket, "SQUAD_BAS");
}

TEST_F(StructurePricesTest, BaseFrameIsReadOnce)
{
    ASSERT_TRUE(m_prices.Load(DefaultRow()));
    m_prices.BaseFrameComponents[0].Prezzo = Money(1.0);
    ASSERT_TRUE(m_prices.Load(DefaultRow()));
    EXPECT_EQ(m_prices.BaseFrameComponents[0].Prezzo, Money(1.0));
}

// The component rows are kept for the price list as it was read: a price committed since by
// another connection (the price editor writes on the archive's own session) is loaded as it
// now is, component, packing and tray sheet alike.
TEST_F(StructurePricesTest, ARowChangedSinceTheLastLoadIsLoadedAsItNowIs)
{
    ASSERT_TRUE(m_prices.Load(DefaultRow()));
    EXPECT_EQ(m_prices.StructureComponents[0].Prezzo, Money(5.0));   // P2-50
    EXPECT_EQ(m_prices.PackingPrice, Money(45.0));
    ASSERT_TRUE(m_archive.Databases().m_dbPrezzi.ExecuteSQL(
        "UPDATE [COMPONENTI STRUTTURA] SET PREZZO = CASE CODICE WHEN 'P2-50' THEN 7.25 ELSE 50 END "
        "WHERE CODICE = 'P2-50' OR TIPOCOMP = 13"));
    ASSERT_TRUE(m_archive.Databases().m_dbPrezzi.ExecuteSQL(
        "UPDATE [COMPONENTI STRUTTURA] SET LIMITE1 = 2000 WHERE CODICE = 'LAMZNBAC'"));
    ASSERT_TRUE(m_prices.Load(DefaultRow()));
    EXPECT_EQ(m_prices.StructureComponents[0].Prezzo, Money(7.25));
    EXPECT_EQ(m_prices.StructureComponents[1].Prezzo, Money(4.5));   // P1-50, unchanged
    EXPECT_EQ(m_prices.PackingPrice, Money(50.0));
    EXPECT_EQ(m_prices.TraySheetLength, 2000);
}

// The anodizing price and the size's MACCHINE values are kept as the component rows are: a
// price or a size value committed since by another connection is loaded as it now is.
TEST_F(StructurePricesTest, AnodizingAndSizeValuesChangedSinceTheLastLoadAreLoadedAsTheyNowAre)
{
    COfferteRigheRowAccessor row = DefaultRow();
    row.ANODIZZAZIONE = 1;
    ASSERT_TRUE(m_prices.Load(row));
    EXPECT_EQ(m_prices.StructureComponents[0].Prezzo, Money(7.5));   // P2-50 5.00 + anodizing 2.50
    EXPECT_EQ(m_prices.VENTMAX, 200);
    ASSERT_TRUE(m_archive.Databases().m_dbPrezzi.ExecuteSQL(
        "UPDATE PREZZI SET PREZZO = 4 WHERE CODINTERNO = 'ANODIZZAZIONE'"));
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL("UPDATE MACCHINE SET VENTMAX = 250 WHERE IDMACCHINA = 3"));
    ASSERT_TRUE(m_prices.Load(row));
    EXPECT_EQ(m_prices.StructureComponents[0].Prezzo, Money(9.0));   // 5.00 + 4.00
    EXPECT_EQ(m_prices.StructureComponents[14].Prezzo, Money(10.0));  // P3-50 6.00 + 4.00
    EXPECT_EQ(m_prices.VENTMAX, 250);
}

// Two archives open on one thread (the program's and a test archive's sessions) each load
// their own rows, whichever was read last.
TEST(StructurePricesKept, TwoArchivesOnOneThreadEachLoadTheirOwnRows)
{
    TestArchive plain;
    TestArchive changed;
    ASSERT_TRUE(plain.IsReady() && changed.IsReady());
    RecordingSink sink;
    ASSERT_TRUE(changed.Databases().m_dbPrezzi.ExecuteSQL(
        "UPDATE [COMPONENTI STRUTTURA] SET PREZZO = 7.25 WHERE CODICE = 'P2-50'"));
    StructurePrices first(plain.Databases());
    StructurePrices second(changed.Databases());
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(first.Load(DefaultRow()));
        ASSERT_TRUE(second.Load(DefaultRow()));
        EXPECT_EQ(first.StructureComponents[0].Prezzo, Money(5.0)) << "round " << round;
        EXPECT_EQ(second.StructureComponents[0].Prezzo, Money(7.25)) << "round " << round;
    }
}

TEST_F(StructurePricesTest, ThinPanelsAdjustTheDamperCutOfSize12)
{
    COfferteRigheRowAccessor row = DefaultRow();
    row.IDMacchina = 12;
    row.SpessorePannelli = 1;
    row.Serie = 1;
    m_prices.Load(row);
    EXPECT_EQ(m_prices.PANNELLO3SERR, 335.0);
    EXPECT_EQ(m_prices.DIMTAGLIOSERR, 35.0);   // +5 then -5 on size 12
}

TEST_F(StructurePricesTest, TraySheetIsPricedByItsMass)
{
    double mass = 0.0;
    // LAMZNBAC: 1.2 x 2 m² x 7.85 kg/dm³ = 18.84 kg at 1.60 = 30.144, cut to 30.14.
    EXPECT_EQ(m_prices.GetTraySheetPrice(mass, 2.0), Money(30.14));
    EXPECT_NEAR(mass, 18.84, 1e-9);
}

TEST_F(StructurePricesTest, CarpentrySheetIsPricedByItsArea)
{
    // Material 6 counts as zinc; size 16 takes the large-size sheet LAMZN1 at 20.00 per m².
    EXPECT_EQ(m_prices.CalcCarpentrySheetPrice(16, 6, false, 1.5), Money(30.0));
    EXPECT_NEAR(m_prices.StructureWeights[StructurePrices::kCarpentryWeightEntry], 1.5 * 7.85, 1e-9);
    EXPECT_EQ(m_prices.CarpentrySheetLength, 1000);
    // Aluminium on size 3: LAMALL at 32.00, 2 m² x 2.7 kg/dm³ added to the former mass.
    EXPECT_EQ(m_prices.CalcCarpentrySheetPrice(3, 2, true, 2.0), Money(64.0));
    EXPECT_NEAR(m_prices.StructureWeights[StructurePrices::kCarpentryWeightEntry], 1.5 * 7.85 + 2.0 * 2.7, 1e-9);
    EXPECT_EQ(m_prices.StructureComponents[9].Testo3, "mq");
    EXPECT_EQ(m_prices.StructureComponents[9].Qta, 2.0);
}

TEST_F(StructurePricesTest, PanelPricesReloadOneEntry)
{
    COfferteRigheRowAccessor row = DefaultRow();
    row.SPESPANEST = 1;   // 5-1-2-1-B
    EXPECT_TRUE(m_prices.LoadPanelPrices(row, 4));
    EXPECT_EQ(m_prices.StructureComponents[4].Prezzo, Money(38.0));
    row.Isolante = 3;
    EXPECT_FALSE(m_prices.LoadPanelPrices(row, 4));
    EXPECT_EQ(m_prices.StructureComponents[4].Prezzo, Money(38.0));
    EXPECT_EQ(m_sink.errors.size(), 1);
}

} // namespace
