// A demo unit with a preheating coil, a cooling coil and a post-heating coil, rated with the
// program's coil rater: the unit's treatment pass hands each coil its inlet in unit order, the
// states close the energy balance of each coil (the dry-air enthalpy change from CGas against the
// rated capacity), the coils price, and the unit is saved and reloaded with
// every coil member as it was.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/CGas.h"
#include "pricing/UnitPartPrices.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilDescriptionValues.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/SectionKind.h"
#include "sizing/AirTreatmentSheetModel.h"
#include "offer/UnitTreatmentPass.h"
#include "sizing/UnitTreatmentDesign.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

constexpr double kPressureBar = 1.013;       // the program's psychrometric pressure
constexpr double kStandardDensity = 1.20433; // kg/m³, the rater's air flows are at it
constexpr int kTextAirFlowInput = 196005;    // the name of the part's air flow among a result's inputs

struct CoilSetting
{
    int kind;
    double inletTemp;   // °C
    double inletRh;     // %
    double outletTemp;  // °C target
    double liquidIn;    // °C
    double liquidOut;   // °C
};

class WaterCoilUnitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(CoilEngine::Load());
        // DEMO 10 at 5000 m³/h: face 1020 x 630 mm
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
        for (const CoilSetting& s : {CoilSetting{kHeatingCoil, -5.0, 80.0, 12.0, 80.0, 70.0},
                                     CoilSetting{kCoolingCoil, 28.0, 50.0, 14.0, 7.0, 12.0},
                                     CoilSetting{kHeatingCoil, 14.0, 90.0, 22.0, 80.0, 70.0}})
            m_coils.push_back(AddRated(s));
    }

    CBatteriaSect* AddRated(const CoilSetting& s)
    {
        auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(s.kind, -1));
        EXPECT_NE(coil, nullptr);
        if (!coil)
            return nullptr;
        CoilSectionRow row = coil->Row();
        row.TIPOSELEZIONE = 0;
        row.TipoPotenza = 2;
        row.Tgin = s.inletTemp;
        row.Umgin = s.inletRh;
        row.Tlin = s.liquidIn;
        row.Tlout = s.liquidOut;
        coil->SetInputs(row, s.outletTemp);
        const CoilRatingOutcome outcome = coil->Rate(AppCoilRatingEngine::Instance());
        EXPECT_TRUE(outcome.IsAccepted()) << (outcome.messages.empty() ? 0 : outcome.messages[0].textId);
        return coil;
    }

    // kW the air takes up (positive) or gives away between two states.
    static double AirSideCapacity(const TreatmentAir& in, const TreatmentAir& out)
    {
        const CGas gas;
        const double xIn = gas.GetHumidityRatio(in.temp, in.humidity, kPressureBar) / 1000.0;
        const double dryAir = in.airFlow * kStandardDensity / 3600.0 / (1.0 + xIn);
        const double dh = gas.GetEnthalpy(out.temp, out.humidity, kPressureBar) - gas.GetEnthalpy(in.temp, in.humidity, kPressureBar);
        return dryAir * dh / 1000.0;
    }

    // The liquid takes the air's enthalpy change less the enthalpy of the water condensed,
    // which leaves between the liquid inlet temperature `coldest` and the inlet air's dew point
    // (hand calculation m_w × 4.186 kJ/(kg·K) × t at both bounds), within 0.5 %.
    static void ExpectBalance(const TreatmentStep& step, const TreatmentAir& inlet, double coldest = 0.0)
    {
        ASSERT_TRUE(step.treated);
        const double air = AirSideCapacity(inlet, step.outlet);
        const CGas gas;
        const double dewPoint = gas.GetDewPointFromX(gas.GetHumidityRatio(inlet.temp, inlet.humidity, kPressureBar),
                                                     kPressureBar);
        const double condensate = step.condensate / 3600.0 * 4.186;   // kW/K
        const double tolerance = 0.005 * std::abs(step.capacity);
        EXPECT_GE(step.capacity, air + condensate * std::min(coldest, dewPoint) - tolerance)
            << "air side " << air << " kW, rated " << step.capacity << " kW";
        EXPECT_LE(step.capacity, air + condensate * std::max(coldest, dewPoint) + tolerance)
            << "air side " << air << " kW, rated " << step.capacity << " kW";
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    std::vector<CBatteriaSect*> m_coils;
};

} // namespace

