// The table and blob clients against the local Azurite server: Shared Key signing accepted,
// entities typed on the wire, conditional replace by ETag, paged queries, blob round trip, and
// the failures the callers tell apart.
#include "support/AzuriteAccount.h"
#include "platform/cloud/CloudBlobClient.h"
#include "platform/cloud/CloudHttp.h"
#include "platform/cloud/CloudTableClient.h"
#include "platform/cloud/SharedKeySigner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CloudClientAzurite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_AZURITE();
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_signer.IsValid());
        CloudError error;
        ASSERT_TRUE(m_tables.CreateTable(m_table, error)) << error.Formatted().toStdString();
    }

    QString File(const char* name) const { return QDir(m_folder.path()).filePath(QString::fromLatin1(name)); }

    CloudConfig m_config = AzuriteAccount::Config();
    CloudHttp m_http{m_config.connectTimeoutSeconds, m_config.timeoutSeconds};
    SharedKeySigner m_signer{m_config.account, m_config.key};
    CloudTableClient m_tables{m_http, m_signer, m_config.tableEndpoint};
    CloudBlobClient m_blobs{m_http, m_signer, m_config.blobEndpoint};
    QString m_table = QStringLiteral("T%1").arg(AzuriteAccount::UniqueCompany());
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(CloudClientAzurite, EntityKeepsItsTypedPropertiesAndAccentedText)
{
    CloudEntity entity{QStringLiteral("00056"), QStringLiteral("0001000122023000045000067"), {}, {}};
    entity.Set(QStringLiteral("cliente"), QStringLiteral("Edm.String"), QString::fromUtf8("Società & Figli \xF0\x9F\x8F\xAD"));
    entity.Set(QStringLiteral("totale"), QStringLiteral("Edm.Double"), QStringLiteral("1250.00"));
    entity.Set(QStringLiteral("nmacchine"), QStringLiteral("Edm.Int32"), QStringLiteral("3"));
    entity.Set(QStringLiteral("dataoffer"), QStringLiteral("Edm.DateTime"), QStringLiteral("2023-03-05T09:30:00Z"));
    CloudError error;
    ASSERT_TRUE(m_tables.InsertEntity(m_table, entity, error)) << error.Formatted().toStdString();
    CloudEntity read;
    ASSERT_TRUE(m_tables.GetEntity(m_table, entity.partitionKey, entity.rowKey, read, error));
    EXPECT_EQ(read.Text(QStringLiteral("cliente")), entity.Text(QStringLiteral("cliente")));
    EXPECT_DOUBLE_EQ(read.Double(QStringLiteral("totale"), 0), 1250.0);
    EXPECT_EQ(read.Int(QStringLiteral("nmacchine"), 0), 3);
    EXPECT_EQ(read.Find(QStringLiteral("dataoffer"))->type, QStringLiteral("Edm.DateTime"));
    EXPECT_FALSE(read.etag.isEmpty());
}

TEST_F(CloudClientAzurite, ReplaceWithAnOldEtagIsRefused)
{
    CloudEntity entity{QStringLiteral("P"), QStringLiteral("R"), {}, {}};
    entity.Set(QStringLiteral("shared"), QStringLiteral("Edm.Int32"), QStringLiteral("0"));
    CloudError error;
    ASSERT_TRUE(m_tables.InsertEntity(m_table, entity, error));
    const QString first = entity.etag;
    CloudEntity mine = entity;
    mine.Set(QStringLiteral("shared"), QStringLiteral("Edm.Int32"), QStringLiteral("7"));
    ASSERT_TRUE(m_tables.ReplaceEntity(m_table, mine, first, error)) << error.Formatted().toStdString();
    CloudEntity late = entity;
    late.Set(QStringLiteral("shared"), QStringLiteral("Edm.Int32"), QStringLiteral("9"));
    EXPECT_FALSE(m_tables.ReplaceEntity(m_table, late, first, error));
    EXPECT_EQ(error.code, CloudTableClient::kPreconditionFailed);
    CloudEntity read;
    ASSERT_TRUE(m_tables.GetEntity(m_table, QStringLiteral("P"), QStringLiteral("R"), read, error));
    EXPECT_EQ(read.Int(QStringLiteral("shared"), -1), 7);
}

TEST_F(CloudClientAzurite, QueryFollowsContinuationAndQuotesLiterals)
{
    CloudError error;
    constexpr int kRows = 1005;   // more than one page of 1000
    for (int i = 0; i < kRows; ++i) {
        CloudEntity e{QStringLiteral("O'Brien"), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), {}, {}};
        ASSERT_TRUE(m_tables.InsertEntity(m_table, e, error)) << error.Formatted().toStdString();
    }
    std::vector<CloudEntity> found;
    ASSERT_TRUE(m_tables.QueryEntities(
        m_table, QStringLiteral("PartitionKey eq %1").arg(CloudTableClient::Literal(QStringLiteral("O'Brien"))), found, error))
        << error.Formatted().toStdString();
    EXPECT_EQ(found.size(), static_cast<size_t>(kRows));
}

TEST_F(CloudClientAzurite, BlobRoundTripAndMissingBlobMessage)
{
    QFile source(File("up.zip"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    const QByteArray content(300 * 1024, 'x');
    source.write(content);
    source.close();
    const QString container = QStringLiteral("txp%1").arg(AzuriteAccount::UniqueCompany());
    CloudError error;
    ASSERT_TRUE(m_blobs.PutBlob(container, QStringLiteral("B1"), source.fileName(), error)) << error.Formatted().toStdString();
    ASSERT_TRUE(m_blobs.GetBlob(container, QStringLiteral("B1"), File("down.zip"), error));
    QFile down(File("down.zip"));
    ASSERT_TRUE(down.open(QIODevice::ReadOnly));
    EXPECT_EQ(down.readAll(), content);
    ASSERT_TRUE(m_blobs.DeleteBlob(container, QStringLiteral("B1"), error));
    EXPECT_FALSE(m_blobs.GetBlob(container, QStringLiteral("B1"), File("missing.zip"), error));
    EXPECT_TRUE(error.text.contains(QStringLiteral("The specified blob does not exist"))) << error.text.toStdString();
    EXPECT_FALSE(QFile::exists(File("missing.zip")));
}

TEST_F(CloudClientAzurite, WrongKeyIsAnAuthenticationFailure)
{
    SharedKeySigner wrong(m_config.account, QStringLiteral("d3Jvbmcga2V5IG9mIHRoZSByaWdodCBsZW5ndGggZm9yIGEgdGVzdA=="));
    CloudTableClient tables(m_http, wrong, m_config.tableEndpoint);
    QStringList names;
    CloudError error;
    EXPECT_FALSE(tables.ListTables(names, error));
    EXPECT_EQ(error.code, 403);
    EXPECT_FALSE(error.transport);
    EXPECT_FALSE(error.text.isEmpty());
}
