// Run-around pair ratings: loop closure, the liquid-coupled exchanger relation, rows, summer
// case, minimum efficiency and the statuses of refused requests.
#include "CoilTestSupport.h"

#include "makers/coil/CoilErrorProtocol.h"
#include "makers/coil/CoilRater.h"
#include "makers/coil/CoilRatingCodes.h"
#include "makers/coil/LiquidProperties.h"
#include "platform/CGas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <ostream>

namespace {
struct PairRun {
    int status = 0;
    int read = 0;
    RecoveryCoilResults winter;
    RecoveryCoilResults summer;
};

PairRun RunPair(const RecoveryCoilInput& in)
{
    CoilRater rater(TestCatalogue());
    PairRun run;
    run.status = rater.RunRecoveryCoil(in);
    run.read = rater.GetRecoveryResults(run.winter);
    rater.GetSummerCaseResults(run.summer);
    return run;
}

TEST(RecoveryCoilRaterTest, BothCoilsCarryTheLoopDuty)
{
    const PairRun run = RunPair(RecoveryPair());
    ASSERT_EQ(CoilErrorProtocol::ReadPair(run.status).outcome, CoilErrorProtocol::Outcome::Stand) << run.status;
    ASSERT_EQ(run.read, 1);
    const auto& s = run.winter.supply;
    const auto& e = run.winter.exhaust;
    EXPECT_NEAR(*s.capacityKw, *e.capacityKw, *s.capacityKw * 0.005);
    EXPECT_NEAR(*s.liquidOutletTemp, *e.liquidInletTemp, 1e-9);
    EXPECT_NEAR(*e.liquidOutletTemp, *s.liquidInletTemp, 0.01);
    // Liquid side: 30 % ethylene glycol, flow × ρ × cp × ΔT.
    const LiquidProperties glycol(LiquidProperties::Glycol::Ethylene, 0.30);
    const double mean = 0.5 * (*s.liquidInletTemp + *s.liquidOutletTemp);
    const double massFlow = *s.liquidFlowLh / 3.6e6 * glycol.At(*s.liquidInletTemp).density;
    const double liquidDuty = massFlow * glycol.At(mean).cp * (*s.liquidInletTemp - *s.liquidOutletTemp) / 1000.0;
    EXPECT_NEAR(liquidDuty, *s.capacityKw, *s.capacityKw * 0.005);
    EXPECT_GT(*s.airOutletTemp, -5.0);
    EXPECT_LT(*e.airOutletTemp, 22.0);
    EXPECT_NEAR(*s.efficiency, (*s.airOutletTemp + 5.0) / 27.0, 1e-9);
    EXPECT_GT(*s.cost, 0.0);
    EXPECT_FALSE(s.designation->isEmpty());
    EXPECT_TRUE(run.winter.secondEfficiency);
}

// Liquid-coupled exchangers (Kays & London, Compact Heat Exchangers, liquid-coupled systems):
// 1/ε = Cmin/(ε1·Cmin,1) + Cmin/(ε2·Cmin,2) − Cmin/C_liquid, with ε1 and ε2 the effectiveness of
// each coil alone at the loop flow. Each coil is rated alone here with dry air, and the
// relation must give the pair's supply-side efficiency within 2 %.
TEST(RecoveryCoilRaterTest, AgreesWithTheLiquidCoupledExchangerRelation)
{
    RecoveryCoilInput in = RecoveryPair();
    in.supplyAirInletRh = 0.0;
    in.exhaustAirInletRh = 0.0;
    in.exhaustAirFlow = 8000.0;
    in.supplyLiquidFlow = 3500.0;
    in.exhaustLiquidFlow = 3500.0;
    const PairRun run = RunPair(in);
    ASSERT_EQ(run.read, 1);

    const CoilRater rater(TestCatalogue());
    const LiquidProperties glycol(LiquidProperties::Glycol::Ethylene, 0.30);
    auto alone = [&](double airFlow, double airTemp, double liquidIn, double circuits, double& cAir) {
        CoilRatingInput c = WaterCoil(airTemp, 0.0, liquidIn);
        c.airFlow = airFlow;
        c.rowsRequired = 6.0;
        c.circuits = circuits;
        c.liquidFlowLh = 3500.0;
        c.glycolFamily = 1.0;
        c.glycolPercentB = 30.0;
        CoilRatingResults r;
        EXPECT_NE(rater.RateCoil(c, r), 0);
        cAir = airFlow * 1.20433 / 3600.0 * CGas().GetSpecificHeat(airTemp, 0.0, 1.013);
        const double mean = 0.5 * (liquidIn + *r.liquidOutletTemp);
        const double cLiquid = *r.liquidMassFlowKgh / 3600.0 * glycol.At(mean).cp;
        const double q = *r.capacityKcal * 1.163;
        return std::pair{q / (std::min(cAir, cLiquid) * std::fabs(liquidIn - airTemp)), cLiquid};
    };
    double c1 = 0.0, c2 = 0.0;
    const auto [e1, cl1] = alone(10000.0, -5.0, *run.winter.supply.liquidInletTemp, *run.winter.supply.circuits, c1);
    const auto [e2, cl2] = alone(8000.0, 22.0, *run.winter.exhaust.liquidInletTemp, *run.winter.exhaust.circuits, c2);
    const double cLiquid = 0.5 * (cl1 + cl2);
    const double cmin = std::min(c1, c2);
    const double inverse = cmin / (e1 * std::min(c1, cLiquid)) + cmin / (e2 * std::min(c2, cLiquid)) - cmin / cLiquid;
    const double systemEffectiveness = 1.0 / inverse;
    // The supply side's temperature efficiency is ε·Cmin/C_supply.
    EXPECT_NEAR(*run.winter.supply.efficiency, systemEffectiveness * cmin / c1, 0.02 * systemEffectiveness);
}

TEST(RecoveryCoilRaterTest, MoreRowsRecoverMore)
{
    double previous = 0.0;
    for (double rows : {2.0, 4.0, 6.0, 8.0}) {
        RecoveryCoilInput in = RecoveryPair();
        in.supplyRows = in.exhaustRows = rows;
        const PairRun run = RunPair(in);
        ASSERT_EQ(run.read, 1) << rows;
        EXPECT_GT(*run.winter.supply.efficiency, previous) << rows;
        previous = *run.winter.supply.efficiency;
    }
}

TEST(RecoveryCoilRaterTest, SummerCaseOnlyWhenAsked)
{
    RecoveryCoilInput in = RecoveryPair();
    EXPECT_FALSE(RunPair(in).summer.supply.airOutletTemp);
    in.summerCase = 1.0;
    in.summerSupplyInletTemp = 32.0;
    in.summerSupplyInletRh = 50.0;
    in.summerExhaustInletTemp = 26.0;
    in.summerExhaustInletRh = 50.0;
    const PairRun run = RunPair(in);
    ASSERT_TRUE(run.summer.supply.airOutletTemp);
    EXPECT_LT(*run.summer.supply.airOutletTemp, 32.0);
    EXPECT_GT(*run.summer.exhaust.airOutletTemp, 26.0);
    EXPECT_NEAR(*run.summer.supply.capacityKw, *run.summer.exhaust.capacityKw, *run.summer.supply.capacityKw * 0.005);
    EXPECT_NEAR(*run.winter.supply.airOutletTemp, *RunPair(RecoveryPair()).winter.supply.airOutletTemp, 1e-9);
}

TEST(RecoveryCoilRaterTest, MinimumEfficiencyAddsRows)
{
    RecoveryCoilInput in = RecoveryPair();
    in.supplyRows = in.exhaustRows = 4.0;
    in.minEfficiency = 45.0;
    const PairRun run = RunPair(in);
    ASSERT_EQ(run.read, 1);
    EXPECT_GE(*run.winter.supply.efficiency, 0.45);
    EXPECT_GT(*run.winter.supply.rows, 4.0);

    in.minEfficiency = 95.0;
    const PairRun out = RunPair(in);
    EXPECT_EQ(out.status, CoilRatingCodes::kMinEfficiencyNotReached);
    EXPECT_EQ(out.read, 0);
    EXPECT_EQ(CoilErrorProtocol::MessageOf(out.status, true).textId, 1141290);
}

TEST(RecoveryCoilRaterTest, OuterDimensionModeSizesBothCoilsIntoTheFrame)
{
    RecoveryCoilInput in = RecoveryPair();
    in.outerDimensionMode = 1.0;
    in.supplyFinnedLength = in.exhaustFinnedLength = 1720.0;   // free frame width
    in.supplyFinnedHeight = in.exhaustFinnedHeight = 1300.0;   // free frame height
    const PairRun run = RunPair(in);
    ASSERT_EQ(run.read, 1);
    for (const auto* side : {&run.winter.supply, &run.winter.exhaust}) {
        EXPECT_LE(*side->overallWidth, 1720.0);
        EXPECT_LE(*side->overallHeight, 1300.0);
        EXPECT_DOUBLE_EQ(std::fmod(*side->finnedHeight, 60.0), 0.0);
        EXPECT_GT(*side->finnedLength, 1500.0);
    }
}

// Pairs drawn at random, tiny loop flows and minimum efficiencies included: every run either
// rates with equal duties on both coils and efficiencies within 0 and 1, or gives a status.
TEST(RecoveryCoilRaterTest, RandomPairsRateSoundlyOrRefuse)
{
    std::mt19937 rng(5);
    auto u = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    CoilRater rater(TestCatalogue());
    int rated = 0;
    for (int i = 0; i < 300; ++i) {
        RecoveryCoilInput p = RecoveryPair();
        p.supplyAirInletTemp = u(-25.0, 35.0);
        p.exhaustAirInletTemp = u(15.0, 30.0);
        p.supplyAirInletRh = u(0.0, 100.0);
        p.exhaustAirInletRh = u(0.0, 100.0);
        p.supplyAirFlow = u(1000.0, 20000.0);
        p.exhaustAirFlow = u(1000.0, 20000.0);
        p.supplyRows = std::floor(u(1.0, 12.0));
        p.exhaustRows = std::floor(u(1.0, 12.0));
        p.supplyLiquidFlow = p.exhaustLiquidFlow = u(0.0, 1.0) < 0.5 ? 0.0 : u(200.0, 20000.0);
        p.glycolPercentB = u(0.0, 50.0);
        p.minEfficiency = u(0.0, 1.0) < 0.2 ? u(30.0, 70.0) : 0.0;
        const int status = rater.RunRecoveryCoil(p);
        RecoveryCoilResults w;
        if (rater.GetRecoveryResults(w) == 0) {
            EXPECT_NE(status, 0) << i;
            continue;
        }
        ++rated;
        EXPECT_NEAR(*w.supply.capacityKw, *w.exhaust.capacityKw, 0.005 * *w.supply.capacityKw + 1e-6) << i;
        EXPECT_GE(*w.supply.efficiency, -1e-9) << i;
        EXPECT_LE(*w.supply.efficiency, 1.0) << i;
        EXPECT_LE(*w.exhaust.efficiency, 1.0) << i;
        EXPECT_TRUE(std::isfinite(*w.supply.liquidPressureDrop) && std::isfinite(*w.exhaust.airOutletTemp)) << i;
    }
    EXPECT_GT(rated, 100);
}

struct RefusedPair {
    const char* name;
    void (*change)(RecoveryCoilInput&);
    int status;
};

void PrintTo(const RefusedPair& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.status; }

class RecoveryCoilRefusedTest : public ::testing::TestWithParam<RefusedPair> {};

TEST_P(RecoveryCoilRefusedTest, GivesItsStatusAndNoResults)
{
    RecoveryCoilInput in = RecoveryPair();
    GetParam().change(in);
    const PairRun run = RunPair(in);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.read, 0);
    EXPECT_FALSE(run.winter.supply.capacityKw);
    EXPECT_EQ(CoilErrorProtocol::ReadPair(run.status).outcome, CoilErrorProtocol::Outcome::Failed);
}

