// A demo unit with a steam condensing coil and a direct-expansion coil, rated with the program's
// coil rater through the coil driver: the steam coil condenses at the saturation pressure of
// its temperature (IAPWS-IF97), the direct-expansion coil cools and dehumidifies, both take part
// in the unit's treatment pass, price, and come back from the offers database as they were.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "pricing/UnitPartPrices.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/SectionKind.h"
#include "offer/UnitTreatmentPass.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTargetOutletTemp = 2;

class TwoPhaseCoilUnitTest : public ::testing::Test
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
        m_steam = dynamic_cast<CBatteriaCondSect*>(m_unit.AddSection(kCondensingCoil, -1));
        m_dx = dynamic_cast<CBatteriaEvapSect*>(m_unit.AddSection(kEvaporatingCoil, -1));
        ASSERT_TRUE(m_steam && m_dx);
    }

    static CoilRatingOutcome RateAt(CTwoPhaseCoilSect& coil, double tgin, double rh, double saturation, double target)
    {
        CoilSectionRow row = coil.Row();
        row.TipoPotenza = kTargetOutletTemp;
        row.Tgin = tgin;
        row.Umgin = rh;
        row.Tlin = saturation;
        coil.SetInputs(row, target);
        return coil.Rate(AppCoilRatingEngine::Instance());
    }

    void RateBoth()
    {
        const CoilRatingOutcome steam = RateAt(*m_steam, -5.0, 80.0, 110.0, 25.0);
        ASSERT_TRUE(steam.IsAccepted()) << (steam.messages.empty() ? 0 : steam.messages[0].textId);
        const CoilRatingOutcome dx = RateAt(*m_dx, 28.0, 50.0, 4.0, 14.0);
        ASSERT_TRUE(dx.IsAccepted()) << (dx.messages.empty() ? 0 : dx.messages[0].textId);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaCondSect* m_steam = nullptr;
    CBatteriaEvapSect* m_dx = nullptr;
};

} // namespace

TEST_F(TwoPhaseCoilUnitTest, SteamCondensesAtItsSaturationPressureAndReachesTheTarget)
{
    RateBoth();
    // IAPWS-IF97 saturation pressure at 110 °C: 0.143376 MPa (IAPWS R7-97, region 4), kept to
    // 2 decimals; the rerun at 1.43 bar condenses at its saturation temperature, 109.92 °C
    // (IF97 backward equation, T_s(0.143 MPa) = 383.07 K)
    EXPECT_DOUBLE_EQ(m_steam->TwoPhase().PressioneCond, 1.43);
    EXPECT_NEAR(m_steam->Row().Tlin, 109.92, 0.011);
    EXPECT_GE(m_steam->Row().Tgout, 25.0 - 0.1);
    EXPECT_TRUE(m_steam->Row().Sigla.contains(QStringLiteral("VAP "))) << m_steam->Row().Sigla.toStdString();
    EXPECT_FALSE(m_steam->Row().Sigla.contains(QStringLiteral("AC ")));
    // the condensate carries the capacity: kg/h × latent heat (2229.7 kJ/kg at 110 °C) ≈ kW × 3600
    const double kw = m_steam->Row().Potenza / 860.0;
    EXPECT_NEAR(m_steam->Row().PortataLiq * 2229.7 / 3600.0, kw, 0.05 * kw);
    EXPECT_TRUE(m_steam->IsValid());
}

TEST_F(TwoPhaseCoilUnitTest, DirectExpansionCoolsAndDehumidifies)
{
    RateBoth();
    EXPECT_LE(m_dx->Row().Tgout, 14.0 + 0.1);
    EXPECT_GT(m_dx->Row().Condensa, 0.0);
    EXPECT_GT(m_dx->TwoPhase().PresEvap, 0.0);
    EXPECT_GT(m_dx->TwoPhase().PressioneCond, m_dx->TwoPhase().PresEvap);
    EXPECT_TRUE(m_dx->IsValid());
}

TEST_F(TwoPhaseCoilUnitTest, BothCoilsTreatTheAirOfTheirSeason)
{
    RateBoth();
    const UnitTreatmentResult winter = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {-5.0, 80.0, 5000.0});
    ASSERT_EQ(winter.steps.size(), 2u);
    EXPECT_TRUE(winter.steps[0].treated) << winter.messages.join("; ").toStdString();
    EXPECT_GT(winter.steps[0].outlet.temp, 20.0);
    EXPECT_FALSE(winter.steps[1].treated);
    const UnitTreatmentResult summer = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Summer, {28.0, 50.0, 5000.0});
    EXPECT_FALSE(summer.steps[0].treated);
    ASSERT_TRUE(summer.steps[1].treated) << summer.messages.join("; ").toStdString();
    EXPECT_LT(summer.steps[1].capacity, 0.0);
    EXPECT_LT(summer.outlet.dTemp, 15.0);
}