TEST_F(WaterCoilUnitTest, WinterPassHeatsTwiceAndPassesTheCoolingCoil)
{
    const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {-5.0, 80.0, 5000.0});
    ASSERT_EQ(pass.steps.size(), 3u);
    EXPECT_TRUE(pass.messages.isEmpty()) << pass.messages.join("; ").toStdString();
    ExpectBalance(pass.steps[0], {-5.0, 80.0, 5000.0});
    EXPECT_GE(pass.steps[0].outlet.temp, 12.0 - 0.1);   // rated rows and flow: the design target at least
    EXPECT_FALSE(pass.steps[1].treated);
    ExpectBalance(pass.steps[2], pass.steps[1].outlet);
    EXPECT_GT(pass.outlet.dTemp, pass.steps[0].outlet.temp);
    EXPECT_EQ(pass.points.size(), 3u);   // the mixture and the two heated states
}

// The post-heater sized by the summer treatment reheats the air the cooling coil dried.
TEST_F(WaterCoilUnitTest, SummerPassCoolsDehumidifiesAndReheats)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.CALCOLOPOST = 0; });
    const TreatmentAir mixture{28.0, 50.0, 5000.0};
    const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Summer, {28.0, 50.0, 5000.0});
    ASSERT_EQ(pass.steps.size(), 3u);
    EXPECT_FALSE(pass.steps[0].treated);
    ExpectBalance(pass.steps[1], mixture, m_coils[1]->Row().Tlin);
    EXPECT_LT(pass.steps[1].capacity, 0.0);
    EXPECT_GT(pass.steps[1].condensate, 0.0);
    ExpectBalance(pass.steps[2], pass.steps[1].outlet);
    EXPECT_GT(pass.cooling, 0.0);
    EXPECT_GT(pass.heating, 0.0);
}

TEST_F(WaterCoilUnitTest, CoilsPriceAndComeBackFromTheOffersDatabaseAsTheyWere)
{
    const UnitPartPrices partPrices(m_unit);   // the grids, as the unit's costing hands them out
    m_unit.SetPartPrices(&partPrices);
    for (CBatteriaSect* coil : m_coils) {
        const Currency price = coil->CalcPrice();
        EXPECT_FALSE(price.IsInvalidPrice()) << coil->GetPriceError().toStdString();
        EXPECT_GT(price, Currency());
    }
    // The cooling coil's drop eliminator (PVC blades, zinc frame, one bend) from the demo grid:
    // DEMO 10's separator 1020 x 630 mm read at 1000 x 650 mm, 0.05 × 1000 + 0.05 × 650 + 10 × 1.
    const priceInfo& eliminator = m_coils[1]->PriceItems().Items()[0];
    EXPECT_EQ(eliminator.Prezzo, Currency::FromDouble(92.5));
    EXPECT_EQ(m_coils[1]->GetDropEliminatorText(), QStringLiteral("1020x630"));
    EXPECT_EQ(m_coils[0]->PriceItems().Items()[0].Prezzo, Currency());   // a heating coil has none
    m_unit.SetPartPrices(nullptr);
    // The cooling coil's winter check with hot water, kept with the coil.
    CoilSectionRow check = m_coils[1]->Row();
    check.TGINVER = -5.0;
    check.UMGINVER = 80.0;
    check.TLINVER = 45.0;
    check.PORTATALIQVER = 3000.0;
    check.STAMPAVERIFICA = 1;
    m_coils[1]->SetCheckInputs(check, CoilCheckRating::LiquidForm::Flow);
    ASSERT_EQ(m_coils[1]->RunCheck(AppCoilRatingEngine::Instance()).status, CoilCheckRating::Status::Rated);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutlet().dTemp, m_coils[1]->Row().TGOUTVER);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reloaded.GetSectionCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* loaded = dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(i));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Row(), m_coils[static_cast<size_t>(i)]->Row()) << i;
        CoilProductData expected = m_coils[static_cast<size_t>(i)]->Product();
        // The rows' margin comes from the inputs as the row keeps them, rounded.
        EXPECT_NEAR(loaded->Product().PercentualeRanghi, expected.PercentualeRanghi, 0.5) << i;
        expected.PercentualeRanghi = loaded->Product().PercentualeRanghi;
        EXPECT_EQ(loaded->Product(), expected) << i;
        EXPECT_TRUE(loaded->IsValid()) << i;
        EXPECT_DOUBLE_EQ(loaded->GetCheckLiquidFlow(), m_coils[static_cast<size_t>(i)]->GetCheckLiquidFlow()) << i;
    }
    EXPECT_EQ(dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(1))->Row().VERIFICA, 1);
}

