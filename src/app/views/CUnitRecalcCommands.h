#pragma once
// Connects the frame to the unit's recalculation: the messages that ask for the light
// (WM_OVU_RECALC, and WM_OVU_RECALC_REQUEST while automatic recalculation is on) or the full
// recalculation (WM_OVU_RECALC_ALL), and the command that switches automatic recalculation.
// After each one the information bar and the unit combo box show the unit again; a change of
// the unit sets the document's modified flag. Works on the document's current unit, so a
// replaced unit needs nothing. A child of the frame, which deletes it; the document outlives
// the frame. UI thread only.
#include "offer/UnitRecalculation.h"

#include <QObject>
#include <optional>

class CMainFrame;
class COvuDoc;

class CUnitRecalcCommands : public QObject
{
    Q_OBJECT
public:
    CUnitRecalcCommands(CMainFrame& frame, COvuDoc& doc);

    bool IsAutoRecalc() const { return m_bAutoRecalc; }
    void Recalculate();
    UnitRecalculation::Outcome RecalculateUnit();

private:
    void Register();
    UnitRecalculation Make() const;
    void TellFansToRecheck(const UnitRecalculation& recalc);
    void TellAutomaticSections(const UnitRecalculation& recalc);
    void OnToggleAutoRecalc();
    // `choice`: the request comes from a choice in a section's view (not from adding a section).
    void OnChangeRequest(bool choice);
    void TellLengthChange(double lengthBefore);
    void OnCalcPrice();
    std::optional<bool> RecalculateAndPrice();
    QString InvalidSections() const;

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    bool m_bAutoRecalc = true;
};
