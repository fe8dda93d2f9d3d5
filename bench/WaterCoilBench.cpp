// The water coil's rating driver: the automatic geometry choice (three geometries, each with
// the circuit search of a rows target) through the section's driver, against the plain sum of
// the engine ratings it asks for, replayed on the same engine; and the unit's treatment pass of
// three coils against the ratings it makes; the same choice for a direct-expansion coil. Each
// reports its ratio (goal <= 1.2).
#include "makers/CMakerEngines.h"
#include "makers/coil/CoilRater.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "offer/UnitTreatmentPass.h"
#include "support/BenchCoilCatalogue.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/ICoilRatingEngine.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/SectionKind.h"

#include <benchmark/benchmark.h>

#include <QDir>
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

// A rating through the driver against the engine ratings it asked for, replayed without it.
static void MeasureDriver(benchmark::State& state, const CoilRatingRequest& request)
{
    const CoilRater rater(Catalogue());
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

static void BM_GeometryChoiceThroughTheDriver(benchmark::State& state)
{
    MeasureDriver(state, AutomaticCoolingCoil());
}
BENCHMARK(BM_GeometryChoiceThroughTheDriver)->Unit(benchmark::kMillisecond);

// The direct-expansion coil's automatic choice (P3012, P60, P40 with its saturation-side rules)
// through the driver, against the ratings it asks for replayed on the same engine.
static void BM_DirectExpansionChoiceThroughTheDriver(benchmark::State& state)
{
    CoilRatingRequest request = AutomaticCoolingCoil();
    request.policy = CoilKindPolicy::ForKind(kEvaporatingCoil);
    request.row.TipoLiq = 16;   // R410A
    request.row.Tlin = 5.0;
    request.row.TipoPotenza = 2;
    request.requiredValue = 14.0;
    request.twoPhase.TempCond = 45.0;
    request.twoPhase.Surrisc = 5.0;
    request.twoPhase.Sottoraff = 5.0;
    MeasureDriver(state, request);
}
BENCHMARK(BM_DirectExpansionChoiceThroughTheDriver)->Unit(benchmark::kMillisecond);

namespace {

// A water coil of a 1020 x 630 mm face carrying 5000 m³/h, catalogue data taken as loaded.
class BenchCoil : public CBatteriaSect
{
public:
    BenchCoil(int kind, double inletTemp, double target) : CBatteriaSect(nullptr, kind)
    {
        m_bCatalogLoaded = true;
        m_dPortataAria = 5000.0;
        CoilSectionRow row = m_row;
        row.BASE = 1020;
        row.ALT = 630;
        row.TIPOSELEZIONE = 0;
        row.Tgin = inletTemp;
        row.Umgin = 80.0;
        SetInputs(row, target);
        if (!Rate(AppCoilRatingEngine::Instance()).IsAccepted())
            qFatal("the benchmark coil of kind %d cannot be rated", kind);
    }
};

} // namespace

// The winter pass of a preheater, a cooling coil (idle in winter) and a post-heater against the
// sum of the two ratings it makes, done directly through the driver.
static void BM_TreatmentPassOfThreeCoils(benchmark::State& state)
{
    CMakerEngines::App().Load(QStringLiteral(OVU_ARCHIVE_DIR "/../share/"), QDir::tempPath(), QDir::tempPath());
    BenchCoil pre(kHeatingCoil, -5.0, 12.0);
    BenchCoil cooling(kCoolingCoil, 28.0, 14.0);
    BenchCoil post(kHeatingCoil, 12.0, 22.0);
    const std::vector<CBaseSect*> sections{&pre, &cooling, &post};
    const DesignAirState mixture{-5.0, 80.0, 5000.0};
    const WaterCoilRating driver(AppCoilRatingEngine::Instance());
    double passSeconds = 0.0;
    double plainSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const UnitTreatmentResult pass = UnitTreatmentPass::Run(sections, TreatmentAir::Season::Winter, mixture);
        const auto walked = std::chrono::steady_clock::now();
        const auto first = driver.RateAtPoint(pre.MakeRequest(), mixture.dTemp, mixture.dHumidity, std::nullopt);
        const double t = first.results->airOutletTemp.value_or(0.0);
        const double rh = first.results->airOutletRh.value_or(0.0);
        benchmark::DoNotOptimize(driver.RateAtPoint(post.MakeRequest(), t, rh, std::nullopt));
        const auto rated = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(pass.outlet);
        passSeconds += std::chrono::duration<double>(walked - start).count();
        plainSeconds += std::chrono::duration<double>(rated - walked).count();
    }
    state.counters["ratio"] = plainSeconds > 0.0 ? passSeconds / plainSeconds : 0.0;
}
BENCHMARK(BM_TreatmentPassOfThreeCoils)->Unit(benchmark::kMillisecond);
