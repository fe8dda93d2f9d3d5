// The folders of printed documents: templates from the installation's share/rpt/ unless the
// profile names a folder that exists (an old profile's stale absolute path falls back), and
// the PDF, RTF and EXPORT folders in the data folder by default.
#include "app/ReportOutputFolders.h"
#include "app/WorkingFolders.h"
#include "platform/Profile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ReportOutputFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("install/share/rpt")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("mine")));
    }

    PriceDetailReport::Folders Resolve(const QString& reportPath)
    {
        Profile profile(m_dir.filePath(QStringLiteral("OVU.conf")));
        if (!reportPath.isNull())
            profile.WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"), reportPath);
        const WorkingFolders folders(m_dir.filePath(QStringLiteral("install/")), m_dir.filePath(QStringLiteral("data/")),
                                     QString());
        return ReportOutputFolders::Resolve(profile, folders);
    }

    QString Under(const QString& relative) const { return QDir::cleanPath(m_dir.filePath(relative)) + QLatin1Char('/'); }

    QTemporaryDir m_dir;
};

TEST_F(ReportOutputFoldersTest, TemplatesComeFromTheInstallationUnlessTheUserChoseAFolder)
{
    EXPECT_EQ(QDir::cleanPath(Resolve(QString()).templates), QDir::cleanPath(Under(QStringLiteral("install/share/rpt"))));
    EXPECT_EQ(QDir::cleanPath(Resolve(QStringLiteral("/no/such/old/install/rpt/")).templates),
              QDir::cleanPath(Under(QStringLiteral("install/share/rpt"))));
    EXPECT_EQ(QDir::cleanPath(Resolve(m_dir.filePath(QStringLiteral("mine"))).templates),
              QDir::cleanPath(Under(QStringLiteral("mine"))));
}

TEST_F(ReportOutputFoldersTest, OutputFoldersDefaultToTheDataFolder)
{
    const PriceDetailReport::Folders folders = Resolve(QString());
    EXPECT_EQ(folders.pdf, Under(QStringLiteral("data/PDF")));
    EXPECT_EQ(folders.rtf, Under(QStringLiteral("data/RTF")));
    EXPECT_EQ(folders.exports, Under(QStringLiteral("data/EXPORT")));
}

} // namespace
