// The unit's costing on the demo archive: a unit of three sections is priced at the sum of its
// section prices and its structure items, is marked priced and can be saved; a section or a
// structure item that cannot be priced leaves the unit without a price and says why; the F3
// command of the main window recalculates, prices and shows the price sheet.
#include "../ui_offerflow/ModalDriver.h"
#include "support/AppSessions.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "offer/COffer.h"
#include "data/SheetPrices.h"
#include "pricing/CostDetailGrid.h"
#include "pricing/CostDetailReport.h"
#include "platform/report/ReportDocument.h"
#include "pricing/SectionSummaryRows.h"
#include "pricing/ListPriceRules.h"
#include "sections/coils/CBatteriaSect.h"
#include "pricing/TransportPrice.h"
#include "pricing/UnitSoundLevels.h"
#include "sections/fans/CVentMandata.h"
#include "sections/misc/CSilenziatore.h"
#include "pricing/UnitCosting.h"
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "offer/przextra.h"
#include "pricing/views/CDlgPrezziSheet.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CarpentrySheetBuilder.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "offer/OvuHints.h"
#include "ui/CInfoBarModel.h"
#include "ui/OvuMessages.h"
#include "ui/UnitInfoTexts.h"
#include "app/views/CMainFrame.h"
#include "pricing/UnitPartPrices.h"
#include "data/CLanguage.h"
#include "pricing/BaseFrameCost.h"
#include "pricing/CasingCost.h"
#include "production/ProductionCasing.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "app/views/COfferCommands.h"
#include "app/views/CUnitRecalcCommands.h"
#include "support/GivenPrice.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <QColor>
#include <cmath>
#include <gtest/gtest.h>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <ostream>

namespace {

// Cooling coil, cell filter and fan section of the demo line.
const std::vector<int> kSectionKinds{10, 3, 21};
// The packing row of the demo price list (db/demo/prezzi/40_structure.sql, IMBALLO): 45.00.
const Currency kPacking(45, 0);
// The labour price "MDP" (db/demo/prezzi/10_prezzi.sql): 32.00 per hour; the demo multiplier row
// (13_moltiplicatori_prezzo.sql): multiplier 3.25, labour factor 1.
const Currency kLabourRate(32, 0);
constexpr double kMultiplier = 3.25;

// A silencer that notes the panel count (NPANNELLI) its price formulas read while it is priced.
class PanelCountingSilencer : public CSilenziatore
{
public:
    using CSilenziatore::CSilenziatore;
    void BuildPriceItems() override
    {
        seen = m_pUnit->GetUnitFormulaValue(QStringLiteral("NPANNELLI"), GetPosition());
        CSilenziatore::BuildPriceItems();
    }
    std::optional<double> seen;
};

class HintRecorder : public CDocView
{
public:
    void OnUpdate(CDocView*, int hint, CHintObj*) override { hints.push_back(hint); }
    std::vector<int> hints;
};

class UnitPriceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        m_doc.AddView(&m_views);
        ASSERT_TRUE(DemoUnitSize::Choose(Unit(), m_archive.Databases().m_dbMacchine, 5, 3000));
        ASSERT_TRUE(Unit().LoadStructurePrices()) << m_sink.shown.join("; ").toStdString();
        for (int kind : kSectionKinds)
            ASSERT_NE(Unit().AddSection(kind, -1), nullptr) << kind;
        RatedCoils::Adopt(Unit());
        ASSERT_TRUE(ChosenFans::Adopt(Unit()));
    }
    void TearDown() override { m_doc.RemoveView(&m_views); }

    COffer& Unit() { return *m_doc.GetOffer(); }

    // The list price: the sum of the sections' own prices, each asked of its section with the
    // unit's part prices at hand as its costing hands them out (the cooling coil's drop
    // eliminator), the packing, the casing lines the costing priced from the unit's production
    // records (their rules are checked on worked values in CasingCostTest) and the labour at the
    // labour rate, times the multiplier, up to the next ten. The labour holds the sections' hours
    // and the casing's assembly and handling time.
    Currency ExpectedListPrice()
    {
        const UnitPrice& priced = Unit().GetUnitPrice();
        const UnitPartPrices partPrices(Unit());
        Unit().SetPartPrices(&partPrices);
        Currency cost = kPacking;
        double hours = 0.0;
        for (int i = 0; i < Unit().GetSectionCount(); ++i) {
            CBaseSect& section = *Unit().GetSectionAt(i);
            const Currency price = section.CalcPrice();
            EXPECT_FALSE(price.IsInvalidPrice()) << "section " << i;
            EXPECT_GT(price.TenThousandths(), 0) << "section " << i;
            cost += price;
            hours += section.SumAccessoryTotals().value_or(-1000.0);
        }
        Unit().SetPartPrices(nullptr);
        EXPECT_GT(priced.structure.size(), 1u) << "the casing is priced";
        for (size_t i = 1; i < priced.structure.size(); ++i) {
            EXPECT_GT(priced.structure[i].price, Currency()) << priced.structure[i].label.toStdString();
            cost += priced.structure[i].price;
        }
        EXPECT_GT(priced.labourHours, hours) << "the casing adds its assembly time";
        cost += MultiplyCurrency(kLabourRate, priced.labourHours);
        return ListPriceRules::RoundUpToTens(MultiplyCurrency(cost, kMultiplier));
    }
    Currency ExpectedTotal() { return ExpectedListPrice(); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the structure prices are read there
    RecordingSink m_sink;
    COvuDoc m_doc;
    HintRecorder m_views;
};

TEST_F(UnitPriceTest, ThreeSectionsPricedAtTheirSumWithThePacking)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    EXPECT_TRUE(Unit().HasPrice());
    ASSERT_EQ(price.sections.size(), kSectionKinds.size());
    ASSERT_GT(price.structure.size(), 1u);   // the packing, then the casing
    EXPECT_EQ(price.structure[0].price, kPacking);
    EXPECT_EQ(price.total, ExpectedTotal());
    size_t sectionRows = 0;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        sectionRows += Unit().GetSectionAt(i)->BomRows().size();
    EXPECT_GT(sectionRows, 0u);
    EXPECT_EQ(Unit().m_aBillOfMaterials.size(), sectionRows);
    for (const elemdistbase& row : Unit().m_aBillOfMaterials) {
        EXPECT_EQ(row.IDOfferRighe, Unit().Row().IDOfferRighe);
        EXPECT_NE(std::find(kSectionKinds.begin(), kSectionKinds.end(), row.IDSezione), kSectionKinds.end());
    }
}

struct Spoiler
{
    const char* name;
    std::function<void(COffer&)> spoil;
    const char* reason;   // part of the reason given
};

void PrintTo(const Spoiler& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.reason ? c.reason : "null"); }

class UnitPriceInvalidTest : public UnitPriceTest, public ::testing::WithParamInterface<Spoiler>
{
};

