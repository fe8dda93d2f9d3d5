// One unit (DEMO 12, 10000 m³/h) holding every humidifier kind on a fresh demo archive: a steam
// producer, a compressed-air and a high-pressure atomiser (kind 17), an evaporative pack (18)
// and spray nozzles (19). Each is sized, humidifies the air of the unit's treatment pass,
// is priced through the unit's costing (valid, positive), and comes back identical after the
// unit is saved and reopened.
#include "data/CLanguage.h"
#include "makers/humidifiers/SteamHumidifierEngine.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/CGas.h"
#include "pricing/SectionSheetValues.h"
#include "pricing/UnitCosting.h"
#include "pricing/UnitPartPrices.h"
#include "sections/core/CSectionAccessoryRecord.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/CompressedAirForm.h"
#include "sections/humidifiers/HumidifierQuotationRows.h"
#include "sections/humidifiers/SteamQuotationText.h"
#include "sections/coils/CoilPriceText.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportGrid.h"
#include "offer/UnitTreatmentPass.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"
#include "support/StoredSteamSelection.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr int kAirFlow = 10000;

struct HumidifierFacts
{
    int kind = 0;
    int type = 0;
    double length = 0.0;
    double weight = 0.0;
    double tempin = 0.0;
    double umrel = 0.0;
    double outletTemp = 0.0;
    double outletRh = 0.0;
    bool valid = false;
    QString chosen;   // producer, heads or atomiser model

    bool operator==(const HumidifierFacts&) const = default;
};

std::vector<HumidifierFacts> FactsOf(COffer& unit)
{
    std::vector<HumidifierFacts> facts;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* h = dynamic_cast<CUmidificatore*>(unit.GetSectionAt(i));
        if (!h)
            continue;
        HumidifierFacts f{h->GetKind(), h->GetAccessoryValue(CUmidifVapore::kTypeAccessory), h->GetLength(),
                          h->GetWeight(), h->GetInletTemp(), h->GetInletRh(), h->GetOutletTemp(), h->GetOutletRh(), h->IsValid(), QString()};
        if (auto* s = dynamic_cast<CUmidifVapore*>(h))
            f.chosen = QStringLiteral("%1 %2x%3 %4x%5 %6").arg(s->GetProducerCode()).arg(s->GetLanceCount()).arg(s->GetLanceLength())
                           .arg(s->GetHeadCount()).arg(s->GetHeadName(), s->GetAtomiserResult().model);
        facts.push_back(f);
    }
    return facts;
}

class HumidifierUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, kAirFlow));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    template <typename T>
    T& Add(int kind)
    {
        CBaseSect* s = m_unit.AddSection(kind, -1);
        EXPECT_NE(s, nullptr) << "kind " << kind;
        return *dynamic_cast<T*>(s);
    }

    // A high-pressure atomiser sized for dry 30 °C air at 20 % and a 1 g/kg rise.
    static void SizeAtomiser(CUmidifVapore& fog)
    {
        ASSERT_EQ(fog.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kHighPressure), 0);
        fog.TakeAtomiserStates({30.0, 20.0, 1.0, fog.GetWaterFlow(), fog.GetSafetyReduction(), fog.GetOutletTemp(), fog.GetOutletRh()});
        ASSERT_TRUE(fog.CalcOutletState(true));
        ASSERT_TRUE(fog.SizeHumiFog()) << fog.GetAtomiserResult().code;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
};

} // namespace

