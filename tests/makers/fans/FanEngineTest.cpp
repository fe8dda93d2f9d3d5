// Fan-law rating: checked against closed-form results of a fan whose curve is an exact parabola,
// against the fan laws on the shipped fans' own table points, and against hand calculations of
// dynamic pressure and sound.
#include "FanDataFolder.h"

#include "makers/fans/FanCatalogue.h"
#include "makers/fans/FanEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// p0(Q) = 1000 Pa (1 - (Q / 10000 m³/h)²) at 1500 rpm and 1.2 kg/m³, P0(Q) = 1 + 2 Q / 10000 kW,
// 80 dB(A) everywhere, flat octave shape, outlet 0.5 m².
FanModel ParabolaFan()
{
    FanModel fan;
    std::vector<FanCurvePoint> points;
    for (int i = 0; i <= 40; ++i) {
        const double q = 2000.0 + 200.0 * i;
        const double x = q / 10000.0;
        points.push_back({q, 1000.0 * (1.0 - x * x), 1.0 + 2.0 * x, 80.0, 83.0});
    }
    EXPECT_TRUE(fan.curve.Assign(1500.0, 1.2, points));
    fan.maxSpeed = 1500.0;
    fan.outletArea = 0.5;
    fan.diameter = 500;
    return fan;
}

struct DutyCase { double flow, pressure, density; };

std::ostream& operator<<(std::ostream& os, const DutyCase& c) { return os << c.flow << " m3/h at " << c.pressure << " Pa"; }

class ParabolaFanTest : public ::testing::TestWithParam<DutyCase> {};

TEST_P(ParabolaFanTest, MeetsTheClosedFormIntersection)
{
    const auto c = GetParam();
    const FanModel fan = ParabolaFan();
    const auto op = FanEngine::Rate(fan, {c.flow, c.pressure, c.density});
    ASSERT_TRUE(op.has_value());
    // Hand calculation: at the reference state the system parabola is k Q² with
    // k = psd (ρ0/ρ) / Qd²; 1000 (1 - (Q0/10000)²) = k Q0² gives Q0 = 10000 / √(1 + k 10⁸ / 1000).
    const double k = c.pressure * (1.2 / c.density) / (c.flow * c.flow);
    const double q0 = 10000.0 / std::sqrt(1.0 + k * 1e8 / 1000.0);
    const double s = c.flow / q0;
    EXPECT_NEAR(op->speed, 1500.0 * s, 1500.0 * s * 0.005);
    // The point lies on the fan curve scaled to its speed and density ...
    const double x = c.flow / op->speed * 1500.0 / 10000.0;
    const double onFan = c.density / 1.2 * std::pow(op->speed / 1500.0, 2) * 1000.0 * (1.0 - x * x);
    EXPECT_NEAR(onFan, c.pressure, std::max(c.pressure * 0.005, 0.5));
    // ... and on the system parabola through the duty point (the reference point scales onto it).
    EXPECT_NEAR(op->referenceFlow * op->speed / 1500.0, c.flow, c.flow * 0.005);
    // P = P0(Q0) s³ ρ/ρ0.
    EXPECT_NEAR(op->shaftPower, (1.0 + 2.0 * q0 / 10000.0) * s * s * s * c.density / 1.2, op->shaftPower * 0.005);
}

INSTANTIATE_TEST_SUITE_P(DutyPoints, ParabolaFanTest, ::testing::Values(
    DutyCase{6000.0, 400.0, 1.2}, DutyCase{3000.0, 100.0, 1.2}, DutyCase{6500.0, 300.0, 1.1},
    DutyCase{4000.0, 0.0, 1.2}, DutyCase{2500.0, 600.0, 1.25}));

TEST(ParabolaFan, WorkedPointByHand)
{
    // Hand calculation: Qd 6000 m³/h, 400 Pa, 1.2 kg/m³: k = 1.1111e-5, Q0 = 10000/√2.1111 = 6882.5,
    // n = 1500 × 6000 / 6882.5 = 1307.7 rpm, P = (1 + 1.3765) × 0.87180³ = 1.5747 kW,
    // ηs = 1.6667 m³/s × 400 Pa / 1574.7 W = 0.4234, pd = 0.6 × (1.6667 / 0.5)² = 6.667 Pa.
    const auto op = FanEngine::Rate(ParabolaFan(), {6000.0, 400.0, 1.2});
    ASSERT_TRUE(op.has_value());
    EXPECT_NEAR(op->speed, 1307.7, 0.5);
    EXPECT_NEAR(op->shaftPower, 1.5747, 0.002);
    EXPECT_NEAR(op->staticEfficiency, 0.4234, 0.0005);
    EXPECT_NEAR(op->dynamicPressure, 6.667, 0.001);
    EXPECT_NEAR(op->totalPressure, 406.667, 0.001);
    EXPECT_NEAR(op->tipSpeed, M_PI * 0.5 * 1307.7 / 60.0, 0.05);
}