TEST_P(UnitPriceInvalidTest, LeavesTheUnitWithoutPriceAndSaysWhy)
{
    GivePrice(Unit());   // a former price must not survive
    GetParam().spoil(Unit());
    EXPECT_FALSE(UnitCosting::PriceUnit(Unit()));
    EXPECT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(Unit().GetUnitPrice().total.IsInvalidPrice());
    EXPECT_TRUE(Unit().GetUnitPrice().error.contains(QString::fromLatin1(GetParam().reason)))
        << Unit().GetUnitPrice().error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Spoilers, UnitPriceInvalidTest,
    ::testing::Values(
        Spoiler{"SectionNotValid", [](COffer& u) { u.GetSectionAt(1)->SetSelected(false); }, "section not valid"},
        Spoiler{"PackingNotPriced", [](COffer& u) { u.GetStructurePrices().PackingPrice = Currency::Invalid(); },
                "price not found"},
        Spoiler{"ComponentWithoutPrice",
                [](COffer& u) {
                    // An entry outside the casing rows, which the casing blocks price from the records.
                    infoCompStrut& component = u.GetStructurePrices().StructureComponents[12];
                    component.Qta = 8.0;
                    component.Descr = QStringLiteral("component");
                    component.Prezzo = Currency::Invalid();
                },
                "component"},
        Spoiler{"PanelCodeWithoutPrice",
                [](COffer&) {
                    // Every panel row of the price table (codes "outer-inner-thickness-insulation-class").
                    ASSERT_TRUE(CDatabases::App().m_dbPrezzi.ExecuteSQL(
                        QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA] WHERE CODICE LIKE '%-%-%-%-%'")));
                },
                "Panels"},
        Spoiler{"DiscountAboveHundred", [](COffer& u) { u.EditRow([](COfferteRigheRowAccessor& row) { row.sconto = 120.0; }); }, "discount 120"},
        Spoiler{"NegativeDiscount", [](COffer& u) { u.EditRow([](COfferteRigheRowAccessor& row) { row.sconto2 = -0.01; }); }, "discount -0.01"},
        Spoiler{"NoExchangeRate",
                [](COffer& u) {
                    u.EditRow([&](COfferteRigheRowAccessor& row) { row.IDValuta = 2; });
                    u.EditRow([&](COfferteRigheRowAccessor& row) { row.cambio = 0.0; });
                },
                "exchange rate"},
        Spoiler{"NoMultiplierRow",
                [](COffer&) {
                    ASSERT_TRUE(CDatabases::App().m_dbPrezzi.ExecuteSQL(QStringLiteral("DELETE FROM MOLTIPLICATORI_PREZZO")));
                },
                "MOLTIPLICATORI_PREZZO"}),
    [](const ::testing::TestParamInfo<Spoiler>& info) { return info.param.name; });

TEST_P(UnitPriceInvalidTest, PricingKeepsTheUnitsInputs)
{
    GetParam().spoil(Unit());
    const COfferteRigheRowAccessor before = Unit().Row();
    UnitCosting::PriceUnit(Unit());
    EXPECT_EQ(Unit().Row().sconto, before.sconto);
    EXPECT_EQ(Unit().Row().sconto2, before.sconto2);
    EXPECT_EQ(Unit().Row().IDValuta, before.IDValuta);
    EXPECT_EQ(Unit().Row().cambio, before.cambio);
}

// The steps after the list price on the demo unit, worked by hand from the list price L:
// extras are added before the discounts, a foreign currency divides by its rate.
TEST_F(UnitPriceTest, DiscountsExtrasAndCurrencyFollowTheListPrice)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const Currency list = ExpectedListPrice();
    Unit().m_aExtraPrices.push_back({QStringLiteral("Demo extra"), Currency(120, 5000)});   // 120.50
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.sconto = 10.0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    EXPECT_EQ(price.listPrice, list);
    EXPECT_EQ(price.extras, Currency(120, 5000));
    // (L + 120.50) x 0.9, cut to cents, then to units with 0.05 going up.
    const Currency net = ListPriceRules::Discounted(list + Currency(120, 5000), 10.0, 0.0, 0.0);
    EXPECT_EQ(price.netPrice, net);
    EXPECT_EQ(price.total, net);
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.IDValuta = 2; });
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.cambio = 1.1; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    EXPECT_EQ(Unit().GetUnitPrice().netPrice, net);
    EXPECT_EQ(Unit().GetUnitPrice().total, ListPriceRules::Converted(net, 1.1));
    EXPECT_EQ(Unit().GetUnitPrice().total.TenThousandths() % (10 * Currency::kScale), 0);
}

// The demo region "Nord Italia" (db/demo/prezzi/67_transport_rates.sql: 45.00 per m³, cap
// 950.00) and the unit's own volume; no region, no transport.
TEST_F(UnitPriceTest, TransportToTheOffersRegion)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Trans = QStringLiteral("Nord Italia"); });
    Unit().RemeasureUnit();
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const COfferteRigheRowAccessor& row = Unit().Row();
    const double volume = TransportPrice::ShippingVolume(row.AltezzaMacchina, Unit().m_dLength, row.BASE, row.Serie);
    ASSERT_GT(volume, 0.0);
    const TransportPrice::Rates nord{Currency(45, 0), Currency(28, 0), Currency(950, 0), Currency(2300, 0)};
    EXPECT_EQ(Unit().GetUnitPrice().transport, TransportPrice::Calc(volume, nord));
    EXPECT_GT(Unit().GetUnitPrice().transport, Currency());
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Trans = QStringLiteral(" "); });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit()));
    EXPECT_EQ(Unit().GetUnitPrice().transport, Currency());
}

// Price lines of the sheet's list: text of column 0 -> column 1.
QStringList SheetRows(QTreeWidget& list)
{
    QStringList rows;
    for (QTreeWidgetItemIterator it(&list); *it; ++it)
        rows << (*it)->text(0) + QLatin1Char('=') + (*it)->text(1);
    return rows;
}

class PriceCommandTest : public UnitPriceTest
{
protected:
    void SetUp() override
    {
        UnitPriceTest::SetUp();
        m_frame.SetDocument(&m_doc);
        m_frame.UpdateCommandStates();
    }

    bool Enabled(int command)
    {
        m_frame.UpdateCommandStates();
        return m_frame.Commands().IsEnabled(command);
    }

    CMainFrame m_frame;
    CUnitRecalcCommands* m_recalc = new CUnitRecalcCommands(m_frame, m_doc);   // the frame's children
    COfferCommands* m_offer = new COfferCommands(m_frame, m_doc, m_archive.Databases(), &m_frame);
    ModalDriver m_driver;
};

TEST_F(PriceCommandTest, F3PricesAndShowsTheSheet)
{
    EXPECT_TRUE(Enabled(ID_FILE_SAVE)) << "an unpriced unit can be saved as well";
    ASSERT_TRUE(Enabled(ID_CALC_PRICE));
    QStringList rows;
    m_driver.Then([&rows](QWidget& dialog) {
        auto* sheet = qobject_cast<CDlgPrezziSheet*>(&dialog);
        ASSERT_NE(sheet, nullptr) << dialog.metaObject()->className();
        rows = SheetRows(*sheet->PriceList());
        sheet->accept();
    });
    ASSERT_TRUE(m_frame.Commands().Execute(ID_CALC_PRICE));
    EXPECT_EQ(m_driver.Pending(), 0u);
    ASSERT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_NE(std::find(m_views.hints.begin(), m_views.hints.end(), HINT_PRICE_CALCULATED), m_views.hints.end());
    const Currency total = ExpectedTotal();   // after the recalculation, over the sections it left
    EXPECT_EQ(Unit().GetUnitPrice().total, total);
    EXPECT_TRUE(rows.contains(QStringLiteral("Total=") + FormatCurrency(total))) << rows.join("; ").toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("Packing=") + FormatCurrency(kPacking))) << rows.join("; ").toStdString();
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
}

TEST_F(PriceCommandTest, CancelOnTheSheetKeepsThePrice)
{
    m_driver.Then([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->reject(); });
    ASSERT_TRUE(m_frame.Commands().Execute(ID_CALC_PRICE));
    EXPECT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
}

TEST_F(PriceCommandTest, AnInvalidPriceIsReportedWithoutTheSheetAndTheUnitCanStillBeSaved)
{
    for (infoCompStrut& component : Unit().GetStructurePrices().StructureComponents) {
        component.Qta = 1.0;   // every component needed, none of them in the price list
        component.Prezzo = Currency::Invalid();
    }
    ASSERT_TRUE(m_frame.Commands().Execute(ID_CALC_PRICE));
    EXPECT_EQ(m_driver.Unexpected(), 0);
    EXPECT_FALSE(Unit().HasPrice());
    ASSERT_EQ(m_sink.errors.size(), 1) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors[0].contains(QStringLiteral("The unit price is not valid."))) << m_sink.errors[0].toStdString();
    EXPECT_TRUE(Enabled(ID_FILE_SAVE)) << "the work on an incomplete unit is not lost";
}

