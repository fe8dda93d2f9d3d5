// Benchmarks run with a QApplication on the offscreen platform, out of the user's folders.
#include "platform/SqliteStatement.h"

#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // The program configures SQLite before its first connection; the plain sides open theirs
    // first here, so the configuration comes before either.
    SqliteStatement::ConfigureLibrary();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