INSTANTIATE_TEST_SUITE_P(Statuses, RecoveryCoilRefusedTest, ::testing::Values(
    RefusedPair{"same_inlet_temperatures", [](RecoveryCoilInput& in) { in.exhaustAirInletTemp = -4.8; },
                CoilRatingCodes::kPairNoTemperatureDifference},
    RefusedPair{"no_rows", [](RecoveryCoilInput& in) { in.exhaustRows = 0.0; }, CoilRatingCodes::kPairInvalidRequest},
    RefusedPair{"no_exhaust_flow", [](RecoveryCoilInput& in) { in.exhaustAirFlow = 0.0; }, CoilRatingCodes::kPairInvalidRequest},
    RefusedPair{"face_velocity_high", [](RecoveryCoilInput& in) { in.supplyAirFlow = 30000.0; }, CoilRatingCodes::kFaceVelocityHigh},
    RefusedPair{"unknown_geometry", [](RecoveryCoilInput& in) { in.exhaustGeometry = 5.0; }, CoilRatingCodes::kBadGeometry},
    RefusedPair{"glycol_too_strong", [](RecoveryCoilInput& in) { in.glycolPercentB = 80.0; }, CoilRatingCodes::kGlycolRange},
    RefusedPair{"freezing_water_loop", [](RecoveryCoilInput& in) { in.glycolPercentB = 0.0; }, CoilRatingCodes::kFreezing}),
    [](const ::testing::TestParamInfo<RefusedPair>& info) { return std::string(info.param.name); });
} // namespace

