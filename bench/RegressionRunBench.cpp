// The regression run over 50 test units (the sample offers of the demo archive, copied whole
// until the test archive holds 50 unit rows), each recomputed at its own size: on 8 worker
// threads ("ours") against the same run on one thread ("plain") in the same round; each side
// times a few runs in a row, so that a round lasts long enough to measure. "speedup" is one
// thread's time over eight threads' over all rounds (the goal: at least 6 on a machine with 8
// free cores), "speedup_median" and "speedup_min" the middle and the lowest of the rounds' own
// speedups (the sides take turns to go first); "units" the recomputations of one run.
// On a machine shared with other work the threads may not get a core each: the same run on 2
// and 4 threads gives "speedup2" and "speedup4", "cores" the cores the program may use and
// "load" the machine's load average (runnable tasks) when the benchmark started.
// "busy8" is the process's CPU time over the wall time of the eight-thread runs: the cores the
// threads actually got (the speedup cannot exceed it), and "cpu8_over_cpu1" the CPU time of the
// eight-thread runs over the one-thread runs' (above 1 by what the threads cost each other:
// spinning, contended memory; "_median" and "_min" over the rounds); both tell a loaded machine
// from contention in the program.
// "wanting8" adds to busy8 the time the threads stood ready in a run queue, waiting for a core
// the machine did not give them: the cores the eight-thread runs would have kept busy on a free
// machine. What it lacks of 8 is the time the threads slept: the program's own waits (a lock, the
// serial start and end of each run) and, on a loaded machine, the threads that finished waiting
// at the end of a run for one the machine held back.
// "first8_over_later8" is the first run of an eight-thread side over the mean of its later runs
// (the median over the rounds): what the first run after the one-, two- and four-thread sides
// costs more, while the cores the other threads sleep on wake and fill their caches again.
// "speedup_later_median" is the speedup of the sides' later runs alone (the median over the
// rounds): the run's own scaling once every thread is at work.
// "jobs8_over_jobs1_median" is the time the eight-thread runs' jobs took (each unit's own
// recomputation, summed) over the one-thread runs' (the median over the rounds): how much slower
// a core computes a unit while seven others compute too. "efficiency8" is the eight-thread runs'
// job time over eight times their elapsed time: the share of the threads' time spent on units
// (the rest is each run's serial start and end, the threads' waking and the wait for the last
// unit). The speedup is about 8 x efficiency8 / jobs8_over_jobs1.
// The runs compute on kept workers, as the auto-test dialog's runs do: a first, untimed run
// opens their sessions and copies the catalogue, and an untimed round of both sides warms the
// caches; the timed runs find them open.
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "regression/RegressionRun.h"
#include "regression/RegressionWorkers.h"
#include "support/PlainOfferCopies.h"
#include "support/SideBySide.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr int kUnits = 50;          // unit rows of the test archive, each recomputed once a run
constexpr int kRunsPerSide = 4;     // runs in a row per timed side and round
constexpr int kRounds = 41;         // timed rounds, after an untimed warm-up round

