#include "support/CloudFixture.h"

#include "exchange/CRemoteUserDirectory.h"
#include "platform/cloud/CloudTableClient.h"

#include <QDir>
#include <QFile>

void CloudFixture::SetUp()
{
    SKIP_WITHOUT_AZURITE();
    QString error;
    ASSERT_TRUE(m_cloud.Configure(AzuriteAccount::Config(), error)) << error.toStdString();
    CloudError cloudError;
    for (const QString& table : {CCloudManager::kOffersTable, CCloudManager::kApplicationsTable,
                                 CRemoteUserDirectory::kUsersTable, CRemoteUserDirectory::kBranchesTable})
        ASSERT_TRUE(m_cloud.Table()->CreateTable(table, cloudError)) << cloudError.Formatted().toStdString();
    ASSERT_TRUE(m_cloud.ListTables(cloudError)) << cloudError.Formatted().toStdString();
    ASSERT_TRUE(m_cloud.IsTableReady());
    m_company = AzuriteAccount::UniqueCompany();
    m_cloud.SelectCloudCompany(m_company);
}

QString CloudFixture::Path(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

QString CloudFixture::WriteFile(const QString& name, const QByteArray& content) const
{
    QFile file(Path(name));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return file.fileName();
}