// The demo unit's fan is its last section: the coil and the filter lie on its inlet side and
// attenuate by their octave rows, and the casing by its attenuation per metre of their length
// (the demo row 101, db/demo/macchine/16_attenuazioni_sez.sql, for a part of at most 1 m²: size
// 5 is 510 x 740 mm outside), and the fan's own inlet chamber by row 210; nothing follows it, so
// its outlet spectrum leaves unchanged. What it radiates through the casing is its outlet
// spectrum less the casing panels' row (201 for 25 mm polyurethane panels, ... 352 for 60 mm
// mineral wool with thermal break), the 63 Hz band left out.
TEST_F(UnitPriceTest, SoundLevelsOfTheFanLessTheSectionsOnItsSide)
{
    constexpr double kCasingPerMetre[8] = {0.5, 1, 2, 3, 4, 4, 3, 2};   // dB/m
    constexpr double kInletChamber[8] = {1, 1.5, 2, 2.5, 3, 3, 3, 3};    // row 210
    const std::map<int, std::array<double, 8>> panels{
        {201, {12, 15, 18, 21, 24, 27, 30, 33}},           {202, {15, 18.2, 21.4, 24.6, 27.8, 31, 34.2, 37.4}},
        {251, {10, 12.8, 15.6, 18.4, 21.2, 24, 26.8, 29.6}}, {252, {17, 20.4, 23.8, 27.2, 30.6, 34, 37.4, 40.8}},
        {301, {14, 17.5, 21, 24.5, 28, 31.5, 35, 38.5}},   {302, {18, 21.8, 25.6, 29.4, 33.2, 37, 40.8, 44.6}},
        {351, {13, 16.2, 19.4, 22.6, 25.8, 29, 32.2, 35.4}}, {352, {20, 24, 28, 32, 36, 40, 44, 48}}};
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const auto& sound = Unit().GetUnitPrice().soundLevels;
    const auto* fan = dynamic_cast<const CVentMandata*>(Unit().GetSectionAt(2));
    ASSERT_NE(fan, nullptr);
    const auto& filter = Unit().GetSectionAt(0)->GetAttenuation();
    const auto& coil = Unit().GetSectionAt(1)->GetAttenuation();
    const double inletMetres = (Unit().GetSectionAt(0)->GetLength() + Unit().GetSectionAt(1)->GetLength()) / 1000.0;
    ASSERT_GT(inletMetres, 0.0);
    const int code = Unit().GetGeometry().GetPanelThicknessCode();
    ASSERT_TRUE(code >= 1 && code <= 4) << code;
    const int panelRow = (Unit().Row().Isolante == 2 ? 300 : 200) + std::array{1, 2, 51, 52}[static_cast<size_t>(code - 1)];
    for (size_t band = 0; band < 8; ++band) {
        EXPECT_NEAR(sound[UnitSoundLevels::kSupplyInlet][band],
                    fan->GetSoundInlet()[band] - kInletChamber[band] - coil[band] - filter[band] - kCasingPerMetre[band] * inletMetres,
                    1e-9);
        EXPECT_NEAR(sound[UnitSoundLevels::kSupplyOutlet][band], fan->GetSoundOutlet()[band], 1e-9);
        EXPECT_EQ(sound[UnitSoundLevels::kReturnInlet][band], 0.0);
        if (band > 0) {
            EXPECT_NEAR(sound[UnitSoundLevels::kLoudestFan][band], fan->GetSoundOutlet()[band] - panels.at(panelRow)[band], 1e-9);
        }
    }
    EXPECT_EQ(sound[UnitSoundLevels::kLoudestFan][0], 0.0);   // the 63 Hz band is left out
}

// The cost detail adds up: the lines and the labour make the cost, the cost times the demo
// multiplier rounded up to the next ten makes the list price.
TEST_F(UnitPriceTest, CostDetailAddsUpToTheListPrice)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    Currency sum = price.labour;
    for (const auto* lines : {&price.sections, &price.structure})
        for (const UnitPrice::Line& line : *lines)
            sum += line.price;
    EXPECT_EQ(sum, price.cost);
    EXPECT_EQ(price.labour, MultiplyCurrency(kLabourRate, price.labourHours));
    EXPECT_EQ(ListPriceRules::RoundUpToTens(MultiplyCurrency(price.cost, kMultiplier)), price.listPrice);
    EXPECT_GT(price.total, Currency());
    EXPECT_GT(price.weight, 0.0);
}

// The cost detail of a costing is headed by the unit it priced; each casing and structure row
// with a quantity costs its quantity at its unit price (the profiles by the kilogram, the corner
// pieces by the piece, the gasket by the metre) and names its article code; the panels' rows by
// panel code and their extras add up to the panels' line; the casing's and the sections' labour
// add up to the labour.
TEST_F(UnitPriceTest, TheCostDetailShowsQuantitiesUnitPricesCodesAndTheLabourBuildUp)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    ASSERT_TRUE(price.heading);
    EXPECT_EQ(price.heading->sigla, Unit().Row().Sigla);
    EXPECT_EQ(price.heading->flow, Unit().Row().Portata);
    EXPECT_EQ(price.heading->length, Unit().GetLength());
    int quantified = 0;
    bool panels = false;
    for (const UnitPrice::Line& line : price.structure) {
        SCOPED_TRACE(line.label.toStdString());
        if (line.quantity > 0.0 && !line.unit.isEmpty()) {
            ++quantified;
            EXPECT_FALSE(line.code.isEmpty());
            // hand rule: quantity × unit price, to the cent; the base frame's pieces are priced
            // one by one, each rounded to the cent
            EXPECT_NEAR(CurrencyToDouble(MultiplyCurrency(line.unitPrice, line.quantity)), CurrencyToDouble(line.price), 0.05);
        }
        if (line.parts.empty())
            continue;
        panels = true;
        Currency sum;
        for (const UnitPrice::Line& part : line.parts)
            sum += part.price;
        EXPECT_EQ(sum, line.price);
        EXPECT_FALSE(line.parts.front().code.isEmpty());
        EXPECT_EQ(line.parts.front().price, MultiplyCurrency(line.parts.front().unitPrice, line.parts.front().quantity));
    }
    EXPECT_GE(quantified, 3);   // frame profiles, gasket, corner pieces at least
    EXPECT_TRUE(panels);
    const SheetGrid grid = CostDetailGrid::Build(price);
    EXPECT_EQ(grid.Text(0, CostDetailGrid::kTextColumn), Unit().Row().Sigla);
    double labour = 0.0;   // the two shares as the sheet shows them, in cents
    for (int id : {201007, 201008})
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.Text(r, CostDetailGrid::kTextColumn) == g_Language.GetText(id))
                labour += grid.Text(r, CostDetailGrid::kValueColumn).toDouble();
    EXPECT_NEAR(labour, CurrencyToDouble(price.labour), 0.015);
    EXPECT_EQ(price.labour, MultiplyCurrency(price.labourRate, price.labourFactor * price.labourHours));
}

// The information bar shows the priced unit's weight in whole kilograms and, for a unit that
// asks for it, its SFPint against the 2018 limit; the demo unit is supply-only with a filter,
// so its SFPint is computed.
TEST_F(UnitPriceTest, InformationBarShowsWeightAndEcodesign)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    ASSERT_GE(price.ecodesignLevel, 0);
    CInfoBarModel bar(1.0);
    UnitInfoTexts::Fill(Unit(), bar);
    EXPECT_EQ(bar.Items()[CInfoBarModel::WeightItem].text, QStringLiteral("%1kg").arg(std::round(price.weight)));
    const CInfoBarModel::Item& eco = bar.Items()[CInfoBarModel::EcodesignItem];
    // The figures show once SFPint is known; one that is not never passes.
    const QString figures = QStringLiteral("SFPINT2018 %1 W/(m\u00B3/s) - LIM. : %2")
                                .arg(price.sfpInt, 0, 'f', 2)
                                .arg(price.sfpIntLimit, 0, 'f', 2);
    EXPECT_EQ(eco.text, price.sfpInt > 0.0 ? figures : QString());
    const bool passes = price.sfpInt > 0.0 && RoundTo(2, price.sfpInt) <= RoundTo(2, price.sfpIntLimit);
    EXPECT_EQ(eco.colour, passes ? QColor(0, 128, 0) : QColor(128, 0, 0));
    // A unit SFPint that was not computed (0) is never compliant.
    if (price.sfpInt == 0.0) {
        EXPECT_EQ(price.ecodesignLevel, 0);
    }
    // Without the option the item stays empty.
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit()));
    UnitInfoTexts::Fill(Unit(), bar);
    EXPECT_TRUE(bar.Items()[CInfoBarModel::EcodesignItem].text.isEmpty());
}

