// Start-up's profile values on a temporary profile file: the defaults a fresh profile ends
// with, the values that survive, the "not set" marks that are replaced at every start, the
// version keys, the template folder and the run's texts filled from the settled values.
#include "app/StartupProfile.h"

#include "BuildInfo.h"
#include "app/AppGlobals.h"
#include "data/DemoArchive.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Entry { const char* section; const char* key; const char* value; };

struct SettleCase
{
    const char* name;
    std::vector<Entry> before;   // what the profile holds before start-up
    Entry after;                 // one value afterwards; "<data>", "<docs>" stand for the folders
};

void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class StartupProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_profile = std::make_unique<Profile>(m_dir.filePath("OVU.conf"));
    }

    WorkingFolders Folders() const
    {
        return WorkingFolders(m_dir.filePath("inst"), m_dir.filePath("data"), m_dir.filePath("docs"));
    }

    QString Expand(const char* text) const
    {
        return QString::fromUtf8(text)
            .replace("<data>", Folders().DataFolder())
            .replace("<docs>", Folders().DocumentsFolder())
            .replace("<inst>", Folders().InstallationFolder());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<Profile> m_profile;
};

class StartupProfileSettleTest : public StartupProfileTest, public ::testing::WithParamInterface<SettleCase> {};

} // namespace

