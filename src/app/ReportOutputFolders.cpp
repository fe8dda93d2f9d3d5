/*
 * Reads the report paths from the profile and turns them into folders through the working folders;
 * the template folder alone is checked for existence and has a fallback.
 */
#include "app/ReportOutputFolders.h"

#include "app/WorkingFolders.h"
#include "platform/InstallLayout.h"
#include "platform/Profile.h"

#include <QFileInfo>

namespace {
const QString kPath = QStringLiteral("Path");

QString TemplateFolder(const Profile& profile, const WorkingFolders& folders)
{
    const QString chosen = folders.Resolve(profile.GetProfileString(kPath, QStringLiteral("ReportPath")));
    // A path that names a file also fails isDir and falls through to the installation's templates.
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir())
        return chosen;
    return InstallLayout::ShareFolder(folders.InstallationFolder()) + QStringLiteral("rpt/");
}
} // namespace

PriceDetailReport::Folders ReportOutputFolders::Resolve(const Profile& profile, const WorkingFolders& folders)
{
    PriceDetailReport::Folders out;
    out.templates = TemplateFolder(profile, folders);
    out.pdf = folders.Resolve(profile.GetProfileString(kPath, QStringLiteral("PDFPath"), QStringLiteral("./PDF/")));
    out.rtf = folders.Resolve(profile.GetProfileString(kPath, QStringLiteral("RTFPATH"), QStringLiteral("./RTF/")));
    // No profile key is read for this folder, unlike the PDF and RTF ones.
    out.exports = folders.Resolve(QStringLiteral("EXPORT/"));
    return out;
}
