#pragma once
// The program's main window: menus with the program's commands, the status bar, and (as the
// main-window work grows) the toolbars, panes and the unit drawing. Commands that belong to the
// application (About) are handed to it through AboutRequested.
#include <QMainWindow>

class QAction;

class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    // Command ids of the menu items the frame has so far.
    enum Command { ID_ARCHIVES = 32828, ID_CONFIGURATION = 32773, ID_APP_EXIT = 57665, ID_APP_ABOUT = 57664 };

    explicit CMainFrame(QWidget* parent = nullptr);

    QAction* CommandAction(int command) const;

signals:
    void ConfigurationRequested();
    void ArchivesRequested();
    void AboutRequested();

private:
    void BuildMenus();
    QAction* AddCommand(QMenu* menu, int command, const QString& text);
};