TEST_F(WaterCoilUnitTest, AMissingCoilRowFailsTheLoadNamingTheSectionAndKeepsTheUnit)
{
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit));
    ASSERT_TRUE(m_archive.Databases().m_dbOfferte.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_BATTERIE")));
    COffer other;
    ASSERT_TRUE(DemoUnitSize::Choose(other, m_archive.Databases().m_dbMacchine, 10, 5000));
    other.AddSection(kHeatingCoil, -1);
    EXPECT_FALSE(store.LoadUnit(other, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    EXPECT_EQ(other.GetSectionCount(), 1);
    ASSERT_FALSE(m_sink.errors.isEmpty());
    EXPECT_TRUE(m_sink.errors.front().contains(QStringLiteral("Unable to load coils info"))) << m_sink.errors.front().toStdString();
    EXPECT_TRUE(m_sink.errors.front().startsWith(QStringLiteral("Section 1"))) << m_sink.errors.front().toStdString();
}

// The sheet shows the states its treatment gives the unit: once applied, the unit's own pass
// runs through the same states.
TEST_F(WaterCoilUnitTest, TheAirTreatmentSheetShowsTheStatesTheCoilsProduce)
{
    m_unit.SetSummerOutdoor({28.0, 50.0, 5000.0});
    m_unit.SetSummerRecirculated({26.0, 50.0, 0.0});
    const AirTreatmentSheetModel sheet = AirTreatmentSheetModel::FromUnit(m_unit, AppCoilRatingEngine::Instance());
    const SeasonTreatment& summer = sheet.SummerLine();
    UnitTreatmentDesign::Apply(m_unit, sheet.Design());
    const UnitTreatmentResult pass = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Summer, summer.mixture);
    ASSERT_TRUE(pass.treated);
    ASSERT_EQ(summer.points.size(), pass.points.size());
    EXPECT_DOUBLE_EQ(summer.outlet.dTemp, pass.outlet.dTemp);
    EXPECT_DOUBLE_EQ(summer.outlet.dHumidity, pass.outlet.dHumidity);
    EXPECT_DOUBLE_EQ(summer.coilPower, pass.cooling);
    EXPECT_FALSE(summer.points.back().winter);
}

TEST_F(WaterCoilUnitTest, ANewCoilTakesItsPartsFaceAndFlowAndItsRatedCoilFitsTheCasing)
{
    auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kCoolingCoil, -1));
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->Row().BASE, 1020);   // DEMO 10's inner face
    EXPECT_EQ(coil->Row().ALT, 630);
    EXPECT_DOUBLE_EQ(coil->GetAirFlow(), 5000.0);
    for (const CBatteriaSect* rated : m_coils) {
        EXPECT_NE(rated->GetSectionMessage(), 102815) << rated->GetPosition();   // "coil above the casing"
        EXPECT_LE(rated->Product().LarghezzaTotale, m_unit.GetGeometry().GetOuterWidth(rated->GetPosition()) - 25.0);
    }
}

// A reopened coil is the coil that was saved: its construction data, its check flow and the
// target the user entered come back as they were kept, without a new rating. Here the stored
// inlet is moved where the rater refuses the coil, so a rating on load could not give them back.
TEST_F(WaterCoilUnitTest, AReopenedCoilKeepsItsRatingAndItsEnteredTargetWithoutRatingAgain)
{
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("UPDATE SEZIONE_BATTERIE SET Tgin = 95")));
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reloaded.GetSectionCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* loaded = dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(i));
        const CBatteriaSect& saved = *m_coils[static_cast<size_t>(i)];
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Product(), saved.Product()) << i;
        EXPECT_GT(loaded->Product().CostoBatteria, 0.0) << i;
        EXPECT_TRUE(loaded->IsValid()) << i;
        EXPECT_DOUBLE_EQ(loaded->GetRequiredValue(), saved.GetRequiredValue()) << i;
    }
    // The entered outlet targets (12, 14 and 22 °C), not the outlets the ratings gave.
    EXPECT_DOUBLE_EQ(dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(0))->GetRequiredValue(), 12.0);
    EXPECT_NE(dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(0))->Row().Tgout, 12.0);
    EXPECT_DOUBLE_EQ(dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(2))->GetRequiredValue(), 22.0);
}