// The elapsed time of `work`, s.
double Seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct RegressionFixture
{
    QTemporaryDir dir;
    CDatabases& databases = CDatabases::App();
    bool ready = false;

    RegressionFixture()
    {
        QString error;
        QString failed;
        QStringList problems;
        const QString built = QStringLiteral(OVU_ARCHIVE_DIR);
        ready = DemoArchive::Install(built, dir.path(), true, error) &&
                QFile::copy(QDir(built).filePath(DemoArchive::SampleOffersFile()), TestOffers()) &&
                RepeatUnits() &&
                databases.OpenArchive(dir.path(), failed, error) &&
                CCatalogue::Instance().Load(databases.m_dbMacchine, databases.m_dbPrezzi, [](int) { return QString(); },
                                            problems) &&
                g_Language.Open(QStringLiteral("English"), databases.m_dbLanguage);
    }
    ~RegressionFixture() { databases.CloseAll(); }
    QString TestOffers() const { return QDir(dir.path()).filePath(QStringLiteral("offertetest.db")); }
    bool RepeatUnits()
    {
        std::string why;
        if (!PlainOfferCopies::Repeat(TestOffers().toStdString(), kUnits, why))
            error = QString::fromStdString(why);
        return error.isEmpty();
    }

    QString error;   // why the last run failed
    RegressionWorkers workers;
    double jobSeconds = 0.0;   // the jobs' own times of the runs so far, summed, s

    // Recomputes every unit on `threads` workers; the units recomputed, 0 when the run failed.
    int Run(int threads)
    {
        RegressionOptions options;
        options.threads = threads;
        RegressionRun run({dir.path(), TestOffers()}, options);
        run.UseWorkers(workers);
        if (!run.Prepare(databases.m_dbMacchine) || run.Compute({}) != RegressionRun::Outcome::Done) {
            error = run.Error();
            return 0;
        }
        // A run that ends Done has computed every job, each unit once at its own size; the
        // program then writes the results straight from the run, without the copy Results()
        // makes, so the timed runs make none either.
        const JobTimes& times = workers.TimesOn(dir.path(), TestOffers(), CCatalogue::Instance());
        for (const RegressionRun::Job& job : run.Jobs())
            jobSeconds += std::chrono::duration<double>(times.Of(job.TimeKey()).value_or(std::chrono::nanoseconds{0}))
                              .count();
        return static_cast<int>(run.Jobs().size());
    }
    // The runs of one timed side: the units of one run, 0 when a run failed or gave another count;
    // the elapsed time of the first run, s, in `first`.
    int Runs(int threads, double& first)
    {
        int units = 0;
        first = Seconds([&] { units = Run(threads); });
        for (int r = 1; r < kRunsPerSide; ++r)
            if (Run(threads) != units)
                return 0;
        return units;
    }
    int Runs(int threads)
    {
        double first = 0.0;
        return Runs(threads, first);
    }
};

// The machine's load average over the last minute; 0 where the system does not tell it.
double LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    return QTextStream(&file).readLine().section(QLatin1Char(' '), 0, 0).toDouble();
}

// The time the process's threads have spent on a core, and ready but waiting in a run queue
// for one, s (the sum of each thread's scheduler statistics); 0 where the system does not tell.
struct SchedulerTimes
{
    double running = 0.0;
    double ready = 0.0;
};

SchedulerTimes ProcessSchedulerTimes()
{
    SchedulerTimes times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = file.readAll().split(' ');
        if (fields.size() < 2)
            continue;
        times.running += fields[0].toDouble() * 1e-9;
        times.ready += fields[1].toDouble() * 1e-9;
    }
    return times;
}

// The CPU time of the whole process so far, s.
double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What one round measured of each side: its elapsed time, that of its first run, the process's
// CPU time and the time of the runs' jobs, s.
struct Side
{
    double elapsed = 0.0;
    double first = 0.0;
    double cpu = 0.0;
    double jobs = 0.0;

    double Later() const { return elapsed - first; }
};

// The middle of `values` (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2.0;
}