TEST_F(HumidifierUnitTest, TheRiseLimitOfAProducerIsSixGramsPerKilogram)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.Type(), CUmidifVapore::kPrepared);   // a new steam section is only prepared
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    QString message;
    // 10000 m³/h x 1.2 = 12000 kg/h: 72 kg/h give 6.0 g/kg (accepted), 73 kg/h 6.1 g/kg (refused).
    steam.SetPageInputs({72.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
    EXPECT_TRUE(steam.CheckSteamFlow(message)) << message.toStdString();
    EXPECT_DOUBLE_EQ(steam.GetRise(), 6.0);
    steam.SetPageInputs({73.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
    EXPECT_FALSE(steam.CheckSteamFlow(message));
    EXPECT_EQ(message.section(u'\n', 0, 0), g_Language.GetText(CUmidifVapore::kTextRiseTooHigh));
    EXPECT_DOUBLE_EQ(steam.GetRise(), 6.0) << "the refused flow leaves the last accepted rise";
    EXPECT_FALSE(steam.Calculate(message));
    EXPECT_FALSE(steam.IsSelectionValid());
    EXPECT_FALSE(steam.IsValid()) << "a failed selection is never valid";
}

// A humidifier handed air it cannot humidify in the winter pass says why in the user's language
// (Italian here), after its place and name, and keeps its last states: a pack and spray nozzles
// at -15 °C (their saturation search starts at -10 °C), a high-pressure atomiser whose fixed
// 1 g/kg rise would take air of 20 °C 99 % past saturation.
TEST_F(HumidifierUnitTest, AHumidifierThatCannotTreatThePassSaysWhyInTheUsersLanguage)
{
    struct Case
    {
        const char* what;
        int kind;
        TreatmentAir inlet;
        int textId;
    };
    const Case cases[] = {
        {"pack", kPackHumidifier, {-15.0, 80.0, kAirFlow}, CUmidificatore::kTextNoOutletForInlet},
        {"spray nozzles", kSprayHumidifier, {-15.0, 80.0, kAirFlow}, CUmidificatore::kTextNoOutletForInlet},
        {"high-pressure atomiser", kSteamHumidifier, {20.0, 99.0, kAirFlow}, CUmidifVapore::kTextNoOutletForRise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& humidifier = Add<CUmidificatore>(c.kind);
        if (auto* fog = dynamic_cast<CUmidifVapore*>(&humidifier))
            SizeAtomiser(*fog);
        const double outletTemp = humidifier.GetOutletTemp();
        const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter,
                                                                {c.inlet.temp, c.inlet.humidity, c.inlet.airFlow});
        const QString reason = g_Language.GetText(c.textId);
        ASSERT_FALSE(reason.isEmpty());
        EXPECT_EQ(pass.messages, QStringList{QStringLiteral("1 %1: %2").arg(humidifier.GetName(), reason)});
        EXPECT_DOUBLE_EQ(humidifier.GetOutletTemp(), outletTemp);
        m_unit.RemoveSection(0);
    }
}

TEST_F(HumidifierUnitTest, SteamHumidificationKeepsTheMassBalance)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    steam.SetInletAir(20.0, 30.0);
    steam.SetPageInputs({60.0, CUmidifVapore::kListBrand, 1, steam.GetVoltage()});
    QString message;
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    EXPECT_DOUBLE_EQ(steam.GetRise(), 5.0);   // 60 kg/h x 1000 / 12000 kg/h
    // Hand calculation (ASHRAE Fundamentals 2017, ch. 1, Table 3: ps(20 °C) = 2.339 kPa):
    // x_in = 0.622 x 0.7018 / (101.3 - 0.7018) = 4.339 g/kg; x_out = 9.339 g/kg;
    // pv = 9.339e-3 x 101.3 / 0.631339 = 1.4985 kPa; RH = 64.06 % at 20 °C.
    EXPECT_DOUBLE_EQ(steam.GetOutletTemp(), 20.0);
    EXPECT_NEAR(steam.GetOutletRh(), 64.06, 64.06 * 0.005);
    ASSERT_FALSE(steam.GetProducers().empty());
    EXPECT_NE(steam.GetProducerCode().at(5), u'Y') << "a probe-controlled model";
    EXPECT_GE(steam.GetUnitCount() * steam.GetProducerOutput(), 60);
    ASSERT_FALSE(steam.GetDistributors().empty());
    EXPECT_GE(steam.GetDistributorCapacity(), 60.0);
    EXPECT_DOUBLE_EQ(steam.GetLength(),
                     std::ceil(std::max(steam.GetDistributors().front().distanzaAssorbimento + 150.0, 650.0) / 10.0) * 10.0);
    EXPECT_TRUE(steam.IsValid());
}

// Steam beyond saturation: at 20 °C / 90 % the air takes at most 14.73 − 13.24 = 1.49 g/kg
// (program's formula, ps(20 °C) = 2.339 kPa as ASHRAE Fundamentals 2017 ch. 1 Table 3 gives:
// x_sat = 0.622 × 2.339 / (101.3 − 2.339) = 14.70 g/kg, x_in = 0.622 × 2.105 / (101.3 − 2.105)
// = 13.20 g/kg); a 5 g/kg rise (60 kg/h on 12000 kg/h of air) leaves about 3.5 g/kg, 42 kg/h,
// unabsorbed. The selection refuses it and the treatment pass does not report it as treated.
TEST_F(HumidifierUnitTest, SteamTheAirCannotAbsorbIsRefusedAndSaysHowMuch)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    steam.SetInletAir(20.0, 90.0);
    steam.SetPageInputs({60.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
    QString message;
    EXPECT_FALSE(steam.Calculate(message));
    EXPECT_FALSE(steam.IsValid());
    EXPECT_NEAR(steam.UnabsorbedRise(), 5.0 - (14.70 - 13.20), 0.05);
    const double unabsorbed = steam.UnabsorbedRise() * 12000.0 / 1000.0;   // kg/h on 12000 kg/h of air
    EXPECT_NEAR(unabsorbed, 42.0, 0.3);
    EXPECT_TRUE(message.contains(QString::number(unabsorbed, 'f', 1) + QStringLiteral(" kg/h"))) << message.toStdString();

    TreatmentAir inlet;
    inlet.temp = 20.0;
    inlet.humidity = 90.0;
    steam.SetInletAir(20.0, 30.0);
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    const TreatmentStep step = steam.TreatAir(inlet, TreatmentAir::Season::Winter);
    EXPECT_FALSE(step.ok);
    EXPECT_FALSE(step.treated);
    EXPECT_TRUE(step.message.contains(QStringLiteral("3.5"))) << step.message.toStdString();
}

// A steam humidifier switched to another type, or whose unit flow changed, after its selection is
// no longer sized: it loses its producer and price until it is sized again, and its title says why.
TEST_F(HumidifierUnitTest, ASteamHumidifierSwitchedToAnotherTypeLosesItsSelection)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    steam.SetInletAir(20.0, 30.0);
    steam.SetPageInputs({60.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});
    QString message;
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    ASSERT_TRUE(steam.IsValid());
    CSectionAccessoryRecord record;
    record.IDAccessorio = CUmidifVapore::kTypeAccessory;
    record.IDValAccessorio = CUmidifVapore::kMainsSteam;
    size_t cursor = 0;
    ASSERT_TRUE(steam.LoadFromOffer({record}, cursor, record.IDSezOfferta));   // as the accessory grid stores a choice
    EXPECT_FALSE(steam.IsSelectionValid());
    EXPECT_FALSE(steam.IsValid());
    EXPECT_TRUE(steam.GetProducerCode().isEmpty());
    EXPECT_EQ(steam.GetMessageText(), g_Language.GetText(CUmidifVapore::kTextTypeChanged));
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    EXPECT_TRUE(steam.IsValid());

    // Sized at 10000 m³/h, it is not valid once the unit carries 9000 m³/h, and says so.
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 9000));
    EXPECT_FALSE(steam.IsValid());
    EXPECT_EQ(steam.ReloadMessage(), CUmidifVapore::kTextFlowChanged);
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    EXPECT_TRUE(steam.IsValid());
}

