#pragma once
// The program's main window. It grows its menus, toolbars, panes and the unit drawing with
// the main-window work; for now it is the window that start-up creates and shows.
#include <QMainWindow>

class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
};
