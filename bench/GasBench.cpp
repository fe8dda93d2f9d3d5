// Moist-air states: one million evaluations of a full state (x, h, cp, ρ, dew point).
#include "platform/CGas.h"

#include <benchmark/benchmark.h>

static void BM_MoistAirStates(benchmark::State& state)
{
    CGas gas;
    for (auto _ : state) {
        double sum = 0.0;
        for (int i = 0; i < 1000000; ++i) {
            const double t = -20.0 + (i % 700) * 0.1;
            const double phi = 10.0 + (i % 90);
            const double x = gas.GetHumidityRatio(t, phi, 1.013);
            sum += x + gas.GetEnthalpyFromX(t, x / 1000.0, 1.013) + gas.GetSpecificHeat(t, phi, 1.013)
                 + gas.GetDensity(t, phi, 1.013) + gas.GetDewPointFromEnthalpy(t, gas.GetEnthalpy(t, phi, 1.013), 1.013);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_MoistAirStates)->Unit(benchmark::kMillisecond);