// The pack's drop follows its depth: the 200 mm pack's demo curve is twice the 100 mm one at
// every velocity, so at the unit's face velocity its own drop (the separator's apart) doubles.
TEST_F(HumidifierUnitTest, ThePacksDropFollowsItsDepth)
{
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    ASSERT_TRUE(pack.IsValid());
    const auto ownDrop = [&pack] { return pack.GetPressureDrop() - pack.GetSeparatorPressureDrop(); };
    const double thin = ownDrop();
    ASSERT_GT(thin, 0.0);
    CSectionAccessoryRecord record;
    record.IDAccessorio = CUmidifPacco::kDepthAccessory;
    record.IDValAccessorio = CUmidifPacco::kThickPack;
    size_t cursor = 0;
    ASSERT_TRUE(pack.LoadFromOffer({record}, cursor, record.IDSezOfferta));   // as the accessory grid stores a choice
    EXPECT_NEAR(ownDrop(), 2.0 * thin, 0.01);
}

TEST_F(HumidifierUnitTest, OnlyTheTwoSmallestSingleBrandProducersRunOn230Volt)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    steam.SetInletAir(20.0, 30.0);
    steam.SetPageInputs({9.0, CUmidifVapore::kSingleBrand, steam.GetControl(), CUmidifVapore::k230Volt});
    QString message;
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    EXPECT_EQ(steam.GetProducerCode(), QStringLiteral("DEMO ELMC 5230"));   // 2 x 5 kg/h
    EXPECT_EQ(steam.GetVoltage(), CUmidifVapore::k230Volt);
    steam.SetPageInputs({72.0, steam.GetBrand(), steam.GetControl(), steam.GetVoltage()});   // 4 x 20 kg/h: a 400 V model
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    EXPECT_EQ(steam.GetProducerCode(), QStringLiteral("DEMO ELMC 20"));
    EXPECT_EQ(steam.GetVoltage(), CUmidifVapore::k400Volt);
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
}

TEST_F(HumidifierUnitTest, EveryKindIsSizedTreatsTheAirIsPricedSavedAndReopened)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    steam.SetInletAir(20.0, 30.0);
    steam.SetPageInputs({24.0, CUmidifVapore::kListBrand, steam.GetControl(), steam.GetVoltage()});
    QString message;
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();

    auto& air = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(air.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kCompressedAir), 0);
    air.TakeAtomiserStates({25.0, 30.0, 1.0, air.GetWaterFlow(), air.GetSafetyReduction(), air.GetOutletTemp(), air.GetOutletRh()});
    CompressedAirForm form(air);
    form.FlowFromRise();
    EXPECT_DOUBLE_EQ(form.portata, 12.0);   // 12000 kg/h x 1 g/kg / 1000
    ASSERT_TRUE(form.Commit(air, message)) << message.toStdString();
    air.SizeAtomisingHeads();
    EXPECT_TRUE(air.IsSelectionValid());
    EXPECT_EQ(air.GetCabinets60(), 1);
    EXPECT_EQ(air.GetCabinets230(), 0);

    auto& fog = Add<CUmidifVapore>(kSteamHumidifier);
    SizeAtomiser(fog);
    ASSERT_FALSE(HasFailure());

    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThickPack), 0);
    pack.OnAccessoryChanged(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThickPack);
    EXPECT_DOUBLE_EQ(pack.GetSaturationEfficiency(), 0.85);
    Add<CUmidifUgelli>(kSprayHumidifier);

    // The winter pass hands each humidifier the air before it; the last outlet is the sheet's.
    const CGas gas;
    const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {20.0, 30.0, kAirFlow});
    EXPECT_TRUE(pass.treated);
    EXPECT_TRUE(pass.messages.isEmpty()) << pass.messages.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(pass.outlet.dTemp, dynamic_cast<CUmidificatore*>(m_unit.GetSectionAt(4))->GetOutletTemp());
    for (const pnt& point : pass.points)
        EXPECT_LE(point.rh, 100.0);
    // Spray nozzles at 0.9 of saturation on the inlet's enthalpy line.
    auto& spray = *dynamic_cast<CUmidifUgelli*>(m_unit.GetSectionAt(4));
    EXPECT_DOUBLE_EQ(spray.GetSaturationEfficiency(), 0.9);
    EXPECT_NEAR(gas.GetEnthalpy(spray.GetOutletTemp(), spray.GetOutletRh(), 1.013), gas.GetEnthalpy(spray.GetInletTemp(), spray.GetInletRh(), 1.013),
                80.0);

    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    for (const UnitPrice::Line& line : m_unit.GetUnitPrice().sections) {
        EXPECT_FALSE(line.price.IsInvalidPrice()) << line.label.toStdString();
        EXPECT_GT(line.price, Currency()) << line.label.toStdString();
    }
    const std::vector<HumidifierFacts> before = FactsOf(m_unit);
    ASSERT_EQ(before.size(), 5u);
    for (const HumidifierFacts& f : before) {
        EXPECT_TRUE(f.valid) << "kind " << f.kind << " type " << f.type;
        EXPECT_GT(f.weight, 0.0) << "kind " << f.kind;
    }

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(FactsOf(reopened), before);
    ASSERT_TRUE(UnitCosting::PriceUnit(reopened)) << reopened.GetUnitPrice().error.toStdString();
    const auto& after = reopened.GetUnitPrice().sections;
    ASSERT_EQ(after.size(), m_unit.GetUnitPrice().sections.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].price, m_unit.GetUnitPrice().sections[i].price) << after[i].label.toStdString();
}

