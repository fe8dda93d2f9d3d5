#pragma once
// The editing view of a germicidal tunnel: its accessory grid, the section length (read only)
// and, for a unit size the tunnel is not offered in, the reason in place of the length.
// Borrows the section; owns the grid view as a child. UI thread only.
#include "ui/views/IPaneView.h"

#include <QWidget>

class CBaseView;
class CTunnelSect;
class QLabel;
class QLineEdit;

class CTunnelView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    CTunnelView(CTunnelSect& section, CBaseView* grid, QWidget* parent = nullptr);

    // Shows the section's length (a whole number; empty without lamp data) and its message.
    void ShowSection();

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

private:
    CTunnelSect& m_section;
    CBaseView* m_pGrid;
    QLineEdit* m_pLength = nullptr;
    QLabel* m_pMessage = nullptr;
};
