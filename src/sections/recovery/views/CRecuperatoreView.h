#pragma once
// The editing view of a heat-recovery section (plate or wheel): the exchanger selection on the
// first tab, the section's accessory grid on the second. Shown again, both pages reload; the
// document's reload hints refresh them. The pane's caption is the section's name. Owned by the
// frame's section views. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/CTabFormView.h"
#include "ui/views/IPaneView.h"

class CBaseView;
class COvuDoc;
class CRecoverySelectionPage;
class CRecuperatoreSect;

class CRecuperatoreView : public CTabFormView, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    // `grid` is the section's accessory-grid view (taken over) shown on the second tab.
    CRecuperatoreView(COvuDoc* doc, CRecuperatoreSect& section, CBaseView* grid, QWidget* parent = nullptr);

    CRecoverySelectionPage* Selection() const { return m_pSelection; }
    CBaseView* GridView() const { return m_pGrid; }

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    CRecuperatoreSect& m_section;
    CBaseView* m_pGrid;
    CRecoverySelectionPage* m_pSelection;
};
