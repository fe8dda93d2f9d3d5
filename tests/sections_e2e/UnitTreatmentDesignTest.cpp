// A demo unit with a preheating coil, a cooling coil and a post-heating coil, rated with the
// program's coil rater, sized for its air treatment: each coil takes as its design inlet the air
// that the section before it hands on in its design season, and the treatment's target for its
// place; a new climate rates the coils again.
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sizing/UnitTreatmentDesign.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "data/CLanguage.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class UnitTreatmentDesignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        // DEMO 10 at 5000 m³/h, no mixing box: the mixture is the outdoor air.
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_unit.ResetAirTreatment();   // -5 °C 80 % and 32 °C 50 %, 5000 m³/h of outdoor air
        m_pre = AddRated(kHeatingCoil, -5.0, 80.0, 12.0, 80.0, 70.0);
        m_cool = AddRated(kCoolingCoil, 28.0, 50.0, 14.0, 7.0, 12.0);
        m_post = AddRated(kHeatingCoil, 14.0, 90.0, 22.0, 80.0, 70.0);
    }

    CBatteriaSect* AddRated(int kind, double tin, double rh, double target, double liquidIn, double liquidOut)
    {
        auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kind, -1));
        EXPECT_NE(coil, nullptr);
        if (!coil)
            return nullptr;
        CoilSectionRow row = coil->Row();
        row.TIPOSELEZIONE = 0;
        row.TipoPotenza = 2;
        row.Tgin = tin;
        row.Umgin = rh;
        row.Tlin = liquidIn;
        row.Tlout = liquidOut;
        coil->SetInputs(row, target, false);   // a target an earlier treatment gave, not the user
        EXPECT_TRUE(coil->Rate(AppCoilRatingEngine::Instance()).IsAccepted());
        return coil;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaSect* m_pre = nullptr;
    CBatteriaSect* m_cool = nullptr;
    CBatteriaSect* m_post = nullptr;
};

} // namespace

TEST_F(UnitTreatmentDesignTest, EachCoilTakesTheAirOfTheSectionBeforeIt)
{
    m_unit.SetWinterOutdoor({-15.0, 90.0, 5000.0});
    m_unit.SetSummerOutdoor({34.0, 45.0, 5000.0});
    const QStringList unrated = UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
    EXPECT_TRUE(unrated.isEmpty()) << unrated.join("; ").toStdString();

    // Winter: the preheater takes the outdoor air, the post-heater (sized in winter) the
    // preheater's outlet, as the cooling coil passes it on untreated.
    EXPECT_DOUBLE_EQ(m_pre->Row().Tgin, -15.0);
    EXPECT_DOUBLE_EQ(m_pre->Row().Umgin, 90.0);
    EXPECT_EQ(m_pre->Row().TRATINVERNO, 1);
    EXPECT_TRUE(m_pre->IsRated());
    EXPECT_GE(m_pre->Row().Tgout, 12.0 - 0.1);
    EXPECT_DOUBLE_EQ(m_post->Row().Tgin, RoundTo(2, m_pre->Row().Tgout));
    EXPECT_TRUE(m_post->IsRated());
    // Summer: the cooling coil takes the summer outdoor air.
    EXPECT_DOUBLE_EQ(m_cool->Row().Tgin, 34.0);
    EXPECT_DOUBLE_EQ(m_cool->Row().Umgin, 45.0);
    EXPECT_EQ(m_cool->Row().TRATINVERNO, 0);
    EXPECT_TRUE(m_cool->IsRated());
    EXPECT_LE(m_cool->Row().Tgout, 14.0 + 0.1);
    // The last coil of each season leaves the unit's outlet state.
    EXPECT_NEAR(m_unit.GetWinterOutlet().dTemp, m_post->Row().Tgout, 0.01);
}

TEST_F(UnitTreatmentDesignTest, TheTreatmentsTargetReachesTheCoilOfItsPlace)
{
    TreatmentTargets targets;
    targets.heatCoilTemp = 16.0;
    targets.coolCoilPower = 25.0;
    m_unit.SetTreatmentTargets(targets);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.tempPost = 24.0; });
    EXPECT_TRUE(UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance()).isEmpty());
    EXPECT_DOUBLE_EQ(m_pre->GetRequiredValue(), 16.0);
    EXPECT_EQ(m_pre->Row().TipoPotenza, 2);
    EXPECT_GE(m_pre->Row().Tgout, 16.0 - 0.1);
    EXPECT_DOUBLE_EQ(m_cool->GetRequiredValue(), 25.0);
    EXPECT_EQ(m_cool->Row().TipoPotenza, 1);
    EXPECT_DOUBLE_EQ(m_post->GetRequiredValue(), 24.0);
}

// A target the user typed for the coil stays; the treatment's own goes to the coils whose
// target it gave.
TEST_F(UnitTreatmentDesignTest, ATargetTheUserSetIsKept)
{
    CoilSectionRow row = m_pre->Row();
    m_pre->SetInputs(row, 14.0);
    ASSERT_TRUE(m_pre->IsTargetTyped());
    TreatmentTargets targets;
    targets.heatCoilTemp = 16.0;
    targets.coolCoilTemp = 13.0;
    m_unit.SetTreatmentTargets(targets);
    EXPECT_TRUE(UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance()).isEmpty());
    EXPECT_DOUBLE_EQ(m_pre->GetRequiredValue(), 14.0);
    EXPECT_TRUE(m_pre->IsRated());
    EXPECT_GE(m_pre->Row().Tgout, 14.0 - 0.1);
    EXPECT_DOUBLE_EQ(m_cool->GetRequiredValue(), 13.0);
}

