#pragma once
// The About box: product and release, internal version and date of the program file, the cloud
// connection state, and a button showing the versions of the program's libraries and databases.
// UI thread only.
#include <QDialog>
#include <functional>

class CLanguage;
class Profile;

class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    // Shows the version comparison of the program file `programFile` against the archive, in
    // its view-only form (only a Close button); the program wires it to the version check.
    using ShowVersions = std::function<void(QWidget* parent, const QString& programFile)>;

    // Without `showVersions` the versions button is disabled.
    CAboutDlg(const Profile& profile, const CLanguage& texts, bool cloudConnected, ShowVersions showVersions,
              QWidget* parent = nullptr);

private:
    ShowVersions m_showVersions;
};
