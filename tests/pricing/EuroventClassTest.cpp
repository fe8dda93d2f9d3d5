// The Eurovent energy class of a unit from its air sides: the reference fan power of each class
// as the fixed point of P = (fan pressure - corrections) q / (eta(P) / 100) with
// eta = 4.56 ln(P / 1000 W) - 10.5 + N, and the first class whose reference power covers the
// fans' input. Expected values are the fixed points solved by hand (Newton steps on the same
// equation, to 0.01 W) and the class tables of the Eurovent rating (A+ 1.4 m/s, N 64; A 1.6, 62;
// B 1.8, 60; C 2.0, 57; D 2.2, 52).
#include "pricing/EuroventClass.h"

#include <gtest/gtest.h>

namespace {

EuroventClass::Inputs SupplyOnly(double velocity, double internalDrop, double pressure, double flow, double power)
{
    EuroventClass::Inputs in;
    in.hasFan = true;
    in.supply = {velocity, internalDrop, 0.0, pressure, power, flow, 0.0};
    return in;   // no temperature: criterion 3, velocities only
}

struct ClassCase
{
    const char* name;
    EuroventClass::Inputs inputs;
    int expectedClass;
    double expectedReference;   // kW of the class found
};

class EuroventClassSearch : public ::testing::TestWithParam<ClassCase>
{
};

TEST_P(EuroventClassSearch, FirstClassWhoseReferencePowerCoversTheFans)
{
    const EuroventClass::Result r = EuroventClass::Evaluate(GetParam().inputs);
    EXPECT_EQ(r.euroventClass, GetParam().expectedClass);
    EXPECT_EQ(r.criterion, 3);
    EXPECT_NEAR(r.referencePower, GetParam().expectedReference, 0.001);
}

INSTANTIATE_TEST_SUITE_P(
    HandSolved, EuroventClassSearch,
    ::testing::Values(
        // 500 Pa, 1 m³/s at 1.4 m/s: A+ reference 939.57 W; 0.9 kW / 0.9396 = 0.96 -> A+.
        ClassCase{"APlus", SupplyOnly(1.4, 0.0, 500.0, 1.0, 0.9), 0, 0.93957},
        // 1.0 kW: A+ 1.06, A 1.03 (973.21 W), B 0.99 (1009.25 W) -> B.
        ClassCase{"B", SupplyOnly(1.4, 0.0, 500.0, 1.0, 1.0), 2, 1.00925},
        // 800 Pa, 2 m³/s at 2.5 m/s with 300 Pa inside: D needs 3207.70 W, 4 kW is 1.25 -> E.
        ClassCase{"NoClassIsE", SupplyOnly(2.5, 300.0, 800.0, 2.0, 4.0), 5, 3.20770}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EuroventClassSearch, WithoutFansNotApplicable)
{
    EuroventClass::Inputs in;
    EXPECT_EQ(EuroventClass::Evaluate(in).euroventClass, EuroventClass::kNotApplicable);
    EXPECT_STREQ(EuroventClass::ClassText(EuroventClass::kNotApplicable), "N.A.");
    EXPECT_STREQ(EuroventClass::ClassText(0), " A+");
    EXPECT_STREQ(EuroventClass::ClassText(2), " B");
}

TEST(EuroventClassSearch, NoReferencePowerMeetsNoClass)
{
    // A supply fan without pressure has no reference power: never a class (not A+).
    EXPECT_EQ(EuroventClass::Evaluate(SupplyOnly(1.4, 0.0, 0.0, 1.0, 0.5)).euroventClass, EuroventClass::kClassE);
}

TEST(EuroventCriterion, ByTemperatureOrFixed)
{
    EuroventClass::Inputs in = SupplyOnly(1.4, 0.0, 500.0, 1.0, 0.9);
    in.temperature = 10.0;
    EXPECT_EQ(EuroventClass::Evaluate(in).criterion, 2);
    in.temperature = 9.0;
    EXPECT_EQ(EuroventClass::Evaluate(in).criterion, 1);
    in.fixedCriterion = 3;
    EXPECT_EQ(EuroventClass::Evaluate(in).criterion, 3);
}

TEST(EuroventHeatRecoveryWeight, ByTemperature)
{
    EXPECT_DOUBLE_EQ(EuroventClass::HeatRecoveryWeight(0.0), 8.1);
    EXPECT_NEAR(EuroventClass::HeatRecoveryWeight(10.0), -0.15, 1e-12);     // 8.1 - 0.825 x 10
    EXPECT_NEAR(EuroventClass::HeatRecoveryWeight(-5.0), 11.9625, 1e-12);   // 8.1 + 0.7725 x 5
}

TEST(EuroventIteration, SettlesOrGivesUp)
{
    const auto settled = EuroventClass::IterateReferencePower(781.25, 500.0, 1.0, 64.0, false, false);
    ASSERT_TRUE(settled.has_value());
    EXPECT_NEAR(*settled, 939.57, 0.01);
    // A non-positive estimate on the exhaust side stops at once, unchanged.
    EXPECT_EQ(EuroventClass::IterateReferencePower(-5.0, 500.0, 1.0, 64.0, false, true), -5.0);
}

} // namespace

namespace {

// The summer share of the design climate: 18.6 ((1.805 t_dry - t_dew) / 100)^5.3 with the ratio
// rounded to two decimals, within 0.15 and 1 (hand calculation).
struct WeightCase
{
    double dry;
    double dew;
    double weight;
};

class EuroventSummerWeight : public ::testing::TestWithParam<WeightCase>
{
};

TEST_P(EuroventSummerWeight, FollowsTheDryAndDewPoint)
{
    EXPECT_NEAR(EuroventClass::SummerWeight({0.0, GetParam().dry, GetParam().dew}), GetParam().weight, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(HandCalculated, EuroventSummerWeight,
                         ::testing::Values(WeightCase{35, 15, 0.38027},   // ratio 0.48
                                           WeightCase{32, 18, 0.15},      // ratio 0.40 gives 0.1447
                                           WeightCase{40, 5, 1.0},        // ratio 0.67 gives 2.227
                                           WeightCase{10, 20, 0.15}));    // a ratio below 0

// In the design climate 0 / 35 / 15 °C (w = 0.38027) a supply-only unit at 1.4 m/s, 500 Pa,
// 1 m³/s without recovery: the recovery terms of class A+ are -167 w - 222 (1 - w) = -201.085 Pa
// and E = 2.1875 x 83 w + 4.8535 x 81 (1 - w) = 312.679 Pa, so the fan pressure is lessened to
// 388.406 Pa and the fixed point of P = 388.406 / (eta(P) / 100) is 744.70 W; class A (N 62,
// 408.388 Pa) needs 808.22 W. A 0.8 kW fan meets A, not A+ (hand calculation).
TEST(EuroventDesignClimate, CountsTheRecoveryTermsOfTheSecondTable)
{
    const EuroventClass::Inputs in = SupplyOnly(1.4, 0.0, 500.0, 1.0, 0.8);
    const EuroventClass::Result first = EuroventClass::Evaluate(in);
    const EuroventClass::Result design = EuroventClass::EvaluateDesignClimate(in, {0.0, 35.0, 15.0}, first);
    EXPECT_EQ(design.criterion, 1);
    EXPECT_EQ(design.euroventClass, 1);
    EXPECT_NEAR(design.referencePower, 0.80822, 0.001);
}

struct ClimateCase
{
    const char* name;
    EuroventClass::Climate climate;
    bool counted;   // the design climate counts the recovery (criterion 1)
};

class EuroventDesignClimates : public ::testing::TestWithParam<ClimateCase>
{
};

TEST_P(EuroventDesignClimates, OtherwiseRepeatTheFirstEvaluation)
{
    const EuroventClass::Inputs in = SupplyOnly(1.4, 0.0, 500.0, 1.0, 1.0);
    const EuroventClass::Result first = EuroventClass::Evaluate(in);
    const EuroventClass::Result design = EuroventClass::EvaluateDesignClimate(in, GetParam().climate, first);
    EXPECT_EQ(design.criterion, GetParam().counted ? 1 : 2);
    if (!GetParam().counted) {
        EXPECT_EQ(design.euroventClass, first.euroventClass);
        EXPECT_EQ(design.referencePower, first.referencePower);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Climates, EuroventDesignClimates,
    ::testing::Values(ClimateCase{"WarmAndHumidWhateverTheWinter", {-10.0, 30.0, 17.0}, true},
                      ClimateCase{"MildWinterWarmSummer", {-3.0, 30.0, 10.0}, true},
                      ClimateCase{"MildWinterHumidSummer", {0.0, 25.0, 17.0}, true},
                      ClimateCase{"ColdWinterOnlyWarm", {-5.0, 32.0, 10.0}, false},
                      ClimateCase{"MildWinterNeither", {0.0, 29.9, 16.9}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The figures kept with a class: for the unit that meets no class (800 Pa, 2 m³/s at 2.5 m/s,
// 300 Pa inside, 4 kW) those of D, the last class computed: velocity correction
// (1 - (2.2 / 2.5)^1.4) x 300 = 49.16 Pa, reference power 3.21 kW, power ratio 4 / 3.2077 = 1.25;
// no temperature (criterion 3): P(t), recovery and efficiency terms 0 (hand calculation).
TEST(EuroventFigures, OfTheLastClassComputed)
{
    EuroventClass::Inputs in = SupplyOnly(2.5, 300.0, 800.0, 2.0, 4.0);
    const EuroventClass::ResultFigures f = EuroventClass::FiguresOf(EuroventClass::Evaluate(in));
    const EuroventClass::ResultFigures expected{3.21, 3, 5, 0, 49.16, 0, 0, 0, 0, 0, 3.21, 0, 1.25};
    for (size_t i = 0; i < f.size(); ++i)
        EXPECT_NEAR(f[i], expected[i], 1e-9) << "figure " << i;
    const EuroventClass::InputFigures inputs = EuroventClass::InputsOf(in, 0.456);
    EXPECT_EQ(inputs[0], 300.0);    // supply internal drop
    EXPECT_EQ(inputs[4], 800.0);    // supply fan pressure
    EXPECT_EQ(inputs[9], 2.5);      // supply face velocity
    EXPECT_EQ(inputs[13], 9999.0);  // no temperature
    EXPECT_EQ(inputs[17], 0.46);    // the recovery's air ratio, two decimals
}

// The run-around pair's flow correction of the exhaust coil: efficiency x b^0.5, b = 1 / q with
// q the other coil's flow over this one's, b held at 5/3 below q 0.6 and at 5/6 above q 1.2.
struct RunAroundCase
{
    double flow;
    double otherFlow;
    double expected;   // % from 60 %
};

class EuroventRunAround : public ::testing::TestWithParam<RunAroundCase>
{
};

TEST_P(EuroventRunAround, CorrectsByTheFlowRatio)
{
    EXPECT_NEAR(EuroventClass::RunAroundRecovery(60.0, GetParam().flow, GetParam().otherFlow), GetParam().expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(HandCalculated, EuroventRunAround,
                         ::testing::Values(RunAroundCase{4000, 2000, 77.459667},    // q 0.5: b 5/3
                                           RunAroundCase{5000, 4000, 67.082039},    // q 0.8: b 1.25
                                           RunAroundCase{3000, 3000, 60.0},         // balanced
                                           RunAroundCase{2000, 3000, 54.772256}));  // q 1.5: b 5/6

} // namespace
