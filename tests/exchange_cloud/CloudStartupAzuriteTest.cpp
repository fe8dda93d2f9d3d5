// Start-up's cloud set-up against Azurite: an owner-only configuration connects once the table
// of remote offers is listed, and the program's entity of APPLICATIONS is read with the "N.A."
// presets kept for what it lacks; an unreachable server leaves the storage not connected.
#include "support/CloudFixture.h"

#include "exchange/CCloudSetup.h"
#include "platform/cloud/CloudTableClient.h"

#include <QFile>
#include <QRegularExpression>

TEST_F(CloudFixture, AzuriteStartupConnectsAndReadsTheProgramVersions)
{
    CloudEntity program{m_cloud.Partition(), QStringLiteral("00001"), {}, {}};
    program.Set(QStringLiteral("Version"), QStringLiteral("Edm.String"), QStringLiteral("2.0.2.0"));
    program.Set(QStringLiteral("urlSetup"), QStringLiteral("Edm.String"), QStringLiteral("https://example.com/setup"));
    program.Set(QStringLiteral("TipoCloud"), QStringLiteral("Edm.Int32"), QStringLiteral("3"));
    CloudError error;
    ASSERT_TRUE(m_cloud.Table()->InsertEntity(CCloudManager::kApplicationsTable, program, error));

    CCloudSetup setup;
    QString configError;
    ASSERT_TRUE(setup.InitCloudStorage(0, AzuriteAccount::WriteConfigFile(m_folder.path()), configError))
        << configError.toStdString();
    EXPECT_TRUE(setup.IsConnected()) << setup.ConnectError().toStdString();
    setup.SelectCloudCompany(m_company);
    AppVersionInfo info;
    ASSERT_TRUE(setup.ReadApplicationInfo(info));
    EXPECT_EQ(info.m_strVersion, QStringLiteral("2.0.2.0"));
    EXPECT_EQ(info.m_strUrlSetup, QStringLiteral("https://example.com/setup"));
    EXPECT_EQ(info.m_strVersionSetup, QStringLiteral("N.A."));   // not in the entity
    EXPECT_EQ(info.m_nTipoCloud, 3);
}

TEST_F(CloudFixture, AzuriteStartupWithTheServerDownIsNotConnected)
{
    const QString file = AzuriteAccount::WriteConfigFile(m_folder.path());
    QString text;
    {
        QFile read(file);
        read.open(QIODevice::ReadOnly);
        text = QString::fromUtf8(read.readAll());
    }
    // The same account on a port where nobody listens.
    text.replace(QRegularExpression(QStringLiteral("table_endpoint=http://127.0.0.1:\\d+")),
                 QStringLiteral("table_endpoint=http://127.0.0.1:1"));
    QFile rewrite(file);
    ASSERT_TRUE(rewrite.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rewrite.write(text.toUtf8());
    rewrite.close();
    CCloudSetup setup;
    QString error;
    EXPECT_TRUE(setup.InitCloudStorage(0, file, error)) << error.toStdString();
    EXPECT_FALSE(setup.IsConnected());
    EXPECT_TRUE(setup.ConnectError().contains(QStringLiteral("Connection refused"))) << setup.ConnectError().toStdString();
    AppVersionInfo info;
    EXPECT_FALSE(setup.ReadApplicationInfo(info));
}
