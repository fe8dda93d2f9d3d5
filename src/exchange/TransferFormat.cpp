#include "exchange/TransferFormat.h"

namespace TransferFormat {

int AcceptedVersion(const QString& tagValue)
{
    const QString text = tagValue.trimmed();
    if (text.size() != 3)
        return 0;
    bool ok = false;
    const int version = text.toInt(&ok);
    return ok && version >= kOldestVersion && version <= kWrittenVersion ? version : 0;
}

QString VersionText(int version) { return QStringLiteral("%1").arg(version, 3, 10, QLatin1Char('0')); }

} // namespace TransferFormat