TEST_P(StartupProfileSettleTest, ValueAfterStartUp)
{
    const SettleCase& c = GetParam();
    for (const Entry& e : c.before)
        m_profile->WriteProfileString(e.section, e.key, e.value);
    StartupProfile(*m_profile, Folders()).Settle();
    ASSERT_TRUE(m_profile->Sync());
    Profile reread(m_profile->FileName());
    EXPECT_EQ(reread.GetProfileString(c.after.section, c.after.key), Expand(c.after.value));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupProfileSettleTest, ::testing::Values(
    SettleCase{"FreshUserName", {}, {"Options", "UserName", "User"}},
    SettleCase{"FreshUserEMailStaysEmpty", {}, {"Options", "UserEMail", ""}},
    SettleCase{"FreshLanguage", {}, {"Options", "Language", "Italiano"}},
    SettleCase{"FreshPrintLanguage", {}, {"Options", "StampaLang", "Italiano"}},
    SettleCase{"FreshPrintScaled", {}, {"Options", "PrintScaled", "1"}},
    SettleCase{"FreshDrawScaled", {}, {"Options", "DrawScaled", "1"}},
    SettleCase{"FreshValuta", {}, {"Options", "Valuta", "1"}},
    SettleCase{"FreshSkipDefaults", {}, {"Options", "Skip defval on reports", "0"}},
    SettleCase{"FreshCatalogueFolder", {}, {"Path", "SharedMDBPathNew", "./archivi/"}},
    SettleCase{"FreshReportFolder", {}, {"Path", "ReportPath", "<inst>share/rpt/"}},
    SettleCase{"FreshDisegniFolder", {}, {"Path", "DisegniPath", "<inst>share/pictures/"}},
    SettleCase{"FreshBmpFolder", {}, {"Path", "BmpPath", "<inst>share/bmp/"}},
    SettleCase{"FreshExcelFolder", {}, {"Path", "ExcelPath", "<data>Excel/"}},
    SettleCase{"FreshDocFolder", {}, {"Path", "DocPath", "<docs>TessoraUTA/"}},
    SettleCase{"InstallationWrittenEveryRun", {{"Path", "Installation", "/old"}}, {"Path", "Installation", "<inst>"}},
    SettleCase{"ExcelInCapitalsCountsAsEmpty", {{"Path", "ExcelPath", "\\EXCEL\\"}}, {"Path", "ExcelPath", "<data>Excel/"}},
    SettleCase{"ExcelNotInCapitalsStays", {{"Path", "ExcelPath", "\\Excel\\"}}, {"Path", "ExcelPath", "/Excel/"}},
    SettleCase{"ValutaZeroBecomesOne", {{"Options", "Valuta", "0"}}, {"Options", "Valuta", "1"}},
    SettleCase{"ValutaTwoStays", {{"Options", "Valuta", "2"}}, {"Options", "Valuta", "2"}},
    SettleCase{"SkipDefaultsOneStays", {{"Options", "Skip defval on reports", "1"}}, {"Options", "Skip defval on reports", "1"}},
    SettleCase{"PrintScaledZeroStays", {{"Options", "PrintScaled", "0"}}, {"Options", "PrintScaled", "0"}},
    SettleCase{"DrawScaledNinetyNineBecomesOne", {{"Options", "DrawScaled", "99"}}, {"Options", "DrawScaled", "1"}},
    SettleCase{"UserNameInAnyCaseStays", {{"OPTIONS", "USERNAME", "Mario"}}, {"Options", "UserName", "Mario"}},
    SettleCase{"EmptyUserNameGetsDefault", {{"Options", "UserName", ""}}, {"Options", "UserName", "User"}},
    SettleCase{"PrintLanguageOnItsOwn", {{"Options", "StampaLang", "English"}}, {"Options", "Language", "Italiano"}},
    SettleCase{"DocFolderStays", {{"Path", "DocPath", "/srv/docs/"}}, {"Path", "DocPath", "/srv/docs/"}},
    SettleCase{"CatalogueFolderStays", {{"Path", "SharedMDBPathNew", "\\\\server\\archivi\\"}},
               {"Path", "SharedMDBPathNew", "//server/archivi/"}}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

TEST_F(StartupProfileTest, SettledValuesAreAbsoluteFoldersAndTheKeptOptions)
{
    m_profile->WriteProfileString("Options", "Language", "English");
    m_profile->WriteProfileInt("Options", "Skip defval on reports", 1);
    const StartupValues v = StartupProfile(*m_profile, Folders()).Settle();
    const QString data = Folders().DataFolder();
    EXPECT_EQ(v.userName, QStringLiteral("User"));
    EXPECT_EQ(v.language, QStringLiteral("English"));
    EXPECT_EQ(v.printLanguage, QStringLiteral("Italiano"));
    EXPECT_EQ(v.skipDefaultValues, 1);
    EXPECT_EQ(v.catalogueFolder, data + "archivi/");
    // Shipped read-only files default to the installation's share/ folder.
    EXPECT_EQ(v.reportFolder, Folders().InstallationFolder() + "share/rpt/");
    EXPECT_EQ(v.disegniFolder, Folders().InstallationFolder() + "share/pictures/");
    EXPECT_EQ(v.bmpFolder, Folders().InstallationFolder() + "share/bmp/");
    EXPECT_EQ(v.excelFolder, data + "Excel/");
    EXPECT_EQ(v.docFolder, Folders().DocumentsFolder() + "TessoraUTA/");
    EXPECT_EQ(v.ebmDataFolder, Folders().InstallationFolder() + "share/fans/");
    EXPECT_FALSE(m_profile->Contains("Path", "PATHEBM"));
}

TEST_F(StartupProfileTest, NoDocumentsFolderLeavesDocPathEmpty)
{
    const WorkingFolders noDocuments(m_dir.filePath("inst"), m_dir.filePath("data"), QString());
    const StartupValues v = StartupProfile(*m_profile, noDocuments).Settle();
    EXPECT_TRUE(v.docFolder.isEmpty());
    EXPECT_TRUE(m_profile->GetProfileString("Path", "DocPath").isEmpty());
}

TEST_F(StartupProfileTest, VersionKeysAreRewrittenAtEveryStart)
{
    m_profile->WriteProfileString("Settings", "Version", "Rel. 0.0.0.1");
    m_profile->WriteProfileInt("OPTIONS", "VERSION", 7);
    StartupProfile(*m_profile, Folders()).WriteVersionKeys();
    EXPECT_EQ(m_profile->GetProfileString("Settings", "Version"), QStringLiteral(OVU_RELEASE_TEXT));
    EXPECT_EQ(m_profile->GetProfileString("Settings", "ExeVer"), QStringLiteral(OVU_VERSION_TEXT));
    EXPECT_EQ(m_profile->GetProfileString("Settings", "DBVer"), QStringLiteral(OVU_DB_VERSION_TEXT));
    EXPECT_EQ(m_profile->GetProfileString("OPTIONS", "RELEASE"), QStringLiteral("1"));
    EXPECT_EQ(m_profile->GetProfileInt("Options", "Version", 0), 100);
}

TEST_F(StartupProfileTest, TemplateFolderIsTheCatalogueFolderWhenItHoldsTheTemplates)
{
    const QString catalogue = m_dir.filePath("archivi") + "/";
    ASSERT_TRUE(QDir().mkpath(catalogue));
    QFile file(catalogue + DemoArchive::FileName("template"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(StartupProfile(*m_profile, Folders()).SettleTemplateFolder(catalogue), catalogue);
    EXPECT_FALSE(m_profile->Contains("Path", "TemplatePath"));
}

TEST_F(StartupProfileTest, TemplateFolderFallsBackToTheTemplateFolderWhenMissing)
{
    const QString catalogue = m_dir.filePath("empty") + "/";
    EXPECT_EQ(StartupProfile(*m_profile, Folders()).SettleTemplateFolder(catalogue),
              Folders().DataFolder() + "template/");
    EXPECT_EQ(m_profile->GetProfileString("Path", "TemplatePath"), QStringLiteral("./template/"));
}

TEST_F(StartupProfileTest, RunTextsAreFilledFromTheSettledValues)
{
    const QStringList saved{g_strUserName, g_strUserEMail, g_strLanguage, g_strDisegniPath, g_strExcelPath};
    m_profile->WriteProfileString("Options", "UserEMail", "mario@example.org");
    SetProfileGlobals(StartupProfile(*m_profile, Folders()).Settle());
    EXPECT_EQ(g_strUserName, QStringLiteral("User"));
    EXPECT_EQ(g_strUserEMail, QStringLiteral("mario@example.org"));
    EXPECT_EQ(g_strLanguage, QStringLiteral("Italiano"));
    EXPECT_EQ(g_strDisegniPath, Folders().InstallationFolder() + "share/pictures/");
    EXPECT_EQ(g_strExcelPath, Folders().DataFolder() + "Excel/");
    g_strUserName = saved[0];
    g_strUserEMail = saved[1];
    g_strLanguage = saved[2];
    g_strDisegniPath = saved[3];
    g_strExcelPath = saved[4];
}