// The costing records each section's sheet-metal work: the fan's motor base plate (one class-3
// part, LAMZN30 in the demo catalogue) given a component time here is counted in the sheet-metal
// hours and recorded as the fan's labour row.
TEST_F(UnitPriceTest, TheCostingRecordsTheSectionsSheetMetalWork)
{
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QStringLiteral(
        "INSERT INTO [TEMPI COMPONENTI] (IDTEMPICOMP, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, ESPR, COND, "
        "MOLT, COSTOORA) VALUES (9001, 'LAMZN30', 2, 0, 0, 0, 0, 0, 0, '12', '1', 1, 30)")));
    QStringList problems;
    ASSERT_TRUE(m_archive.ReloadCatalogue(problems)) << problems.join("; ").toStdString();
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const CBaseSect* fan = nullptr;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        if (Unit().GetSectionAt(i)->GetKind() == 21)
            fan = Unit().GetSectionAt(i);
    ASSERT_NE(fan, nullptr);
    ASSERT_EQ(fan->SheetMetalTimes().size(), 1u);
    const double minutes = fan->SheetMetalTimes()[0].Minuti;
    EXPECT_GT(minutes, 0.0);
    EXPECT_EQ(fan->SheetMetalTimes()[0].IDCC, 2);
    // hand calculation: cost-weighted hours = MOLT × minutes × COSTOORA / labour price / 60
    const double labourPrice = CurrencyToDouble(CCatalogue::Instance().LabourPrice());
    EXPECT_NEAR(Unit().GetUnitPrice().carpentryHours, minutes * 30.0 / labourPrice / 60.0, 1e-9);
}

// The offer row's number of identical units multiplies every bill-of-materials quantity, rows
// tied to a price item and untied sheet and component rows alike: three units of the fan's base
// plate (1 piece, LAMZN30) need 3 pieces, and every row of one unit comes three times. The
// unit's price stays the price of one unit.
TEST_F(UnitPriceTest, ThreeIdenticalUnitsTripleTheBillOfMaterials)
{
    Unit().EditRow([](COfferteRigheRowAccessor& row) { row.NMACCHINE = 1; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const std::vector<elemdistbase> one = Unit().GetBillOfMaterials();
    const Currency onePrice = Unit().GetUnitPrice().total;
    Unit().EditRow([](COfferteRigheRowAccessor& row) { row.NMACCHINE = 3; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const std::vector<elemdistbase>& three = Unit().GetBillOfMaterials();
    ASSERT_EQ(three.size(), one.size());
    ASSERT_GT(one.size(), 5u);
    for (size_t i = 0; i < one.size(); ++i)
        EXPECT_DOUBLE_EQ(three[i].Qta, 3.0 * one[i].Qta) << one[i].CodArt.toStdString() << " " << one[i].Descr.toStdString();
    const auto plate = std::find_if(three.begin(), three.end(), [](const elemdistbase& row) {
        return row.CodArt == QStringLiteral("LAMZN30");
    });
    ASSERT_NE(plate, three.end());
    EXPECT_DOUBLE_EQ(plate->Qta, 3.0);   // hand calculation: 1 piece per unit × 3 units
    EXPECT_EQ(Unit().GetUnitPrice().total, onePrice);
}

// Every price rates the unit's Eurovent class, a unit that is not certified too, with the supply
// face velocity through the casing's free cross-section: 3000 m³/h over the inner height × width.
TEST_F(UnitPriceTest, EveryPriceRatesTheEuroventClassOnTheInnerFace)
{
    Unit().EditRow([](COfferteRigheRowAccessor& row) { row.EUROVENT = 0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    EXPECT_GE(price.euroventClass, 0);
    const IUnitGeometry& geometry = Unit().GetGeometry();
    const double inner = geometry.GetInnerHeight(PartValue::kSupplyPart) * geometry.GetInnerWidth(PartValue::kSupplyPart);
    ASSERT_GT(inner, 0.0);
    // hand calculation: v = q / A = 3000 m³/h / 3600 s/h / (H × W / 10^6 m²)
    EXPECT_NEAR(price.euroventSupplyVelocity, 3000.0 / 3600.0 / (inner / 1.0e6), 1e-9);
}

// The cost detail shows the sheet-metal working time of the costing it belongs to, also when the
// component time changed since the costing before: the fan's base plate (1 piece, LAMZN30) at
// 12 min per piece, then at 24.
TEST_F(UnitPriceTest, TheCostDetailShowsTheSheetMetalMinutesOfItsOwnCosting)
{
    CDBCmdBase& catalogue = m_archive.Databases().m_dbMacchine;
    ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral(
        "INSERT INTO [TEMPI COMPONENTI] (IDTEMPICOMP, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, ESPR, COND, "
        "MOLT, COSTOORA) VALUES (9001, 'LAMZN30', 2, 0, 0, 0, 0, 0, 0, '12', '1', 1, 30)")));
    QStringList problems;
    ASSERT_TRUE(m_archive.ReloadCatalogue(problems)) << problems.join("; ").toStdString();
    const auto shownMinutes = [this] {
        double minutes = 0.0;
        for (const UnitPrice::Line& line : Unit().GetUnitPrice().sections)
            for (const SheetMetalFigures::Entry& entry : line.sheetMetal.entries)
                if (const auto* time = std::get_if<SheetMetalFigures::Time>(&entry))
                    minutes += time->minutes;
        return minutes;
    };
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    EXPECT_DOUBLE_EQ(shownMinutes(), 12.0);   // hand calculation: 1 piece × 12 min
    ASSERT_TRUE(catalogue.ExecuteSQL(QStringLiteral("UPDATE [TEMPI COMPONENTI] SET ESPR = '24' WHERE IDTEMPICOMP = 9001")));
    ASSERT_TRUE(m_archive.ReloadCatalogue(problems)) << problems.join("; ").toStdString();
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    EXPECT_DOUBLE_EQ(shownMinutes(), 24.0);   // hand calculation: 1 piece × 24 min
}

// Under each section's price row the cost detail shows its length, its size (the supply part's
// frame width by its height), its weight, its labour hours and its pressure drop, before its
// sheet-metal rows.
TEST_F(UnitPriceTest, TheCostDetailSummarisesEachSectionUnderItsPrice)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    ASSERT_EQ(price.sections.size(), static_cast<size_t>(Unit().GetSectionCount()));
    const double frameWidth = Unit().GetGeometry().GetFrameWidth(Unit().GetSectionCount());
    const SheetGrid grid = CostDetailGrid::Build(price);
    int row = 0;
    while (row < grid.RowCount() && grid.Text(row, CostDetailGrid::kTextColumn) != g_Language.GetText(168002))
        ++row;
    ++row;   // after the sections' caption
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        CBaseSect& section = *Unit().GetSectionAt(i);
        SCOPED_TRACE(section.GetName().toStdString());
        ASSERT_TRUE(price.sections[static_cast<size_t>(i)].summary);
        const std::vector<SheetMetalRow> summary = SectionSummaryRows::Of(*price.sections[static_cast<size_t>(i)].summary);
        ASSERT_EQ(summary.size(), 5u);
        EXPECT_EQ(summary[0].label, g_Language.GetText(70000));
        EXPECT_EQ(summary[0].value, QString::number(section.GetLength(), 'f', 1));
        EXPECT_EQ(summary[1].label, g_Language.GetText(217013));
        EXPECT_EQ(summary[1].value, QStringLiteral("%1 x %2").arg(QString::number(frameWidth, 'f', 1),
                                                                 QString::number(section.GetDimensionByUnitKind(), 'f', 1)));
        EXPECT_EQ(summary[2].label, g_Language.GetText(70020));
        EXPECT_EQ(summary[2].value, QString::number(section.GetWeight(), 'f', 2));
        EXPECT_EQ(summary[3].value, QString::number(section.GetLabourMinutes() / 60.0, 'f', 2));
        EXPECT_EQ(summary[4].label, g_Language.GetText(70060));
        EXPECT_EQ(summary[4].value, QString::number(section.GetPressureDrop(), 'f', 1));
        EXPECT_EQ(grid.Text(row, CostDetailGrid::kTextColumn), price.sections[static_cast<size_t>(i)].label);
        EXPECT_EQ(grid.Text(row + 1, CostDetailGrid::kTextColumn), summary[0].label);
        EXPECT_EQ(grid.Text(row + 5, CostDetailGrid::kValueColumn), summary[4].value);
        row += 1 + 5 + static_cast<int>(price.sections[static_cast<size_t>(i)].sheetMetal.entries.size());
    }
}

// A 610 mm plenum between the filter and the coil: its summary under its price gives its length,
// and as weight its own (no equipment: 0 kg; its panels weigh in the casing's rows).
TEST_F(UnitPriceTest, APlenumSummarisesItsOwnLengthInTheCostDetail)
{
    ASSERT_NE(Unit().AddSection(kPlenum, 1), nullptr);
    Unit().RemeasureUnit();
    ASSERT_TRUE(ChosenFans::Adopt(Unit()));   // the fan chosen again for the longer air path
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    ASSERT_EQ(Unit().GetSectionAt(1)->GetKind(), kPlenum);
    ASSERT_TRUE(price.sections.at(1).summary);
    const std::vector<SheetMetalRow> summary = SectionSummaryRows::Of(*price.sections[1].summary);
    EXPECT_EQ(summary[0].value, QStringLiteral("610.0"));
    EXPECT_EQ(summary[2].value, QStringLiteral("0.00"));
    const SheetGrid grid = CostDetailGrid::Build(price);
    int row = 0;
    while (row < grid.RowCount() && grid.Text(row, CostDetailGrid::kTextColumn) != price.sections[1].label)
        ++row;
    ASSERT_LT(row + 1, grid.RowCount());
    EXPECT_EQ(grid.Text(row + 1, CostDetailGrid::kValueColumn), QStringLiteral("610.0"));
}

// Every text of a cost detail, row by row: the text column, then the value column.
std::vector<QString> CellTexts(const SheetGrid& grid)
{
    std::vector<QString> texts;
    for (int row = 0; row < grid.RowCount(); ++row) {
        texts.push_back(grid.Text(row, CostDetailGrid::kTextColumn));
        texts.push_back(grid.Text(row, CostDetailGrid::kValueColumn));
    }
    return texts;
}

// The cost detail's section rows are written from the figures their own price kept. Priced again
// in the next size (a wider frame, larger sheet-metal parts), the unit's detail shows the
// sections as they now are; the detail of the earlier price, read after the change, still
// shows them as they were when it was priced.
TEST_F(UnitPriceTest, TheCostDetailRowsFollowTheFiguresOfTheirOwnPrice)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice first = Unit().GetUnitPrice();
    const std::vector<QString> firstTexts = CellTexts(CostDetailGrid::Build(first));
    const double firstFrame = Unit().GetGeometry().GetFrameWidth(Unit().GetSectionCount());

    ASSERT_TRUE(DemoUnitSize::Choose(Unit(), m_archive.Databases().m_dbMacchine, 6, 3000));
    ASSERT_TRUE(Unit().LoadStructurePrices());
    RatedCoils::Adopt(Unit());
    ASSERT_TRUE(ChosenFans::Adopt(Unit()));
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& second = Unit().GetUnitPrice();
    const double frame = Unit().GetGeometry().GetFrameWidth(Unit().GetSectionCount());
    ASSERT_GT(frame, firstFrame) << "size 6 is wider than size 5";

    int partRows = 0;
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        CBaseSect& section = *Unit().GetSectionAt(i);
        SCOPED_TRACE(section.GetName().toStdString());
        const UnitPrice::Line& line = second.sections[static_cast<size_t>(i)];
        ASSERT_TRUE(line.summary);
        const std::vector<SheetMetalRow> summary = SectionSummaryRows::Of(*line.summary);
        ASSERT_EQ(summary.size(), 5u);
        EXPECT_EQ(summary[0].value, QString::number(section.GetLength(), 'f', 1));
        EXPECT_EQ(summary[1].value, QStringLiteral("%1 x %2").arg(QString::number(frame, 'f', 1),
                                                                 QString::number(section.GetDimensionByUnitKind(), 'f', 1)));
        const std::vector<SheetMetalRow> parts = CarpentrySheetBuilder::Rows(line.sheetMetal);
        size_t row = 0;
        for (const CQuotaLamiera& part : section.SheetMetalParts()) {
            if (part.Valori4.size() <= 14 || part.Valori4[14] <= 0.0)
                continue;
            ASSERT_LT(row, parts.size());
            EXPECT_EQ(parts[row++].label, QStringLiteral("%1 %2x%3 mm").arg(part.Nome).arg(part.Dim1, 0, 'f', 0).arg(part.Dim2, 0, 'f', 0));
            ++partRows;
        }
    }
    EXPECT_GT(partRows, 0) << "the sections have sheet-metal parts";
    EXPECT_EQ(CellTexts(CostDetailGrid::Build(first)), firstTexts) << "an earlier price keeps its own rows";
    EXPECT_NE(CellTexts(CostDetailGrid::Build(second)), firstTexts);
}