TEST(ParabolaFan, RejectsPointsBeyondTheMaximumSpeedOrTheCurve)
{
    const FanModel fan = ParabolaFan();
    // Hand calculation: 8000 m³/h, 800 Pa, 1.0 kg/m³ needs Q0 = 6324.6, s = 1.265 > 1.
    EXPECT_FALSE(FanEngine::Rate(fan, {8000.0, 800.0, 1.0}).has_value());
    // Steeper than the curve's first point: left of the curve (stall side) at any speed.
    EXPECT_FALSE(FanEngine::Rate(fan, {500.0, 900.0, 1.2}).has_value());
    EXPECT_FALSE(FanEngine::Rate(fan, {0.0, 100.0, 1.2}).has_value());
    EXPECT_FALSE(FanEngine::Rate(fan, {1000.0, 100.0, 0.0}).has_value());
}

TEST(ParabolaFan, SoundScalesWithFiftyLogSpeedAndSpreadsOverOctaves)
{
    const FanModel fan = ParabolaFan();
    const auto full = FanEngine::Rate(fan, {6882.5, 1000.0 * (1.0 - 0.68825 * 0.68825), 1.2});
    const auto half = FanEngine::Rate(fan, {6882.5 / 2.0, 250.0 * (1.0 - 0.68825 * 0.68825), 1.2});
    ASSERT_TRUE(full && half);
    EXPECT_NEAR(full->lwaInlet, 80.0, 0.01);
    // Fan law at fixed size: ΔLw = 50 lg(n2/n1) = 50 lg 0.5 = -15.05 dB.
    EXPECT_NEAR(half->lwaInlet, 80.0 - 15.051, 0.01);
    // Flat shape: each band L with 10 lg Σ 10^((L + A_i)/10) = LwA; Σ 10^(A_i/10) over the IEC 61672
    // octave weights (-26.2 ... -1.1 dB) is 4.997, so L = LwA - 6.99 dB and Lw = L + 10 lg 8 = LwA + 2.04.
    for (double band : full->octavesInlet)
        EXPECT_NEAR(band, 80.0 - 6.987, 0.01);
    EXPECT_NEAR(full->lwInlet, 82.044, 0.01);
    // Four fans side by side: + 10 lg 4 = + 6.02 dB in every level and band.
    const auto wall = FanEngine::ForCount(*full, 4);
    EXPECT_NEAR(wall.lwaOutlet - full->lwaOutlet, 6.0206, 1e-4);
    EXPECT_NEAR(wall.octavesOutlet[3] - full->octavesOutlet[3], 6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(wall.shaftPower, full->shaftPower);
}

class ShippedFansTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        for (const char* file : {"ziehl-abegg.json", "gebhardt.json", "ebm-papst.json"}) {
            FanCatalogue c;
            QString error;
            ASSERT_TRUE(c.Load(FanDataFolder() + "/" + file, error)) << error.toStdString();
            s_fans.insert(s_fans.end(), c.Fans().begin(), c.Fans().end());
        }
    }
    static inline std::vector<FanModel> s_fans;
};

