#pragma once
// The edits of a unit's production layout that the production control panel offers: the
// sections' production lengths, heights and offsets (the section grid) with the structure
// recalculation and its module length check, the omega profiles of the module walls (the omega
// grid) with their deletion and move rules (the engineer's panel edits stay with the panels,
// PanelEdits), the standard omegas and lengths, and the storing
// and loading of the edited layout with the unit row. Every edit that changes the modules
// recomputes what depends on them (walls, panels, frame, panel list) and takes the layout as
// the one the next save stores. Indexes outside the unit's sections, modules, walls or omegas
// change nothing and say why. UI thread only.
#include "production/infoOmega.h"

#include <QString>

#include <vector>

class CDBCmdBase;
class COffer;
class UnitProductionData;

class ProductionLayoutEdit
{
public:
    static constexpr int kTextModuleTooLong = 910030;
    static constexpr int kTextSaveOfferFirst = 710000;
    static constexpr int kTextNothingSaved = 710010;
    static constexpr int kTextPanelsNotSaved = 710020;
    static constexpr int kTextLoadOfferFirst = 710030;
    static constexpr int kTextPanelsNotLoaded = 710090;
    static constexpr int kTextCutOutsDropped = 172525;

    // One row of the section grid: a section's production values, mm.
    struct SectionRow
    {
        QString name;
        double length = 0.0;
        double height = 0.0;
        double offsetX = 0.0;
        double offsetY = 0.0;
        bool operator==(const SectionRow&) const = default;
    };
    // One row of the omega grid: an omega profile of wall `wall` (1..6) of module `module`,
    // `index` its place in the wall's list.
    struct OmegaRow
    {
        int module = -1;
        int wall = 0;
        int index = -1;
        infoOmega omega;
    };

    // The dimension text height the control panel starts from, mm: 60; 55 for 5 to 7 sections,
    // 50 below 5; +10 over 4000 mm of unit length up to 7000, +25 over 7000.
    static double DimensionTextHeight(int sectionCount, double unitLength);
    // The unit's sections in unit order.
    static std::vector<SectionRow> SectionRows(const COffer& unit);
    // Whether every module of the panelised unit, with the section lengths of `rows`, stays
    // within the unit's longest module (plus the two end profiles); otherwise `message` names
    // the first module too long and its length against the limit.
    static bool CheckModuleLengths(const COffer& unit, const std::vector<SectionRow>& rows, QString& message);
    // "Ricalcolo struttura": the module length check, then the rows go to the sections and the
    // structure is computed again from them; omega profiles edited by hand are put back as long
    // as the unit keeps its module count. False with `error` (nothing changed when the check fails).
    static bool RecalcStructure(COffer& unit, const std::vector<SectionRow>& rows, QString& error);

    // The module that holds the section of section-grid row `row` (0-based); -1 none.
    static int ModuleOfSection(const COffer& unit, int row);
    // "Applica modifiche lunghezza" after a length edit of a section of module `module`: the
    // rows go to the sections, the module takes the length of its sections again and the other
    // modules move by its change (ModuleShift); the omega profiles edited by hand on the other
    // modules stay. False with `error` (nothing changed for a module the unit does not have or
    // rows that no longer match its sections).
    static bool ApplyLengthChanges(COffer& unit, const std::vector<SectionRow>& rows, int module, QString& error);

    // The omega profiles of every wall of every module, in module, wall and list order.
    static std::vector<OmegaRow> OmegaRows(const UnitProductionData& data);
    // The omega profiles of the modules become `rows` (a row repeating a profile of its wall
    // adds nothing); walls, panels and lists follow. All or nothing: false with `error` when a
    // row names a module or wall the unit does not have.
    static bool SetOmegaRows(COffer& unit, const std::vector<OmegaRow>& rows, QString& error);
    static bool DeleteOmega(COffer& unit, int module, int wall, int index, QString& error);
    // An omega row edited: the profile takes the row's position, length and cut-only value; with
    // `moveAdjacent` the profiles that end at it, start beside it or continue it on the module's
    // other walls move with it (OmegaMoves).
    static bool EditOmega(COffer& unit, const OmegaRow& row, bool moveAdjacent, QString& error);
    // An omega profile (or, `cutOnly`, a cut without profile) across panel `panel` of wall
    // `wall` (1..6) of module `module`, as picked in the drawing: horizontal through the
    // middle of its height over its width, or vertical through the middle of its width over its
    // height; centred on that line by the profile width. False with `error` for a place the
    // unit does not have.
    static bool AddOmegaAtPanel(COffer& unit, int module, int wall, int panel, bool horizontal, bool cutOnly,
                                QString& error);
    // "Omega standard": the omega profiles computed from the sections again.
    static bool StandardOmegas(COffer& unit, QString& error);
    // "Lunghezze standard": the sections back to their design lengths and no offsets; the
    // structure computed again.
    static bool StandardLengths(COffer& unit, QString& error);

    // "Salva info esecutivo": the unit's layout and panels written under its row, in one
    // transaction that stops at the first failure. False with `error` (the unit was never
    // saved, or a statement failed: nothing is stored).
    static bool Save(CDBCmdBase& db, COffer& unit, QString& error);
    // "Carica info esecutivo": the layout and panels stored under the unit row applied to the
    // unit as far as they fit (`warning` says what did not). False with `error` when the unit
    // was never saved, holds no stored layout, or the rows cannot be read: the layout stays.
    static bool Load(CDBCmdBase& db, COffer& unit, QString& error, QString& warning);

private:
    static UnitProductionData* PanelisedData(COffer& unit, QString& error);
    static bool Rebuild(COffer& unit, QString& error);
};
