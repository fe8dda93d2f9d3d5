// The row-by-row coil model: dry and partly wet cooling, and outlet air that never passes
// saturation.
#include "CoilTestSupport.h"

#include "makers/coil/CoilConstructionBuilder.h"
#include "makers/coil/CoilThermalModel.h"
#include "platform/CGas.h"

#include <gtest/gtest.h>

namespace {
class CoilThermalModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CoilDesign design;
        design.geometryCode = 1;
        design.tubeCode = 1;
        design.finMaterial = 1;
        design.finPitch = 2.5;
        design.finnedLength = 1500.0;
        design.finnedHeight = 1200.0;
        const CoilMaterial* frame = nullptr;
        ASSERT_EQ(CoilConstructionBuilder(TestCatalogue()).Build(design, coil, frame), 0);
        coil.rows = 6;
        coil.circuits = 20.0;
    }

    CoilOutcome Rate(double airTemp, double airRh, double liquidIn, double massFlow)
    {
        const double x = CGas().GetHumidityRatio(airTemp, airRh, 1.013) / 1000.0;
        const CoilThermalModel model(coil, {airTemp, x, 10000.0 * 1.20433 / 3600.0 / (1.0 + x)});
        const auto o = model.RateLiquid(LiquidProperties(), liquidIn, massFlow, liquidIn + 5.0);
        EXPECT_TRUE(o);
        return o.value_or(CoilOutcome{});
    }

    CoilConstruction coil;
};

TEST_F(CoilThermalModelTest, DryAirStaysDry)
{
    // 30 °C / 10 %: dew point about -4 °C, below every surface of a 7 °C coil.
    const CoilOutcome o = Rate(30.0, 10.0, 7.0, 3.0);
    EXPECT_EQ(o.wetRows, 0);
    EXPECT_DOUBLE_EQ(o.condensate, 0.0);
    EXPECT_NEAR(o.sensible / o.capacity, 1.0, 0.01);
}

TEST_F(CoilThermalModelTest, RowsBelowTheDewPointTurnWet)
{
    // 30 °C / 40 %: dew point 15.0 °C. The first rows meet the warmed liquid and stay dry; the
    // last rows, where the liquid enters at 7 °C, condense.
    const CoilOutcome o = Rate(30.0, 40.0, 7.0, 1.5);
    EXPECT_GT(o.wetRows, 0);
    EXPECT_LT(o.wetRows, 6);
    EXPECT_GT(o.condensate, 0.0);
    EXPECT_LT(o.sensible / o.capacity, 1.0);
}

TEST_F(CoilThermalModelTest, OutletAirNeverPassesSaturation)
{
    CGas gas;
    for (double rh : {50.0, 70.0, 90.0}) {
        const CoilOutcome o = Rate(28.0, rh, 5.0, 4.0);
        EXPECT_EQ(o.wetRows, 6) << rh;
        EXPECT_LE(o.airOutletX * 1000.0, gas.GetHumidityRatio(o.airOutletTemp, 100.0, 1.013) * 1.0001) << rh;
        EXPECT_LE(o.airOutletX, CGas().GetHumidityRatio(28.0, rh, 1.013) / 1000.0) << rh;
        EXPECT_GT(o.airOutletTemp, 5.0) << rh;
    }
}
} // namespace
