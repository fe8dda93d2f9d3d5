#include "platform/cloud/CloudConfig.h"

#include <QFile>
#include <QSettings>
#include <QUrl>

namespace {

const QLatin1String kHttps("https");
const QLatin1String kHttp("http");

bool ValidEndpoint(const QString& endpoint, const char* what, QString& error)
{
    const QUrl url(endpoint);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != kHttps && url.scheme() != kHttp)) {
        error = QStringLiteral("The cloud %1 endpoint \"%2\" is not an http(s) address").arg(what, endpoint);
        return false;
    }
    if (url.scheme() == kHttp && !CloudConfig::IsLoopbackHost(url.host())) {
        error = QStringLiteral("The cloud %1 endpoint \"%2\" must use https (plain http only on this machine's loopback)")
                    .arg(what, endpoint);
        return false;
    }
    return true;
}

} // namespace

bool CloudConfig::IsLoopbackHost(const QString& host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1") ||
           host == QLatin1String("[::1]");
}

bool CloudConfig::Validate(QString& error) const
{
    if (account.isEmpty()) {
        error = QStringLiteral("The cloud configuration names no account");
        return false;
    }
    const auto decoded = QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (key.isEmpty() || !decoded || decoded.decoded.isEmpty()) {
        error = QStringLiteral("The cloud configuration's access key is missing or not base64");
        return false;
    }
    return ValidEndpoint(tableEndpoint, "table", error) && ValidEndpoint(blobEndpoint, "blob", error);
}

bool CloudConfig::Load(const QString& file, CloudConfig& out, bool& exists, QString& error)
{
    exists = QFile::exists(file);
    if (!exists)
        return false;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    if (QFile(file).permissions() & others) {
        error = QStringLiteral("The cloud configuration %1 must be readable by its owner only (chmod 600)").arg(file);
        return false;
    }
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        error = QStringLiteral("The cloud configuration %1 cannot be read").arg(file);
        return false;
    }
    out.account = ini.value(QStringLiteral("account")).toString().trimmed();
    out.key = ini.value(QStringLiteral("key")).toString().trimmed();
    out.tableEndpoint = ini.value(QStringLiteral("table_endpoint"),
                                  QStringLiteral("https://%1.table.core.windows.net").arg(out.account)).toString();
    out.blobEndpoint = ini.value(QStringLiteral("blob_endpoint"),
                                 QStringLiteral("https://%1.blob.core.windows.net").arg(out.account)).toString();
    out.timeoutSeconds = ini.value(QStringLiteral("timeout_seconds"), out.timeoutSeconds).toInt();
    out.connectTimeoutSeconds = ini.value(QStringLiteral("connect_timeout_seconds"), out.connectTimeoutSeconds).toInt();
    out.switchOffCode = ini.value(QStringLiteral("switch_off_code"), 0).toInt();
    if (!out.Validate(error)) {
        error = QStringLiteral("%1 (%2)").arg(error, file);
        return false;
    }
    return true;
}
