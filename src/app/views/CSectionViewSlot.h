#pragma once
// The place of one section's editing view in the frame's view list: what the section editor
// pane shows and talks to. It passes every pane message and document hint on to the view
// (a view that is no document view stores on HINT_STORE_VIEWS and reloads on HINT_RELOAD_VIEWS
// as when it is hidden and shown; the view of an inspection answers HINT_INSPECTION_ADDED, when
// the unit's rules added an inspection, with its door safety) and marks the document modified when a store, or a value
// picked in one of its accessory grids, changed what the section or the unit's design air
// states hold, and as soon as the user types, picks or ticks in one of the view's controls. A view that sets no pane caption gets its section's name there. Owns the
// view's widget. UI thread only.
#include "ui/views/IPaneView.h"

#include <QHash>
#include <QPointer>
#include <utility>
#include <vector>

class CBaseSect;
class CDocView;
class CHintObj;
class COvuDoc;
struct DesignAirState;

class CSectionViewSlot : public IPaneView
{
public:
    // `view` is the view's pane side, `widget` the widget that owns it (taken over).
    CSectionViewSlot(COvuDoc& doc, CBaseSect* section, IPaneView* view, QWidget* widget);
    ~CSectionViewSlot() override;
    CSectionViewSlot(const CSectionViewSlot&) = delete;
    CSectionViewSlot& operator=(const CSectionViewSlot&) = delete;

    // The section is compared by address only: it may already be destroyed.
    const CBaseSect* Section() const { return m_pSection; }
    int Kind() const { return m_nKind; }
    IPaneView* View() const { return m_pView; }
    // The section is gone: the view may no longer read it, so it is never told anything again.
    void Orphan() { m_bOrphaned = true; }

    // A hint of the document, for the view.
    void Update(CDocView* sender, int hint, CHintObj* hintObject, qint64 shownIndex);

    QWidget* PaneWidget() override;
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

private:
    void WatchUserEdits(QWidget* widget);

    struct Snapshot
    {
        QHash<int, int> accessories;
        std::vector<DesignAirState> airStates;
        // A mixing box's stored flows (air flow, sizing flow); its design states mirror the
        // unit's, which airStates holds.
        std::pair<double, double> mixingBoxFlows;
        bool operator==(const Snapshot&) const;
    };
    Snapshot Take() const;
    void ApplyReloadRules();
    // An inspection behind an electrostatic filter takes the door with the high-voltage interlock.
    void ApplyInspectionRule();
    // Runs `store` and marks the document modified when it changed anything.
    template <typename Store>
    auto Watched(Store store);

    COvuDoc& m_doc;
    CBaseSect* m_pSection;
    int m_nKind;
    IPaneView* m_pView;
    QPointer<QWidget> m_pWidget;
    bool m_bOrphaned = false;
};
