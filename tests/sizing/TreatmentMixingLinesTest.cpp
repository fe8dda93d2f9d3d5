// The mixing lines after the sections' treatment lines on the Mollier chart.
#include "sizing/CMollierChart.h"
#include "sizing/TreatmentMixingLines.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Sets the winter recirculated flow only; the tests still expect the lines of both seasons from
// it.
TreatmentInput WithRecirculation(double flow)
{
    TreatmentInput s;   // −5 °C/80 %, 20 °C/50 %, 32 °C/50 %, 26 °C/50 %
    s.portInvRicir = flow;
    return s;
}

TEST(TreatmentMixingLinesTest, WinterRedFromRoomToOutdoorSummerBlueFromOutdoorToRoom)
{
    PointList points;
    // Neither a mixing box nor recovery is in play here, so the recirculated flow alone brings up
    // the lines.
    ASSERT_TRUE(TreatmentMixingLines::Append(WithRecirculation(2000.0), false, false, points));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_DOUBLE_EQ(points[0].temp, 20.0);
    EXPECT_TRUE(points[0].winter && points[0].penUp);
    EXPECT_DOUBLE_EQ(points[1].temp, -5.0);
    EXPECT_TRUE(points[1].winter && !points[1].penUp);
    EXPECT_DOUBLE_EQ(points[2].temp, 32.0);
    EXPECT_TRUE(!points[2].winter && points[2].penUp);
    EXPECT_DOUBLE_EQ(points[3].temp, 26.0);
    EXPECT_TRUE(!points[3].winter && !points[3].penUp);
    CMollierChart chart;
    chart.SetPlotRect(QRectF(0, 0, 400, 300));
    // The four points must split into two runs, one for each season, each starting at a point with
    // the pen up.
    const auto runs = chart.TreatmentRuns(points);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].winter);
    EXPECT_FALSE(runs[1].winter);
}

struct ShownCase { const char* name; double flow; bool mixingBox; bool recovery; bool shown; };
void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class TreatmentMixingLinesShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(TreatmentMixingLinesShown, DependOnRecirculationAndRecovery)
{
    const ShownCase& c = GetParam();
    // Starts with one point already in the list, so the size shows that Append adds behind
    // existing points: 1 + 4 = 5 when shown, still 1 when not.
    PointList points{pnt{}};
    EXPECT_EQ(TreatmentMixingLines::Append(WithRecirculation(c.flow), c.mixingBox, c.recovery, points), c.shown);
    EXPECT_EQ(points.size(), c.shown ? 5u : 1u);
}

// The lines need a recirculated flow, and then either a mixing box or no recovery considered. At
// flow 0.0 even the mixing box does not bring them up.
INSTANTIATE_TEST_SUITE_P(Cases, TreatmentMixingLinesShown, ::testing::Values(
    ShownCase{"NoRecirculation", 0.0, true, false, false},
    ShownCase{"RecoveryNotConsidered", 1000.0, false, false, true},
    ShownCase{"RecoveryConsidered", 1000.0, false, true, false},
    ShownCase{"MixingBoxWithRecovery", 1000.0, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
