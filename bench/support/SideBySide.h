#pragma once
// Times our code and its plain reference one after the other in every round of a benchmark,
// and reports both (milliseconds per round) and their ratio, ours over plain, as counters; the
// same for the thread's CPU time (cpu_ratio), which a loaded machine disturbs less than the
// elapsed time.
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>

class SideBySide
{
public:
    template <class Work>
    void Ours(Work&& work)
    {
        Time(work, m_ours, m_oursCpu);
    }
    template <class Work>
    void Plain(Work&& work)
    {
        Time(work, m_plain, m_plainCpu);
    }

    void Report(benchmark::State& state) const
    {
        constexpr double kMs = 1e3;
        state.counters["ours_ms"] = benchmark::Counter(m_ours * kMs, benchmark::Counter::kAvgIterations);
        state.counters["plain_ms"] = benchmark::Counter(m_plain * kMs, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = m_plain > 0.0 ? m_ours / m_plain : 0.0;
        state.counters["cpu_ratio"] = m_plainCpu > 0.0 ? m_oursCpu / m_plainCpu : 0.0;
    }

private:
    template <class Work>
    static void Time(Work& work, double& elapsed, double& cpu)
    {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        work();
        cpu += ThreadCpuSeconds() - cpuStart;
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    static double ThreadCpuSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double m_ours = 0.0;
    double m_plain = 0.0;
    double m_oursCpu = 0.0;    // s of this thread's CPU time
    double m_plainCpu = 0.0;
};
