// Filter sections on the demo archive, in a unit of demo size 10 (face 1170 x 750 mm, series 1):
// the cells the catalogue names are arranged, the section is weighed and priced from its cells and
// frames, its face velocity follows the air flow and the filtering area; a face where no cell
// fits, or a size the catalogue has no cells for, is not valid and says why.
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPriceCalculator.h"
#include "sections/core/SheetGrid.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/CFiltriElettrostatici.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QScopeGuard>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr int kDemoSize = 10;
constexpr int kAirFlow = 8000;   // m³/h

class FilterSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, kDemoSize, kAirFlow));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.OFFERTAFILTRIMEDI = 0; });   // clean filters unless a test asks for medium dirt
    }

    CFiltri* Add(int kind) { return dynamic_cast<CFiltri*>(m_unit.AddSection(kind, -1)); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the sections' catalogue queries read the program's sessions
    COffer m_unit;
};

} // namespace

TEST_F(FilterSectionTest, PanelCellsOfTwoSizesFillTheFace)
{
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IsValid()) << f->GetFilterError().toStdString();
    // hand count: one framed 592 x 592 cell (750 / 592 = 1 row, 1170 / 592 = 1 column), then
    // (1170 - 592) / 287 = 2 cells 287 wide beside it.
    const auto& rows = f->Rows();
    EXPECT_EQ(rows[0].count, 1);
    EXPECT_EQ(rows[0].sizeText, QStringLiteral("592 x 592 x 48"));
    EXPECT_EQ(rows[0].columns, 3);
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_EQ(rows[1].sizeText, QStringLiteral("287 x 592 x 48"));
    // hand calculation: (592 + 2 x 287) x 592 mm² = 0.690272 m²
    EXPECT_NEAR(f->GetFilterArea(), 0.690272, 1e-9);
}

TEST_F(FilterSectionTest, ALeftoverBelowTwoMinimumStripsDropsTheSecondCells)
{
    // The face 1170 mm wide takes one 592 mm cell and two 287 mm cells and leaves
    // 1170 - 592 - 2 x 287 = 4 mm. With a minimum blanking strip of 40 mm, 4 mm is below 2 x 40:
    // that arrangement is given up and the main cell stays alone, 578 mm blanked beside it.
    const double saved = g_mapParamNumber.value(QStringLiteral("MINTAMPFILTROX"), -1.0);
    const auto restore = qScopeGuard([saved] { g_mapParamNumber.insert(QStringLiteral("MINTAMPFILTROX"), saved); });
    g_mapParamNumber.insert(QStringLiteral("MINTAMPFILTROX"), 40.0);
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IsValid()) << f->GetFilterError().toStdString();
    const auto& rows = f->Rows();
    EXPECT_EQ(rows[0].count, 1);
    EXPECT_EQ(rows[0].sizeText, QStringLiteral("592 x 592 x 48"));
    EXPECT_EQ(rows[1].count, 0);
    // hand calculation: 592 x 592 mm² = 0.350464 m²
    EXPECT_NEAR(f->GetFilterArea(), 0.350464, 1e-9);

    // With a 2 mm minimum the 4 mm left over is enough (4 is not below 2 x 2): both sizes stay.
    g_mapParamNumber.insert(QStringLiteral("MINTAMPFILTROX"), 2.0);
    CFiltri* g = Add(kCellFilter);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Rows()[1].count, 2);
}

TEST_F(FilterSectionTest, FaceVelocityIsTheFlowThroughTheFilteringArea)
{
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    // hand calculation at sea level, where the air is at its 20 °C standard density:
    // 8000 m³/h / 3600 / 0.690272 m² = 3.2194 m/s
    EXPECT_NEAR(f->GetFilterVelocity(), 3.2194, 1e-3);
    const double drop = f->GetPressureDrop();
    ASSERT_GT(drop, 0.0);
    EXPECT_DOUBLE_EQ(drop, f->GetCleanDrop());
    EXPECT_DOUBLE_EQ(f->GetFinalDrop(), CFiltri::FinalDrop(kCellFilter, 7, f->GetCleanDrop()));
}

TEST_F(FilterSectionTest, MediumDirtOptionGivesTheMeanDrop)
{
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    const double clean = f->GetPressureDrop();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.OFFERTAFILTRIMEDI = 1; });
    EXPECT_DOUBLE_EQ(f->GetPressureDrop(), CFiltri::MediumDirtDrop(clean, f->GetFinalDrop()));
}