// The price's weight holds the sections and the casing as its blocks weighed it: frame, corner
// and joint pieces, panels and the standard base frame of a new unit (no roof).
TEST_F(UnitPriceTest, WeightHoldsTheSectionsAndTheCasing)
{
    ASSERT_EQ(Unit().Row().Costruzione, 0);
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    double sections = 0.0;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        sections += Unit().GetSectionAt(i)->GetWeight();
    const auto& weights = Unit().GetStructurePrices().StructureWeights;
    double casing = 0.0;
    for (int row : {0, 14, 1, 2, 15, 3, 4, 5, 6, 7})
        casing += weights[static_cast<size_t>(row)];
    EXPECT_GT(weights[StructurePrices::kPanelEntry], 0.0) << "the panels weigh";
    EXPECT_GT(weights[5], 0.0) << "the base frame weighs";
    EXPECT_GT(sections, 0.0);
    EXPECT_NEAR(Unit().GetUnitPrice().weight, sections + casing, 1e-6);
}

std::vector<double> ModuleWeights(const COffer& unit)
{
    std::vector<double> weights;
    if (const UnitProductionData* data = UnitProductionData::Find(unit))
        for (const infoPannelliSezione& module : data->modules)
            weights.push_back(module.weight);
    return weights;
}

// The modules weigh the sections' sheet metal as this price sized it: on the first price (the
// sheet metal sized anew) and on a price again (nothing sized anew, the panelisation not
// repeated), as a panelisation of the priced unit weighs them.
TEST_F(UnitPriceTest, ModulesWeighTheSheetMetalThisPriceSized)
{
    for (int price = 1; price <= 2; ++price) {
        ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
        const std::vector<double> priced = ModuleWeights(Unit());
        ASSERT_FALSE(priced.empty());
        QString error;
        ASSERT_TRUE(UnitPanelisation(Unit()).RecalcStructure(true, error)) << error.toStdString();
        EXPECT_EQ(ModuleWeights(Unit()), priced) << "price " << price;
    }
}

const UnitPrice::Line* FindLine(const UnitPrice& price, int textId)
{
    for (const UnitPrice::Line& line : price.structure)
        if (line.label == g_Language.GetText(textId))
            return &line;
    return nullptr;
}

