#include "exchange/CCloudSetup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteConfig(const QTemporaryDir& dir, const QByteArray& text, QFileDevice::Permissions permissions)
{
    const QString file = QDir(dir.path()).filePath("azure.cfg");
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.close();
    f.setPermissions(permissions);
    return file;
}

const auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

TEST(CloudSetup, MissingConfigurationIsNotConnectedAndNotAnError)
{
    QTemporaryDir dir;
    CCloudSetup cloud;
    QString error;
    EXPECT_TRUE(cloud.InitCloudStorage(0, QDir(dir.path()).filePath("azure.cfg"), error));
    EXPECT_FALSE(cloud.IsConnected());
    EXPECT_FALSE(cloud.IsCloudOff());
}

TEST(CloudSetup, SwitchOffCodeComesFromTheConfiguration)
{
    QTemporaryDir dir;
    const QString file = WriteConfig(dir, "account=demo\nkey=ZGVtbw==\nswitch_off_code=12345\n", kOwnerOnly);
    CCloudSetup cloud;
    QString error;
    ASSERT_TRUE(cloud.InitCloudStorage(12345, file, error)) << error.toStdString();
    EXPECT_TRUE(cloud.IsCloudOff());
    EXPECT_FALSE(cloud.IsConnected());
}

struct RefusedConfig
{
    const char* name;
    const char* text;
    const char* message;
};

class CloudSetupRefuses : public ::testing::TestWithParam<RefusedConfig> {};

TEST_P(CloudSetupRefuses, AConfigurationThatCannotBeUsedSafely)
{
    QTemporaryDir dir;
    const QString file = WriteConfig(dir, GetParam().text, kOwnerOnly);
    CCloudSetup cloud;
    QString error;
    EXPECT_FALSE(cloud.InitCloudStorage(0, file, error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().message))) << error.toStdString();
    EXPECT_FALSE(cloud.IsConnected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloudSetupRefuses,
    ::testing::Values(RefusedConfig{"NoAccount", "key=ZGVtbw==\n", "names no account"},
                      RefusedConfig{"NoKey", "account=demo\n", "not base64"},
                      RefusedConfig{"KeyNotBase64", "account=demo\nkey=not*base64\n", "not base64"},
                      RefusedConfig{"PlainHttpToAnotherHost",
                                    "account=demo\nkey=ZGVtbw==\ntable_endpoint=http://storage.example.com/demo\n",
                                    "must use https"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CloudSetup, ConfigurationReadableByOthersIsRefused)
{
    QTemporaryDir dir;
    const QString file = WriteConfig(dir, "account=demo\n", kOwnerOnly | QFileDevice::ReadOther);
    CCloudSetup cloud;
    QString error;
    EXPECT_FALSE(cloud.InitCloudStorage(0, file, error));
    EXPECT_TRUE(error.contains("chmod 600"));
}

TEST(CloudSetup, CompanySelectsPartitionAndContainer)
{
    CCloudSetup cloud;
    cloud.SelectCloudCompany(56);
    EXPECT_EQ(cloud.Partition(), QStringLiteral("00056"));
    EXPECT_EQ(cloud.Container(), QStringLiteral("txp00056"));
}

TEST(CloudSetup, ApplicationInfoKeepsItsPresetsWhileNotConnected)
{
    CCloudSetup cloud;
    AppVersionInfo info;
    info.m_nVersionValuta = 7;
    info.m_strVersionDBPrz = QStringLiteral("kept");
    EXPECT_FALSE(cloud.ReadApplicationInfo(info));
    EXPECT_EQ(info.m_strVersion, QStringLiteral("N.A."));
    EXPECT_EQ(info.m_strUrlSetup, QStringLiteral("N.A."));
    EXPECT_EQ(info.m_nVersionValuta, 0);
    EXPECT_EQ(info.m_strVersionDBPrz, QStringLiteral("kept"));
}
