#pragma once
// One page of the mixing-box view: the box's accessory grid with its section length, air flow,
// sizing air flow and two design air states, and for a three-damper box without parent the
// vertical-execution check box, the button of the box's damper dialog, and the box's message (why
// it refuses the flows it carries, FlowRefusal; empty when none). Shown, it fills its
// fields from the box and the design states from the unit's mixing conditions, writing nothing;
// a field is taken into the box only when its text differs from what the page last showed or
// took (a value shown rounded, or one that changed in the box since, is not written back);
// left, it writes them back and checks the design temperatures against the unit's limits
// (a message when one lies outside; the values stay stored, the box keeps its mark). A value
// picked in the grid runs the damper rules and asks the frame to recalculate. UI thread only.
#include "sections/core/SectionAccessoryGridModel.h"
#include "ui/views/CTabFormView.h"

#include <QWidget>

class CCamereMiscela;
class CEditH;
class COffer;
class IOvuDocument;
class CSectionGrid;
class QCheckBox;
class QLabel;
class QPushButton;

class CBaseGridRT : public QWidget, public CTabFormView::Page
{
    Q_OBJECT
public:
    static constexpr int kTempOutsideLimitsTextId = 90153;

    // `doc` (borrowed, may be null) is marked modified when typing changes the box.
    CBaseGridRT(IOvuDocument* doc, CCamereMiscela& box, const SectionAccessoryGridModel::UnitContext& unit,
                QWidget* parent = nullptr);

    // The box to the page (its flows, the design states the unit holds for it); it writes
    // nothing. False without a unit.
    bool Load();
    // Page to unit, then the box follows the unit; false (after the message) when a design
    // temperature is outside the limits.
    bool Store();
    // The fields into the box (and the grid into the section) only.
    void StoreControls() { TakeValues(); }
    // The fields shown again from the box.
    void ShowControls() { ShowValues(); }
    // What the page does on an update hint of the document.
    void OnUpdate(int hint);

    CSectionGrid* Grid() const { return m_pGrid; }
    CEditH* AirFlowEdit() const { return m_pAirFlow; }
    CEditH* SizingFlowEdit() const { return m_pSizingFlow; }
    CEditH* StateEdit(int i) const { return m_pStates[i]; }   // 0 T1, 1 H1, 2 T2, 3 H2
    QCheckBox* VerticalBox() const { return m_pVertical; }
    QPushButton* DampersButton() const { return m_pDampers; }
    QLabel* MessageLabel() const { return m_pMessage; }

    void OnTabLeaving() override { Store(); }
    void OnTabEntered() override { Load(); }

private:
    COffer* Unit() const;                      // the document's unit, which holds the box
    void BuildFields();
    void ShowValues();
    // The message of the box the page belongs to (an inner part's is its box's).
    void ShowMessage();
    void TakeValues();
    // The fields into the box, the box into the unit's mixing conditions, and the box and its
    // parts take the air the unit then holds for them; false when a design temperature lies
    // outside the limits.
    bool StoreIntoUnit(COffer& unit);
    void OnAirFlowEdited();
    void OnSizingFlowEdited();
    void OnVerticalClicked(bool checked);
    void OnAccessoryChosen(int row);
    // The damper dialog of the box (CDlgDimSerrandeSheet), after the box's last check.
    void OpenDampers();
    bool ExchangesStates() const;
    // Takes field `field` (of m_aFields) into `member` when its text is not the one last shown
    // or taken there.
    void TakeEdited(int field, double& member);

    IOvuDocument* m_pDoc;
    CCamereMiscela& m_box;
    CSectionGrid* m_pGrid = nullptr;
    CEditH* m_pLength = nullptr;
    CEditH* m_pAirFlow = nullptr;
    CEditH* m_pSizingFlow = nullptr;
    CEditH* m_pStates[4] = {};
    QCheckBox* m_pVertical = nullptr;
    QPushButton* m_pDampers = nullptr;
    QLabel* m_pMessage = nullptr;
    bool m_bShowing = false;   // fields are being filled: their change signals are not edits
    static constexpr int kFieldCount = 6;   // air flow, sizing flow, T1, H1, T2, H2
    CEditH* m_aFields[kFieldCount] = {};
    QString m_aShown[kFieldCount];           // the text each field last showed or gave
};
