#include "platform/Profile.h"

#include <QDir>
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