// A catalogue figure a kept rating was priced from has changed since: the coil asks to be rated
// again and the user is told which coil and which row. A row saved before results were kept
// rates its stored inputs again, which choose the stored coil with the data it was built for,
// also where its valve throttles it to its target (coils 0 and 2).
TEST_F(WaterCoilUnitTest, AChangedCatalogueFigureAsksForTheCoilToBeRatedAgainAndSaysWhich)
{
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
    DbQuery q;
    ASSERT_TRUE(offers.OpenQuery(q, QStringLiteral("SELECT IDRisultato, CATALOGO FROM SEZIONE_RISULTATI ORDER BY IDRisultato")));
    ASSERT_FALSE(q.IsEOF());
    const int first = q.GetInt(1);
    QJsonObject catalogue = QJsonDocument::fromJson(q.GetString(2).toUtf8()).object();
    q.Close();
    QString priceFigure;
    for (const QString& name : catalogue.keys())
        if (name.startsWith(QStringLiteral("materials.json tube")) && name.endsWith(QStringLiteral("price")))
            priceFigure = name;
    ASSERT_FALSE(priceFigure.isEmpty()) << QJsonDocument(catalogue).toJson().toStdString();
    catalogue.insert(priceFigure, catalogue.value(priceFigure).toDouble() + 1.0);   // as rated at another price
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("UPDATE SEZIONE_RISULTATI SET CATALOGO = ? WHERE IDRisultato = ?"),
                                  {QString::fromUtf8(QJsonDocument(catalogue).toJson(QJsonDocument::Compact)), first}));
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    const auto* changed = dynamic_cast<CBatteriaSect*>(reloaded.GetSectionAt(0));
    ASSERT_NE(changed, nullptr);
    EXPECT_FALSE(changed->IsValid());
    EXPECT_EQ(changed->GetChangedCatalogue(), QStringList{priceFigure});
    EXPECT_TRUE(reloaded.GetSectionAt(1)->IsValid());
    EXPECT_TRUE(m_sink.Said(priceFigure)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.Said(QStringLiteral("Section 1"))) << m_sink.shown.join("; ").toStdString();

    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_RISULTATI")));
    COffer earlier;
    ASSERT_TRUE(store.LoadUnit(earlier, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    for (int i = 0; i < 3; ++i) {
        const auto* loaded = dynamic_cast<CBatteriaSect*>(earlier.GetSectionAt(i));
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->IsValid()) << i;
        CoilProductData expected = m_coils[static_cast<size_t>(i)]->Product();
        // The rows' margin comes from the inputs as the row keeps them, rounded.
        EXPECT_NEAR(loaded->Product().PercentualeRanghi, expected.PercentualeRanghi, 0.5) << i;
        expected.PercentualeRanghi = loaded->Product().PercentualeRanghi;
        EXPECT_EQ(loaded->Product(), expected) << i;
    }
}

// The coil's bill-of-materials row names its designation, side and the shoulder height; a coil of
// the second maker names its connection size after them.
TEST_F(WaterCoilUnitTest, ASecondMakersCoilNamesItsConnectionInTheBillOfMaterials)
{
    const UnitPartPrices partPrices(m_unit);
    m_unit.SetPartPrices(&partPrices);
    CBatteriaSect* coil = m_coils[0];
    const auto descrOf = [coil] {
        EXPECT_FALSE(coil->CalcPrice().IsInvalidPrice()) << coil->GetPriceError().toStdString();
        const auto& rows = coil->BomRows();
        const auto row = std::find_if(rows.begin(), rows.end(), [](const elemdistbase& r) { return r.Descr.startsWith("BAT "); });
        return row == rows.end() ? QString() : row->Descr;
    };
    const CoilSectionRow zod = coil->Row();
    const QString special = zod.TipoTubo != 1 || zod.TipoAletta != 0 || zod.MATTELAIO != 0 ? "SP" : "  ";
    EXPECT_EQ(descrOf(), QStringLiteral("BAT %1 SX%2 H spalle mm 30").arg(zod.Sigla, special));
    CoilSectionRow second = zod;
    second.MARCA = 2;
    coil->AdoptRating(second, coil->Product());
    EXPECT_EQ(descrOf(), QStringLiteral("BAT %1 SX%2%3 H spalle mm 30").arg(zod.Sigla, special, zod.COLLIN));
    m_unit.SetPartPrices(nullptr);
}