// The standard steel base frame of a new unit (Basamento 2, material 1) under a supply part of
// size 5, narrower than 2500 mm: its pieces are 2 mm zinc sheet, 7.85 kg/dm³ x 2 mm = 15.7 kg
// per m² of piece, at the demo LAMZN20 price of 1.60 per kg; four ANGBAS corner pieces of 6.00
// per module that stands on it; no brackets below size 16 (db/demo/prezzi/10_prezzi.sql,
// 40_structure.sql).
TEST_F(UnitPriceTest, BaseFramePricedFromTheModulesPieces)
{
    ASSERT_LT(Unit().Row().BASE, 2500.0);
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitProductionData* data = UnitProductionData::Find(Unit());
    ASSERT_NE(data, nullptr);
    Currency sheet;
    double kg = 0.0;
    int modules = 0;
    for (const infoPannelliSezione& module : data->modules) {
        modules += module.baseFrame.empty() ? 0 : 1;
        for (const infoBasamento& piece : module.baseFrame) {
            kg += piece.Misura * 15.7;
            sheet += MultiplyCurrency(Currency(1, 6000), piece.Misura * 15.7);
        }
    }
    ASSERT_GT(modules, 0);
    const UnitPrice& price = Unit().GetUnitPrice();
    const UnitPrice::Line* profiles = FindLine(price, 155050);
    const UnitPrice::Line* corners = FindLine(price, 155060);
    ASSERT_NE(profiles, nullptr);
    ASSERT_NE(corners, nullptr);
    EXPECT_EQ(profiles->price, sheet);
    EXPECT_EQ(corners->price, Currency(6 * 4 * modules, 0));
    EXPECT_EQ(FindLine(price, 155070), nullptr) << "no brackets";
    EXPECT_NEAR(Unit().GetStructurePrices().StructureWeights[5], kg, 1e-9);
}

// Metres of gasket the hand way: twice every frame, short and second frame profile of the cut
// list (series 2: no clearance comes off).
double GasketMetres(const UnitProductionData& data)
{
    double metres = 0.0;
    for (const ProfiliDim& line : data.cutList)
        if (line.kind == 1 || line.kind == 3 || line.kind == 13 || line.kind == 23 || line.kind == 65)
            metres += 2.0 * line.total / 1000.0 * line.count;
    return metres;
}

// The gasket is priced by its metres (demo row "GUARN", db/demo/prezzi/40_structure.sql) and adds
// no weight: its entry of the weight list is the roof's. A zinc roof (1 mm, 7.85 kg/dm³) puts its
// mass there and the unit weighs it; priced again without a roof, nothing of it is left.
TEST_F(UnitPriceTest, TheGasketIsPricedByItsMetresAndTheRoofWeighsInItsEntry)
{
    constexpr int kGasketText = 155080;   // the casing row of the gasket
    ASSERT_EQ(Unit().Row().Serie, 2);
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitProductionData* data = UnitProductionData::Find(Unit());
    ASSERT_NE(data, nullptr);
    const double metres = GasketMetres(*data);
    ASSERT_GT(metres, 0.0);
    const infoCompStrut& gasketRow = Unit().GetStructurePrices().StructureComponents[CasingCost::kGasketRow];
    const UnitPrice::Line* gasket = FindLine(Unit().GetUnitPrice(), kGasketText);
    ASSERT_NE(gasket, nullptr);
    EXPECT_EQ(gasket->price, MultiplyCurrency(gasketRow.Prezzo, metres));
    const auto& weights = Unit().GetStructurePrices().StructureWeights;
    EXPECT_EQ(weights[StructurePrices::kCarpentryWeightEntry], 0.0) << "no roof, and the gasket weighs nothing";
    const double indoor = Unit().GetUnitPrice().weight;

    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Costruzione = 1; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const int first = Unit().GetSectionAt(0)->GetPosition();
    const double roof =
        (Unit().m_dLength + 100) * (Unit().GetGeometry().GetFrameWidth(first) + 100) / 1e6 * 7.85;
    EXPECT_NEAR(weights[StructurePrices::kCarpentryWeightEntry], roof, 1e-9);
    EXPECT_NEAR(Unit().GetUnitPrice().weight, indoor + roof, 1e-6);

    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Costruzione = 0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    EXPECT_NEAR(Unit().GetUnitPrice().weight, indoor, 1e-6);
}

const UnitPrice::Line* ProfileLine(const COffer& unit) { return FindLine(unit.GetUnitPrice(), 155050); }

// The base frame's profiles by the metre cost the catalogue's price (demo "PB100", 9.50 per m)
// whatever was priced before: by the sheet the row holds the sheet's 1.60 per kg, as its line,
// the cost breakdown and the job order read it; switched to profiles by the metre they cost
// 9.50 per m, and switched back the figures of the first pricing.
TEST_F(UnitPriceTest, BaseFrameProfileRowPriceDoesNotDependOnTheEarlierPricing)
{
    const Currency perMetre(9, 5000);
    const infoCompStrut& profileRow = Unit().GetStructurePrices().StructureComponents[BaseFrameCost::kProfileRow];
    ASSERT_EQ(profileRow.Prezzo, perMetre);
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    ASSERT_NE(ProfileLine(Unit()), nullptr);
    const UnitPrice::Line bySheet = *ProfileLine(Unit());
    EXPECT_EQ(bySheet.unitPrice, Currency(1, 6000)) << "the line shows the sheet's price per kg";
    EXPECT_EQ(profileRow.Prezzo, bySheet.unitPrice);

    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.matbasamento = 2; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    Currency profiles;   // each piece priced on its own, cut to cents
    for (const infoPannelliSezione& module : UnitProductionData::Find(Unit())->modules)
        for (const infoBasamento& piece : module.baseFrame)
            profiles += MultiplyCurrency(perMetre, piece.Misura);
    ASSERT_GT(profiles, Currency());
    ASSERT_NE(ProfileLine(Unit()), nullptr);
    EXPECT_EQ(ProfileLine(Unit())->price, profiles);
    EXPECT_EQ(ProfileLine(Unit())->unitPrice, perMetre);
    EXPECT_EQ(profileRow.Prezzo, perMetre);

    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.matbasamento = 1; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit()));
    EXPECT_EQ(ProfileLine(Unit())->price, bySheet.price);
    EXPECT_EQ(ProfileLine(Unit())->unitPrice, bySheet.unitPrice);
}

// A technical compartment (code 11: the small 620 mm module) is closed with the zinc sheet
// "LAMZN" of the demo price list (18.00 per m², 1 mm) over W (2 p - d + L) + 2 W H, takes the
// [PLENUM] hours of size 5 (4 h + 4 x 0.25 h, db/demo/macchine/77_plenum_hours.sql) and shows
// as its own cost row.
TEST_F(UnitPriceTest, TechnicalCompartmentAddsItsSheetHoursAndCostRow)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 11; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    const UnitProductionData* data = UnitProductionData::Find(Unit());
    ASSERT_NE(data, nullptr);
    const infoPannelliSezione& compartment = data->modules.back();
    ASSERT_EQ(compartment.name, infoPannelliSezione::kTechCompartmentName);
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(Unit());
    ASSERT_TRUE(casing);
    const double w = compartment.width;
    EXPECT_EQ(w, 620.0);
    const double h = Unit().GetGeometry().GetInnerHeight(99);
    const double area = w * (2 * casing->profileWidth - casing->doublePanel + compartment.length) / 1e6 + w * 2 * h / 1e6;
    const Currency sheet = MultiplyCurrency(Currency(18, 0), area);
    const UnitPrice::Line* line = FindLine(price, 155335);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->price, sheet);
    const auto row = std::find_if(price.costRows.begin(), price.costRows.end(),
                                  [](const riepilogo& r) { return r.IDDescr == 155335; });
    ASSERT_NE(row, price.costRows.end());
    EXPECT_EQ(row->Importo, sheet);
    EXPECT_DOUBLE_EQ(price.techCompartmentHours, 5.0);
    EXPECT_NEAR(compartment.weight, area * 7.85, 1e-9);
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit()));
    EXPECT_EQ(FindLine(Unit().GetUnitPrice(), 155335), nullptr);
    EXPECT_EQ(Unit().GetUnitPrice().techCompartmentHours, 0.0);
}