TEST_F(HumidifierUnitTest, TheOfferRowsOfASteamProducerTakeThePricesOfTheirOwnItems)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    constexpr int kAntifreezeAccessory = 82, kAntifreeze = 221;
    ASSERT_EQ(steam.SetAccessoryValue(kAntifreezeAccessory, kAntifreeze), 0);   // an item before the producer's
    steam.SetInletAir(20.0, 30.0);
    steam.SetPageInputs({24.0, CUmidifVapore::kListBrand, 2, steam.GetVoltage()});
    QString message;
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();

    SheetGrid grid;
    steam.GetQuotationRows(grid, 0);
    const auto rowOf = [&grid](const QString& start) {
        for (int r = 0; r < grid.RowCount(); ++r)
            if (grid.Text(r, SteamQuotationText::kLabelColumn).startsWith(start))
                return r;
        return -1;
    };
    const int producer = rowOf(QStringLiteral("Produttore %1 x %2 kg/h").arg(steam.GetUnitCount()).arg(steam.GetProducerOutput()));
    ASSERT_GE(producer, 0);
    const QStringList codes = steam.PriceCodes();
    const priceInfo& item = steam.PriceItems().Items().at(static_cast<size_t>(codes.indexOf(steam.GetProducerCode())));
    EXPECT_EQ(grid.Text(producer, SteamQuotationText::kPriceColumn),
              CoilPriceText::FormatAmount(MultiplyCurrency(item.Prezzo, steam.GetUnitCount()), 0));
    EXPECT_EQ(grid.Text(producer, SteamQuotationText::kListColumn), QStringLiteral("Listino"));
    EXPECT_EQ(grid.Text(producer, SteamQuotationText::kCodeColumn), item.CodArt);
    const int antifreeze = rowOf(QStringLiteral("Antigelo"));
    ASSERT_GE(antifreeze, 0);
    EXPECT_EQ(grid.Text(antifreeze, SteamQuotationText::kCodeColumn), steam.PriceItems().Items().front().CodArt);
    EXPECT_GE(rowOf(QStringLiteral("Sonda da canale")), 0);
    EXPECT_GE(rowOf(QStringLiteral("Kit Copertura centrale")), 0);

    auto& fog = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(fog.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kHighPressure), 0);
    SheetGrid none;
    fog.GetQuotationRows(none, 0);
    EXPECT_EQ(none.RowCount(), 0);   // the high-pressure atomiser has rows of its own kind
}

TEST_F(HumidifierUnitTest, EachKindDescribesItselfInOneLineAndItsSeparator)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThickPack), 0);
    constexpr int kPumpValue = 180;
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kPumpAccessory, kPumpValue), 0);
    auto& nozzles = Add<CUmidifUgelli>(kSprayHumidifier);
    ASSERT_EQ(nozzles.SetAccessoryValue(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kWithPump), 0);
    const auto linesOf = [](const CBaseSect& s) {
        QStringList lines;
        s.GetShortDescription(lines);
        return lines;
    };
    const QStringList steamLines = linesOf(steam);
    ASSERT_EQ(steamLines.size(), 2);
    EXPECT_EQ(steamLines[0], g_PrintLanguage.GetText(102240));
    const QStringList packLines = linesOf(pack);
    ASSERT_EQ(packLines.size(), 2);
    EXPECT_EQ(packLines[0], g_PrintLanguage.GetText(102280) + QStringLiteral(" 200 mm"));
    const QStringList nozzleLines = linesOf(nozzles);
    ASSERT_EQ(nozzleLines.size(), 2);
    EXPECT_EQ(nozzleLines[0], g_PrintLanguage.GetText(102260));
    EXPECT_FALSE(nozzleLines[1].contains(QLatin1String("(V1)")));
}

// The production drawing and the 3D model put a steam humidifier's droplet separator at the
// section's length less the separator's depth, 10 mm on: 100 mm deep in galvanised steel, 130 mm
// with PVC fins (by hand: L - 100 + 10 = L - 90, L - 130 + 10 = L - 120).
TEST_F(HumidifierUnitTest, ASteamHumidifiersSeparatorStandsItsDepthLessTenFromTheEnd)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    const struct
    {
        int separator;
        double fromTheEnd;
    } cases[] = {{214, 90.0}, {CUmidifVapore::kPvcSeparator, 120.0}};
    for (const auto& c : cases) {
        ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kSeparatorAccessory, c.separator), 0);
        EXPECT_DOUBLE_EQ(steam.GetSeparatorPosition(), steam.GetLength() - c.fromTheEnd) << "separator " << c.separator;
    }
}