TEST_F(FilterSectionTest, WeightAndPriceComeFromCellsAndFrames)
{
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    const std::optional<double> sheets = f->CalcSheetMetalWeight();
    ASSERT_TRUE(sheets.has_value());
    // demo catalogue: cell 1.2 kg + frame 2.13 kg, two cells 0.58 kg with frames 1.58 kg
    EXPECT_NEAR(f->GetWeight() - *sheets, 1.2 + 2.13 + 2 * (0.58 + 1.58), 1e-9);
    const Currency price = SectionPriceCalculator::Price(*f);
    ASSERT_FALSE(price.IsInvalidPrice()) << f->GetPriceError().toStdString();
    const auto& items = f->PriceItems().Items();
    ASSERT_GE(items.size(), 8u);
    // demo price list: G4P48592X592 14.00, G4P48287X592 10.39, frames 9.50 and 7.20
    EXPECT_EQ(items[0].Prezzo, Currency::FromDouble(14.0));
    EXPECT_DOUBLE_EQ(items[1].Qta, 2.0);
    EXPECT_EQ(items[1].Prezzo, Currency::FromDouble(10.39));
    EXPECT_EQ(items[6].Prezzo, Currency::FromDouble(9.5));
    EXPECT_EQ(items[7].Prezzo, Currency::FromDouble(7.2));
}

TEST_F(FilterSectionTest, BagsGetPanelPrefiltersOfTheSameFaces)
{
    CFiltri* f = Add(kBagFilter);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IsValid());
    const auto& rows = f->Rows();
    EXPECT_EQ(rows[2].count, rows[0].count);
    EXPECT_EQ(rows[2].IDFILTRO, 1);   // demo G4 48 mm cell 592 x 592
    EXPECT_EQ(rows[3].count, rows[1].count);
    EXPECT_EQ(rows[3].IDFILTRO, 2);   // 287 x 592
    const double drop = f->GetPressureDrop();
    EXPECT_GT(drop, 0.0);
    EXPECT_DOUBLE_EQ(drop, f->GetCleanDrop());
}

TEST_F(FilterSectionTest, DescriptionsShowTheDropsAndChangeNothing)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    const double drop = f->GetPressureDrop();
    const QString clean = f->GetDescriptionValues(0, QStringLiteral("/v8000"));
    EXPECT_EQ(clean, QString::number(std::round(f->GetCleanDrop()), 'f', 0));
    const QString line = f->GetDescriptionValues(0, QStringLiteral("/v8"));
    EXPECT_TRUE(line.contains(clean)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("(V1)")));
    EXPECT_EQ(f->GetDescriptionValues(0, QStringLiteral("/v8")), line);   // a second rendering reads the same
    EXPECT_DOUBLE_EQ(f->GetPressureDrop(), drop);
    EXPECT_TRUE(f->GetDescriptionValues(0, QStringLiteral("/v9")).isEmpty());   // no prefilter stage
}

TEST_F(FilterSectionTest, ElectrostaticCellsGiveCardsLengthAndControlPanel)
{
    auto* f = dynamic_cast<CFiltriElettrostatici*>(Add(kElectrostaticFilter));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->IsValid()) << f->GetFilterError().toStdString();
    // hand count: one 592 x 592 cell and two 287 x 592 cells, four modules each: 12 modules,
    // two cards; the long section (accessory 295 at 802) of at most four cards is 750 mm.
    EXPECT_EQ(f->GetModuleCount(), 12);
    EXPECT_EQ(f->GetCardCount(), 2);
    EXPECT_DOUBLE_EQ(f->GetLength(), 750.0);
    EXPECT_EQ(f->GetTextVariable(QStringLiteral("=@QUADRO@")), QStringLiteral("QR_CRY100_2_400x600x250_IP40V"));
    ASSERT_EQ(f->SetAccessoryValue(CFiltriElettrostatici::kModelAccessory, 798), 0);
    ASSERT_EQ(f->SetAccessoryValue(CFiltriElettrostatici::kLengthAccessory, CFiltriElettrostatici::kShortLengthValue), 0);
    ASSERT_TRUE(f->CheckSection(true));
    EXPECT_EQ(f->Rows()[0].IDFILTRO, 37);   // demo 150 mm model cell 592 x 592
    EXPECT_DOUBLE_EQ(f->GetLength(), 400.0);
    EXPECT_EQ(f->GetTextVariable(QStringLiteral("=@QUADRO@")), QStringLiteral("QR_CRY150_2_400x600x250_IP40V"));
}

TEST_F(FilterSectionTest, AFaceWhereNoCellFitsIsInvalidWithoutDrop)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 200.0; });
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->IsValid());
    EXPECT_FALSE(f->GetFilterError().isEmpty());
    EXPECT_DOUBLE_EQ(f->GetPressureDrop(), -1.0);
    EXPECT_DOUBLE_EQ(f->GetWeight(), 0.0);
    EXPECT_TRUE(SectionPriceCalculator::Price(*f).IsInvalidPrice());
    EXPECT_FALSE(f->GetPriceError().isEmpty());
}

// The arrangement is kept between requests only while the face it was made for stays: a face
// that narrows below any cell and widens again is arranged anew each time, with its reason.
TEST_F(FilterSectionTest, AChangedFaceIsArrangedAgain)
{
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    ASSERT_GT(f->GetPressureDrop(), 0.0);
    const double base = m_unit.Row().BASE;
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 200.0; });
    EXPECT_DOUBLE_EQ(f->GetPressureDrop(), -1.0);
    EXPECT_FALSE(f->GetFilterError().isEmpty());
    EXPECT_DOUBLE_EQ(f->GetPressureDrop(), -1.0);   // the same face again: the reason stays
    EXPECT_FALSE(f->GetFilterError().isEmpty());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = base; });
    EXPECT_GT(f->GetPressureDrop(), 0.0);
    EXPECT_TRUE(f->GetFilterError().isEmpty());
    EXPECT_NEAR(f->GetFilterArea(), 0.690272, 1e-9);   // as the hand count above
}

