/*
 * Reads start-up settings from the profile, writes defaults over missing or marked ones, and
 * returns the results with folder paths resolved. Settle drives the private steps, which share the
 * borrowed profile and the working folders and fill one StartupValues. SettleTemplateFolder is a
 * separate call because it takes the catalogue folder, which Settle is what determines. Defaults
 * for shipped data point into the installation's share folder, and those for written files into
 * the user's folders.
 */
#include "app/StartupProfile.h"

#include "BuildInfo.h"
#include "data/DemoArchive.h"
#include "platform/Profile.h"
#include "platform/InstallLayout.h"

#include <QFileInfo>

namespace {

const QString kPath = QStringLiteral("Path");
const QString kOptions = QStringLiteral("Options");
const QString kItaliano = QStringLiteral("Italiano");
// A value that older installations wrote for the Excel folder and that means "not set".
const QString kUnsetExcelFolder = QStringLiteral("/EXCEL/");

} // namespace

// The profile is kept by reference and must outlive this object; the folders are held as an own
// copy.
StartupProfile::StartupProfile(Profile& profile, WorkingFolders folders)
    : m_profile(profile), m_folders(std::move(folders))
{
}

// These keys are overwritten whatever they held, unlike the settled values, which keep a user's
// choice.
void StartupProfile::WriteVersionKeys()
{
    m_profile.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Version"), QStringLiteral(OVU_RELEASE_TEXT));
    m_profile.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer"), QStringLiteral(OVU_VERSION_TEXT));
    m_profile.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("DBVer"), QStringLiteral(OVU_DB_VERSION_TEXT));
    m_profile.WriteProfileString(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"), QStringLiteral("1"));
    m_profile.WriteProfileInt(QStringLiteral("OPTIONS"), QStringLiteral("VERSION"), 100);
}

StartupValues StartupProfile::Settle()
{
    StartupValues values;
    m_profile.WriteProfileString(kPath, QStringLiteral("Installation"), m_folders.InstallationFolder());
    SettleUser(values);
    SettleDocFolder(values);
    SettleOptions();
    SettleFolders(values);
    values.printLanguage = SettleText(kOptions, QStringLiteral("StampaLang"), kItaliano);
    values.language = SettleText(kOptions, QStringLiteral("Language"), kItaliano);
    // A missing key reads as 99, which is also the mark, so 0 is stored and returned; a stored 1
    // stays 1.
    values.skipDefaultValues = SettleInt(kOptions, QStringLiteral("Skip defval on reports"), 99, 99, 0);
    return values;
}

QString StartupProfile::SettleTemplateFolder(const QString& catalogueFolder)
{
    const QString folder = m_folders.Resolve(m_profile.GetProfileString(kPath, QStringLiteral("TemplatePath"), catalogueFolder));
    // The file name is appended directly, so this relies on the resolved folder ending with "/".
    if (QFileInfo::exists(folder + DemoArchive::FileName(QStringLiteral("template"))))
        return folder;
    const QString fallback = QStringLiteral("./template/");
    m_profile.WriteProfileString(kPath, QStringLiteral("TemplatePath"), fallback);
    return m_folders.Resolve(fallback);
}

// Reads a text; an empty one is replaced by `defaultValue`, written and read again.
QString StartupProfile::SettleText(const QString& section, const QString& key, const QString& defaultValue)
{
    // Missing and empty look the same here, so a text the user has cleared gets its default back
    // at the next start.
    if (m_profile.GetProfileString(section, key).isEmpty())
        m_profile.WriteProfileString(section, key, defaultValue);
    return m_profile.GetProfileString(section, key);
}

// Reads a number (`absentValue` when missing); the mark `unsetValue` is replaced by `defaultValue`.
int StartupProfile::SettleInt(const QString& section, const QString& key, int absentValue, int unsetValue, int defaultValue)
{
    // Passing the same number as absentValue and unsetValue makes a missing key count as unset;
    // with different numbers a missing key would just read as absentValue and nothing would be
    // written.
    if (m_profile.GetProfileInt(section, key, absentValue) == unsetValue)
        m_profile.WriteProfileInt(section, key, defaultValue);
    return m_profile.GetProfileInt(section, key, absentValue);
}

void StartupProfile::SettleUser(StartupValues& values)
{
    values.userName = SettleText(kOptions, QStringLiteral("UserName"), QStringLiteral("User"));
    // The default is itself empty, so this only makes sure the key is written; the address stays
    // empty until one is entered.
    values.userEMail = SettleText(kOptions, QStringLiteral("UserEMail"), QString());
}

void StartupProfile::SettleDocFolder(StartupValues& values)
{
    const QString key = QStringLiteral("DocPath");
    // Without a known Documents folder nothing is written, so the key stays empty and a later
    // start can still fill it.
    if (m_profile.GetProfileString(kPath, key).isEmpty() && !m_folders.DocumentsFolder().isEmpty())
        m_profile.WriteProfileString(kPath, key, m_folders.DocumentsFolder() + QStringLiteral("TessoraUTA/"));
    values.docFolder = m_folders.Resolve(m_profile.GetProfileString(kPath, key));
}

void StartupProfile::SettleOptions()
{
    // The mark 99 keeps a stored 0 apart from a missing key: 0 stays 0, while a missing key
    // becomes 1.
    SettleInt(kOptions, QStringLiteral("PrintScaled"), 99, 99, 1);
    SettleInt(kOptions, QStringLiteral("DrawScaled"), 99, 99, 1);
    // Here 0 is the mark itself, so both a missing key and a stored 0 become 1.
    SettleInt(kOptions, QStringLiteral("Valuta"), 0, 0, 1);
}

void StartupProfile::SettleFolders(StartupValues& values)
{
    // Report templates, pictures, bitmaps and the plug-fan data (beside the other fan makers'
    // data) ship read-only in the installation's share folder.
    const QString share = InstallLayout::ShareFolder(m_folders.InstallationFolder());
    const QString ebmDefault = share + QStringLiteral("fans/");
    // Read with a default but not written back, unlike the folders below, so a missing key follows
    // the installation folder at each start.
    values.ebmDataFolder = m_folders.Resolve(m_profile.GetProfileString(kPath, QStringLiteral("PATHEBM"), ebmDefault));
    values.catalogueFolder = m_folders.Resolve(SettleText(kPath, QStringLiteral("SharedMDBPathNew"), QStringLiteral("./archivi/")));
    values.reportFolder = m_folders.Resolve(SettleText(kPath, QStringLiteral("ReportPath"), share + QStringLiteral("rpt/")));
    values.disegniFolder = m_folders.Resolve(SettleText(kPath, QStringLiteral("DisegniPath"), share + QStringLiteral("pictures/")));
    values.excelFolder = m_folders.Resolve(SettleExcelFolder());
    values.bmpFolder = m_folders.Resolve(SettleText(kPath, QStringLiteral("BmpPath"), share + QStringLiteral("bmp/")));
}

// Excel files are written, so their default folder lies in the data folder, not beside the program.
QString StartupProfile::SettleExcelFolder()
{
    const QString key = QStringLiteral("ExcelPath");
    const QString value = m_profile.GetProfileString(kPath, key);
    // The mark is compared exactly: "/EXCEL/" is replaced, while "/Excel/" counts as a folder the
    // user chose.
    if (value.isEmpty() || value == kUnsetExcelFolder)
        m_profile.WriteProfileString(kPath, key, m_folders.DataFolder() + QStringLiteral("Excel/"));
    return m_profile.GetProfileString(kPath, key);
}
