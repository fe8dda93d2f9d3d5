#pragma once
// Brings the program up and down in its fixed order, without any window: profile values,
// cloud set-up, version keys, working folders, the archive (copied from the demo archive on
// first start), the databases and their sessions, the text tables and the look-up data.
// Every failure exit shows its message through the message sink and makes Run() return false;
// the caller then ends the program with a non-zero status.
// Used once, on the UI thread, by the application object (and by tests and benchmarks).
#include "app/StartupValues.h"
#include "app/VersionCheck.h"
#include "app/WorkingFolders.h"

#include <QString>
#include <memory>

class CCloudSetup;
class CMyThreadJob;
class CDatabases;
class Profile;
class StartupUi;

class CStartup
{
public:
    CStartup(Profile& profile, WorkingFolders folders, CDatabases& databases, CCloudSetup& cloud, StartupUi& ui);
    ~CStartup();
    CStartup(CStartup&&) noexcept;

    // The application's start-up up to the main window; false after a failure exit.
    bool Run();
    // Shut-down: the counts of offers and units written to the profile (-1 when not counted).
    void Shutdown();

    const StartupValues& Values() const { return m_values; }
    const QString& CatalogueFolder() const { return m_catalogueFolder; }
    const QString& TemplateFolder() const { return m_templateFolder; }
    bool IsCloudOff() const { return m_bCloudOff; }
    // The start-up probe of the fan-selection library (null before start-up reached it).
    const CMyThreadJob* FanServiceJob() const { return m_fanServiceJob.get(); }
    // The folder the demo archive is copied from on first start.
    QString DemoArchiveFolder() const;
    // What the version comparison needs: the open sessions, the reference copy, the texts.
    VersionCheck::Setup VersionSetup() const;

private:
    void SetUpCloud();
    void RunRequestedUpgrade();
    void ShowUpdateNotice();
    bool LoadStartupData();
    void LoadMakerEngines();
    bool CheckVersions();
    bool LoadCatalogue();
    bool LocateCatalogue();
    bool InstallDemoArchiveIfMissing(const QString& folder);
    bool OpenDatabases();
    void OpenTextTables();
    int CountRows(const QString& sql);

    Profile& m_profile;
    WorkingFolders m_folders;
    CDatabases& m_databases;
    CCloudSetup& m_cloud;
    StartupUi& m_ui;
    StartupValues m_values;
    QString m_catalogueFolder;
    QString m_templateFolder;
    bool m_bCloudOff = false;
    std::unique_ptr<CMyThreadJob> m_fanServiceJob;
};