// A zinc roof (Costruzione 1) over a unit with a technical compartment also covers the
// compartment: (T + 100) x (W + 80 + 100) mm more of the demo "LAMZN" sheet at 18.00 per m², with
// one pallet of 35.00 ("PALLET") for the whole unit.
TEST_F(UnitPriceTest, RoofCoversTheTechnicalCompartment)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Costruzione = 1; });
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 11; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitProductionData* data = UnitProductionData::Find(Unit());
    ASSERT_NE(data, nullptr);
    const infoPannelliSezione& compartment = data->modules.back();
    const int first = Unit().GetSectionAt(0)->GetPosition();
    // The roof covers the frame width (the inner width and the frame), not the panels' outer width.
    const double unitRoof = (Unit().m_dLength + 100) * (Unit().GetGeometry().GetFrameWidth(first) + 100) / 1e6;
    const double compartmentRoof = (compartment.length + 100) * (compartment.width + 80 + 100) / 1e6;
    const UnitPrice::Line* roof = FindLine(Unit().GetUnitPrice(), 155315);
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(roof->price, MultiplyCurrency(Currency(18, 0), unitRoof) + MultiplyCurrency(Currency(18, 0), compartmentRoof) +
                               Currency(35, 0));
    // 1 mm of zinc sheet at 7.85 kg/dm³ over both areas.
    const double roofWeight = (unitRoof + compartmentRoof) * 7.85;
    EXPECT_NEAR(Unit().GetStructurePrices().StructureWeights[StructurePrices::kCarpentryWeightEntry], roofWeight, 1e-9);
    // The modules under the roof carry its weight in even shares; the compartment carries its sheet.
    std::vector<double> withRoof;
    for (const infoPannelliSezione& module : data->modules)
        withRoof.push_back(module.weight);
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Costruzione = 0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit()));
    const std::vector<infoPannelliSezione>& bare = UnitProductionData::Find(Unit())->modules;
    ASSERT_EQ(bare.size(), withRoof.size());
    for (size_t m = 0; m + 1 < bare.size(); ++m)
        EXPECT_NEAR(withRoof[m] - bare[m].weight, roofWeight / static_cast<double>(bare.size() - 1), 1e-9) << m;
    EXPECT_NEAR(withRoof.back(), bare.back().weight, 1e-9);
}

// The cost detail of a unit with a zinc roof, a technical compartment and two identical units,
// worked by hand: the fixing sheet is the demo "LAMZN15" at 1.60; the compartment is the fourth
// place after the three sections, 620 + 80 mm wide, 4 h + 4 x 0.25 h; the roof covers
// (L + 100)(W + 100) and the compartment's (T + 100)(620 + 80 + 100) mm of 1 mm zinc sheet at
// 7.85 kg/dm³; the casing's, the further and the components' minutes make up the labour; the
// component list gives every module its eight corners and every built panel its code, and the
// panel list's counts for both units.
TEST_F(UnitPriceTest, TheCostDetailShowsTheCasingBlocksAndTheComponentList)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) {
        row.Costruzione = 1;
        row.vanotecnico = 11;
        row.NMACCHINE = 2;
        row.Viteria = 1;
    });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    SheetGrid grid = CostDetailGrid::Build(price);
    CostDetailGrid::AddComponentList(grid, Unit(), price);
    const auto rowOf = [&grid](const QString& text) {
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.Text(r, CostDetailGrid::kTextColumn) == text)
                return r;
        return -1;
    };
    const auto value = [&grid](int row) { return grid.Text(row, CostDetailGrid::kValueColumn); };
    const int fastener = rowOf(QStringLiteral("Galvanised sheet"));
    ASSERT_GE(fastener, 0);
    EXPECT_EQ(value(fastener), QStringLiteral("Fixing sheet price 1.60"));

    const int compartment = rowOf(QStringLiteral("4 Technical compartment"));
    ASSERT_GE(compartment, 0);
    EXPECT_EQ(grid.Text(compartment + 1, CostDetailGrid::kTextColumn), QStringLiteral("Width 700 mm"));
    const infoPannelliSezione& module = UnitProductionData::Find(Unit())->modules.back();
    EXPECT_EQ(grid.Text(compartment + 2, CostDetailGrid::kTextColumn),
              QStringLiteral("Length %1 mm").arg(module.length, 0, 'f', 0));
    EXPECT_EQ(grid.Text(compartment + 3, CostDetailGrid::kTextColumn), QStringLiteral("Technical compartment assembly 5.0 h"));

    const int weights = rowOf(QStringLiteral("CASING WEIGHTS"));
    ASSERT_GT(weights, compartment);
    const UnitPrice::CasingDetail& detail = price.casingDetail;
    EXPECT_GT(detail.panelWeight, 0.0);
    EXPECT_GT(detail.casingWeight, detail.panelWeight);
    EXPECT_EQ(grid.Text(weights + 2, CostDetailGrid::kTextColumn), QStringLiteral("Panels %1 kg").arg(detail.panelWeight, 0, 'f', 2));
    EXPECT_EQ(rowOf(QStringLiteral("Unit weight %1 kg").arg(price.weight, 0, 'f', 2)) > weights, true);

    const int roof = rowOf(QStringLiteral("Roof in pre-painted galvanised sheet + pallets"));
    ASSERT_GE(roof, 0);
    const int first = Unit().GetSectionAt(0)->GetPosition();
    const double area = (Unit().m_dLength + 100) * (Unit().GetGeometry().GetFrameWidth(first) + 100) / 1e6 +
                        (module.length + 100) * (module.width + 80 + 100) / 1e6;
    EXPECT_EQ(grid.Text(roof, CostDetailGrid::kQuantityColumn), QStringLiteral("%1 mq").arg(area, 0, 'f', 2));
    EXPECT_EQ(grid.Text(roof + 1, CostDetailGrid::kTextColumn), QStringLiteral("Roof weight %1 kg").arg(area * 7.85, 0, 'f', 2));

    const int structureMinutes = rowOf(QStringLiteral("Casing assembly minutes"));
    ASSERT_GE(structureMinutes, 0);
    double minutes = 0.0;
    for (int r = structureMinutes; r < structureMinutes + 3; ++r)
        minutes += value(r).toDouble();
    EXPECT_NEAR(minutes, price.labourHours * 60.0, 0.02);
    EXPECT_TRUE(grid.Text(structureMinutes, CostDetailGrid::kQuantityColumn).startsWith(QStringLiteral("(panels ")));

    const int list = rowOf(QStringLiteral("COMPONENT LIST"));
    ASSERT_GT(list, roof);
    const UnitProductionData& data = *UnitProductionData::Find(Unit());
    int corners = 0, codedPanels = 0, builtPanels = 0;
    for (int r = list; r < grid.RowCount(); ++r) {
        corners += grid.Text(r, CostDetailGrid::kTextColumn).startsWith(QStringLiteral("8 corner pieces")) ? 1 : 0;
        codedPanels += grid.Text(r, CostDetailGrid::kCodeColumn).isEmpty() ? 0 : 1;
    }
    for (const infoPannelliSezione& m : data.modules)
        for (const infoPareteSezione& wall : m.walls)
            if (m.IsWallShown(wall.NumParete))
                for (const svilPann& panel : wall.Sviluppi)
                    builtPanels += panel.bEmpty || panel.x == 0.0 || panel.y == 0.0 ? 0 : 1;
    EXPECT_EQ(corners, static_cast<int>(data.modules.size()));
    EXPECT_GT(builtPanels, 0);
    EXPECT_EQ(codedPanels, builtPanels);
    EXPECT_EQ(grid.Text(list + 2, CostDetailGrid::kCodeColumn).isEmpty(), true);   // the module's rows carry no code
    // The roof's pieces as priced: the sheet over the unit, the one over the compartment (the
    // areas of the roof block above), the pallets.
    const int roofPieces = rowOf(QStringLiteral("ROOF"));
    ASSERT_GT(roofPieces, list);
    EXPECT_EQ(grid.Text(roofPieces + 1, CostDetailGrid::kTextColumn),
              QStringLiteral("1 roof sheet %1 x %2 mm")
                  .arg(Unit().GetGeometry().GetFrameWidth(first) + 100, 0, 'f', 0)
                  .arg(Unit().m_dLength + 100, 0, 'f', 0));
    EXPECT_EQ(grid.Text(roofPieces + 2, CostDetailGrid::kTextColumn),
              QStringLiteral("1 roof sheet %1 x %2 mm").arg(std::trunc(module.width + 80) + 100, 0, 'f', 0).arg(module.length + 100, 0, 'f', 0));
    ASSERT_GT(price.casingDetail.roof->pallets, 0);
    EXPECT_EQ(grid.Text(roofPieces + 3, CostDetailGrid::kTextColumn), QStringLiteral("%1 pallets").arg(price.casingDetail.roof->pallets));
    int panels = list;
    while (panels < grid.RowCount() && grid.Text(panels, CostDetailGrid::kTextColumn) != QStringLiteral("Panels"))
        ++panels;
    ASSERT_LT(panels + 1, grid.RowCount());
    ASSERT_FALSE(data.panelList.empty());
    EXPECT_TRUE(grid.Text(panels + 1, CostDetailGrid::kTextColumn)
                    .startsWith(QStringLiteral("%1 pieces").arg(2 * data.panelList.front().count)));
}

