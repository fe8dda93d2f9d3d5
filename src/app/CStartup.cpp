#include "app/CStartup.h"

#include "app/AppGlobals.h"
#include "app/CMyThreadJob.h"
#include "app/OffersUpgrade.h"
#include "app/OutputAvailability.h"
#include "app/StartupProfile.h"
#include "app/StartupUi.h"
#include "app/UpdateNotice.h"
#include "app/VersionCheck.h"
#include "BuildInfo.h"
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "data/ParamMaps.h"
#include "exchange/CCloudSetup.h"
#include "makers/CMakerEngines.h"
#include "platform/DiagLog.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "platform/InstallLayout.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kPath = QStringLiteral("Path");

// The message of each database that cannot be opened, in the order they are opened.
struct DatabaseStep { const char* name; const char* message; };
constexpr DatabaseStep kDatabaseSteps[] = {
    {"macchine", "Unable to open macchine MDB"}, {"offerte", "Unable to open OFFERTE MDB"},
    {"template", "Unable to open TEMPLATE MDB"}, {"prezzi", "Unable to open PREZZI.MDB"},
    {"language", "Unable to open LANGUAGE.MDB"},
};

} // namespace

CStartup::CStartup(Profile& profile, WorkingFolders folders, CDatabases& databases, CCloudSetup& cloud,
                   StartupUi& ui)
    : m_profile(profile), m_folders(std::move(folders)), m_databases(databases), m_cloud(cloud), m_ui(ui)
{
}

CStartup::~CStartup() = default;
CStartup::CStartup(CStartup&&) noexcept = default;

QString CStartup::DemoArchiveFolder() const
{
    return InstallLayout::DemoArchiveFolder(m_folders.InstallationFolder());
}

bool CStartup::Run()
{
    SetUpCloud();
    StartupProfile(m_profile, m_folders).WriteVersionKeys();
    RunRequestedUpgrade();
    const bool ok = LoadStartupData();
    m_profile.Sync();
    return ok;
}

void CStartup::SetUpCloud()
{
    QString error;
    if (!m_cloud.InitCloudStorage(m_profile.GetProfileInt(kOptions, QStringLiteral("CLOUDACT"), 0),
                                  CCloudSetup::DefaultConfigFile(), error))
        ShowWarning(error);
    m_bCloudOff = m_cloud.IsCloudOff();
}

void CStartup::RunRequestedUpgrade()
{
    const QString folder = m_folders.Resolve(
        m_profile.GetProfileString(kPath, QStringLiteral("SharedMDBPathNew"), QStringLiteral("./archivi/")));
    const QString language = m_profile.GetProfileString(kOptions, QStringLiteral("Language"), QStringLiteral("Italiano"));
    OffersUpgrade(folder + DemoArchive::FileName(QStringLiteral("offerte")), language,
                  QStringLiteral(OVU_DB_VERSION_TEXT))
        .RunRequested(m_profile);
    // The offers and templates databases share their tables: both follow a later build.
    for (const char* database : {"offerte", "template"})
        OffersUpgrade(folder + DemoArchive::FileName(QLatin1String(database)), language, QStringLiteral(OVU_DB_VERSION_TEXT))
            .RunPending();
}

void CStartup::ShowUpdateNotice()
{
    if (m_bCloudOff || !m_cloud.IsConnected())
        return;
    AppVersionInfo published;
    if (!m_cloud.ReadApplicationInfo(published))
        return;
    const QString text = UpdateNotice::Text(QStringLiteral(OVU_VERSION_TEXT), published.m_strVersion,
                                            published.m_strVersionSetup, published.m_strUrlSetup);
    if (!text.isEmpty())
        ShowWarning(text, QStringLiteral("TESSORA"));
}

bool CStartup::LoadStartupData()
{
    ClearParamTexts();
    SeedParamNumbers();
    QStringList failed;
    if (!m_folders.EnsureOutputFolders(failed))
        ShowWarning(QStringLiteral("Cannot create the folders %1").arg(failed.join(QStringLiteral(", "))));
    SetDiagLogFolder(m_folders.DataFolder());
    InitDocumentOutput();
    StartupProfile settle(m_profile, m_folders);
    m_values = settle.Settle();
    SetProfileGlobals(m_values);
    WorkingFolders::EnsureDocFolders(m_values.docFolder);
    if (!m_bCloudOff) {
        m_cloud.SelectCloudCompany(static_cast<int>(GetParamNumber(QStringLiteral("COMPANY"))));
        ShowUpdateNotice();
    }
    SeedParamTexts();
    LoadMakerEngines();
    if (!LocateCatalogue())
        return false;
    m_templateFolder = settle.SettleTemplateFolder(m_catalogueFolder);
    if (!OpenDatabases())
        return false;
    OpenTextTables();
    return CheckVersions() && LoadCatalogue();
}

void CStartup::LoadMakerEngines()
{
    CMakerEngines& engines = CMakerEngines::App();
    const QString charts = m_folders.Resolve(QStringLiteral("DWG/TEMP"));
    for (const QString& problem :
         engines.Load(InstallLayout::ShareFolder(m_folders.InstallationFolder()), m_values.ebmDataFolder, charts))
        ShowWarning(problem);
    m_fanServiceJob = std::make_unique<CMyThreadJob>(CMyThreadJob::kFanServiceProbe, engines.FanSelect());
    m_fanServiceJob->Start(nullptr, CMyThreadJob::kFanServiceProbe);
}