// The post-heater (14 °C, 90 % to 22 °C with 80/70 °C water) needs one row, which gives well
// over 10 % more than its target: its valve holds it at the target, so the coil is given with
// its duty there, the air leaving at 22 °C and the water throttled, while its rows' percentage
// still tells the margin. Hand calculation: x = 0.622 pv / (p - pv) with ps(14 °C) = 1.5990 kPa
// (steam tables), 5000 m³/h at 1.20433 kg/m³ of moist air, cp = 1.006 + 1.86 x kJ/(kg K):
// 1.65777 kg/s of dry air warmed by 8 K take 13.563 kW. The water gives the same: its flow is
// measured at its 80 °C inlet (971.8 kg/m³) and gives up c = 4.188 kJ/(kg K) (at about 66 °C,
// IAPWS) down to its outlet. The treatment walk hands the set-point on to the next section.
TEST_F(WaterCoilUnitTest, ACoilWellAboveItsTargetIsGivenAtItsSetPoint)
{
    const CBatteriaSect& coil = *m_coils[2];
    ASSERT_GT(coil.Product().PercentualeRanghi, WaterCoilRating::kSetPointMargin);
    EXPECT_EQ(coil.GetSectionMessage(), WaterCoilRating::kTextAboveSetPoint);
    const CoilSectionRow& row = coil.Row();
    const double rise = 22.0 - 14.0;
    EXPECT_NEAR(row.Tgout, 22.0, rise * WaterCoilRating::kSetPointTolerance + 1e-9);
    const double handDuty = 13.563;   // kW
    const double duty = row.Potenza / 860.0;
    EXPECT_NEAR(duty, handDuty, 0.005 * handDuty);
    const double waterDuty = row.PortataLiq / 3.6e6 * 971.8 * 4.188 * (row.Tlin - row.TLOUT1);
    EXPECT_NEAR(waterDuty, handDuty, 0.01 * handDuty);
    EXPECT_LT(row.TLOUT1, row.Tlout) << "throttled, the water leaves colder than the 70 °C it was sized for";
    EXPECT_NEAR(CoilDescriptionValues::Value(coil, 4).value_or(QString()).toDouble(), duty, 0.05);
    EXPECT_NEAR(CoilDescriptionValues::Value(coil, 6).value_or(QString()).toDouble(), 22.0, 0.06);

    const UnitTreatmentResult walk =
        UnitTreatmentPass::Run(std::vector<CBaseSect*>{m_coils[2]}, TreatmentAir::Season::Winter, {14.0, 90.0, 5000.0});
    ASSERT_EQ(walk.steps.size(), 1u);
    EXPECT_NEAR(walk.steps[0].outlet.temp, row.Tgout, 0.05);
    EXPECT_NEAR(walk.steps[0].capacity, duty, 0.01 * duty);
}

// A rated coil stands on the air it was rated for: when the unit's air flow changes from 5000
// to 5400 m³/h its rating is stale, the coil is not valid and its message names the air flow;
// rated again it stands.
TEST_F(WaterCoilUnitTest, ARatedCoilTurnsStaleWhenTheAirItWasRatedForChanges)
{
    CBatteriaSect& coil = *m_coils[0];
    ASSERT_TRUE(coil.IsValid());
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 5400; });
    m_unit.CheckSectionResults();
    EXPECT_FALSE(coil.IsValid());
    ASSERT_TRUE(coil.GetStaleInput().has_value());
    EXPECT_EQ(coil.GetStaleInput()->nameTextId, kTextAirFlowInput);
    EXPECT_FALSE(coil.StaleResultText().isEmpty());
    const CoilRatingOutcome again = coil.Rate(AppCoilRatingEngine::Instance());
    ASSERT_TRUE(again.IsAccepted());
    m_unit.CheckSectionResults();
    EXPECT_TRUE(coil.IsValid());
    EXPECT_FALSE(coil.GetStaleInput().has_value());
}
