// Requests drawn at random over (and beyond) the ranges the coil views send: every answer is a
// complete, finite rating or one of the rater's codes with nothing else filled in.
#include "CoilTestSupport.h"

#include "makers/coil/CoilRater.h"
#include "makers/coil/CoilRatingCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {
using namespace CoilRatingCodes;

const std::set<int> kCodes = {kNoSolution, kBadGeometry, kBadDimensions, kBadFinPitch, kNoTarget, kDpAboveMaximum,
                              kBadAirState, kFreezing, kTemperatures, kNoLiquidQuantity, kGlycolRange, kFluidRange,
                              kFaceVelocityLow, kFaceVelocityHigh};

CoilRatingInput RandomRequest(std::mt19937& rng)
{
    auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto pick = [&rng](std::initializer_list<double> values) {
        std::uniform_int_distribution<size_t> index(0, values.size() - 1);
        return *(values.begin() + index(rng));
    };
    CoilRatingInput in = WaterCoil(uniform(-30.0, 45.0), uniform(0.0, 100.0), 0.0);
    in.geometryCode = pick({1.0, 2.0, 94.0, 13.0});
    in.tubeThickness = pick({0.35, 0.4, 0.6, 1.0});
    in.finPitch = pick({2.0, 2.5, 3.0, 4.0, 6.0, 10.0});
    in.finnedLength = uniform(300.0, 3500.0);
    in.finnedHeight = uniform(200.0, 2400.0);
    in.airFlow = uniform(0.1, 3.2) * in.finnedLength * in.finnedHeight * 3.6e-3;
    in.coilFamily = pick({1.0, 1.0, 1.0, 2.0, 3.0});
    if (in.coilFamily == 1.0) {
        in.liquidInletTemp = uniform(-5.0, 130.0);
        if (uniform(0.0, 1.0) < 0.5)
            in.liquidOutletTemp = in.liquidInletTemp + uniform(-15.0, 15.0);
        else
            in.liquidFlowLh = uniform(100.0, 40000.0);
        if (uniform(0.0, 1.0) < 0.3) {
            in.glycolFamily = pick({1.0, 2.0});
            in.glycolPercentB = uniform(5.0, 55.0);
        }
        in.liquidDpMax = pick({0.0, 20.0, 50.0});
    } else if (in.coilFamily == 2.0) {
        in.fluidCode = pick({4.0, 8.0, 12.0, 13.0, 16.0});
        in.evaporatingTemp = uniform(-30.0, 15.0);
        in.refrigerantTemp = uniform(30.0, 55.0);
        in.superheat = uniform(0.0, 10.0);
        in.subcooling = uniform(0.0, 5.0);
    } else {
        in.fluidCode = pick({9.0, 4.0, 16.0});
        in.condensingPressure = in.fluidCode == 9.0 ? uniform(0.2, 30.0) : 0.0;
        in.refrigerantTemp = in.fluidCode == 9.0 ? 0.0 : uniform(30.0, 55.0);
    }
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
    case 0: in.rowsRequired = std::floor(uniform(1.0, 12.0)); break;
    case 1: in.capacityKw = uniform(1.0, 400.0); break;
    case 2: in.capacityKcal = uniform(1000.0, 300000.0); break;
    default: in.airOutletTempRequired = in.airInletTemp + uniform(-20.0, 40.0); break;
    }
    in.circuits = uniform(0.0, 1.0) < 0.3 ? std::floor(uniform(1.0, 40.0)) : 0.0;
    return in;
}

TEST(CoilRandomRequestTest, EveryAnswerIsARatingOrACode)
{
    std::mt19937 rng(20261227);
    const CoilRater rater(TestCatalogue());
    int rated = 0;
    for (int i = 0; i < 400; ++i) {
        const CoilRatingInput in = RandomRequest(rng);
        CoilRatingResults r;
        const int rc = rater.RateCoil(in, r);
        ASSERT_TRUE(r.errorCode) << i;
        const int code = static_cast<int>(*r.errorCode);
        if (rc != 0 || code == kDpAboveMaximum) {
            ASSERT_TRUE(r.HasRequired()) << i;
            EXPECT_TRUE(std::isfinite(*r.capacityKcal) && *r.capacityKcal >= 0.0) << i;
            EXPECT_TRUE(std::isfinite(*r.airOutletTemp)) << i;
            EXPECT_TRUE(*r.airOutletRh >= 0.0 && *r.airOutletRh <= 100.0) << i;
            EXPECT_TRUE(std::isfinite(*r.airPressureDrop) && *r.airPressureDrop > 0.0) << i;
            EXPECT_TRUE(std::isfinite(*r.liquidPressureDrop) && *r.liquidPressureDrop >= 0.0) << i;
            EXPECT_GT(*r.cost, 0.0) << i;
            ++rated;
        } else {
            EXPECT_TRUE(kCodes.count(code)) << i << " code " << code;
            EXPECT_FALSE(r.capacityKcal) << i;
        }
    }
    EXPECT_GT(rated, 60) << rated;     // the draw reaches real ratings, not only refusals
}
} // namespace
