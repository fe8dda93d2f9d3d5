#pragma once
// Opens a unit's production data for production mode: the unit is panelised afresh, the panels
// stored with it (edited in an earlier session) replace the computed ones when they still fit
// its modules, and the panel list and texts follow; from then on a save stores the modules'
// panels. UI thread only.
#include <QString>

class COffer;
struct infoPannelliSezione;
struct svilPann;

class ProductionSession
{
public:
    // Puts the unit in production mode (its sections' production lengths start from their
    // design lengths). False with `error`, and the unit back in design mode, when it cannot be
    // panelised. True with a non-empty `warning` when
    // the stored panels no longer fit the unit's modules (the computed ones are kept).
    // The production layout stored with the unit (section lengths and offsets, edited module
    // dimensions, omega profiles, walls with panels) is applied as far as it still fits, when
    // the engineer takes it (asked once per loaded unit; No computes the layout afresh).
    static bool Open(COffer& unit, QString& error, QString& warning);
    // After an edit in production mode: the unit's current production layout is the one its
    // next save stores (until then a save keeps the stored layout that was taken), and the edit
    // is a change of the unit (COffer::NoteProductionLayoutChange).
    static void KeepLayout(COffer& unit);
    // Takes the unit's current production layout as the one its next save stores, as it stands:
    // no change of the unit.
    static void TakeLayout(COffer& unit);
    // A production dialog's OK: the edited copy of module `module` (its sizes, omega profiles and
    // walls with panels) or of one panel of a wall (its door and machining) replaces the unit's
    // record; the caller rebuilds what follows from it (the walls' panels, the panel list) and
    // keeps the layout (KeepLayout), which makes the edit a change of the unit. False, and
    // nothing changed, when the unit has no such module or panel.
    static bool ApplyModule(COffer& unit, int module, const infoPannelliSezione& edited);
    static bool ApplyPanel(COffer& unit, int module, int wall, int panel, const svilPann& edited);
};
