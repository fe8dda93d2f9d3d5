#pragma once
// The section palette pane, docked at the left: hosts the palette of sections that can be
// added to the unit. Until a palette view is set it shows an empty area. UI thread only.
#include <QDockWidget>

class CWorkspaceBar1 : public QDockWidget
{
    Q_OBJECT
public:
    explicit CWorkspaceBar1(const QString& caption, QWidget* parent = nullptr);

    // Puts `view` in the pane (the pane takes it as its child, replacing the previous one).
    void SetPaletteView(QWidget* view);
};
