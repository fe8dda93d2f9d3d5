// The regression run over the test offers (the sample offers of the demo archive) at every size
// of each unit's series, about 50 unit recomputations: on 8 worker threads ("ours") against the
// same run on one thread ("plain") in the same round. "speedup" is one thread's time over eight
// threads' (the goal: at least 6 on a machine with 8 free cores); "units" the recomputations.
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "regression/RegressionRun.h"
#include "support/SideBySide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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
                databases.OpenArchive(dir.path(), failed, error) &&
                CCatalogue::Instance().Load(databases.m_dbMacchine, databases.m_dbPrezzi, [](int) { return QString(); },
                                            problems) &&
                g_Language.Open(QStringLiteral("English"), databases.m_dbLanguage);
    }
    ~RegressionFixture() { databases.CloseAll(); }
    QString TestOffers() const { return QDir(dir.path()).filePath(QStringLiteral("offertetest.db")); }

    QString error;   // why the last run failed

    // Recomputes every job on `threads` workers; the units recomputed, 0 when the run failed.
    int Run(int threads)
    {
        RegressionOptions options;
        options.allSizes = true;
        options.threads = threads;
        RegressionRun run({dir.path(), TestOffers()}, options);
        if (!run.Prepare(databases.m_dbMacchine) || run.Compute({}) != RegressionRun::Outcome::Done) {
            error = run.Error();
            return 0;
        }
        return static_cast<int>(run.Results().size());
    }
};

void BM_RegressionRunOnEightThreads(benchmark::State& state)
{
    RegressionFixture f;
    if (!f.ready) {
        state.SkipWithError("demo archive not available");
        return;
    }
    SideBySide sides;
    int units = 0;
    for (auto _ : state) {
        int parallel = 0;
        int serial = 0;
        sides.Ours([&] { parallel = f.Run(8); });
        sides.Plain([&] { serial = f.Run(1); });
        if (parallel == 0 || parallel != serial) {
            state.SkipWithError(("the run failed: " + f.error).toStdString().c_str());
            break;
        }
        units = parallel;
    }
    sides.Report(state);
    const double ratio = state.counters["ratio"];
    state.counters["speedup"] = ratio > 0.0 ? 1.0 / ratio : 0.0;
    state.counters["units"] = units;
}
BENCHMARK(BM_RegressionRunOnEightThreads)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
