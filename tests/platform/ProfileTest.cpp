#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Profile, NamesAreNotCaseSensitive)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("OVU.conf");
    {
        Profile profile(file);
        profile.WriteProfileInt("Options", "Valuta", 1);
        profile.WriteProfileString("OPTIONS", "UserName", "Rossi");
        profile.WriteProfileString("Options", "Skip defval on reports", "0");
        ASSERT_TRUE(profile.Sync());
    }
    Profile again(file);
    EXPECT_EQ(again.GetProfileInt("OPTIONS", "VALUTA", 0), 1);
    EXPECT_EQ(again.GetProfileString("options", "username"), QStringLiteral("Rossi"));
    EXPECT_EQ(again.GetProfileInt("Options", "SKIP DEFVAL ON REPORTS", 99), 0);
    EXPECT_TRUE(again.Contains("oPtIoNs", "uSeRnAmE"));
}

TEST(Profile, MissingValuesGiveTheirDefaults)
{
    QTemporaryDir dir;
    Profile profile(QDir(dir.path()).filePath("OVU.conf"));
    EXPECT_EQ(profile.GetProfileInt("Options", "Updated", 99), 99);
    EXPECT_EQ(profile.GetProfileString("Options", "Provider", "default"), QStringLiteral("default"));
    profile.WriteProfileString("Options", "Alt", "not a number");
    EXPECT_EQ(profile.GetProfileInt("Options", "Alt", 100), 100);
}

TEST(Profile, FolderValuesUseSlashes)
{
    QTemporaryDir dir;
    Profile profile(QDir(dir.path()).filePath("OVU.conf"));
    profile.WriteProfileString("Path", "SharedMDBPathNew", ".\\archivi\\");
    EXPECT_EQ(profile.GetProfileString("PATH", "SharedMDBPathNew"), QStringLiteral("./archivi/"));
    EXPECT_EQ(profile.GetProfileString("Path", "ReportPath", ".\\rpt\\"), QStringLiteral("./rpt/"));
    // Other sections keep backslashes: they are not paths.
    profile.WriteProfileString("Options", "Text", "a\\b");
    EXPECT_EQ(profile.GetProfileString("Options", "Text"), QStringLiteral("a\\b"));
}

TEST(Profile, FileEditedByHandIsReadInAnyCase)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("OVU.conf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Path]\nSharedMDBPathNew=/srv/archivi/\n[OPTIONS]\nLanguage=English\n");
    f.close();
    Profile profile(file);
    EXPECT_EQ(profile.GetProfileString("path", "sharedmdbpathnew"), QStringLiteral("/srv/archivi/"));
    EXPECT_EQ(profile.GetProfileString("Options", "LANGUAGE"), QStringLiteral("English"));
    // Writing replaces the hand-written spelling instead of adding a second value.
    profile.WriteProfileString("Options", "Language", "Italiano");
    EXPECT_EQ(profile.GetProfileString("OPTIONS", "Language"), QStringLiteral("Italiano"));
    ASSERT_TRUE(profile.Sync());
    Profile again(file);
    EXPECT_EQ(again.GetProfileString("options", "language"), QStringLiteral("Italiano"));
}