TEST_F(FilterSectionTest, ASizeWithoutCatalogueCellsIsInvalidAndNamesTheTable)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 99; });
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->IsValid());
    EXPECT_TRUE(f->GetFilterError().contains(QStringLiteral("SEZIONI_FILTRANTI")));
    EXPECT_FALSE(f->GetFilterError().contains(QStringLiteral("SELECT")));
    EXPECT_DOUBLE_EQ(f->GetPressureDrop(), -1.0);
}

// The quotation rows of the panel filter above: its bank, one row per row of cells with its frame
// and their prices, the velocity through the filtering area and the carpentry.
TEST_F(FilterSectionTest, QuotationRowsListTheCellsFramesAndVelocity)
{
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    ASSERT_FALSE(SectionPriceCalculator::Price(*f).IsInvalidPrice()) << f->GetPriceError().toStdString();
    SheetGrid grid;
    f->GetQuotationRows(grid, 0);
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row)
        texts << grid.Text(row, 3);
    const qsizetype bank = texts.indexOf(QStringLiteral("Numero righe 1 colonne 3"));
    ASSERT_GE(bank, 0) << texts.join(" | ").toStdString();
    const int cells = static_cast<int>(bank) + 1;
    EXPECT_TRUE(texts[cells].startsWith(QStringLiteral("N° 1 celle filtranti 592 x 592 x 48 ID")));
    EXPECT_EQ(grid.Text(cells, 18), QStringLiteral("\u20AC ") + FormatCurrency(Currency::FromDouble(14.0)));
    EXPECT_TRUE(texts[cells + 1].startsWith(QStringLiteral("Telaio zincato - ID")));
    EXPECT_EQ(grid.Text(cells + 1, 28), QStringLiteral("\u20AC ") + FormatCurrency(Currency::FromDouble(9.5)));
    EXPECT_TRUE(texts[cells + 2].startsWith(QStringLiteral("N° 2 celle filtranti 287 x 592 x 48 ID")));
    // two cells at 10.39
    EXPECT_EQ(grid.Text(cells + 2, 18), QStringLiteral("\u20AC ") + FormatCurrency(Currency::FromDouble(20.78)));
    // hand calculation: 8000 m³/h / 3600 / 0.690272 m² = 3.22 m/s
    EXPECT_TRUE(texts.contains(QStringLiteral("Velocità aria attraversamento filtri 3.22 m/s")));
    // A cell filter has no sheet-metal parts in the catalogue: no "0.00 m²" row for it.
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Carpenteria interna")); }))
        << texts.join(" | ").toStdString();
}

TEST_F(FilterSectionTest, AnOutdoorUnitPricesTheDripTrayUnderTheFilter)
{
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    CFiltri* f = Add(kCellFilter);
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(SectionPriceCalculator::Price(*f).IsInvalidPrice()) << f->GetPriceError().toStdString();
    EXPECT_EQ(f->PriceItems().Items().size(), size_t(CFiltri::kCarpentryItem + 1));   // no tray indoors
    EXPECT_DOUBLE_EQ(f->GetTrayArea(), 0.0);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ESECUZIONE = 1; });      // outdoor unit
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.matBacinella = 3; });    // stainless 304
    const Currency price = SectionPriceCalculator::Price(*f);
    ASSERT_FALSE(price.IsInvalidPrice()) << f->GetPriceError().toStdString();
    const auto& items = f->PriceItems().Items();
    ASSERT_EQ(items.size(), size_t(CFiltri::kTrayItem + 1));
    // hand calculation: the filter alone starts its deck run, so it is 30 + 280 = 310 mm long;
    // part 1140 mm wide, 30 mm upstands:
    // (310 x 1140 + 2 x 30 x 1140 + 2 x 30 x 310) / 10^6 = 0.4404 m²
    EXPECT_NEAR(items[CFiltri::kTrayItem].Qta, 0.4404, 1e-12);
    EXPECT_EQ(items[CFiltri::kTrayItem].Prezzo, Currency::FromDouble(85.0));   // demo BACINELLAFILTRI per m²

    SheetGrid grid;
    f->GetQuotationRows(grid, 0);
    bool found = false;
    for (int row = 0; row < grid.RowCount(); ++row) {
        if (grid.Text(row, 3) == QStringLiteral("Bacinella Inox304 mq 0.44")) {
            found = true;
            EXPECT_EQ(grid.Text(row, 18), QStringLiteral("\u20AC ") + FormatCurrency(Currency::FromDouble(37.434)));   // 85 x 0.4404
        }
    }
    EXPECT_TRUE(found);
}
