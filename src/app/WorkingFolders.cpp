/*
 * Holds the three base folders of a run, turns profile values into full folder paths and creates
 * the folders the program writes to. Every non-empty folder passes through AsFolder(), whose
 * closing "/" lets names be appended directly. Creation reports failure by its return value and
 * does not stop at the first folder that fails.
 */
#include "app/WorkingFolders.h"

#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString AsFolder(const QString& path)
{
    // An empty path must stay empty: with a "/" added it would become the root folder.
    if (path.isEmpty())
        return path;
    const QString clean = QDir::cleanPath(path);
    // cleanPath() drops a final "/" except on a root, so only a root already ends with one here.
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

// A folder given at construction, made absolute so that nothing resolved from it depends on
// the current folder.
QString AbsoluteFolder(const QString& path)
{
    return path.isEmpty() ? path : AsFolder(QFileInfo(Profile::NormalisePath(path)).absoluteFilePath());
}

} // namespace

WorkingFolders::WorkingFolders(QString installationFolder, QString dataFolder, QString documentsFolder)
    : m_installation(AbsoluteFolder(installationFolder)),
      m_data(AbsoluteFolder(dataFolder)),
      m_documents(AbsoluteFolder(documentsFolder))
{
}

WorkingFolders WorkingFolders::ForApplication()
{
    return WorkingFolders(QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// A value of ".\rpt\" is normalised to "./rpt/", loses its "./" and becomes "rpt/" inside the data
// folder. Blanks around the value are dropped first, so a blank value counts as empty.
QString WorkingFolders::Resolve(const QString& folderValue) const
{
    QString value = Profile::NormalisePath(folderValue.trimmed());
    if (value.isEmpty())
        return value;
    if (QDir::isAbsolutePath(value))
        return AsFolder(value);
    while (value.startsWith(QLatin1String("./")))
        value.remove(0, 2);
    return AsFolder(m_data + value);
}

const QStringList& WorkingFolders::OutputFolderNames()
{
    static const QStringList names = {QStringLiteral("PDF"),    QStringLiteral("DWG"),
                                      QStringLiteral("DWG/TEMP"), QStringLiteral("RTF"),
                                      QStringLiteral("REMOTE"), QStringLiteral("EXPORT"),
                                      QStringLiteral("archivi")};
    return names;
}

bool WorkingFolders::EnsureOutputFolders(QStringList& failed) const
{
    failed.clear();
    for (const QString& name : OutputFolderNames()) {
        // A failed folder is noted and the loop goes on, so `failed` lists all that are missing.
        if (!EnsureFolder(m_data + name))
            failed << m_data + name;
    }
    return failed.isEmpty();
}

bool WorkingFolders::EnsureFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // An existing folder is accepted at once. A plain file of that name is no folder, so mkpath()
    // is tried and fails.
    return QFileInfo(path).isDir() || QDir().mkpath(path);
}

bool WorkingFolders::EnsureDocFolders(const QString& docFolder)
{
    if (docFolder.isEmpty())
        return false;
    const QString folder = AsFolder(Profile::NormalisePath(docFolder));
    const bool made = EnsureFolder(folder);
    // The sub-folder is attempted before `made` is looked at, so a failure of the first call does
    // not skip it.
    return EnsureFolder(folder + QStringLiteral("REQUEST")) && made;
}
