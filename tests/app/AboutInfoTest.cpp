#include "app/AboutInfo.h"
#include "data/CLanguage.h"
#include "platform/Profile.h"
#include "support/TestArchive.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

namespace {

class AboutInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady());
        ASSERT_TRUE(texts.Open("English", archive.Databases().m_dbLanguage));
        profile.WriteProfileString("Settings", "Version", "Rel. 3.0.7.1 15-02-2023");
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    TestArchive archive;
    QTemporaryDir dir;
    Profile profile{dir.filePath("OVU.conf")};
    CLanguage texts;
    QString program = dir.filePath("ovu");
    QDateTime stamp = QDateTime(QDate(2023, 2, 15), QTime(10, 30, 0), Qt::UTC);
};

TEST_F(AboutInfoTest, TheLinesNameReleaseInternalVersionAndFileDate)
{
    const AboutInfo info = AboutInfo::Build(profile, texts, "2.0.1.0", program, false);
    EXPECT_EQ(info.product, "OVU Rel. 3.0.7.1 15-02-2023");
    EXPECT_EQ(info.version, "Rel. 3.0.7.1 15-02-2023 - Internal Release: 2.0.1.0 Date " +
                                AboutInfo::LocaleDateTime(stamp));
    EXPECT_EQ(info.cloud, "Not connected to cloud");
    EXPECT_EQ(AboutInfo::Build(profile, texts, "2.0.1.0", program, true).cloud, "Connected to cloud");
}

TEST_F(AboutInfoTest, WithoutFourVersionNumbersTheLineIsNotAvailableButKeepsTheDate)
{
    EXPECT_EQ(AboutInfo::Build(profile, texts, "2.0.1", program, false).version,
              "Not available Date " + AboutInfo::LocaleDateTime(stamp));
    EXPECT_EQ(AboutInfo::Build(profile, texts, "2.0.1.0", dir.filePath("missing"), false).version,
              "Rel. 3.0.7.1 15-02-2023 - Internal Release: 2.0.1.0");
}

TEST(AboutDateTest, TheDateIsTheLocalesDateAndTimeRepresentation)
{
    const std::string saved = std::setlocale(LC_TIME, nullptr);
    const QByteArray tz = qgetenv("TZ");
    std::setlocale(LC_TIME, "C");
    qputenv("TZ", "UTC");
    tzset();
    // the C locale's "%c" is "%a %b %e %H:%M:%S %Y"
    EXPECT_EQ(AboutInfo::LocaleDateTime(QDateTime(QDate(2023, 2, 15), QTime(10, 30, 0), Qt::UTC)),
              "Wed Feb 15 10:30:00 2023");
    std::setlocale(LC_TIME, saved.c_str());
    tz.isNull() ? qunsetenv("TZ") : qputenv("TZ", tz);
    tzset();
}

} // namespace
