#pragma once
// A view that the section editor pane can show: its widget, and the program messages the pane
// sends it (WM_OVU_VIEW_DEACTIVATE when it is hidden, WM_OVU_VIEW_ACTIVATE when it is shown,
// WM_OVU_SET_PANE_CAPTION with wParam the pane, a CWorkspaceBar*). Section views implement it.
#include <QtGlobal>

class QWidget;

class IPaneView
{
public:
    virtual ~IPaneView() = default;
    virtual QWidget* PaneWidget() = 0;
    // Handles a message at once; 0 when the view does not handle it.
    virtual qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) = 0;
};
