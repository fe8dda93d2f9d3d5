// Moist-air states: one million evaluations of a full state (x, h, cp, ρ, dew point), and the
// state the sizing and the coils ask for most (x, h, ρ from t, φ, P) against the same formulas
// written inline (support/PlainMoistAir.h) in the same run; "ratio" is ours over inline.
#include "platform/CGas.h"
#include "support/PlainMoistAir.h"
#include "support/SideBySide.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kStates = 1000000;
constexpr double kPressure = 1.013;   // bar

double Temperature(int i) { return -20.0 + (i % 700) * 0.1; }
double RelHumidity(int i) { return 10.0 + (i % 90); }

void BM_MoistAirStates(benchmark::State& state)
{
    CGas gas;
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < kStates; ++i) {
            const double t = Temperature(i);
            const double phi = RelHumidity(i);
            const double x = gas.GetHumidityRatio(t, phi, kPressure);
            sum += x + gas.GetEnthalpyFromX(t, x / 1000.0, kPressure) + gas.GetSpecificHeat(t, phi, kPressure)
                 + gas.GetDensity(t, phi, kPressure)
                 + gas.GetDewPointFromEnthalpy(t, gas.GetEnthalpy(t, phi, kPressure), kPressure);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MoistAirStates)->Unit(benchmark::kMillisecond);

// x, h and ρ of a million states: `ours` computes them with the calculator.
template <class Ours>
void MoistAirStateVsInline(benchmark::State& state, Ours ours)
{
    CGas gas;
    SideBySide sides;
    for (auto _ : state) {
        double sumOurs = 0.0;
        double sumPlain = 0.0;
        sides.Ours([&] {
            for (int i = 0; i < kStates; ++i) {
                const CGas::MoistAirState s = ours(gas, Temperature(i), RelHumidity(i));
                sumOurs += s.x + s.h + s.rho;
            }
        });
        sides.Plain([&] {
            for (int i = 0; i < kStates; ++i) {
                const PlainMoistAir::State s = PlainMoistAir::Evaluate(Temperature(i), RelHumidity(i), kPressure);
                sumPlain += s.x + s.h + s.rho;
            }
        });
        benchmark::DoNotOptimize(sumOurs);
        benchmark::DoNotOptimize(sumPlain);
        if (sumOurs != sumPlain) {
            state.SkipWithError("the calculator and the inline formulas disagree");
            break;
        }
    }
    sides.Report(state);
}

void BM_MoistAirStateVsInline(benchmark::State& state)
{
    MoistAirStateVsInline(state, [](const CGas& gas, double t, double phi) { return gas.GetState(t, phi, kPressure); });
}
BENCHMARK(BM_MoistAirStateVsInline)->Unit(benchmark::kMillisecond);

// The same state through the three single getters.
void BM_MoistAirGettersVsInline(benchmark::State& state)
{
    MoistAirStateVsInline(state, [](const CGas& gas, double t, double phi) {
        return CGas::MoistAirState{gas.GetHumidityRatio(t, phi, kPressure), gas.GetEnthalpy(t, phi, kPressure),
                                   gas.GetDensity(t, phi, kPressure)};
    });
}
BENCHMARK(BM_MoistAirGettersVsInline)->Unit(benchmark::kMillisecond);

} // namespace
