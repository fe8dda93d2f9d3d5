// The realistic demo unit of the demo line (two-damper mixing box, cell and bag filters, plate
// recovery, heating and cooling coils, steam humidifier and fan; DEMO 12 at 8000 m³/h, 2.35 m/s
// through the face) with every section calculated through its own methods, as a user calculates
// it in its views. Priced through the price command's path (the full recalculation, then the
// costing), saved and reopened, it prices the same through the path a reopened unit, a print and
// an order transfer take (the recalculation, then the costing), and the costing alone gives the
// same price and damper sizes: every section still valid, no fan to choose again.
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "platform/NumberUtil.h"
#include "pricing/UnitCosting.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CCamereMiscela.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"
#include "support/SelectedRecoveries.h"
#include "support/StoredSteamSelection.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kHousedFan = 147;   // accessory 51

struct CoilSetting
{
    int kind;
    double inletTemp;   // °C
    double inletRh;     // %
    double outletTemp;  // °C target
    double liquidIn;    // °C
    double liquidOut;   // °C
};

// What the user reads of a priced unit.
struct PricedUnit
{
    Currency total;
    Currency cost;
    double length = 0.0;      // mm
    QString dampers;          // the box's damper sizes
    std::vector<Currency> sections;

    bool operator==(const PricedUnit&) const = default;
};

void PrintTo(const PricedUnit& p, std::ostream* os)
{
    *os << "total " << CurrencyToDouble(p.total) << ", cost " << CurrencyToDouble(p.cost) << ", length " << p.length
        << ", dampers " << p.dampers.toStdString();
}

class ReopenedDemoUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        ASSERT_TRUE(m_unit.LoadStructurePrices());
        for (int kind : {kMixingBox2, kCellFilter, kBagFilter, kPlateRecovery, kHeatingCoil, kCoolingCoil,
                         kSteamHumidifier, kFan})
            ASSERT_NE(m_unit.AddSection(kind, -1), nullptr) << kind;
        ASSERT_TRUE(SelectedRecoveries::Adopt(m_unit));
        Rate(Section<CBatteriaSect>(kHeatingCoil), {kHeatingCoil, 5.0, 60.0, 22.0, 80.0, 70.0});
        Rate(Section<CBatteriaSect>(kCoolingCoil), {kCoolingCoil, 30.0, 50.0, 14.0, 7.0, 12.0});
        auto& steam = Section<CUmidifVapore>(kSteamHumidifier);
        ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
        steam.SetInletAir(22.0, 20.0);
        steam.SetPageInputs({30.0, CUmidifVapore::kListBrand, steam.GetControl(), steam.GetVoltage()});
        QString message;
        ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
        // The automatic sections are in place before the fan takes its duty point, as the fan's
        // selection command places them.
        ASSERT_EQ(UnitRecalculation(m_unit).RecalculateUnit(), UnitRecalculation::Outcome::Done);
        ChooseFan();
    }

    template <typename T>
    T& Section(int kind)
    {
        for (int i = 0; i < m_unit.GetSectionCount(); ++i)
            if (m_unit.GetSectionAt(i)->GetKind() == kind)
                return *dynamic_cast<T*>(m_unit.GetSectionAt(i));
        ADD_FAILURE() << "no section of kind " << kind;
        return *dynamic_cast<T*>(m_unit.GetSectionAt(0));
    }

    static void Rate(CBatteriaSect& coil, const CoilSetting& s)
    {
        CoilSectionRow row = coil.Row();
        row.TIPOSELEZIONE = 0;
        row.TipoPotenza = 2;
        row.Tgin = s.inletTemp;
        row.Umgin = s.inletRh;
        row.Tlin = s.liquidIn;
        row.Tlout = s.liquidOut;
        coil.SetInputs(row, s.outletTemp);
        const CoilRatingOutcome outcome = coil.Rate(AppCoilRatingEngine::Instance());
        ASSERT_TRUE(outcome.IsAccepted()) << (outcome.messages.empty() ? 0 : outcome.messages[0].textId);
    }

    void ChooseFan()
    {
        auto& fan = Section<CVentMandata>(kFan);
        ASSERT_EQ(fan.SetAccessoryValue(CVentMandata::kFanTypeAccessory, kHousedFan), 0);
        FanSectionSettings settings = fan.GetSettings();
        settings.maker = FanMaker::Gebhardt;   // the demo's maker of housed, belt-driven fans
        // The coils' rated drops (the cooling coil's with its eliminator) leave the demo's housed
        // fans 50 Pa for the ducts at 8000 m³/h.
        settings.usefulStatic = 50.0;
        fan.SetSettings(settings);
        QString message;
        const auto rows = fan.SelectFans(CMakerEngines::App(), message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        QStringList messages;
        for (const auto& row : rows)
            if (fan.ChooseFan(row.fan, messages))
                return;
        FAIL() << "no fan of the selection could be fitted: " << messages.join("; ").toStdString();
    }

    // The price command: the full recalculation, then the costing.
    static PricedUnit PriceCommand(COffer& unit)
    {
        EXPECT_EQ(UnitRecalculation(unit).RecalculateUnit(), UnitRecalculation::Outcome::Done);
        return Costing(unit);
    }

    static PricedUnit Costing(COffer& unit)
    {
        EXPECT_TRUE(UnitCosting::PriceUnit(unit)) << unit.GetUnitPrice().error.toStdString();
        PricedUnit p;
        p.total = unit.GetUnitPrice().total;
        p.cost = unit.GetUnitPrice().cost;
        p.length = unit.m_dLength;
        for (int i = 0; i < unit.GetSectionCount(); ++i) {
            const CBaseSect& s = *unit.GetSectionAt(i);
            if (s.GetKind() == kMixingBox2)
                p.dampers = s.GetPanelDivision().m_strText + QLatin1Char('/') +
                            dynamic_cast<const CCamereMiscela&>(s).GetReturnDamper()->GetPanelDivision().m_strText;
        }
        for (const UnitPrice::Line& line : unit.GetUnitPrice().sections)
            p.sections.push_back(line.price);
        return p;
    }

    std::unique_ptr<COffer> Reopened()
    {
        COfferStore store(m_archive.Databases());
        EXPECT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
        auto reloaded = std::make_unique<COffer>();
        EXPECT_TRUE(store.LoadUnit(*reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
            << m_sink.errors.join("; ").toStdString();
        return reloaded;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
};

} // namespace

TEST_F(ReopenedDemoUnitTest, PricesTheSameOnceSavedAndReopenedThroughEveryPath)
{
    const PricedUnit priced = PriceCommand(m_unit);
    ASSERT_GT(priced.total, Currency());
    EXPECT_FALSE(priced.dampers.startsWith(QLatin1Char('/'))) << priced.dampers.toStdString();
    EXPECT_TRUE(m_unit.AllSectionsValid());

    // The costing alone sizes the box before it measures the casing.
    const std::unique_ptr<COffer> loaded = Reopened();
    const PricedUnit costed = Costing(*loaded);
    EXPECT_EQ(costed.total, priced.total);
    EXPECT_EQ(costed.dampers, priced.dampers);
    EXPECT_EQ(costed.sections, priced.sections);
    const std::unique_ptr<COffer> reopened = Reopened();
    EXPECT_TRUE(reopened->AllSectionsValid());
    EXPECT_EQ(PriceCommand(*reopened), priced);
    for (int i = 0; i < reopened->GetSectionCount(); ++i)
        if (const auto* fan = dynamic_cast<const CVentMandata*>(reopened->GetSectionAt(i))) {
            EXPECT_FALSE(fan->IsDutyChanged()) << "the fan in position " << fan->GetPosition();
        }
}

// A fan counts as chosen only for the duty point it was chosen for: a change of the unit's
// flow leaves it without validity (and the unit without a price) until it is chosen again.
TEST_F(ReopenedDemoUnitTest, AFanWhoseDutyPointChangedIsNotValidUntilChosenAgain)
{
    auto& fan = Section<CVentMandata>(kFan);
    ASSERT_TRUE(fan.IsValid());
    FanSectionSettings settings = fan.GetSettings();
    settings.usefulStatic += 100.0;
    fan.SetSettings(settings);
    EXPECT_TRUE(fan.IsDutyChanged());
    EXPECT_FALSE(fan.IsValid());
    EXPECT_FALSE(UnitCosting::PriceUnit(m_unit));
    ChooseFan();
    EXPECT_TRUE(fan.IsValid());
    EXPECT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
}


// The demo unit's price from its parts, by hand: the cost is the sections' prices, the casing's
// structure lines and the labour; it is multiplied once, by the demo price list's 3.25
// (MOLTIPLICATORI_PREZZO), and rounded up to the next ten (a multiple of ten gains ten). The
// bought-out parts enter the cost at their purchase price: the fan at its maker's price less the
// demo purchase discount of 40 % ([SCONTI] S21), not at our list price (maker's price × 3.25),
// which would count the multiplier twice; the plate exchanger at the price its maker answers.
// A steam selection stored with lances its part does not take (kept valid by a build that did not
// follow its selections) reopens not valid, saying its part changed; chosen again it stands.
TEST_F(ReopenedDemoUnitTest, AStoredSteamSelectionWhoseLancesThePartDoesNotTakeReopensNotValid)
{
    const auto steamOf = [](COffer& unit) -> CUmidifVapore& {
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (auto* steam = dynamic_cast<CUmidifVapore*>(unit.GetSectionAt(i)))
                return *steam;
        throw std::logic_error("no steam humidifier");
    };
    auto& steam = Section<CUmidifVapore>(kSteamHumidifier);
    ASSERT_TRUE(steam.IsValid());
    EXPECT_TRUE(steamOf(*Reopened()).IsValid()) << "stored as chosen, the selection stands";

    const int chosenLength = steam.GetLanceLength();
    // one catalogue length more than the part's width takes
    ASSERT_TRUE(StoredSteamSelection::Take(steam, {{"lunghezzaLance", chosenLength + 150},
                                                   {"lunghezzaLanceProduttore", chosenLength + 150}}));
    const std::unique_ptr<COffer> reopened = Reopened();
    CUmidifVapore& back = steamOf(*reopened);
    EXPECT_FALSE(back.IsValid());
    ASSERT_TRUE(back.GetStaleInput().has_value());
    EXPECT_EQ(back.GetStaleInput()->nameTextId, CUmidifVapore::kTextLancesInput);
    back.CheckSection(false);
    EXPECT_EQ(back.GetMessageText(), g_Language.GetText(CUmidifVapore::kTextPartSizeChanged));

    QString message;
    ASSERT_TRUE(back.Calculate(message)) << message.toStdString();
    EXPECT_TRUE(back.IsValid());
    EXPECT_EQ(back.GetLanceLength(), chosenLength);
}

TEST_F(ReopenedDemoUnitTest, ThePriceDecomposesIntoItsCostsAndOneMultiplier)
{
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    const UnitPrice& price = m_unit.GetUnitPrice();
    Currency cost;
    for (const UnitPrice::Line& line : price.sections)
        cost += line.price;
    for (const UnitPrice::Line& line : price.structure)
        cost += line.price;
    cost += price.labour;
    EXPECT_EQ(price.cost, cost);
    // Each section's line is its own components: every price item at its quantity, the extra
    // items, and its sheet-metal labour at the price list's hourly rate (MDP).
    ASSERT_EQ(price.sections.size(), static_cast<size_t>(m_unit.GetSectionCount()));
    const Currency hourly = CCatalogue::Instance().LabourPrice();
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect& section = *m_unit.GetSectionAt(i);
        Currency own;
        for (const std::vector<priceInfo>* items : {&section.PriceItems().Items(), &section.ExtraPriceItems()})
            for (const priceInfo& item : *items)
                own += MultiplyCurrency(item.Prezzo, item.Qta);
        const std::optional<double> hours = section.GetArticlePrice(false);
        ASSERT_TRUE(hours.has_value()) << section.GetName().toStdString();
        own += MultiplyCurrency(hourly, *hours);
        EXPECT_NEAR(CurrencyToDouble(price.sections[static_cast<size_t>(i)].price), CurrencyToDouble(own), 0.0001)
            << section.GetName().toStdString();
    }
    EXPECT_DOUBLE_EQ(price.multiplier, 3.25);
    const double listed = CurrencyToDouble(price.cost) * 3.25;
    const double rounded = (std::floor(listed / 10.0) + 1.0) * 10.0;   // hand rounding: the next ten up
    EXPECT_DOUBLE_EQ(CurrencyToDouble(price.listPrice), rounded);
    EXPECT_EQ(price.total, price.listPrice) << "no discounts, no extras, the price list's currency";

    const auto& fan = Section<CVentMandata>(kFan);
    ASSERT_TRUE(fan.GetChosenFan());
    const priceInfo& fanItem = fan.PriceItems().Items().front();
    EXPECT_NEAR(CurrencyToDouble(fanItem.Prezzo), fan.GetChosenFan()->makerPrice * 0.60, 0.01)
        << "maker's price " << fan.GetChosenFan()->makerPrice;
}

// A unit of outdoor air only (no recirculated air) of the demo size at 8000 m³/h, a two-damper
// box before a cell filter: the box's recirculation part carries 0 m³/h and its outdoor damper
// the whole part's flow, 8000 - 0 = 8000 m³/h, both dampers sized for 8000 m³/h. Saved and
// reopened, the box keeps both flows as stored, before and after a new recalculation.
TEST_F(ReopenedDemoUnitTest, ATwoDamperBoxOfOutdoorAirOnlyRecirculatesNothingAndKeepsItOnceReopened)
{
    const auto flows = [](COffer& unit) {
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (const auto* box = dynamic_cast<const CCamereMiscela*>(unit.GetSectionAt(i)); box && box->GetReturnDamper())
                return std::vector<double>{box->Air().airFlow, box->Air().sizingFlow, box->GetReturnDamper()->Air().airFlow,
                                           box->GetReturnDamper()->Air().sizingFlow};
        ADD_FAILURE() << "no two-damper box";
        return std::vector<double>{};
    };
    m_unit.DeleteAllSections();
    for (int kind : {kMixingBox2, kCellFilter})
        ASSERT_NE(m_unit.AddSection(kind, -1), nullptr) << kind;
    UnitRecalculation(m_unit).RecalculateUnit();
    ASSERT_DOUBLE_EQ(m_unit.GetSummerRecirculated().dAirFlow, 0.0);
    const std::vector<double> expected{8000.0, 8000.0, 0.0, 8000.0};
    EXPECT_EQ(flows(m_unit), expected) << "calculated";
    const std::unique_ptr<COffer> loaded = Reopened();
    EXPECT_EQ(flows(*loaded), expected) << "reopened";
    UnitRecalculation(*loaded).RecalculateUnit();
    EXPECT_EQ(flows(*loaded), expected) << "reopened and recalculated";
}