// A humidifier's droplet separator is the same casing item as a coil's drop eliminator: the
// list and discount of its type, sized by the kind's separator row (5 for the pack); the
// stainless-316 separators are priced too.
TEST_F(HumidifierUnitTest, SeparatorsArePricedAsTheCoilsDropEliminators)
{
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    pack.SetInletAir(20.0, 30.0);
    ASSERT_TRUE(pack.CalcOutletState(false));
    ASSERT_EQ(pack.SetAccessoryValue(68, 186), 0);   // stainless, casing-item type 2
    ASSERT_EQ(pack.SetAccessoryValue(207, 553), 0);  // two folds
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    QString text;
    const Currency coilRoute = UnitPartPrices(m_unit).GetDropEliminatorPrice(2, 2, 5, text);
    ASSERT_FALSE(coilRoute.IsInvalidPrice());
    ASSERT_GE(pack.SeparatorItem(), 0);
    EXPECT_EQ(pack.PriceItems().Items()[static_cast<size_t>(pack.SeparatorItem())].Prezzo, coilRoute);

    ASSERT_EQ(pack.SetAccessoryValue(68, 809), 0);   // stainless 316, type 16
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    const Currency steel316 = pack.PriceItems().Items()[static_cast<size_t>(pack.SeparatorItem())].Prezzo;
    EXPECT_FALSE(steel316.IsInvalidPrice());
    EXPECT_EQ(steel316, UnitPartPrices(m_unit).GetDropEliminatorPrice(16, 2, 5, text));
}

namespace {

int RowStartingWith(const SheetGrid& grid, const QString& start)
{
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Text(r, HumidifierQuotationRows::kLabelColumn).startsWith(start))
            return r;
    return -1;
}

} // namespace

// The pack's rows: its face area by depth (any value but the thin pack's reads 200 mm), the
// separator with its price; a pack has no sheet-metal parts in the catalogue, so no "0.00 m²" row.
TEST_F(HumidifierUnitTest, TheOfferRowsOfAPackShowItsFaceAreaAndSeparator)
{
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    pack.SetInletAir(20.0, 30.0);
    ASSERT_TRUE(pack.CalcOutletState(false));
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThinPack), 0);
    ASSERT_EQ(pack.SetAccessoryValue(68, 186), 0);
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    SheetGrid grid;
    pack.GetQuotationRows(grid, 0);
    const int area = RowStartingWith(grid, QStringLiteral("Mq pacco 100 mm"));
    ASSERT_GE(area, 0);
    EXPECT_EQ(grid.Text(area, HumidifierQuotationRows::kValueColumn), QString::number(pack.PackArea(), 'f', 2));
    EXPECT_GT(pack.PackArea(), 0.0);
    EXPECT_GT(grid.RowCount(), area + 2) << "the separator's rows follow the pack";
    EXPECT_EQ(pack.GetSheetMetalTotal(), 0.0);
    for (int row = 0; row < grid.RowCount(); ++row)
        EXPECT_FALSE(grid.Text(row, HumidifierQuotationRows::kLabelColumn).startsWith(QStringLiteral("Carp. interna"))) << row;
}

// The nozzles' rows: water flow 10000 m³/h x 1.2 x 0.9 = 10800 l/h at 90 % for the double spray,
// 1 + 10800 / 420 = 26 nozzles at their unit price, the pump, and a straightener for the
// galvanised separator; none for the stainless-316 one.
TEST_F(HumidifierUnitTest, TheOfferRowsOfSprayNozzlesListTheirPartsAndStraightener)
{
    auto& spray = Add<CUmidifUgelli>(kSprayHumidifier);
    spray.SetInletAir(20.0, 30.0);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kSprayAccessory, CUmidifUgelli::kDoubleSpray), 0);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kWithPump), 0);
    ASSERT_EQ(spray.SetAccessoryValue(73, 197), 0);   // galvanised: straightener type 10
    ASSERT_TRUE(spray.CalcOutletState(false));
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    SheetGrid grid;
    spray.GetQuotationRows(grid, 0);
    EXPECT_GE(RowStartingWith(grid, QStringLiteral("Portata acqua 10800 l/h eff 90%")), 0);
    const int nozzles = RowStartingWith(grid, QStringLiteral("Ugelli PNY1850 N°26"));
    ASSERT_GE(nozzles, 0);
    const priceInfo& first = spray.PriceItems().Items().front();
    EXPECT_EQ(grid.Text(nozzles, HumidifierQuotationRows::kCodeColumn), first.CodArt);
    EXPECT_GE(RowStartingWith(grid, QStringLiteral("Pompa")), 0);
    ASSERT_GE(spray.StraightenerItem(), 0);
    EXPECT_EQ(spray.StraightenerType(), 10);
    EXPECT_FALSE(spray.PriceItems().Items()[static_cast<size_t>(spray.StraightenerItem())].Prezzo.IsInvalidPrice());
    const bool hasStraightener = std::any_of(spray.BomRows().begin(), spray.BomRows().end(), [](const auto& row) {
        return row.CodArt == QLatin1String("RAD");
    });
    EXPECT_TRUE(hasStraightener);

    ASSERT_EQ(spray.SetAccessoryValue(73, 811), 0);   // stainless 316: no straightener
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    EXPECT_EQ(spray.StraightenerItem(), -1);
    EXPECT_EQ(spray.StraightenerType(), 0);
}

