#pragma once
// The editing view of a section in the section editor pane: a title label with the section's
// name and its accessory grid. Hidden, it stores the grid into its section; shown, it reloads
// the grid from the section. A value chosen in the grid runs the coupled-accessory rules and
// then asks the frame to recalculate (WM_OVU_RECALC_REQUEST, wParam the grid row).
#include "ui/views/CLabel.h"
#include "ui/views/IPaneView.h"

#include <QWidget>

class CBaseSect;
class CSectionGrid;

class CBaseView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    static constexpr int kGridWidth = 400;

    explicit CBaseView(QWidget* parent = nullptr);

    // Shows `section` (borrowed; it must outlive the view) and fills the grid, which resets the
    // section's accessories to the catalogue defaults.
    void SetSection(CBaseSect* section);
    CBaseSect* Section() const { return m_pSection; }
    CSectionGrid* Grid() const { return m_pGrid; }
    CLabel* Title() const { return m_pTitle; }

    // Highlighted: dark red bold title; normal: dark blue regular.
    void SetTitleHighlight(bool highlighted);
    bool IsTitleHighlighted() const { return m_bHighlighted; }

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

signals:
    // A person chose `value` for `accessory` and the coupled rules have run; the title is
    // refreshed right after, so a handler may still set the section's message.
    void AccessoryChoiceMade(int accessory, int value);

private:
    void OnAccessoryChosen(int row);
    // The section's name, followed by its message when it refuses a choice (then highlighted).
    void RefreshTitle();

    CLabel* m_pTitle = nullptr;
    CSectionGrid* m_pGrid = nullptr;
    CBaseSect* m_pSection = nullptr;
    bool m_bHighlighted = false;
};