TEST_F(TwoPhaseCoilUnitTest, BothCoilsPriceAndComeBackAsTheyWere)
{
    RateBoth();
    for (CTwoPhaseCoilSect* coil : {static_cast<CTwoPhaseCoilSect*>(m_steam), static_cast<CTwoPhaseCoilSect*>(m_dx)}) {
        const Currency price = coil->CalcPrice();
        EXPECT_FALSE(price.IsInvalidPrice()) << coil->GetPriceError().toStdString();
        EXPECT_GT(price, Currency());
    }
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    ASSERT_EQ(reloaded.GetSectionCount(), 2);
    const std::vector<const CTwoPhaseCoilSect*> saved{m_steam, m_dx};
    for (int i = 0; i < 2; ++i) {
        const auto* loaded = dynamic_cast<const CTwoPhaseCoilSect*>(reloaded.GetSectionAt(i));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Row(), saved[static_cast<size_t>(i)]->Row()) << i;
        EXPECT_EQ(loaded->TwoPhase(), saved[static_cast<size_t>(i)]->TwoPhase()) << i;
        EXPECT_EQ(loaded->Product(), saved[static_cast<size_t>(i)]->Product()) << i;
        EXPECT_TRUE(loaded->IsValid()) << i;
    }
}

TEST_F(TwoPhaseCoilUnitTest, AnUnratedCoilIsStoredAndAMissingRowFailsTheLoad)
{
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reloaded;
    ASSERT_TRUE(store.LoadUnit(reloaded, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(reloaded.GetSectionCount(), 2);
    ASSERT_TRUE(m_archive.Databases().m_dbOfferte.ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_BATTERIEEVAP")));
    COffer other;
    EXPECT_FALSE(store.LoadUnit(other, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    ASSERT_FALSE(m_sink.errors.isEmpty());
    EXPECT_TRUE(m_sink.errors.front().startsWith(QStringLiteral("Section 2"))) << m_sink.errors.front().toStdString();
    EXPECT_TRUE(m_sink.errors.front().contains(QStringLiteral("SEZIONE_BATTERIEEVAP")));
}

// A steam post-heater after the cooling coil, sized in winter, passes the summer air untouched
// unless the summer check is asked for; then the treatment pass rates it as built at the air the
// cooling coil hands on, and its design inlet stays the winter one it was sized for.
TEST_F(TwoPhaseCoilUnitTest, AWinterSizedPostHeaterIsCheckedInSummerWithoutChangingItsInputs)
{
    RateBoth();
    auto* post = dynamic_cast<CBatteriaCondSect*>(m_unit.AddSection(kCondensingCoil, -1));
    ASSERT_NE(post, nullptr);
    const CoilRatingOutcome rated = RateAt(*post, 12.0, 95.0, 110.0, 22.0);
    ASSERT_TRUE(rated.IsAccepted()) << (rated.messages.empty() ? 0 : rated.messages[0].textId);
    const CoilSectionRow before = post->Row();
    const UnitTreatmentResult unchecked = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Summer, {28.0, 50.0, 5000.0});
    ASSERT_EQ(unchecked.steps.size(), 3u);
    EXPECT_FALSE(unchecked.steps[2].treated);
    EXPECT_DOUBLE_EQ(unchecked.outlet.dTemp, unchecked.steps[1].outlet.temp);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VERIFICAPOST = 1; });
    const UnitTreatmentResult summer = UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Summer, {28.0, 50.0, 5000.0});
    EXPECT_TRUE(post->IsPostHeater());
    ASSERT_EQ(summer.steps.size(), 3u);
    ASSERT_TRUE(summer.steps[2].treated) << summer.messages.join("; ").toStdString();
    EXPECT_GT(summer.steps[2].outlet.temp, summer.steps[1].outlet.temp);
    EXPECT_DOUBLE_EQ(summer.outlet.dTemp, summer.steps[2].outlet.temp);
    EXPECT_DOUBLE_EQ(post->Row().Tgin, before.Tgin);
    EXPECT_DOUBLE_EQ(post->Row().Umgin, before.Umgin);
    EXPECT_EQ(post->Row(), before);
}

// The bill of materials: a direct-expansion coil is article "BA0ED" of kind 101, a condensing
// coil "BA0" of kind 102, both under the coils' cost item (155289); a drop eliminator is "SEP" of
// kind 100 under the separators' cost item (155291).
TEST_F(TwoPhaseCoilUnitTest, TheCoilsBillOfMaterialsRowsNameTheirArticleAndCostItem)
{
    CoilSectionRow row = m_dx->Row();
    row.Separatore = 1;
    m_dx->SetInputs(row, m_dx->GetRequiredValue());
    RateBoth();
    const UnitPartPrices partPrices(m_unit);   // the grids, as the unit's costing hands them out
    m_unit.SetPartPrices(&partPrices);
    struct Expected { CTwoPhaseCoilSect* coil; const char* code; int kind; };
    for (const Expected& e : {Expected{m_dx, "BA0ED", 101}, Expected{m_steam, "BA0", 102}}) {
        EXPECT_FALSE(e.coil->CalcPrice().IsInvalidPrice()) << e.coil->GetPriceError().toStdString();
        const auto& rows = e.coil->BomRows();
        const auto coilRow = std::find_if(rows.begin(), rows.end(), [](const elemdistbase& r) { return r.Descr.startsWith("BAT "); });
        ASSERT_NE(coilRow, rows.end()) << e.code;
        EXPECT_EQ(coilRow->CodArt, QString::fromLatin1(e.code));
        EXPECT_EQ(coilRow->IDGruppoN, e.kind);
        EXPECT_EQ(coilRow->IDSubGruppoN, 155289);
    }
    const auto& rows = m_dx->BomRows();
    const auto separator = std::find_if(rows.begin(), rows.end(), [](const elemdistbase& r) { return r.CodArt == "SEP"; });
    ASSERT_NE(separator, rows.end());
    EXPECT_EQ(separator->IDGruppoN, 100);
    EXPECT_EQ(separator->IDSubGruppoN, 155291);
    m_unit.SetPartPrices(nullptr);
}
