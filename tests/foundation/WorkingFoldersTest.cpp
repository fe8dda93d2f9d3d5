// Folder values of the profile resolved into the data folder, the output folders made at every
// start, and the documents folder with its "REQUEST" sub-folder, all in temporary folders.
#include "app/WorkingFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ResolveCase { const char* name; const char* value; const char* expected; };   // "<data>" is the data folder

void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

class WorkingFoldersResolveTest : public ::testing::TestWithParam<ResolveCase> {};

} // namespace

TEST_P(WorkingFoldersResolveTest, ProfileValueBecomesAnAbsoluteFolder)
{
    const WorkingFolders folders("/opt/ovu/bin", "/home/u/.local/share/Tessora/OVU", "/home/u/Documents");
    const ResolveCase& c = GetParam();
    const QString expected = QString::fromUtf8(c.expected).replace("<data>", folders.DataFolder());
    EXPECT_EQ(folders.Resolve(c.value), expected);
}

INSTANTIATE_TEST_SUITE_P(Values, WorkingFoldersResolveTest, ::testing::Values(
    ResolveCase{"DotBackslashFolder", ".\\archivi\\", "<data>archivi/"},
    ResolveCase{"DotSlashFolder", "./rpt/", "<data>rpt/"},
    ResolveCase{"PlainRelativeFolder", "EXPORT\\", "<data>EXPORT/"},
    ResolveCase{"NoFinalSeparator", "ARCHIVI", "<data>ARCHIVI/"},
    ResolveCase{"DotAlone", ".\\", "<data>"},
    ResolveCase{"AbsoluteFolder", "/srv/ovu/archivi", "/srv/ovu/archivi/"},
    ResolveCase{"DoubleSlashCleaned", "/srv/ovu//disegni/", "/srv/ovu/disegni/"},
    ResolveCase{"EmptyStaysEmpty", "", ""}));

TEST(WorkingFoldersTest, FoldersAreKeptWithAFinalSlash)
{
    const WorkingFolders folders("/opt/ovu/bin", "/data\\ovu", "");
    EXPECT_EQ(folders.InstallationFolder(), QStringLiteral("/opt/ovu/bin/"));
    EXPECT_EQ(folders.DataFolder(), QStringLiteral("/data/ovu/"));
    EXPECT_TRUE(folders.DocumentsFolder().isEmpty());
}

TEST(WorkingFoldersTest, OutputFoldersAreMadeInTheDataFolderAndMayExistAlready)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const WorkingFolders folders(dir.filePath("inst"), dir.filePath("data"), dir.filePath("docs"));
    QStringList failed;
    ASSERT_TRUE(folders.EnsureOutputFolders(failed));
    for (const char* name : {"PDF", "DWG", "DWG/TEMP", "RTF", "REMOTE", "EXPORT", "archivi"})
        EXPECT_TRUE(QFileInfo(folders.DataFolder() + name).isDir()) << name;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("inst")));
    EXPECT_TRUE(folders.EnsureOutputFolders(failed));
    EXPECT_TRUE(failed.isEmpty());
}

TEST(WorkingFoldersTest, OutputFoldersThatCannotBeMadeAreNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile blocker(dir.filePath("data"));   // a file where the data folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const WorkingFolders folders(dir.filePath("inst"), dir.filePath("data"), QString());
    QStringList failed;
    EXPECT_FALSE(folders.EnsureOutputFolders(failed));
    EXPECT_EQ(failed.size(), WorkingFolders::OutputFolderNames().size());
    EXPECT_TRUE(failed.contains(folders.DataFolder() + "DWG/TEMP"));
}

TEST(WorkingFoldersTest, DocFoldersGetTheirRequestFolderWithOrWithoutFinalSeparator)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(WorkingFolders::EnsureDocFolders(dir.filePath("TessoraUTA/")));
    EXPECT_TRUE(QFileInfo(dir.filePath("TessoraUTA/REQUEST")).isDir());
    EXPECT_TRUE(WorkingFolders::EnsureDocFolders(dir.filePath("Other")));
    EXPECT_TRUE(QFileInfo(dir.filePath("Other/REQUEST")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("OtherREQUEST")));
}

TEST(WorkingFoldersTest, EmptyDocFolderCreatesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_FALSE(WorkingFolders::EnsureDocFolders(QString()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFileInfo::exists("/REQUEST"));
    QDir::setCurrent(before);
}

TEST(WorkingFoldersTest, EnsureFolderMakesParentsAndAcceptsAnExistingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(WorkingFolders::EnsureFolder(dir.filePath("a/b/c")));
    EXPECT_TRUE(QFileInfo(dir.filePath("a/b/c")).isDir());
    EXPECT_TRUE(WorkingFolders::EnsureFolder(dir.filePath("a/b/c/")));
    EXPECT_FALSE(WorkingFolders::EnsureFolder(QString()));
}
