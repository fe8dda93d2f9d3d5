// The run-around pair rating from the section (the partner found, both coils' requests filled,
// the run, the results copied into both sections) against the engine's pair run and reading
// alone on the same request; reports the ratio (goal <= 1.2).
#include "makers/coil/CoilRater.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/IRecoveryCoilEngine.h"
#include "sections/core/SectionKind.h"
#include "support/BenchCoilCatalogue.h"
#include "support/DemoUnitFixture.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The rater with the last request kept, to run it again without the section.
class RecordingRecoveryEngine : public IRecoveryCoilEngine
{
public:
    explicit RecordingRecoveryEngine(CoilRater& rater) : m_rater(rater) {}
    int RunRecoveryCoil(const RecoveryCoilInput& input) override
    {
        last = input;
        return m_rater.RunRecoveryCoil(input);
    }
    int GetRecoveryResults(RecoveryCoilResults& results) const override { return m_rater.GetRecoveryResults(results); }
    void GetSummerCaseResults(RecoveryCoilResults& results) const override { m_rater.GetSummerCaseResults(results); }
    RecoveryCoilInput last;

private:
    CoilRater& m_rater;
};

// Filters, the two coils of a pair, a fan and plenums.
constexpr std::array<int, 12> kPairUnit{10, 29, 29, 21, 16, 9, 10, 26, 21, 10, 16, 9};

} // namespace

static void BM_PairRatingFromTheSection(benchmark::State& state)
{
    DemoUnitFixture fixture(kPairUnit);
    if (!fixture.ready) {
        state.SkipWithError("the demo archive cannot be opened");
        return;
    }
    fixture.unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 800; });   // about 2 m/s through the demo size's face
    auto* supply = dynamic_cast<CBatteriaRecuperoSect*>(fixture.unit.GetSectionAt(1));
    auto* exhaust = dynamic_cast<CBatteriaRecuperoSect*>(fixture.unit.GetSectionAt(2));
    CoilSectionRow row = supply->Row();
    row.Tgin = -5.0;
    row.Umgin = 80.0;
    row.PercGlicole = 30.0;
    row.BASE = 430;   // the inner face of the demo size
    row.ALT = 260;
    supply->SetPairInputs(row, supply->Pair());
    row = exhaust->Row();
    row.Tgin = 20.0;
    row.Umgin = 50.0;
    row.BASE = 430;
    row.ALT = 260;
    CBatteriaRecuperoSect::PairInputs side = exhaust->Pair();
    side.side = CBatteriaRecuperoSect::kExhaustSide;
    exhaust->SetPairInputs(row, side);
    CoilRater rater(BenchCoilCatalogue());
    RecordingRecoveryEngine engine(rater);
    double sectionSeconds = 0.0;
    double plainSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const RecoveryPairOutcome outcome = supply->RatePair(engine);
        if (!outcome.rated) {
            const int text = outcome.messages.empty() ? 0 : outcome.messages.front().textId;
            state.SkipWithError(QStringLiteral("the demo pair cannot be rated (text %1)").arg(text).toStdString().c_str());
            return;
        }
        const auto rated = std::chrono::steady_clock::now();
        RecoveryCoilResults results;
        benchmark::DoNotOptimize(rater.RunRecoveryCoil(engine.last));
        benchmark::DoNotOptimize(rater.GetRecoveryResults(results));
        const auto plain = std::chrono::steady_clock::now();
        sectionSeconds += std::chrono::duration<double>(rated - start).count();
        plainSeconds += std::chrono::duration<double>(plain - rated).count();
    }
    state.counters["ratio"] = plainSeconds > 0.0 ? sectionSeconds / plainSeconds : 0.0;
}
BENCHMARK(BM_PairRatingFromTheSection)->Unit(benchmark::kMillisecond);