// The pair's Ecodesign figure is its supply-side efficiency at the EN 308 reference, as the plates
// and wheels are rated: dry air at 5 °C outdoor and 25 °C extract, balanced air flows, the loop
// at the balanced capacity. Rating the same coils at exactly that point gives the same figure,
// whatever the design states and the exhaust flow.
TEST(RecoveryCoilRaterTest, TheEcodesignFigureIsTheDryBalancedReferenceRating)
{
    RecoveryCoilInput design = RecoveryPair();
    design.exhaustAirFlow = 7000.0;   // unbalanced, humid, at -5 / 22 °C
    design.supplyCircuits = 8.0;
    design.exhaustCircuits = 8.0;
    const PairRun run = RunPair(design);
    ASSERT_EQ(run.read, 1);
    ASSERT_TRUE(run.winter.secondEfficiency);

    RecoveryCoilInput reference = design;
    reference.supplyAirInletTemp = 5.0;
    reference.supplyAirInletRh = 0.0;
    reference.exhaustAirInletTemp = 25.0;
    reference.exhaustAirInletRh = 0.0;
    reference.exhaustAirFlow = design.supplyAirFlow;
    const PairRun rated = RunPair(reference);
    ASSERT_EQ(rated.read, 1);
    ASSERT_TRUE(rated.winter.supply.efficiency);
    EXPECT_NEAR(*run.winter.secondEfficiency, *rated.winter.supply.efficiency, 1e-3);
}

