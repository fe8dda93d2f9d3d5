#pragma once
// The editing view of a heat-recovery section (plate or wheel): the exchanger selection on the
// first tab, the section's accessory grid on the second, its three dampers on the third (a new
// plate selection runs when the recirculation damper is fitted or removed; the plate's damper
// set fills the dampers tab). Shown again, the pages reload; the document's hints reach them. The
// pane's caption is the section's name. Owned by the frame's section views. UI thread only.
#include "ui/CDocView.h"
#include "ui/views/CTabFormView.h"
#include "ui/views/IPaneView.h"

class CBaseView;
class IOvuDocument;
class CRecoverySelectionPage;
class CRecupSerrandeTab;
class CRecuperatoreSect;

class CRecuperatoreView : public CTabFormView, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    // `grid` is the section's accessory-grid view (taken over) shown on the second tab.
    CRecuperatoreView(IOvuDocument* doc, CRecuperatoreSect& section, CBaseView* grid, QWidget* parent = nullptr);

    CRecoverySelectionPage* Selection() const { return m_pSelection; }
    CBaseView* GridView() const { return m_pGrid; }
    CRecupSerrandeTab* Dampers() const { return m_pDampers; }

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    // A plate whose dampers stand in the single-damper boxes before it (damper set 653) links
    // them on the upper deck (ISectionUnit::LinkRecuperatorDampers) and the views reload their
    // accessory values.
    void LinkDamperBoxes();

    IOvuDocument* m_pDoc;
    CRecuperatoreSect& m_section;
    CBaseView* m_pGrid;
    CRecoverySelectionPage* m_pSelection;
    CRecupSerrandeTab* m_pDampers;
};