bool CStartup::LocateCatalogue()
{
    m_catalogueFolder = m_values.catalogueFolder;
    if (!InstallDemoArchiveIfMissing(m_catalogueFolder))
        return false;
    const QString tried = m_catalogueFolder + DemoArchive::FileName(QStringLiteral("macchine"));
    if (QFileInfo::exists(tried))
        return true;
    ShowError(QStringLiteral("Unable to find ") + tried);
    ShowError(QStringLiteral("Please select another valid path\nSelezionare un percorso valido per gli archivi"));
    const QString chosen = m_ui.ChooseCatalogueFile(tried);
    if (chosen.isEmpty())
        return false;
    // The archive folder is the folder of the chosen file, whatever the file is called.
    m_catalogueFolder = QFileInfo(chosen).absolutePath() + QLatin1Char('/');
    m_profile.WriteProfileString(kPath, QStringLiteral("SharedMDBPathNew"), m_catalogueFolder);
    return true;
}

bool CStartup::InstallDemoArchiveIfMissing(const QString& folder)
{
    // Only the user's own archive folder is filled from the demo archive, and only when it is
    // empty: an archive the user pointed elsewhere is never written into.
    const QString own = m_folders.Resolve(QStringLiteral("archivi"));
    if (QDir(folder) != QDir(own) || QFileInfo::exists(folder + DemoArchive::FileName(QStringLiteral("macchine"))))
        return true;
    if (!QDir(folder).isEmpty())
        return true;
    QString error;
    if (!DemoArchive::InstallSampleOffers(DemoArchiveFolder(), folder, error) ||
        !DemoArchive::Install(DemoArchiveFolder(), folder, false, error)) {
        ShowError(QStringLiteral("Cannot create the archive from the demo archive: ") + error);
        return false;
    }
    return true;
}

bool CStartup::OpenDatabases()
{
    CDBCmdBase* sessions[] = {&m_databases.m_dbMacchine, &m_databases.m_dbOfferte, &m_databases.m_dbTemplate,
                              &m_databases.m_dbPrezzi, &m_databases.m_dbLanguage};
    for (size_t i = 0; i < std::size(kDatabaseSteps); ++i) {
        const QString name = QString::fromLatin1(kDatabaseSteps[i].name);
        const QString folder = name == QLatin1String("template") ? m_templateFolder : m_catalogueFolder;
        QString error;
        if (!CDatabases::OpenOne(*sessions[i], folder, name, false, error)) {
            ShowError(QString::fromLatin1(kDatabaseSteps[i].message) + QStringLiteral("\n") + error);
            m_databases.CloseAll();
            return false;
        }
    }
    QString error;
    if (!CDatabases::OpenOne(m_databases.m_dbMacchineReadOnly, m_catalogueFolder, "macchine", true, error) ||
        !CDatabases::OpenOne(m_databases.m_dbPrezziReadOnly, m_catalogueFolder, "prezzi", true, error)) {
        ShowError(error);
        m_databases.CloseAll();
        return false;
    }
    return true;
}

void CStartup::OpenTextTables()
{
    // A language that cannot be opened has been reported; the program goes on with blank texts.
    g_Language.Open(m_values.language, m_databases.m_dbLanguage);
    g_PrintLanguage.Open(m_values.language, m_databases.m_dbLanguage);
}

VersionCheck::Setup CStartup::VersionSetup() const
{
    VersionCheck::Setup setup;
    setup.macchine = &m_databases.m_dbMacchine;
    setup.language = &m_databases.m_dbLanguage;
    setup.offerte = &m_databases.m_dbOfferte;
    setup.prezzi = &m_databases.m_dbPrezzi;
    // The offers database installed with the program is the reference an upgrade aims at.
    setup.referenceCopy = QDir(DemoArchiveFolder()).filePath(DemoArchive::FileName(QStringLiteral("offerte")));
    setup.uiLanguage = g_strLanguage;
    setup.textOf = [](int id) { return g_Language.GetText(id); };
    return setup;
}

bool CStartup::CheckVersions()
{
    VersionCheck check(VersionSetup());
    if (check.FillVersionGrid(false) <= 0)
        return true;
    return check.CheckVersion(false, false, m_ui.VersionDialog()) >= 0;
}

bool CStartup::LoadCatalogue()
{
    QStringList problems;
    if (CCatalogue::Instance().Load(m_databases.m_dbMacchine, m_databases.m_dbPrezzi,
                                    [](int id) { return g_Language.GetText(id); }, problems))
        return true;
    // Sizing and pricing read these tables everywhere: the program does not start without them.
    ShowError(QStringLiteral("The catalogue is incomplete:\n") + problems.join(QLatin1Char('\n')));
    return false;
}

int CStartup::CountRows(const QString& sql)
{
    DbQuery q;
    if (!m_databases.m_dbOfferte.IsOpen() || !m_databases.m_dbOfferte.OpenQuery(q, sql) || q.IsEOF())
        return -1;
    return q.GetInt(1);
}

void CStartup::Shutdown()
{
    if (m_databases.m_dbOfferte.IsOpen()) {
        m_profile.WriteProfileInt(kOptions, QStringLiteral("NOFFERTE"), CountRows(QStringLiteral("SELECT count(progr) from offerte")));
        m_profile.WriteProfileInt(kOptions, QStringLiteral("NMACCHINE"),
                                  CountRows(QStringLiteral("SELECT count(idofferrighe) from offerte_righe")));
    }
    m_profile.Sync();
    m_databases.CloseAll();
}
