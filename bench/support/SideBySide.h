#pragma once
// Times our code and its plain reference one after the other in every round of a benchmark,
// and reports both (milliseconds per round) and their ratio, ours over plain, as counters.
#include <benchmark/benchmark.h>
#include <chrono>

class SideBySide
{
public:
    template <class Work>
    void Ours(Work&& work)
    {
        m_ours += Time(work);
    }
    template <class Work>
    void Plain(Work&& work)
    {
        m_plain += Time(work);
    }

    void Report(benchmark::State& state) const
    {
        constexpr double kMs = 1e3;
        state.counters["ours_ms"] = benchmark::Counter(m_ours * kMs, benchmark::Counter::kAvgIterations);
        state.counters["plain_ms"] = benchmark::Counter(m_plain * kMs, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = m_plain > 0.0 ? m_ours / m_plain : 0.0;
    }

private:
    template <class Work>
    static double Time(Work& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    double m_ours = 0.0;
    double m_plain = 0.0;
};