// The Ecodesign figure checked by hand against the liquid-coupled exchanger relation (Kays &
// London, liquid-coupled systems) at the EN 308 reference, whatever the design point: each coil
// of the pair is rated alone with dry air, one at 5 °C, the other at 25 °C, both at 10,000 m³/h,
// with the loop's liquid flow carrying the air's capacity rate (balanced loop: C_liquid = C_air,
// so 1/ε = 1/ε1 + 1/ε2 − 1). The pair itself is designed humid and unbalanced at −5 / 22 °C.
TEST(RecoveryCoilRaterTest, TheEcodesignFigureFollowsTheLiquidCoupledRelationAtTheReference)
{
    RecoveryCoilInput design = RecoveryPair();
    design.exhaustAirFlow = 7000.0;
    const PairRun run = RunPair(design);
    ASSERT_EQ(run.read, 1);
    ASSERT_TRUE(run.winter.secondEfficiency);

    const LiquidProperties glycol(LiquidProperties::Glycol::Ethylene, 0.30);
    const double cAir = 10000.0 * 1.20433 / 3600.0 * 1006.0;                       // W/K
    const LiquidState liquid = glycol.At(15.0);
    const double liquidLh = cAir / liquid.cp / liquid.density * 3.6e6;             // l/h at C_liquid = C_air
    const CoilRater rater(TestCatalogue());
    const auto alone = [&](double airTemp, double circuits) {
        CoilRatingInput c = WaterCoil(airTemp, 0.0, 15.0);
        c.rowsRequired = 6.0;
        c.circuits = circuits;
        c.liquidFlowLh = liquidLh;
        c.glycolFamily = 1.0;
        c.glycolPercentB = 30.0;
        CoilRatingResults r;
        EXPECT_NE(rater.RateCoil(c, r), 0);
        return *r.capacityKcal * 1.163 / (cAir * std::fabs(15.0 - airTemp));
    };
    const double e1 = alone(5.0, *run.winter.supply.circuits);
    const double e2 = alone(25.0, *run.winter.exhaust.circuits);
    const double pair = 1.0 / (1.0 / e1 + 1.0 / e2 - 1.0);
    EXPECT_NEAR(*run.winter.secondEfficiency, pair, 0.02 * pair);
}
