#include "app/AboutInfo.h"

#include "BuildInfo.h"
#include "data/CLanguage.h"
#include "platform/Profile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>
#include <ctime>

namespace {

// The four numbers of a version text, or false when it has not exactly four.
bool VersionParts(const QString& text, int (&parts)[4])
{
    const QStringList fields = text.split(QLatin1Char('.'));
    if (fields.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        parts[i] = fields.at(i).toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QString AboutInfo::LocaleDateTime(const QDateTime& time)
{
    const std::time_t seconds = static_cast<std::time_t>(time.toSecsSinceEpoch());
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[128];
    const size_t length = std::strftime(text, sizeof text, "%c", &local);
    return QString::fromLocal8Bit(text, static_cast<qsizetype>(length));
}

AboutInfo AboutInfo::Build(const Profile& profile, const CLanguage& texts, const QString& versionText,
                           const QString& programFile, bool cloudConnected)
{
    const QString release = profile.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"),
                                                     QStringLiteral(OVU_RELEASE_TEXT));
    AboutInfo info;
    info.product = QStringLiteral("OVU ") + release;
    int parts[4];
    info.version = VersionParts(versionText, parts)
                       ? QStringLiteral("%1 - Internal Release: %2.%3.%4.%5")
                             .arg(release).arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3])
                       : QStringLiteral("Not available");
    const QFileInfo file(programFile);
    if (file.exists())
        info.version += QStringLiteral(" Date ") + LocaleDateTime(file.lastModified());
    info.cloud = texts.GetText(cloudConnected ? 17271 : 17272);
    info.webSite = profile.GetProfileString(QStringLiteral("Settings"), QStringLiteral("WebSite"),
                                            QString::fromLatin1(kDemoWebSite)).trimmed();
    return info;
}
