// Start-up to the shown main window, on a copy of the demo archive in a temporary data folder
// (a first start, which copies the archive in, and a usual start, which finds it there),
// against a bare Qt program in the same run: a plain QMainWindow shown, and the catalogue and
// text rows that the program's start-up reads, read with plain SQLite (support/PlainStatementLog).
// "ratio" is ours over the bare program.
#include "app/COvuDoc.h"
#include "app/CStartup.h"
#include "app/StartupUi.h"
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "exchange/CCloudSetup.h"
#include "platform/Profile.h"
#include "app/views/CMainFrame.h"
#include "support/PlainStatementLog.h"
#include "support/SideBySide.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class NoUi : public StartupUi
{
public:
    QString ChooseCatalogueFile(const QString&) override { return {}; }
    VersionCheck::DialogRunner VersionDialog() override
    {
        return [](VersionCheck& check, bool viewOnly) { check.Open(viewOnly); check.OnClose(); };
    }
};

// The statements that loading the catalogue and the texts runs, as start-up loads them.
bool RecordCatalogueReads(const QString& archive, PlainStatementLog& log)
{
    CDatabases databases;
    QString failed;
    QString error;
    QStringList problems;
    if (!databases.OpenArchive(archive, failed, error))
        return false;
    for (CDBCmdBase* session : {&databases.m_dbMacchine, &databases.m_dbPrezzi, &databases.m_dbLanguage,
                                &databases.m_dbMacchineReadOnly, &databases.m_dbPrezziReadOnly})
        if (!log.Record(session->Database()))
            return false;
    const bool read = g_Language.Open(QStringLiteral("Italiano"), databases.m_dbLanguage) &&
                      CCatalogue::Instance().Load(databases.m_dbMacchine, databases.m_dbPrezzi,
                                                  [](int id) { return g_Language.GetText(id); }, problems);
    log.StopRecording();
    return read && log.Count() > 0;
}

// The bare program: the same rows read with plain SQLite, a plain main window shown.
bool BareStartup(const PlainStatementLog& catalogueReads)
{
    const bool read = catalogueReads.Replay();
    QMainWindow window;
    window.show();
    QApplication::processEvents();
    return read;
}

// One start-up per round, against the bare program. A first start finds an empty data folder
// and a fresh profile and so copies the demo archive in; a usual start finds both from the
// round before (the first of its rounds is left out of the figures).
void StartupRounds(benchmark::State& state, bool firstStart)
{
    QTemporaryDir root;
    const QString install = root.filePath("install");
    QString error;
    DemoArchive::Install(OVU_ARCHIVE_DIR, install + "/demo-archive", true, error);
    PlainStatementLog catalogueReads;
    if (!RecordCatalogueReads(install + "/demo-archive", catalogueReads)) {
        state.SkipWithError("the catalogue reads could not be recorded");
        return;
    }
    NoUi ui;
    int round = 0;
    SideBySide sides;
    const auto startOnce = [&](bool timed) {
        const int folder = firstStart ? round++ : 0;
        const QString data = root.filePath(QString("data%1").arg(folder));
        Profile profile(root.filePath(QString("OVU%1.conf").arg(folder)));
        CDatabases databases;
        CCloudSetup cloud;
        CStartup startup(profile, WorkingFolders(install, data, root.filePath("docs")), databases, cloud, ui);
        bool started = false;
        std::unique_ptr<COvuDoc> doc;
        std::unique_ptr<CMainFrame> frame;
        const auto start = [&] {
            started = startup.Run();
            if (!started)
                return;
            doc = std::make_unique<COvuDoc>();
            frame = std::make_unique<CMainFrame>();
            frame->show();
            QApplication::processEvents();
        };
        bool bare = true;
        if (timed) {
            sides.Ours(start);
            sides.Plain([&] { bare = BareStartup(catalogueReads); });
        } else {
            start();
        }
        if (started) {
            if (timed)
                state.PauseTiming();
            frame->hide();
            frame.reset();
            doc.reset();
            startup.Shutdown();
            if (timed)
                state.ResumeTiming();
        }
        return started && bare;
    };
    if (!firstStart && !startOnce(false)) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (auto _ : state) {
        if (!startOnce(true)) {
            state.SkipWithError("start-up or the bare start-up failed");
            break;
        }
    }
    sides.Report(state);
}

void BM_StartupToShownMainWindow(benchmark::State& state) { StartupRounds(state, true); }
BENCHMARK(BM_StartupToShownMainWindow)->Unit(benchmark::kMillisecond);

void BM_UsualStartupToShownMainWindow(benchmark::State& state) { StartupRounds(state, false); }
BENCHMARK(BM_UsualStartupToShownMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
