// Start-up to the shown main window, on a copy of the demo archive in a temporary data folder.
#include "app/COvuDoc.h"
#include "app/CStartup.h"
#include "app/StartupUi.h"
#include "data/CDatabases.h"
#include "data/DemoArchive.h"
#include "exchange/CCloudSetup.h"
#include "platform/Profile.h"
#include "app/views/CMainFrame.h"

#include <QApplication>
#include <QDir>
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

void BM_StartupToShownMainWindow(benchmark::State& state)
{
    QTemporaryDir root;
    const QString install = root.filePath("install");
    QString error;
    DemoArchive::Install(OVU_ARCHIVE_DIR, install + "/demo-archive", true, error);
    NoUi ui;
    int round = 0;
    for (auto _ : state) {
        // Every round starts like a first start: empty data folder, fresh profile.
        const QString data = root.filePath(QString("data%1").arg(round));
        Profile profile(root.filePath(QString("OVU%1.conf").arg(round++)));
        CDatabases databases;
        CCloudSetup cloud;
        CStartup startup(profile, WorkingFolders(install, data, root.filePath("docs")), databases, cloud, ui);
        if (!startup.Run()) {
            state.SkipWithError("start-up failed");
            break;
        }
        COvuDoc doc;
        CMainFrame frame;
        frame.show();
        QApplication::processEvents();
        state.PauseTiming();
        frame.hide();
        startup.Shutdown();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToShownMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
