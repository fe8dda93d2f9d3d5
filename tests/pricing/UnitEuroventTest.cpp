// What the Eurovent evaluation reads of a unit's sections: the least rated air temperature takes
// the winter air of a mixing box and of its damper parts that carry a flow, beside the coils'.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "offer/COffer.h"
#include "pricing/UnitEurovent.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

#include <gtest/gtest.h>

namespace {

class UnitEuroventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 5, 3000));
        m_box = dynamic_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox2, -1));
        ASSERT_NE(m_box, nullptr);
        ASSERT_NE(m_unit.AddSection(kFan, -1), nullptr);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    CCamereMiscela* m_box = nullptr;
};

// A box's air with `flow` m³/h at `winter` °C in its second design state (the winter one) and
// 32 °C in its first (the summer one).
MixingBoxAir WinterAir(MixingBoxAir air, double flow, double winter)
{
    air.airFlow = flow;
    air.temp1 = 32.0;
    air.temp2 = winter;
    return air;
}

// The temperature t of the evaluation is a winter one (the design-climate evaluation takes the
// winter design dry-bulb TEMPWDry): by hand, the least of the box's winter -5 °C and, once its
// damper carries 1800 m³/h, of the damper's -8 °C; the boxes' summer 32 °C is never a candidate
// (taken, t would be 32 °C and the criterion type 2, "t above 9", in place of 1).
TEST_F(UnitEuroventTest, AMixingBoxGivesItsWinterAirAndThatOfItsDamper)
{
    m_box->SetAirFlow(0.0);
    if (CCamereMiscela* damper = m_box->GetReturnDamper())
        damper->SetAirFlow(0.0);
    EXPECT_FALSE(UnitEurovent(m_unit).RatedTemperature().has_value());   // no air of its own: no candidate
    m_box->SetAir(WinterAir(m_box->Air(), 1200.0, -5.0));
    EXPECT_EQ(UnitEurovent(m_unit).RatedTemperature(), std::optional<double>(-5.0));
    CCamereMiscela* damper = m_box->GetReturnDamper();
    ASSERT_NE(damper, nullptr);
    damper->SetAir(WinterAir(damper->Air(), 1800.0, -8.0));
    EXPECT_EQ(UnitEurovent(m_unit).RatedTemperature(), std::optional<double>(-8.0));
}

} // namespace
