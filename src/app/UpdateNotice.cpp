/*
 * Picks the notice by asking in turn whether the program is behind at all, whether a newer setup
 * exists, and whether that setup has an address.
 */
#include "app/UpdateNotice.h"

#include "app/VersionText.h"

namespace UpdateNotice {

namespace {

bool IsMissing(const QString& text)
{
    return text.isEmpty() || text.compare(QLatin1String("N.A."), Qt::CaseInsensitive) == 0;
}

} // namespace

QString Text(const QString& programVersion, const QString& cloudVersion, const QString& versionSetup,
             const QString& urlSetup)
{
    if (!VersionText::IsBelow(programVersion, cloudVersion))
        return {};
    const QString available = QStringLiteral("Warning, a new version of the software is available.");
    if (IsMissing(versionSetup) || !VersionText::IsBelow(programVersion, versionSetup))
        return available + QStringLiteral("\n\nPlease download it with TrueUpdate");
    if (!IsMissing(urlSetup))
        return available + QStringLiteral("\n\nPlease, download the new setup from ") + urlSetup + QLatin1Char('.');
    return available + QStringLiteral("\n\nPlease, download manually the new setup.");
}

} // namespace UpdateNotice
