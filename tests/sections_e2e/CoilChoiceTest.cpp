// The automatic coil choice as a new user meets it on a demo unit, with the program's coil
// rater: 12,000 m³/h heated from 5 to 25 °C with 70/50 °C water on DEMO 13. Rows come in whole
// steps, so the coil chosen may exceed the target; then the user is told, and the rows' margin
// shown beside the rows is the outlet's rise over the asked rise. The liquid drop stays within
// the maximum set or the choice says it cannot.
#include "offer/COffer.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/SectionKind.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

namespace {

constexpr short kAutomaticGeometry = 1;
constexpr short kTargetOutletTemp = 2;

class CoilChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 13, 12000));
        m_coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kHeatingCoil, -1));
        ASSERT_NE(m_coil, nullptr);
    }

    CoilRatingOutcome RateAutomatic(double maxLiquidDrop)
    {
        CoilSectionRow row = m_coil->Row();
        row.TIPOSELEZIONE = kAutomaticGeometry;
        row.TipoPotenza = kTargetOutletTemp;
        row.Tgin = 5.0;
        row.Umgin = 50.0;
        row.Tlin = 70.0;
        row.Tlout = 50.0;
        row.CIRCUITIDPMAX = maxLiquidDrop;
        m_coil->SetInputs(row, kTarget);
        return m_coil->Rate(AppCoilRatingEngine::Instance());
    }

    static constexpr double kTarget = 25.0;
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    CBatteriaSect* m_coil = nullptr;
};

bool Says(const CoilRatingOutcome& outcome, int textId)
{
    for (const CoilRatingMessage& m : outcome.messages)
        if (m.textId == textId)
            return true;
    return false;
}

TEST_F(CoilChoiceTest, MeetsTheSetPointOrSaysByHowMuchItExceedsIt)
{
    const CoilRatingOutcome outcome = RateAutomatic(35.0);
    ASSERT_TRUE(outcome.IsAccepted());
    const CoilSectionRow& r = m_coil->Row();
    EXPECT_GE(r.Tgout, kTarget - 0.05);
    const double margin = m_coil->Product().PercentualeRanghi;
    const bool told = Says(outcome, WaterCoilRating::kTextAboveSetPoint);
    EXPECT_EQ(told, margin > WaterCoilRating::kSetPointMargin) << "outlet " << r.Tgout << " °C";
    EXPECT_EQ(m_coil->GetSectionMessage() == WaterCoilRating::kTextAboveSetPoint, told);
    // Within the margin the coil is given as rated: its margin by its definition, the outlet's
    // rise over the rise asked, less one. Above it its valve holds it at the set-point.
    if (told)
        EXPECT_NEAR(r.Tgout, kTarget, (kTarget - 5.0) * WaterCoilRating::kSetPointTolerance + 1e-9);
    else
        EXPECT_NEAR(margin, ((r.Tgout - 5.0) / (kTarget - 5.0) - 1.0) * 100.0, 0.1);
    EXPECT_LE(r.DpLiq, 35.0);
}

TEST_F(CoilChoiceTest, KeepsTheLiquidDropWithinTheMaximumOrSaysItCannot)
{
    const CoilRatingOutcome free = RateAutomatic(35.0);
    ASSERT_TRUE(free.IsAccepted());
    const double drop = m_coil->Row().DpLiq;
    ASSERT_GT(drop, 0.5);
    // A maximum far below what any circuiting gives: no geometry may stand above it silently.
    const CoilRatingOutcome tight = RateAutomatic(0.05);
    if (tight.IsAccepted())
        EXPECT_LE(m_coil->Row().DpLiq, 0.05);
    else
        EXPECT_TRUE(Says(tight, WaterCoilRating::kTextDropAboveLimit));
    EXPECT_EQ(m_coil->IsRated(), tight.IsAccepted());
}

} // namespace
