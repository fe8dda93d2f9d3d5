#pragma once
// The version dialog: one row per compared item (item, expected or program version, found
// version, a tick or a cross), a label and the buttons "Update Database", "Continue..." (captioned
// "Cancel" when the program cannot go on) and "Close" (view-only use from the About box).
// Everything it shows comes from the VersionCheck it is given; its buttons are forwarded there.
// Escape and the window's close box act as "Close": the check then ends with status 999.
// UI thread; modal.
#include "app/VersionCheck.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class CDlgCheckVersion : public QDialog
{
    Q_OBJECT

public:
    // Fills the check (VersionCheck::Open) and shows its state; `check` must outlive the dialog.
    CDlgCheckVersion(VersionCheck& check, bool viewOnly, QWidget* parent = nullptr);
    ~CDlgCheckVersion() override;

    // The dialog runner for VersionCheck::CheckVersion: the dialog shown modally over `parent`.
    static VersionCheck::DialogRunner Runner(QWidget* parent);

public slots:
    void reject() override;

private:
    void Refresh();
    void FillGrid();
    void OnUpdateDatabase();

    VersionCheck& m_check;
    QTableWidget* m_grid;
    QLabel* m_label;
    QPushButton* m_update;
    QPushButton* m_continue;
    QPushButton* m_close;
};
