// The water coil's rating driver: the automatic geometry choice (three geometries, each with
// the circuit search of a rows target) through the section's driver, against the plain sum of
// the engine ratings it asks for, replayed on the same engine. Reports the ratio (goal <= 1.2).
#include "makers/coil/CoilRater.h"
#include "support/BenchCoilCatalogue.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/ICoilRatingEngine.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/SectionKind.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

const CoilCatalogue& Catalogue() { return BenchCoilCatalogue(); }

// The engine with every request kept, to replay them without the driver.
class RecordingEngine : public ICoilRatingEngine
{
public:
    explicit RecordingEngine(const CoilRater& rater) : m_rater(rater) {}
    int RateCoil(const CoilRatingInput& input, CoilRatingResults& results) const override
    {
        requests.push_back(input);
        return m_rater.RateCoil(input, results);
    }
    mutable std::vector<CoilRatingInput> requests;

private:
    const CoilRater& m_rater;
};

CoilRatingRequest AutomaticCoolingCoil()
{
    CoilRatingRequest q;
    q.policy = CoilKindPolicy::ForKind(kCoolingCoil);
    q.row.Tgin = 32.0;
    q.row.Umgin = 50.0;
    q.row.Tlin = 7.0;
    q.row.Tlout = 12.0;
    q.row.TIPOSELEZIONE = 1;
    q.row.BASE = 1500;
    q.row.ALT = 1200;
    q.row.CIRCUITIDPMAX = 35.0;
    q.row.TipoPotenza = 3;   // rows: each geometry runs the circuit search
    q.requiredValue = 6.0;
    q.airFlow = 10000.0;
    return q;
}

} // namespace

static void BM_GeometryChoiceThroughTheDriver(benchmark::State& state)
{
    const CoilRater rater(Catalogue());
    const CoilRatingRequest request = AutomaticCoolingCoil();
    double driverSeconds = 0.0;
    double plainSeconds = 0.0;
    for (auto _ : state) {
        RecordingEngine engine(rater);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(WaterCoilRating(engine).Rate(request));
        const auto driven = std::chrono::steady_clock::now();
        for (const CoilRatingInput& in : engine.requests) {
            CoilRatingResults r;
            benchmark::DoNotOptimize(rater.RateCoil(in, r));
        }
        const auto replayed = std::chrono::steady_clock::now();
        driverSeconds += std::chrono::duration<double>(driven - start).count();
        plainSeconds += std::chrono::duration<double>(replayed - driven).count();
        state.counters["ratings"] = static_cast<double>(engine.requests.size());
    }
    state.counters["ratio"] = plainSeconds > 0.0 ? driverSeconds / plainSeconds : 0.0;
}
BENCHMARK(BM_GeometryChoiceThroughTheDriver)->Unit(benchmark::kMillisecond);
