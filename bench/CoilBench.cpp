// Coil rating: one single-coil rating, and the automatic choice a water coil makes (three
// geometries, each with its circuit search by halving the circuits while the liquid pressure
// drop stays under the limit, then doubling once), goal under 20 ms for the whole choice.
#include "makers/coil/CoilRater.h"
#include "support/BenchCoilCatalogue.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
const CoilCatalogue& Catalogue() { return BenchCoilCatalogue(); }

CoilRatingInput CoolingCoil(double geometry, double pitch)
{
    CoilRatingInput in;
    in.geometryCode = geometry;
    in.airInletTemp = 32.0;
    in.airInletRh = 50.0;
    in.airFlow = 10000.0;
    in.tubeMaterialCode = 1.0;
    in.finPitch = pitch;
    in.finnedLength = 1500.0;
    in.finnedHeight = 1200.0;
    in.liquidInletTemp = 7.0;
    in.liquidOutletTemp = 12.0;
    in.fluidCode = 1.0;
    in.frameMaterialCode = 11.0;
    in.constantTwo = 2.0;
    in.coilFamily = 1.0;
    in.finMaterial = 1.0;
    in.finThickness = 0.11;
    in.tubeThickness = geometry == 2.0 ? 0.35 : 0.4;
    in.constant25 = 25.0;
    in.constant15 = 15.0;
    return in;
}

// The circuit search of the water coil with rows as the target: start from whole(ALT·rows/p/d)
// circuits, halve while the drop stays under the limit, then double once.
double SearchCircuits(const CoilRater& rater, CoilRatingInput in, double rows, double dpMax, double tubePitch)
{
    in.rowsRequired = rows;
    in.circuits = std::trunc(in.finnedHeight * rows / tubePitch / (rows >= 8 ? 4.0 : 2.0));
    CoilRatingResults r;
    rater.RateCoil(in, r);
    for (int guard = 0; guard < 20; ++guard) {
        const bool under = r.liquidPressureDrop && dpMax > *r.liquidPressureDrop;
        if (under && in.circuits > 2.0 && r.errorCode.value_or(0) == 0) {
            in.circuits /= 2.0;
        } else {
            in.circuits *= 2.0;
            rater.RateCoil(in, r);
            break;
        }
        rater.RateCoil(in, r);
    }
    return r.cost.value_or(9999999.0);
}
}

static void BM_SingleCoilRating(benchmark::State& state)
{
    const CoilRater rater(Catalogue());
    CoilRatingInput in = CoolingCoil(1.0, 2.5);
    in.rowsRequired = 6.0;
    in.circuits = 20.0;
    for (auto _ : state) {
        CoilRatingResults r;
        benchmark::DoNotOptimize(rater.RateCoil(in, r));
    }
}
BENCHMARK(BM_SingleCoilRating)->Unit(benchmark::kMillisecond);

static void BM_AutomaticChoiceRowsTarget(benchmark::State& state)
{
    const CoilRater rater(Catalogue());
    for (auto _ : state) {
        double best = 1e12;
        best = std::min(best, SearchCircuits(rater, CoolingCoil(2.0, 2.5), 6.0, 35.0, 30.0));
        best = std::min(best, SearchCircuits(rater, CoolingCoil(1.0, 2.5), 6.0, 35.0, 60.0));
        best = std::min(best, SearchCircuits(rater, CoolingCoil(94.0, 2.5), 6.0, 35.0, 40.0));
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_AutomaticChoiceRowsTarget)->Unit(benchmark::kMillisecond);

static void BM_AutomaticChoiceOutletTarget(benchmark::State& state)
{
    const CoilRater rater(Catalogue());
    for (auto _ : state) {
        double best = 1e12;
        for (double geometry : {2.0, 1.0, 94.0}) {
            CoilRatingInput in = CoolingCoil(geometry, 2.5);
            in.airOutletTempRequired = 14.0;
            in.liquidDpMax = 35.0;
            CoilRatingResults r;
            rater.RateCoil(in, r);
            best = std::min(best, r.cost.value_or(9999999.0));
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_AutomaticChoiceOutletTarget)->Unit(benchmark::kMillisecond);