// The printed cost detail of a costing: under the demo notice, every page headed by the maker
// and the caption, the unit's note after the heading, the component list on a page of its own;
// its build-up (the sections' sheet metal, the casing's materials with its labour, the sections'
// other costs and their labour) and the roof and pallet block add up to the cost.
TEST_F(UnitPriceTest, TheCostDetailIsMarkedHeadedAndBuildsUpItsCost)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) {
        row.Costruzione = 1;
        row.Note = QStringLiteral("Door hinges on the left");
    });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    QTemporaryDir dump;
    ReportDocument doc;
    QString error;
    ASSERT_TRUE(CostDetailReport::Build(Unit(), price, QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), dump.path(), doc, error))
        << error.toStdString();
    EXPECT_EQ(doc.grid.Text(0, CostDetailGrid::kTextColumn), g_Language.GetText(169351));
    EXPECT_EQ(doc.header.left, QStringLiteral("TESSORA S.p.a"));
    EXPECT_EQ(doc.header.middle, g_Language.GetText(217000));
    const auto rowOf = [&doc](const QString& text) {
        for (int r = 0; r < doc.grid.RowCount(); ++r)
            if (doc.grid.Text(r, CostDetailGrid::kTextColumn) == text)
                return r;
        return -1;
    };
    const int note = rowOf(g_Language.GetText(217002));
    ASSERT_GT(note, 0);
    EXPECT_EQ(doc.grid.Text(note + 1, CostDetailGrid::kTextColumn), QStringLiteral("Door hinges on the left"));
    EXPECT_EQ(doc.grid.CellAt(note + 1, CostDetailGrid::kTextColumn)->colSpan, doc.grid.ColumnCount() - CostDetailGrid::kTextColumn);
    const int list = rowOf(QStringLiteral("COMPONENT LIST"));
    ASSERT_GT(list, note);
    EXPECT_EQ(doc.pageBreaks, std::set<int>{list});

    ASSERT_GT(price.carpentryArea, 0.0);
    double area = 0.0;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        area += Unit().GetSectionAt(i)->GetSheetMetalTotal();
    EXPECT_NEAR(price.carpentryArea, area, 1e-9);
    Currency built = price.categoryCosts[UnitPrice::kRoofCategory];
    ASSERT_GT(built, Currency());
    for (int id : {217003, 217005, 217006, 217007}) {
        const int r = rowOf(g_Language.GetText(id));
        ASSERT_GT(r, 0) << id;
        built += DoubleToCurrency(doc.grid.Text(r, CostDetailGrid::kValueColumn).toDouble());
    }
    EXPECT_EQ(built, price.cost);
}

TEST_F(UnitPriceTest, ResetDropsTheLastCosting)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit()));
    Unit().Reset(false);
    EXPECT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(Unit().GetUnitPrice().sections.empty());
    EXPECT_TRUE(Unit().m_aBillOfMaterials.empty());
}

} // namespace

// A unit never panelised before: its sections are priced with its panels counted, so a price
// formula naming NPANNELLI has its value in the first costing.
TEST_F(UnitPriceTest, SectionsArePricedWithTheUnitsPanelsCounted)
{
    auto* silencer = static_cast<PanelCountingSilencer*>(
        Unit().AppendLoadedSection(std::make_unique<PanelCountingSilencer>(&Unit())));
    ASSERT_TRUE(silencer->LoadCatalogData());
    Unit().ScanSections();
    Unit().ValidateSections(true);
    ASSERT_TRUE(ChosenFans::Adopt(Unit()));   // the silencer moved the fan's duty point: chosen again
    ASSERT_TRUE(silencer->IsValid());
    std::vector<elemdistbase> bom;
    UnitCosting(Unit()).Calc(bom);
    ASSERT_TRUE(silencer->seen.has_value()) << "the panels were not counted when the silencer was priced";
    EXPECT_GT(*silencer->seen, 0.0);
}

namespace {

// A Eurovent unit keeps the inputs and figures of its evaluation, and the cost detail shows
// them: t is the rated inlet air of the unit's only coil, not the offer's winter design air.
TEST_F(UnitPriceTest, EuroventInputsAndFiguresReachTheCostDetail)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 1; });
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.tempinvesterna = -25.0; });
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const UnitPrice& price = Unit().GetUnitPrice();
    ASSERT_GE(price.euroventClass, 0);
    const auto* coil = dynamic_cast<const CBatteriaSect*>(Unit().GetSectionAt(1));
    ASSERT_NE(coil, nullptr);
    EXPECT_NEAR(price.euroventInputs[0][13], coil->Row().Tgin, 0.005);
    EXPECT_EQ(price.euroventFigures[0][2], price.euroventClass);
    const SheetGrid grid = CostDetailGrid::Build(price);
    bool heading = false;
    for (int row = 0; row < grid.RowCount(); ++row)
        heading = heading || grid.Text(row, CostDetailGrid::kTextColumn) == g_Language.GetText(180000);
    EXPECT_TRUE(heading);
}

} // namespace

namespace {

// The costing sizes the sections' sheet-metal parts before it prices them: the cooling coil's
// drain pan (db/demo/macchine/19_lamierati.sql) gets its area and a priced carpentry row.
TEST_F(UnitPriceTest, CarpentrySheetRowsArePriced)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const std::vector<CQuotaLamiera>& parts = Unit().GetSectionAt(1)->SheetMetalParts();
    ASSERT_FALSE(parts.empty());
    EXPECT_GT(parts.front().Area, 0.0);
    int sheetRows = 0;
    for (const elemdistbase& row : Unit().GetSectionAt(1)->BomRows()) {
        if (row.TestoAgg != QStringLiteral("LAMDB"))
            continue;
        ++sheetRows;
        EXPECT_GT(row.Prezzo, Currency()) << row.Descr.toStdString();
    }
    EXPECT_EQ(sheetRows, 1);
}

// The costing hands the sections the sheet prices of the price list, so that their carpentry
// sheet rows carry a price: a sheet's price and code as SheetPrices gives them, and the cost of
// 2 m² of 1.5 mm galvanised sheet is its weight, 2 x 1.5 x 7.85 = 23.55 kg, at the price per kg.
TEST_F(UnitPriceTest, SectionsGetTheSheetPricesOfThePriceList)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(Unit())) << Unit().GetUnitPrice().error.toStdString();
    const std::optional<Currency> perKg = SheetPrices::Price(1.5, 1);
    ASSERT_TRUE(perKg.has_value());
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        const SectionUnitValues& values = Unit().GetSectionAt(i)->GetUnitValues();
        ASSERT_TRUE(values.sheetPrice && values.sheetCode && values.sheetMetalCost) << "section " << i;
        EXPECT_EQ(values.sheetPrice(1.5, 1), *perKg);
        EXPECT_EQ(values.sheetCode(1.5, 1), SheetPrices::PriceCode(1.5, 1));
        EXPECT_EQ(values.sheetMetalCost(2.0, 1, 1.5), MultiplyCurrency(*perKg, 23.55));
        EXPECT_TRUE(values.sheetPrice(1.5, 999).IsInvalidPrice());   // a sheet the list lacks
    }
}

} // namespace
