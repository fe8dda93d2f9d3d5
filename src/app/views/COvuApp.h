#pragma once
// The application object: runs start-up, creates the document and the main window, and shuts
// down. Owns them for the whole run. UI thread only.
#include "app/StartupUi.h"
#include "ui/views/SpinBoxRangeGuard.h"

#include <memory>

class QWidget;

class CMainFrame;
class CMessageBoxSink;
class COfferCommands;
class COvuDoc;
class CStartup;

class COvuApp : public StartupUi
{
public:
    COvuApp();
    ~COvuApp() override;

    // Start-up up to the shown main window; false after a failure exit (its message shown).
    bool InitInstance();
    // Shut-down; always 0.
    int ExitInstance();

    QString ChooseCatalogueFile(const QString& tried) override;
    VersionCheck::DialogRunner VersionDialog() override;

    CMainFrame* MainFrame() const { return m_frame.get(); }
    COvuDoc* Document() const { return m_doc.get(); }

    // The frame's commands that open the application's dialogs.
    void OnConfiguration();
    void OnArchives();
    void OnAppAbout();

private:
    void ShowVersions(QWidget* parent);

    std::unique_ptr<CMessageBoxSink> m_sink;
    std::unique_ptr<CStartup> m_startup;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_offerCommands;   // New, Open, Save... of the frame
    int m_nSkipDefaultValues = 0;   // Options "Skip defval on reports"
    SpinBoxRangeGuard m_spinBoxGuard;   // tells the user of a number outside a field's range
};