// The pack and the spray keep nothing chosen at a flow: after the unit goes from 10000 to 12000
// m³/h they stay valid and the next pricing follows the new flow. The spray's water is 12000 x
// 1.2 x 0.9 = 12960 l/h, 1 + 12960 / 420 = 31 nozzles (26 before); the pack's and the spray's
// drops, and the separator and spray drops their data sheets print after the pricing, are those
// of sections placed anew at 12000 m³/h.
TEST_F(HumidifierUnitTest, ThePackAndTheSprayFollowAChangedUnitFlowAtTheNextPricing)
{
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    auto& spray = Add<CUmidifUgelli>(kSprayHumidifier);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kSprayAccessory, CUmidifUgelli::kDoubleSpray), 0);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kWithPump), 0);
    for (CUmidificatore* h : {static_cast<CUmidificatore*>(&pack), static_cast<CUmidificatore*>(&spray)}) {
        h->SetInletAir(20.0, 30.0);
        ASSERT_TRUE(h->CalcOutletState(false));
    }
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    ASSERT_EQ(spray.GetNozzleCount(), 26);
    const double packDropBefore = pack.GetPressureDrop();

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 12000; });
    m_unit.UpdateFaceVelocities();
    ASSERT_TRUE(pack.IsValid());
    ASSERT_TRUE(spray.IsValid());
    ASSERT_TRUE(UnitCosting::PriceUnit(m_unit)) << m_unit.GetUnitPrice().error.toStdString();
    SheetGrid grid;
    spray.GetQuotationRows(grid, 0);
    EXPECT_GE(RowStartingWith(grid, QStringLiteral("Portata acqua 12960 l/h eff 90%")), 0);
    EXPECT_GE(RowStartingWith(grid, QStringLiteral("Ugelli PNY1850 N°31")), 0);
    EXPECT_EQ(spray.PriceItems().Items().front().Qta, 31);

    // The separator's and the spray's own drops the data sheet prints, as the pricing left them.
    const double packSeparator = pack.GetSeparatorPressureDrop();
    const double sprayExtra = spray.GetExtraPressureDrop();
    auto& newPack = Add<CUmidifPacco>(kPackHumidifier);
    auto& newSpray = Add<CUmidifUgelli>(kSprayHumidifier);
    ASSERT_EQ(newSpray.SetAccessoryValue(CUmidifUgelli::kSprayAccessory, CUmidifUgelli::kDoubleSpray), 0);
    ASSERT_EQ(newSpray.SetAccessoryValue(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kWithPump), 0);
    EXPECT_GT(pack.GetPressureDrop(), packDropBefore);
    EXPECT_DOUBLE_EQ(pack.GetPressureDrop(), newPack.GetPressureDrop());
    EXPECT_DOUBLE_EQ(spray.GetPressureDrop(), newSpray.GetPressureDrop());
    EXPECT_DOUBLE_EQ(packSeparator, newPack.GetSeparatorPressureDrop());
    EXPECT_DOUBLE_EQ(sprayExtra, newSpray.GetExtraPressureDrop());
}

namespace {

// Every text of the section's data sheet, as the printed offer fills it.
// The texts of the section's data sheet, or of the page `layout` (a name in share/rpt).
QString DataSheetText(const CBaseSect& section, const QString& layout = QString())
{
    const SectionSheetValues values(section);
    ReportBuilder builder(QStringLiteral(OVU_SOURCE_DIR "/share/rpt"), values);
    ReportGrid grid;
    QString error;
    const QString name = layout.isEmpty() ? QStringLiteral("SezioneDati%1.json").arg(section.GetKind()) : layout;
    EXPECT_TRUE(builder.LoadExpanded(name, grid, error))
        << error.toStdString();
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColumnCount(); ++c)
            texts << grid.Text(r, c);
    return texts.join(u'|');
}

// Whether `sheet` holds a row of `label` followed by the cells `first` and `second`.
bool Row(const QString& sheet, const QString& label, const QString& first, const QString& second)
{
    const QRegularExpression row(QRegularExpression::escape(label) + QStringLiteral("\\|+") + QRegularExpression::escape(first) +
                                 QStringLiteral("\\|+") + QRegularExpression::escape(second) + QStringLiteral("\\|"));
    return row.match(sheet).hasMatch();
}

} // namespace