TEST_F(ShippedFansTest, FanLawRoundTripOnTablePoints)
{
    // Fan laws: a table point (Q, p, P, Lw) at n0 and ρ0 moves to (sQ, s²p ρ/ρ0, s³P ρ/ρ0,
    // Lw + 50 lg s + 20 lg ρ/ρ0) at s n0 and ρ; rating that point must give back s n0.
    ASSERT_GT(s_fans.size(), 150u);
    for (const auto& fan : s_fans) {
        const auto& pts = fan.curve.Points();
        for (size_t i = 0; i + 1 < pts.size(); i += 3) {
            for (double s : {1.0, 0.8, 0.55}) {
                for (double rho : {1.2, 1.05}) {
                    const double ratio = rho / fan.curve.Density();
                    const auto op = FanEngine::Rate(fan, {pts[i].flow * s, pts[i].staticPressure * s * s * ratio, rho});
                    ASSERT_TRUE(op.has_value()) << fan.code << " point " << i;
                    EXPECT_NEAR(op->speed, fan.curve.Speed() * s, 1e-6 * fan.curve.Speed()) << fan.code;
                    EXPECT_NEAR(op->shaftPower, pts[i].shaftPower * s * s * s * ratio, 1e-6 * pts[i].shaftPower) << fan.code;
                    EXPECT_NEAR(op->lwaInlet, pts[i].soundInlet + 50.0 * std::log10(s) + 20.0 * std::log10(ratio), 1e-6);
                }
            }
        }
    }
}

TEST_F(ShippedFansTest, EfficiencyNeverAboveTheCurvesMaximum)
{
    for (const auto& fan : s_fans) {
        double best = 0.0;
        for (const auto& p : fan.curve.Points())
            best = std::max(best, p.flow / 3600.0 * p.staticPressure / (p.shaftPower * 1000.0));
        for (double q = 500.0; q < 120000.0; q *= 1.35) {
            for (double psf : {50.0, 250.0, 600.0, 1200.0}) {
                const auto op = FanEngine::Rate(fan, {q, psf, 1.15});
                if (op) {
                    // The interpolation may bulge slightly above the table between points; 1 % allowed.
                    EXPECT_LE(op->staticEfficiency, best * 1.01) << fan.code;
                    EXPECT_GT(op->staticEfficiency, 0.0) << fan.code;
                    EXPECT_LT(op->totalEfficiency, 0.9) << fan.code;
                }
            }
        }
    }
}

// A backward-curved impeller is non-overloading: its shaft power peaks a little past the best
// efficiency point and falls toward free delivery, so a motor sized at the peak never overloads
// wherever the system puts the duty. A forward-curved impeller's power rises all the way.
TEST_F(ShippedFansTest, BackwardCurvedFansDoNotOverloadAndForwardCurvedOnesDo)
{
    for (const auto& fan : s_fans) {
        const auto& pts = fan.curve.Points();
        ASSERT_GE(pts.size(), 3u) << fan.code;
        const auto efficiency = [](const auto& p) { return p.flow * p.staticPressure / p.shaftPower; };
        const auto best = std::max_element(pts.begin(), pts.end(),
                                           [&](const auto& a, const auto& b) { return efficiency(a) < efficiency(b); });
        const auto peak = std::max_element(pts.begin(), pts.end(),
                                           [](const auto& a, const auto& b) { return a.shaftPower < b.shaftPower; });
        if (fan.erpCategory == ErpCategory::ForwardCurvedHoused) {
            EXPECT_EQ(peak, pts.end() - 1) << fan.code << ": its power rises to free delivery";
            continue;
        }
        EXPECT_GE(peak->flow, best->flow) << fan.code;
        EXPECT_LE(peak->flow, best->flow * 1.25) << fan.code << ": the power peaks near best efficiency";
        EXPECT_LT(pts.back().shaftPower, 0.95 * peak->shaftPower) << fan.code << ": and falls toward free delivery";
    }
}

TEST_F(ShippedFansTest, ADutyPointOutsideEveryFanFindsNone)
{
    for (const auto& fan : s_fans) {
        EXPECT_FALSE(FanEngine::Rate(fan, {400000.0, 500.0, 1.2}).has_value()) << fan.code;
        EXPECT_FALSE(FanEngine::Rate(fan, {300.0, 5000.0, 1.2}).has_value()) << fan.code;
    }
}

TEST_F(ShippedFansTest, RangeCoversTheSizesAndDrives)
{
    int smallest = 10000, largest = 0;
    std::map<FanDrive, int> drives;
    for (const auto& fan : s_fans) {
        smallest = std::min(smallest, fan.diameter);
        largest = std::max(largest, fan.diameter);
        ++drives[fan.drive];
        EXPECT_EQ(fan.curve.Speed(), fan.maxSpeed) << fan.code;
    }
    EXPECT_LE(smallest, 253);
    EXPECT_EQ(largest, 1250);
    EXPECT_EQ(drives.size(), 4u);
}

} // namespace