TEST_F(UnitTreatmentDesignTest, AnUnchangedTreatmentLeavesTheRatingsAsTheyAre)
{
    ASSERT_TRUE(UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance()).isEmpty());
    const CoilSectionRow pre = m_pre->Row(), cool = m_cool->Row(), post = m_post->Row();
    ASSERT_TRUE(UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance()).isEmpty());
    EXPECT_EQ(m_pre->Row(), pre);
    EXPECT_EQ(m_cool->Row(), cool);
    EXPECT_EQ(m_post->Row(), post);
}

// The checks the treatment asks for are rated on the air the walk hands the coil in the check
// season: the cooling coil in winter behind the preheater, its hot-water flow (1000 l/h) reduced until the
// air leaves it at the unit's check outlet (16 °C), the winter-sized post-heater in summer behind
// the cooling coil. The cooling coil's check then heats the winter air the post-heater is sized
// from. Not asked for, the cooling coil's check stops counting.
TEST_F(UnitTreatmentDesignTest, TheChecksAskedForAreRatedOnTheAirThatReachesTheCoil)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VerificaFredda = 1; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.tlinFreddaVer = 45.0; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.tempuscitafreddaver = 21.0; });
    // The hot-water flow of the check, as the coil's check page takes it.
    CoilSectionRow check = m_cool->Row();
    check.PORTATALIQVER = 1000.0;
    m_cool->SetCheckInputs(check, CoilCheckRating::LiquidForm::Flow);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VERIFICAPOST = 1; });
    const quint64 unchecked = m_cool->GetRevision();
    const QStringList unrated = UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
    EXPECT_TRUE(unrated.isEmpty()) << unrated.join("; ").toStdString();
    EXPECT_EQ(m_cool->Row().VERIFICA, 1);
    EXPECT_GT(m_cool->GetRevision(), unchecked) << "the check taken is a change of the coil";
    EXPECT_NEAR(m_cool->Row().TGINVER, m_pre->Row().Tgout, 0.05);
    EXPECT_DOUBLE_EQ(m_cool->Row().TLINVER, 45.0);
    ASSERT_LT(m_pre->Row().Tgout, 21.0);
    EXPECT_NEAR(m_cool->Row().TGOUTVER, 21.0, 0.05);   // hot water warms the winter air to the check outlet
    EXPECT_LT(m_cool->GetCheckLiquidFlow(), 1000.0);
    // Hand calculation of the sensible heat the air takes up: 5000 m³/h of air at about 1.2 kg/m³
    // and 1.01 kJ/(kg K) between the check's inlet and outlet, against the check's capacity.
    const double heatKw = 5000.0 / 3600.0 * 1.2 * 1.01 * (m_cool->Row().TGOUTVER - m_cool->Row().TGINVER);
    EXPECT_NEAR(m_cool->Row().POTENZAVER / 860.0, heatKw, 0.05 * heatKw + 0.1);
    EXPECT_NEAR(m_post->Row().Tgin, m_cool->Row().TGOUTVER, 0.01);
    EXPECT_EQ(m_post->Row().VERIFICA, 1);
    EXPECT_NEAR(m_post->Row().TGINVER, m_cool->Row().Tgout, 0.05);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VerificaFredda = 0; });
    const quint64 checked = m_cool->GetRevision();
    UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
    EXPECT_EQ(m_cool->Row().VERIFICA, 0);
    EXPECT_GT(m_cool->GetRevision(), checked) << "and so is the check dropped";
}

// A rating that stands with a notice keeps it: at 34 °C / 45 % the cooling coil sized to 13 °C
// stands with a liquid-side error (its water drop above the limit); the line that tells the user
// what OK re-rates names the notice, and the coil keeps it as its message.
TEST_F(UnitTreatmentDesignTest, ANoticeARatingStandsWithIsToldAndKept)
{
    m_unit.SetWinterOutdoor({-15.0, 90.0, 5000.0});
    m_unit.SetSummerOutdoor({34.0, 45.0, 5000.0});
    TreatmentTargets targets;
    targets.coolCoilTemp = 13.0;
    m_unit.SetTreatmentTargets(targets);
    const TreatmentDesign design = UnitTreatmentDesign::Plan(m_unit, m_unit.GetTreatmentSettings(),
                                                             TreatmentDesignStates::Of(m_unit), AppCoilRatingEngine::Instance());
    const auto change = std::find_if(design.coils.begin(), design.coils.end(),
                                     [this](const TreatmentDesign::CoilChange& c) { return c.coil == m_cool; });
    ASSERT_NE(change, design.coils.end());
    ASSERT_TRUE(change->outcome && change->outcome->IsAccepted());
    constexpr int notice = 47430;   // a liquid-side error
    ASSERT_FALSE(change->outcome->messages.empty());
    ASSERT_EQ(change->outcome->messages.front().textId, notice);
    const QStringList told = design.Describe(0, true);
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& line) {
        return line.contains(m_cool->GetName()) && line.contains(g_Language.GetText(notice));
    })) << told.join("\n").toStdString();
    UnitTreatmentDesign::Apply(m_unit, design);
    EXPECT_TRUE(m_cool->IsRated());
    EXPECT_EQ(m_cool->GetSectionMessage(), notice);
}
