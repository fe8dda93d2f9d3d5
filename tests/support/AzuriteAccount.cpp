#include "AzuriteAccount.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>

namespace AzuriteAccount {

namespace {
// Azurite's published development account (the same on every installation of the emulator).
const char* const kAccount = "devstoreaccount1";
const char* const kKey = "Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==";
constexpr int kFirstCompany = 10000;
constexpr int kCompanies = 80000;
} // namespace

bool Available()
{
    return qEnvironmentVariableIsSet("OVU_TEST_AZURITE_BLOB") && qEnvironmentVariableIsSet("OVU_TEST_AZURITE_TABLE");
}

CloudConfig Config(int timeoutSeconds)
{
    CloudConfig config;
    config.account = QString::fromLatin1(kAccount);
    config.key = QString::fromLatin1(kKey);
    config.blobEndpoint = qEnvironmentVariable("OVU_TEST_AZURITE_BLOB");
    config.tableEndpoint = qEnvironmentVariable("OVU_TEST_AZURITE_TABLE");
    config.timeoutSeconds = timeoutSeconds;
    config.connectTimeoutSeconds = 5;
    return config;
}

int UniqueCompany()
{
    static std::atomic<int> next(kFirstCompany + static_cast<int>(QRandomGenerator::global()->bounded(kCompanies)));
    return next++;
}

QString WriteConfigFile(const QString& folder)
{
    const CloudConfig c = Config();
    const QString path = QDir(folder).filePath(QStringLiteral("azure.cfg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QStringLiteral("account=%1\nkey=%2\ntable_endpoint=%3\nblob_endpoint=%4\n")
                   .arg(c.account, c.key, c.tableEndpoint, c.blobEndpoint)
                   .toUtf8());
    return path;
}

} // namespace AzuriteAccount
