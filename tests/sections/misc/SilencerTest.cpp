// The baffle silencer: the baffle pack worked out by hand for casings of several widths, and the
// section on the demo archive (db/demo/macchine/73_silencer.sql, db/demo/prezzi/74_silencer.sql):
// its length by baffle length and neighbour, its attenuation by baffle length, its price items,
// texts and quotation rows.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/SilencerBaffles.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

struct BaffleCase
{
    const char* name;
    double width;         // mm, outer width
    int panelCode;
    double height;        // mm
    double flow;          // m³/h
    double pressure;      // Pa
    int count;
    double sideGap;       // mm
    double velocity;      // m/s
};

class SilencerBafflesTest : public ::testing::TestWithParam<BaffleCase> {};

TEST_P(SilencerBafflesTest, FitsTheCasingByHand)
{
    const BaffleCase& c = GetParam();
    const SilencerBaffles b = SilencerBaffles::Compute({c.width, c.panelCode, c.height, c.flow, c.pressure});
    EXPECT_EQ(b.count, c.count);
    EXPECT_DOUBLE_EQ(b.sideGap, c.sideGap);
    EXPECT_DOUBLE_EQ(b.passage, 100.0);
    EXPECT_DOUBLE_EQ(b.thickness, 100.0);
    EXPECT_NEAR(b.velocity, c.velocity, 1e-4);
}

// Hand calculation: n = trunc(W / 200), one more when the spare width beyond n baffles and n - 1
// passages exceeds 300 mm (panel code 1 adds 10 mm to the width), one fewer at exactly 4005 mm;
// s = (W' - 100 n - 100 (n - 1)) / 2; v = P / (287 · 293.15) / 1.20433 · Q / free area / 3600,
// free area = (2 s + 100 (n - 1)) mm × h. At 101325 Pa the density factor is 0.9999984.
INSTANTIATE_TEST_SUITE_P(HandWorked, SilencerBafflesTest, ::testing::Values(
    // 5 baffles, free area 0.5 m²: 5000 / 0.5 / 3600 = 2.77778 m/s · 0.9999984
    BaffleCase{"Width1000", 1000.0, 2, 1000.0, 5000.0, 101325.0, 5, 50.0, 2.777773},
    // 1395 + 10 = 1405: spare 1405 - 1100 = 305 > 300, a seventh baffle; free area 0.705 m²
    BaffleCase{"PanelCodeOneTakesOneMore", 1395.0, 1, 1000.0, 7050.0, 101325.0, 7, 52.5, 2.777773},
    // spare 295 mm: six baffles, gaps of 147.5 mm; free area 0.795 m²
    BaffleCase{"SameWidthOtherPanel", 1395.0, 2, 1000.0, 7950.0, 101325.0, 6, 147.5, 2.777773},
    // 4005 mm: 20 less one; free area (305 + 1800) mm × 2 m = 4.21 m², 36000 / 4.21 / 3600
    BaffleCase{"Width4005OneFewer", 4005.0, 2, 2000.0, 36000.0, 101325.0, 19, 152.5, 2.375293},
    BaffleCase{"Width4000", 4000.0, 2, 2000.0, 36000.0, 101325.0, 20, 50.0, 2.499996},
    // 1000 m altitude, 89875 Pa: density factor 89875 / 84134.05 / 1.20433 = 0.886996
    BaffleCase{"AtAltitude", 1000.0, 2, 1000.0, 5000.0, 89875.0, 5, 50.0, 2.463877},
    // the flow is taken in whole m³/h
    BaffleCase{"FlowTruncated", 1000.0, 2, 1000.0, 5000.9, 101325.0, 5, 50.0, 2.777773},
    // no part height: no free area, no velocity (and nothing divided by zero)
    BaffleCase{"NoHeight", 1000.0, 2, 0.0, 5000.0, 101325.0, 5, 50.0, 0.0}),
    [](const ::testing::TestParamInfo<BaffleCase>& info) { return std::string(info.param.name); });

TEST(SilencerCodes, ArticlesByConstructionAndAttenuationRowByLength)
{
    EXPECT_EQ(CSilenziatore::ArticleCodes(CSilenziatore::kWashableInox).first, QStringLiteral("SETTO100HOSP"));
    EXPECT_EQ(CSilenziatore::ArticleCodes(CSilenziatore::kStandardGalvanised).second, QStringLiteral("SETTO200"));
    EXPECT_EQ(CSilenziatore::ArticleCodes(CSilenziatore::kStandardInox).first, QStringLiteral("SETTO100INOX"));
    EXPECT_TRUE(CSilenziatore::ArticleCodes(0).first.isEmpty());
    EXPECT_EQ(CSilenziatore::AttenuationRow(CSilenziatore::kLength1200), 0);
    EXPECT_EQ(CSilenziatore::AttenuationRow(CSilenziatore::kLength900), 1);
    EXPECT_EQ(CSilenziatore::AttenuationRow(CSilenziatore::kLength1500), 2);
    EXPECT_EQ(CSilenziatore::AttenuationRow(-1), 0);
}

class SilencerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CSilenziatore* AddSilencer() { return dynamic_cast<CSilenziatore*>(m_unit.AddSection(kSilencer, -1)); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_F(SilencerTest, LengthFollowsTheBaffleLengthAndThePlenumBefore)
{
    CSilenziatore* silencer = AddSilencer();
    ASSERT_NE(silencer, nullptr);
    ASSERT_TRUE(silencer->IsValid());
    EXPECT_EQ(silencer->GetAccessoryValue(CSilenziatore::kLengthAccessory), CSilenziatore::kLength1200);
    EXPECT_DOUBLE_EQ(silencer->GetLength(), 1200.0 + 40.0 + 300.0);
    ASSERT_EQ(silencer->SetAccessoryValue(CSilenziatore::kLengthAccessory, CSilenziatore::kLength1500), 0);
    EXPECT_DOUBLE_EQ(silencer->GetLength(), 1500.0 + 40.0 + 300.0);

    COffer afterPlenum;
    ASSERT_TRUE(DemoUnitSize::Choose(afterPlenum, m_archive.Databases().m_dbMacchine, 10, 8000));
    ASSERT_NE(afterPlenum.AddSection(kPlenum, -1), nullptr);
    auto* second = dynamic_cast<CSilenziatore*>(afterPlenum.AddSection(kSilencer, -1));
    ASSERT_NE(second, nullptr);
    EXPECT_DOUBLE_EQ(second->GetLength(), 1200.0 + 40.0);
}

TEST_F(SilencerTest, AttenuationIsTheRowOfTheChosenLength)
{
    CSilenziatore* silencer = AddSilencer();
    ASSERT_NE(silencer, nullptr);
    EXPECT_DOUBLE_EQ(silencer->GetAttenuation()[4], 36.0);   // 1200 mm at 1000 Hz (17_attenuazioni.sql)
    ASSERT_EQ(silencer->SetAccessoryValue(CSilenziatore::kLengthAccessory, CSilenziatore::kLength900), 0);
    silencer->OnAccessoryChanged(CSilenziatore::kLengthAccessory, CSilenziatore::kLength900);
    EXPECT_DOUBLE_EQ(silencer->GetAttenuation()[0], 2.7);
    EXPECT_DOUBLE_EQ(silencer->GetAttenuation()[4], 27.0);
    EXPECT_EQ(silencer->GetDescriptionValues(0, QStringLiteral("/v34")), QStringLiteral("27"));
}

TEST_F(SilencerTest, PricesTheThinBafflesAndNeverTheThickOnes)
{
    CSilenziatore* silencer = AddSilencer();
    ASSERT_NE(silencer, nullptr);
    const Currency price = silencer->CalcPrice();
    ASSERT_FALSE(price.IsInvalidPrice()) << silencer->GetPriceError().toStdString();
    EXPECT_GT(price, Currency());
    const std::vector<priceInfo>& items = silencer->PriceItems().Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].CodArt, QStringLiteral("SETTO100"));
    const SilencerBaffles baffles = silencer->CalcBaffles();
    ASSERT_GT(baffles.count, 0);
    EXPECT_NEAR(items[0].Qta, baffles.count * 1.2 * baffles.height / 1000.0, 1e-9);
    EXPECT_DOUBLE_EQ(items[1].Qta, 0.0);
    ASSERT_GE(items[0].RigaDistinta, 0);
    EXPECT_EQ(silencer->BomRows()[static_cast<size_t>(items[0].RigaDistinta)].UM, QStringLiteral("MQ"));

    const double sheets = silencer->CalcSheetMetalWeight().value_or(-1.0);
    ASSERT_GE(sheets, 0.0);
    // 8.5 kg/m² over two frames and 17 kg/m² over the baffles, 1.2 m long
    const double h = baffles.height / 1000.0;
    EXPECT_NEAR(silencer->GetWeight(), sheets + 8.5 * 2 * 1.2 * h + 17.0 * baffles.count * 1.2 * h, 1e-9);

    ASSERT_EQ(silencer->SetAccessoryValue(CSilenziatore::kConstructionAccessory, CSilenziatore::kWashableInox), 0);
    EXPECT_GT(silencer->CalcPrice(), price);
    EXPECT_EQ(silencer->PriceItems().Items()[0].CodArt, QStringLiteral("SETTO100HOSP"));
}

TEST_F(SilencerTest, TextsAndQuotationRows)
{
    CSilenziatore* silencer = AddSilencer();
    ASSERT_NE(silencer, nullptr);
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    EXPECT_EQ(silencer->GetDescriptionValues(0, QStringLiteral("/v1")),
              QStringLiteral("Baffle silencer, baffle length 1200 mm, standard construction with galvanised frame"));
    EXPECT_EQ(silencer->GetDescriptionValues(0, QStringLiteral("/v5024")), QStringLiteral("INGRESSO"));
    EXPECT_EQ(silencer->GetDescriptionValues(0, QStringLiteral("/v5027")), QStringLiteral("1440x100 mm"));
    QStringList lines;
    silencer->GetShortDescription(lines);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Baffle silencer")});

    ASSERT_FALSE(silencer->CalcPrice().IsInvalidPrice());
    SheetGrid grid;
    grid.InsertRows(0);
    silencer->GetQuotationRows(grid, 0);
    // A silencer has no sheet-metal parts in the catalogue: no "0.00 m²" row between the splitters.
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Text(1, 3), QStringLiteral("Splitter 200 mm m\u00B2 0.00"));
    EXPECT_TRUE(grid.Text(2, 3).startsWith(QStringLiteral("Splitter 100 mm m\u00B2 ")));
    EXPECT_TRUE(grid.Text(2, 20).startsWith(QStringLiteral("\u20AC ")));
    EXPECT_EQ(grid.Text(3, 3), QStringLiteral("Standard construction with galvanised frame"));
}
