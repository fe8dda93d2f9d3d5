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
        coil->SetInputs(row, target);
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
// season: the cooling coil in winter behind the preheater, the winter-sized post-heater in
// summer behind the cooling coil. Not asked for, the cooling coil's check stops counting.
TEST_F(UnitTreatmentDesignTest, TheChecksAskedForAreRatedOnTheAirThatReachesTheCoil)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VerificaFredda = 1; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.tlinFreddaVer = 45.0; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VERIFICAPOST = 1; });
    const QStringList unrated = UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
    EXPECT_TRUE(unrated.isEmpty()) << unrated.join("; ").toStdString();
    EXPECT_EQ(m_cool->Row().VERIFICA, 1);
    EXPECT_NEAR(m_cool->Row().TGINVER, m_pre->Row().Tgout, 0.05);
    EXPECT_DOUBLE_EQ(m_cool->Row().TLINVER, 45.0);
    EXPECT_GT(m_cool->Row().TGOUTVER, m_cool->Row().TGINVER);   // hot water warms the winter air
    EXPECT_EQ(m_post->Row().VERIFICA, 1);
    EXPECT_NEAR(m_post->Row().TGINVER, m_cool->Row().Tgout, 0.05);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.VerificaFredda = 0; });
    UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
    EXPECT_EQ(m_cool->Row().VERIFICA, 0);
}
