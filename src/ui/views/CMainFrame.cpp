/*
 * Builds the main window and turns menu choices into signals. Menu items are created through
 * AddCommand, which stores the command id in the action's data, and CommandAction later finds an
 * item by that id. Exit closes the window directly, while the other commands only emit a signal
 * for a listener to act on.
 */
#include "ui/views/CMainFrame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("OVU"));
    resize(1200, 800);
    BuildMenus();
    statusBar()->showMessage(tr("Pronto"));
}

QAction* CMainFrame::AddCommand(QMenu* menu, int command, const QString& text)
{
    QAction* action = menu->addAction(text);
    action->setData(command);
    return action;
}

void CMainFrame::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(AddCommand(file, ID_ARCHIVES, QStringLiteral("Archivi")), &QAction::triggered, this,
            &CMainFrame::ArchivesRequested);
    file->addSeparator();
    connect(AddCommand(file, ID_APP_EXIT, QStringLiteral("&Esci")), &QAction::triggered, this, &QWidget::close);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("S&trumenti"));
    connect(AddCommand(tools, ID_CONFIGURATION, QStringLiteral("Confi&gurazione")), &QAction::triggered, this,
            &CMainFrame::ConfigurationRequested);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&?"));
    connect(AddCommand(help, ID_APP_ABOUT, QStringLiteral("Infor&mazioni su OVU...")), &QAction::triggered, this,
            &CMainFrame::AboutRequested);
}

QAction* CMainFrame::CommandAction(int command) const
{
    // Top-level entries must all be menus, because their submenu is used without a null test.
    for (QAction* menu : menuBar()->actions()) {
        for (QAction* action : menu->menu()->actions()) {
            // A separator has no data and reads as 0, so ids must be nonzero.
            if (action->data().toInt() == command)
                return action;
        }
    }
    return nullptr;
}
