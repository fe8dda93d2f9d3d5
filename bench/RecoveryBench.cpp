// Exchanger selection through the recovery sections' selection model (input checks, the engine
// runs with the plate's second pass and reference figures, the rows of the grid) against the
// engine runs alone in the same run. Counters: milliseconds per selection (context: below 20)
// and the ratio to the engine runs (goal at most 1.2).
#include "makers/recovery/PlateExchangerEngine.h"
#include "makers/recovery/RotaryWheelEngine.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

namespace {

// Winter design of a 5000 m³/h unit with 4000 m³/h of extract air and a humid room, so that the
// plate's exhaust side condenses and the selection makes its second pass.
RecoveryInputs WinterInputs()
{
    RecoveryInputs in;
    in.PORTESTERNA = 5000.0;
    in.PORTESPULSA = 4000.0;
    in.URESPULSA = 60.0;
    return in;
}

template <class Section, class Engine>
void SelectionAgainstEngine(benchmark::State& state, const std::function<void(Engine&, const Section&)>& engineRuns)
{
    Section section(nullptr);
    section.SetInputs(WinterInputs());
    Engine engine;
    using Clock = std::chrono::steady_clock;
    double ours = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(section.Calculate().rows.size());
        ours += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        start = Clock::now();
        engineRuns(engine, section);
        plain += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_per_selection"] = ours / runs;
    state.counters["ratio_to_engine"] = plain > 0.0 ? ours / plain : 0.0;
}

} // namespace

static void BM_PlateSelection(benchmark::State& state)
{
    SelectionAgainstEngine<CRecupStaticoSect, PlateExchangerEngine>(state, [](PlateExchangerEngine& e, const CRecupStaticoSect& s) {
        PlateExchangerRequest r = s.MakeRequest();
        benchmark::DoNotOptimize(e.Calculate(r));
        r.SecondPass = 1;
        benchmark::DoNotOptimize(e.Calculate(r));
    });
}
BENCHMARK(BM_PlateSelection)->Unit(benchmark::kMillisecond);

static void BM_WheelSelection(benchmark::State& state)
{
    SelectionAgainstEngine<CRecupRotativoSect, RotaryWheelEngine>(state, [](RotaryWheelEngine& e, const CRecupRotativoSect& s) {
        benchmark::DoNotOptimize(e.Calculate(s.MakeRequest()));
    });
}
BENCHMARK(BM_WheelSelection)->Unit(benchmark::kMillisecond);
