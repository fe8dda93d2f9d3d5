#pragma once
// The folders of one run and how folder values of the profile become real paths.
//   installation: the program and its share/ folder (read-only);
//   data folder:  the user's data (QStandardPaths::AppDataLocation): the archive, the output
//                 folders, and the base of every relative folder value (".\rpt\", "EXPORT\");
//   documents:    the user's Documents folder, empty when the system names none.
// Paths handed out are absolute and use "/"; folder paths end with "/", so that a file name
// can be appended. A value type: copy it freely.
#include <QString>
#include <QStringList>

class WorkingFolders
{
public:
    WorkingFolders(QString installationFolder, QString dataFolder, QString documentsFolder);
    // The folders of the running program.
    static WorkingFolders ForApplication();

    const QString& InstallationFolder() const { return m_installation; }
    const QString& DataFolder() const { return m_data; }
    const QString& DocumentsFolder() const { return m_documents; }

    // A profile folder value as an absolute folder path: an absolute value is kept, a relative
    // one (with or without a leading ".\") is taken inside the data folder; "\" becomes "/"
    // and a final "/" is added. An empty value stays empty.
    QString Resolve(const QString& folderValue) const;

    // The output folders made in the data folder at every start, each only when missing.
    static const QStringList& OutputFolderNames();
    // Creates the output folders; false with the ones that could not be made in `failed`.
    bool EnsureOutputFolders(QStringList& failed) const;

    // Creates `path` (and its parents) when it does not exist; false when it still does not.
    static bool EnsureFolder(const QString& path);
    // Creates the documents folder `docFolder` and its "REQUEST" sub-folder. An empty folder
    // (no Documents folder known) creates nothing and gives false.
    static bool EnsureDocFolders(const QString& docFolder);

private:
    QString m_installation;
    QString m_data;
    QString m_documents;
};
