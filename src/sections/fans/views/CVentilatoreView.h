#pragma once
// The editing view of a fan section: its accessory grid on the first tab, the fan selection with
// the results grid and the fan chart on the second. Hidden, it stores the grid; shown, it reloads
// both pages; the document's hints reload the selection page (a fan changed, the unit
// recalculated). The grid offers the motor and execution options the maker and the chosen fan
// take (FanAccessoryMarks), again whenever the fan or its maker change. The pane's caption is the
// fan's name. Owned by the frame's section views.
// UI thread only.
#include "ui/CDocView.h"
#include "ui/views/CTabFormView.h"
#include "ui/views/IPaneView.h"

class CBaseView;
class CFanSelectionPage;
class IOvuDocument;
class CVentMandata;

class CVentilatoreView : public CTabFormView, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    // `grid` is the section's accessory-grid view (taken over) shown on the first tab.
    CVentilatoreView(IOvuDocument* doc, CVentMandata& fan, CBaseView* grid, QWidget* parent = nullptr);

    CFanSelectionPage* Selection() const { return m_pSelection; }
    CBaseView* GridView() const { return m_pGrid; }

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    // Greys the motor and execution options the section's maker and fan do not take
    // (FanAccessoryMarks) and shows the section's values.
    void ShowOfferedOptions();

    CVentMandata& m_fan;
    CBaseView* m_pGrid;
    CFanSelectionPage* m_pSelection;
};