// The data sheets of the three kinds: the pack's depth, efficiency band and separator words; the
// nozzles' pump by its band (10800 l/h of water lies in the 5000-15000 band: 1.5 kW) and spray;
// the steam producer's maker, model and flow. A pump left out leaves its line blank.
TEST_F(HumidifierUnitTest, EachKindFillsItsDataSheet)
{
    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    ASSERT_EQ(pack.SetAccessoryValue(CUmidifPacco::kDepthAccessory, CUmidifPacco::kThickPack), 0);
    ASSERT_EQ(pack.SetAccessoryValue(68, 186), 0);
    ASSERT_EQ(pack.SetAccessoryValue(207, 553), 0);
    // The separator's frame and folds print on the separator's own page.
    const QString packSheet = DataSheetText(pack, QStringLiteral("separatore.json"));
    EXPECT_EQ(pack.GetDescriptionValues(0, QStringLiteral("/v5014")), QStringLiteral("200"));
    EXPECT_EQ(pack.GetDescriptionValues(0, QStringLiteral("/v5028")), QStringLiteral("Inox"));
    EXPECT_EQ(pack.GetDescriptionValues(0, QStringLiteral("/v5032")), QStringLiteral("2"));
    EXPECT_TRUE(packSheet.contains(QStringLiteral("Inox"))) << packSheet.toStdString();
    EXPECT_TRUE(pack.GetDescriptionValues(0, QStringLiteral("/v2")).contains(g_PrintLanguage.GetText(165930)));
    EXPECT_TRUE(pack.GetDescriptionValues(0, QStringLiteral("/v1")).contains(QStringLiteral("200")));

    auto& spray = Add<CUmidifUgelli>(kSprayHumidifier);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kSprayAccessory, CUmidifUgelli::kDoubleSpray), 0);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kWithPump), 0);
    EXPECT_EQ(spray.GetDescriptionValues(0, QStringLiteral("/v5000")), QStringLiteral("1.5"));
    EXPECT_TRUE(spray.GetDescriptionValues(0, QStringLiteral("/v2")).contains(QStringLiteral("1.5 Kw")));
    EXPECT_EQ(spray.GetDescriptionValues(0, QStringLiteral("/v5002")), QStringLiteral("DOPPIA"));
    EXPECT_TRUE(DataSheetText(spray).contains(QStringLiteral("DOPPIA")));
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kNoPump), 0);
    EXPECT_EQ(spray.GetDescriptionValues(0, QStringLiteral("/v2")), QStringLiteral(" "));

    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    steam.SetInletAir(20.0, 30.0);
    steam.SetPageInputs({24.0, CUmidifVapore::kListBrand, steam.GetControl(), steam.GetVoltage()});
    QString message;
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    const QString steamSheet = DataSheetText(steam);
    EXPECT_TRUE(steamSheet.contains(steam.GetProducerCode())) << steamSheet.toStdString();
    EXPECT_TRUE(steamSheet.contains(QStringLiteral("24.00")));
    EXPECT_TRUE(steam.GetDescriptionValues(0, QStringLiteral("/v1")).contains(QString::number(steam.GetProducerOutput())));
    // A steam producer has no water cabinets and no atomising heads: no row of them, no zero.
    EXPECT_FALSE(steamSheet.contains(g_PrintLanguage.GetText(169511))) << steamSheet.toStdString();
    EXPECT_FALSE(steamSheet.contains(g_PrintLanguage.GetText(169512))) << steamSheet.toStdString();
    ASSERT_TRUE(StoredSteamSelection::Take(steam, {{"nCabinet230", 1}, {"nCabinet60", 1}, {"nUgelli", 4}}));
    EXPECT_EQ(steam.GetDescriptionValues(0, QStringLiteral("/v22")).trimmed(), QStringLiteral("290"));   // 230 + 60 l/h
    EXPECT_EQ(steam.GetDescriptionValues(0, QStringLiteral("/v23")).trimmed(), QStringLiteral("4"));
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kPrepared), 0);
    EXPECT_TRUE(steam.GetDescriptionValues(0, QStringLiteral("/v1")).startsWith(g_PrintLanguage.GetText(101070).left(10)));
}

// The data sheet prints the air before and after the humidifier once its outlet is calculated,
// and no air-state row before. Steam, 60 kg/h on 12000 kg/h of air at 20 °C / 30 %: 64 % at the
// outlet (hand calculation of SteamHumidificationKeepsTheMassBalance, ASHRAE ps(20 °C)).
TEST_F(HumidifierUnitTest, TheDataSheetPrintsTheInletAndOutletAirOnceCalculated)
{
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    steam.SetInletAir(20.0, 30.0);
    steam.SetPageInputs({60.0, CUmidifVapore::kListBrand, steam.GetControl(), steam.GetVoltage()});
    const QString inletLabel = g_PrintLanguage.GetText(169382);
    const QString outletLabel = g_PrintLanguage.GetText(169383);
    const QString before = DataSheetText(steam);
    EXPECT_FALSE(before.contains(inletLabel)) << before.toStdString();
    EXPECT_FALSE(before.contains(outletLabel));
    QString message;
    ASSERT_TRUE(steam.Calculate(message)) << message.toStdString();
    const QString after = DataSheetText(steam);
    EXPECT_TRUE(Row(after, inletLabel, "20", "30")) << after.toStdString();
    EXPECT_TRUE(Row(after, outletLabel, "20", "64")) << after.toStdString();

    auto& pack = Add<CUmidifPacco>(kPackHumidifier);
    pack.SetInletAir(30.0, 20.0);
    EXPECT_FALSE(DataSheetText(pack).contains(outletLabel));
    ASSERT_TRUE(pack.CalcOutletState(false));
    const QString packSheet = DataSheetText(pack);
    EXPECT_TRUE(Row(packSheet, inletLabel, "30", "20")) << packSheet.toStdString();
    const QString packOutlet = FormatMinDecimals(1, pack.GetOutletTemp());
    EXPECT_TRUE(Row(packSheet, outletLabel, packOutlet, QString::number(std::lround(pack.GetOutletRh()))))
        << packSheet.toStdString();
    EXPECT_LT(pack.GetOutletTemp(), 30.0) << "adiabatic humidification cools the air";
}

// Basin lamps need the spray's pump: a single spray without pump drops them; the double spray
// keeps its pump whatever is chosen.
TEST_F(HumidifierUnitTest, TheSprayCouplesItsPumpAndBasinLamps)
{
    auto& spray = Add<CUmidifUgelli>(kSprayHumidifier);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kSprayAccessory, CUmidifUgelli::kSingleSpray), 0);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kNoPump), 0);
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kBasinLampAccessory, CUmidifUgelli::kBasinLamps), 0);
    using Coupled = std::vector<std::pair<int, int>>;
    EXPECT_EQ(spray.CoupledAccessories(CUmidifUgelli::kBasinLampAccessory, CUmidifUgelli::kBasinLamps),
              (Coupled{{CUmidifUgelli::kBasinLampAccessory, CUmidifUgelli::kNoBasinLamps}}));
    ASSERT_EQ(spray.SetAccessoryValue(CUmidifUgelli::kSprayAccessory, CUmidifUgelli::kDoubleSpray), 0);
    EXPECT_EQ(spray.CoupledAccessories(CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kNoPump),
              (Coupled{{CUmidifUgelli::kPumpAccessory, CUmidifUgelli::kWithPump}}));
}

