// ε-NTU relations against published values.
#include "makers/coil/HeatExchangerEffectiveness.h"

#include <gtest/gtest.h>

#include <string>
#include <ostream>

namespace {
struct EffectivenessCase {
    double ntu;
    double cr;
    double expected;
};

void PrintTo(const EffectivenessCase& c, std::ostream* os) { *os << c.ntu << " " << c.cr << " " << c.expected; }

std::string CaseName(const ::testing::TestParamInfo<EffectivenessCase>& info)
{
    return "ntu" + std::to_string(static_cast<int>(info.param.ntu * 10)) + "_cr" + std::to_string(static_cast<int>(info.param.cr * 100));
}

class CounterflowTest : public ::testing::TestWithParam<EffectivenessCase> {};

// Kays & London, Compact Heat Exchangers, counterflow table (Incropera eq. 11.29a worked by
// hand): e.g. NTU 2, Cr 0.5: (1 − e^−1)/(1 − 0.5 e^−1) = 0.7746.
TEST_P(CounterflowTest, MatchesTheTable)
{
    const auto& c = GetParam();
    EXPECT_NEAR(HeatExchangerEffectiveness::Counterflow(c.ntu, c.cr), c.expected, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(KaysLondon, CounterflowTest, ::testing::Values(
    EffectivenessCase{1.0, 0.0, 0.6321}, EffectivenessCase{1.0, 0.5, 0.5647}, EffectivenessCase{2.0, 0.5, 0.7746},
    EffectivenessCase{2.0, 0.75, 0.7218}, EffectivenessCase{3.0, 1.0, 0.7500}, EffectivenessCase{0.5, 1.0, 0.3333}),
    CaseName);

class CrossflowUnmixedTest : public ::testing::TestWithParam<EffectivenessCase> {};

// Cross-flow with both fluids unmixed, Kays & London table (three decimals), which tabulates
// Mason's exact series; the four-decimal values below were evaluated from that series
// independently of this code (Python, 500 terms) and agree with the table's digits.
TEST_P(CrossflowUnmixedTest, MatchesTheTable)
{
    const auto& c = GetParam();
    EXPECT_NEAR(HeatExchangerEffectiveness::CrossflowBothUnmixed(c.ntu, c.cr), c.expected, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(KaysLondon, CrossflowUnmixedTest, ::testing::Values(
    EffectivenessCase{1.0, 1.0, 0.4762}, EffectivenessCase{2.0, 1.0, 0.6142}, EffectivenessCase{3.0, 1.0, 0.6813},
    EffectivenessCase{5.0, 1.0, 0.7509}, EffectivenessCase{1.0, 0.5, 0.5475}, EffectivenessCase{2.0, 0.5, 0.7324},
    EffectivenessCase{3.0, 0.5, 0.8197}, EffectivenessCase{1.0, 0.25, 0.5880}, EffectivenessCase{2.0, 0.75, 0.6711},
    EffectivenessCase{0.5, 0.0, 0.3935}),
    CaseName);

// Incropera, Table 11.3, one fluid mixed (eq. 11.34a and 11.35a), worked by hand:
// Cmax mixed, NTU 1, Cr 0.5: 2 (1 − exp(−0.5 (1 − e^−1))) = 0.5420;
// Cmin mixed, NTU 1, Cr 0.5: 1 − exp(−2 (1 − e^−0.5)) = 0.5448; at Cr 1 both give 0.5788 for NTU 2.
TEST(HeatExchangerEffectivenessTest, OneFluidMixedMatchesHandCalculation)
{
    EXPECT_NEAR(HeatExchangerEffectiveness::CrossflowCmaxMixed(1.0, 0.5), 0.5420, 5e-4);
    EXPECT_NEAR(HeatExchangerEffectiveness::CrossflowCminMixed(1.0, 0.5), 0.5448, 5e-4);
    EXPECT_NEAR(HeatExchangerEffectiveness::CrossflowCmaxMixed(2.0, 1.0), 0.5788, 5e-4);
    EXPECT_NEAR(HeatExchangerEffectiveness::CrossflowCminMixed(2.0, 1.0), 0.5788, 5e-4);
    EXPECT_NEAR(HeatExchangerEffectiveness::Isothermal(2.0), 0.8647, 5e-4);
}

// Passes in counterflow: n counterflow passes of NTU/n are one counterflow exchanger of NTU
// (Kays & London, multipass relations), for any Cr.
TEST(HeatExchangerEffectivenessTest, CounterflowPassesComposeToCounterflow)
{
    for (double cr : {0.3, 0.8, 1.0})
        for (int n : {2, 4, 8}) {
            const double pass = HeatExchangerEffectiveness::Counterflow(3.0 / n, cr);
            EXPECT_NEAR(HeatExchangerEffectiveness::CounterflowPasses(pass, cr, n),
                        HeatExchangerEffectiveness::Counterflow(3.0, cr), 1e-9);
        }
}
} // namespace
