// The Mollier chart's axes, mapping of air states to device pixels, curves and treatment runs.
// Reference values are hand calculations with the moist-air formulas of the calculator:
// ps(t) = exp(16.826686·t/(t + 228.73733) + 6.4075)/1000 kPa, x = 0.622·pv/(P·100 − pv)·1000 g/kg,
// P = 1.013 bar.
#include "sizing/CMollierChart.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

class MollierChartTest : public ::testing::Test
{
protected:
    void SetUp() override { chart.SetPlotRect(QRectF(0, 0, 400, 300)); }

    static pnt Point(double t, double rh, bool winter, bool penUp = false) { return {t, rh, winter, penUp, {}}; }

    CMollierChart chart;
};

TEST_F(MollierChartTest, FixedRangeTopsTheAxisAt28GramsPerKilogram)
{
    EXPECT_DOUBLE_EQ(chart.ScaledMax(), 14000.0);
    EXPECT_DOUBLE_EQ(chart.TopRatio(), 28.0);
}

TEST_F(MollierChartTest, ANarrowRangeTopsTheAxisAtSaturation)
{
    CMollierChart narrow;
    narrow.TempMax = 30.0;
    narrow.SetPlotRect(QRectF(0, 0, 400, 300));
    // hand calculation: ps(30) = 4.2467 kPa, x = 0.622·4.2467/(101.3 − 4.2467)·1000 = 27.348 g/kg
    EXPECT_NEAR(narrow.ScaledMax(), 500.0 * 27.3480, 0.05);
}

struct MapCase { const char* name; double t; double gramsPerKg; double px; double py; };

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class MollierChartMapping : public MollierChartTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MollierChartMapping, PlacesTemperatureAndRatio)
{
    // 400 x 300 px: plot width 400 − 20 − 50 = 330 px from x = 20; height 300 − 40 = 260 px from
    // y = 280 up.
    const MapCase& c = GetParam();
    const QPointF p = chart.Map({c.t, 500.0 * c.gramsPerKg});
    EXPECT_NEAR(p.x(), c.px, 1e-9);
    EXPECT_NEAR(p.y(), c.py, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Corners, MollierChartMapping, ::testing::Values(
    MapCase{"Origin", -20.0, 0.0, 20.0, 280.0},
    MapCase{"TopRight", 50.0, 28.0, 350.0, 20.0},
    MapCase{"ZeroDegreesHalfway", 0.0, 14.0, 20.0 + 330.0 * 20.0 / 70.0, 150.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MollierChartTest, AStateIsPlacedByItsHumidityRatio)
{
    // 20 °C, 50 %: x = 7.2868 g/kg, scaled 3643.41; py = 280 − 260·3643.41/14000 = 212.337
    const QPointF p = chart.MapState(20.0, 50.0);
    EXPECT_NEAR(chart.ScaledRatio(20.0, 50.0), 3643.41, 0.01);
    EXPECT_NEAR(p.x(), 20.0 + 330.0 * 40.0 / 70.0, 1e-9);
    EXPECT_NEAR(p.y(), 212.337, 0.001);
}

TEST_F(MollierChartTest, SaturationUsesTheSinglePrecisionStandardPressure)
{
    // hand calculation: ps(20) = 2.34596 kPa, xs = 0.622·2.34596/(101.32499694824219 − 2.34596)·1000
    EXPECT_NEAR(chart.SaturationRatio(20.0), 14.74266, 1e-5);
    // hand calculation: ps(0) = 0.60618 kPa, xs = 3.74475 g/kg
    EXPECT_NEAR(chart.SaturationRatio(0.0), 3.74475, 1e-5);
}

TEST_F(MollierChartTest, SaturationCurveEndsAfterTheFirstPointAboveTheTop)
{
    const auto curve = chart.SaturationCurve();
    ASSERT_GE(curve.size(), 2u);
    EXPECT_DOUBLE_EQ(curve.front().x(), -20.0);
    EXPECT_GT(curve.back().y(), 14000.0);
    EXPECT_LE(curve[curve.size() - 2].y(), 14000.0);
    // 28 g/kg is passed between 30.39 and 30.40 °C (xs(30.39) = 27.9877, xs(30.40) = 28.0046 by hand)
    EXPECT_NEAR(curve.back().x(), 30.40, 1e-6);
}

TEST_F(MollierChartTest, RelativeHumidityCurveFollowsItsFraction)
{
    const auto curve = chart.RelHumidityCurve(50.0);
    ASSERT_FALSE(curve.empty());
    // at 20 °C (point 800): 0.622·1.17298/(101.325 − 1.17298)·1000 = 7.2850 g/kg
    EXPECT_NEAR(curve[800].x(), 20.0, 1e-9);
    EXPECT_NEAR(curve[800].y() / 500.0, 7.2850, 1e-4);
    EXPECT_LE(curve.back().x(), chart.TempMax);
}

TEST_F(MollierChartTest, EnthalpyLineStartsOnSaturation)
{
    // 12 kcal/kg = 50.22 kJ/kg meets saturation near 17.9 °C (h at saturation, by hand:
    // 17.9 °C, x = 12.95 g/kg gives 1005.9·17.9 + 0.01295·(595 + 8.23)·4185 = 50.7 kJ/kg)
    const EnthalpyLine line = chart.Enthalpy(12.0);
    ASSERT_TRUE(line.drawn);
    EXPECT_NEAR(line.start.x(), 17.8, 0.3);
    EXPECT_TRUE(line.startInside);
    ASSERT_FALSE(line.body.empty());
    EXPECT_LT(line.body.back().y(), line.body.front().y());   // falls towards higher temperatures
    ASSERT_TRUE(line.reachesScale);
    const QPointF end = line.toScale.back();
    EXPECT_GE(end.y() / 500.0, CMollierChart::ScaleLineRatio(end.x()));
}

TEST_F(MollierChartTest, OddEnthalpyLinesHaveNoBody)
{
    const EnthalpyLine line = chart.Enthalpy(11.0);
    ASSERT_TRUE(line.drawn);
    EXPECT_TRUE(line.body.empty());
    EXPECT_TRUE(line.reachesScale);
}

TEST_F(MollierChartTest, TemperatureStepDependsOnWidth)
{
    EXPECT_DOUBLE_EQ(chart.TemperatureStep(), 5.0);
    CMollierChart wide;
    wide.SetPlotRect(QRectF(0, 0, 2000, 300));   // 20.5 °C span 1960·20.5/70 = 574 px
    EXPECT_DOUBLE_EQ(wide.TemperatureStep(), 0.5);
}

TEST_F(MollierChartTest, TreatmentRunsSplitOnSeasonAndPenUp)
{
    const PointList points{Point(-5, 80, true), Point(15, 40, true), Point(22, 25, true),
                           Point(32, 50, false), Point(14, 95, false),
                           Point(20, 50, true),                  // season change, pen down
                           Point(26, 50, true, true), Point(30, 40, true)};
    const auto runs = chart.TreatmentRuns(points);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_TRUE(runs[0].winter);
    EXPECT_EQ(runs[0].points.size(), 3u);
    EXPECT_FALSE(runs[1].winter);
    EXPECT_EQ(runs[1].points.size(), 2u);
    EXPECT_TRUE(runs[2].winter);
    EXPECT_EQ(runs[2].points.size(), 1u);
    EXPECT_EQ(runs[3].points.size(), 2u);
    EXPECT_EQ(runs[1].points[0], chart.MapState(32, 50));
}

} // namespace