void BM_RegressionRunOnEightThreads(benchmark::State& state)
{
    state.counters["load"] = LoadAverage();
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
    RegressionFixture f;
    if (!f.ready) {
        state.SkipWithError(("demo archive not available " + f.error).toStdString().c_str());
        return;
    }
    // The warm-up: the first run opens the sessions, a round of both sides brings the caches,
    // the allocator's pools and the machine's clocks to their working state.
    if (f.Run(8) == 0 || f.Runs(8) == 0 || f.Runs(1) == 0) {
        state.SkipWithError(("the run failed: " + f.error).toStdString().c_str());
        return;
    }
    SideBySide sides;
    int units = 0;
    int round = 0;
    double onTwo = 0.0;
    double onFour = 0.0;
    Side oneTotal;
    Side eightTotal;
    double wantedEight = 0.0;   // thread time of the eight-thread runs on a core or ready for one
    std::vector<double> speedups;
    std::vector<double> cpuRatios;
    std::vector<double> laterSpeedups;
    std::vector<double> firstOverLater;
    std::vector<double> jobRatios;
    for (auto _ : state) {
        int parallel = 0;
        int serial = 0;
        Side one;
        Side eight;
        const auto eightThreads = [&] {
            const double cpu = ProcessCpuSeconds();
            const SchedulerTimes before = ProcessSchedulerTimes();
            const double jobs = f.jobSeconds;
            sides.Ours([&] { eight.elapsed = Seconds([&] { parallel = f.Runs(8, eight.first); }); });
            eight.cpu = ProcessCpuSeconds() - cpu;
            eight.jobs = f.jobSeconds - jobs;
            const SchedulerTimes after = ProcessSchedulerTimes();
            wantedEight += (after.running - before.running) + (after.ready - before.ready);
        };
        const auto oneThread = [&] {
            const double cpu = ProcessCpuSeconds();
            const double jobs = f.jobSeconds;
            sides.Plain([&] { one.elapsed = Seconds([&] { serial = f.Runs(1, one.first); }); });
            one.cpu = ProcessCpuSeconds() - cpu;
            one.jobs = f.jobSeconds - jobs;
        };
        // Each side goes first in every other round, so that neither always finds the caches
        // and the clocks as the other left them.
        if (round++ % 2 == 0) {
            eightThreads();
            oneThread();
        } else {
            oneThread();
            eightThreads();
        }
        int two = 0;
        int four = 0;
        onTwo += Seconds([&] { two = f.Runs(2); });
        onFour += Seconds([&] { four = f.Runs(4); });
        if (parallel == 0 || parallel != serial || two != serial || four != serial) {
            state.SkipWithError(("the run failed: " + f.error).toStdString().c_str());
            break;
        }
        units = parallel;
        speedups.push_back(eight.elapsed > 0.0 ? one.elapsed / eight.elapsed : 0.0);
        cpuRatios.push_back(one.cpu > 0.0 ? eight.cpu / one.cpu : 0.0);
        laterSpeedups.push_back(eight.Later() > 0.0 ? one.Later() / eight.Later() : 0.0);
        firstOverLater.push_back(eight.Later() > 0.0 ? eight.first * (kRunsPerSide - 1) / eight.Later() : 0.0);
        jobRatios.push_back(one.jobs > 0.0 ? eight.jobs / one.jobs : 0.0);
        oneTotal.elapsed += one.elapsed;
        oneTotal.cpu += one.cpu;
        eightTotal.elapsed += eight.elapsed;
        eightTotal.cpu += eight.cpu;
        eightTotal.jobs += eight.jobs;
    }
    sides.Report(state);
    const double ratio = state.counters["ratio"];
    state.counters["speedup"] = ratio > 0.0 ? 1.0 / ratio : 0.0;
    state.counters["speedup_min"] = speedups.empty() ? 0.0 : *std::min_element(speedups.begin(), speedups.end());
    state.counters["speedup_median"] = Median(speedups);
    state.counters["units"] = units;
    state.counters["speedup2"] = onTwo > 0.0 ? oneTotal.elapsed / onTwo : 0.0;
    state.counters["speedup4"] = onFour > 0.0 ? oneTotal.elapsed / onFour : 0.0;
    state.counters["busy8"] = eightTotal.elapsed > 0.0 ? eightTotal.cpu / eightTotal.elapsed : 0.0;
    state.counters["wanting8"] = eightTotal.elapsed > 0.0 ? wantedEight / eightTotal.elapsed : 0.0;
    state.counters["cpu8_over_cpu1"] = oneTotal.cpu > 0.0 ? eightTotal.cpu / oneTotal.cpu : 0.0;
    state.counters["cpu8_over_cpu1_min"] = cpuRatios.empty() ? 0.0 : *std::min_element(cpuRatios.begin(), cpuRatios.end());
    state.counters["cpu8_over_cpu1_median"] = Median(cpuRatios);
    state.counters["speedup_later_median"] = Median(laterSpeedups);
    state.counters["first8_over_later8"] = Median(firstOverLater);
    state.counters["jobs8_over_jobs1_median"] = Median(jobRatios);
    state.counters["efficiency8"] = eightTotal.elapsed > 0.0 ? eightTotal.jobs / (8.0 * eightTotal.elapsed) : 0.0;
}
BENCHMARK(BM_RegressionRunOnEightThreads)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

} // namespace
