#include "platform/InstallLayout.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Folder(const QString& base, const QString& relative)
{
    QString path = QDir::cleanPath(QDir(base).filePath(relative));
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// The first candidate folder holding `marker`; the first candidate when none does.
QString FirstHolding(const QString& installationFolder, const QStringList& candidates, const QString& marker)
{
    for (const QString& candidate : candidates) {
        const QString folder = Folder(installationFolder, candidate);
        if (QFileInfo::exists(folder + marker))
            return folder;
    }
    return Folder(installationFolder, candidates.front());
}

} // namespace

namespace InstallLayout
{

QString ShareFolder(const QString& installationFolder)
{
    return FirstHolding(installationFolder, {QStringLiteral("share"), QStringLiteral("../share/ovu"), QStringLiteral("../share")},
                        QStringLiteral("pictures"));
}

QString DemoArchiveFolder(const QString& installationFolder)
{
    return FirstHolding(installationFolder,
                        {QStringLiteral("demo-archive"), QStringLiteral("../share/ovu/demo-archive"), QStringLiteral("../demo-archive")},
                        QStringLiteral("offerte.db"));
}

} // namespace InstallLayout