// The high-pressure atomiser is built for supply parts of 588 to 2868 mm by 578 to 2858 mm: a
// sized atomiser on DEMO 07 (880 x 590 mm outside) is valid; the same unit at DEMO 06 (800 x
// 550 mm) at the same flow is not, and choosing the atomiser there says why (101073).
TEST_F(HumidifierUnitTest, AHighPressureAtomiserOutsideItsSizesIsNotValid)
{
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 7, 2000));
    auto& fog = Add<CUmidifVapore>(kSteamHumidifier);
    SizeAtomiser(fog);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(fog.IsValid());
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 6, 2000));
    EXPECT_FALSE(fog.IsValid());
    EXPECT_EQ(fog.AccessoryChangeMessage(CUmidifVapore::kTypeAccessory, CUmidifVapore::kHighPressure),
              g_Language.GetText(CUmidifVapore::kTextAtomiserSize));
}

// A humidifier asks for a junction in front of a heater that follows it, late in the splitting
// (pass 8 on) and over the module limit; a cooling coil behind it does not count.
TEST_F(HumidifierUnitTest, AHumidifierPartsFromAHeaterBehindItOnlyLateAndOverTheLimit)
{
    struct Case { int humidifier; int next; int pass; double moduleLength; bool asks; };
    for (const Case& c : {Case{kSteamHumidifier, kHeatingCoil, 8, 5000.0, true}, Case{kPackHumidifier, kElectricCoil, 8, 5000.0, true},
                          Case{kSprayHumidifier, kCondensingCoil, 8, 5000.0, true}, Case{kSteamHumidifier, kHeatingCoil, 7, 5000.0, false},
                          Case{kSteamHumidifier, kHeatingCoil, 8, 3000.0, false}, Case{kSteamHumidifier, kCoolingCoil, 8, 5000.0, false}}) {
        COffer unit;
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 12, kAirFlow));
        const CBaseSect* humidifier = unit.AddSection(c.humidifier, -1);
        unit.AddSection(c.next, -1);
        ASSERT_NE(humidifier, nullptr);
        EXPECT_EQ(humidifier->CheckNextSectionLimit(c.moduleLength, c.pass, 4000), c.asks)
            << c.humidifier << " before " << c.next << ", pass " << c.pass << ", module " << c.moduleLength;
    }
}

// The printed pages after a humidifier's data sheet: its droplet separator's, and for a spray
// section whose separator has a matching straightener (PVC fins, galvanised frame: 200) the
// straightener's; a stainless 316 separator (811) has none.
TEST_F(HumidifierUnitTest, TheSeparatorAndTheStraightenerPrintOnPagesOfTheirOwn)
{
    auto& spray = Add<CUmidifUgelli>(kSprayHumidifier);
    ASSERT_EQ(spray.SetAccessoryValue(73, 200), 0);
    EXPECT_EQ(spray.GetExtraDataSheetLayouts(), (QStringList{QStringLiteral("separatore.ogl"), QStringLiteral("raddrizzatore.ogl")}));
    EXPECT_TRUE(DataSheetText(spray, QStringLiteral("raddrizzatore.json")).contains(g_PrintLanguage.GetText(169522)));
    ASSERT_EQ(spray.SetAccessoryValue(73, 811), 0);
    EXPECT_EQ(spray.GetExtraDataSheetLayouts(), QStringList{QStringLiteral("separatore.ogl")});
    auto& steam = Add<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.SetAccessoryValue(CUmidifVapore::kSeparatorAccessory, CUmidifVapore::kNoSeparator), 0);
    EXPECT_TRUE(steam.GetExtraDataSheetLayouts().isEmpty());
}

// The pack's length where its panels meet the module's frame (DEMO 12, Serie 1: corner 30 mm,
// clearance 15 mm; nominal 900 mm, 610 mm with lamps; the demo pack has no end divider): inside a
// module as nominal; at a module start a clearance less; at a module end a clearance more behind
// an inspection section, a corner and a clearance less behind a section without access; a pack
// that is a module on its own loses the series' split allowance (60 mm). Not rounded to 10 mm.
TEST_F(HumidifierUnitTest, ThePacksLengthFollowsItsPlaceInTheModule)
{
    struct Case { const char* name; int before; int after; bool lamps; double length; };
    for (const Case& c : {Case{"InsideAModule", kFan, kFan, false, 900.0}, Case{"WithLampsInsideAModule", kFan, kFan, true, 610.0},
                          Case{"AtAModuleStart", 0, kFan, false, 900.0 - 15.0},
                          Case{"AtAModuleEndBehindACoil", kCoolingCoil, 0, false, 900.0 - 30.0 - 15.0},
                          Case{"AtAModuleEndBehindAnInspection", kInspection, 0, false, 900.0 + 15.0},
                          Case{"AModuleOnItsOwn", 0, 0, false, 900.0 - 60.0}}) {
        COffer unit;
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 12, kAirFlow));
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        if (c.before != 0)
            unit.AddSection(c.before, -1);
        auto* pack = dynamic_cast<CUmidifPacco*>(unit.AddSection(kPackHumidifier, -1));
        ASSERT_NE(pack, nullptr);
        if (c.after != 0)
            unit.AddSection(c.after, -1);
        if (c.lamps) {
            ASSERT_EQ(pack->SetAccessoryValue(254, 682), 0);
        }
        EXPECT_DOUBLE_EQ(pack->GetLength(), c.length) << c.name;
    }
}
