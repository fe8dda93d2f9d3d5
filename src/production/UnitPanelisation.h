#pragma once
// The whole production recalculation of a unit: its modules, the panels of every built wall
// between the omega profiles, the dividers of panels too large for the panel code, the frame
// structure and base frame, the module weights, the panel list and its texts. Its results live
// in the unit's production data (UnitProductionData). UI thread only.
#include <QString>

class COffer;
class UnitProductionData;

class UnitPanelisation
{
public:
    // Whether rebuilt modules take their sections' production-drawing entities: a costing
    // reads panels, frame and weights only and leaves them out.
    enum class Drawing { Records, NoRecords };

    explicit UnitPanelisation(COffer& unit);

    // Modules only (for the weight); false with `error` when they cannot be built.
    bool CalcPanels(QString& error, Drawing drawing = Drawing::Records);
    // Modules (with `calcPanels`), walls, frame, weights, panel list and texts; false with
    // `error` (the unit keeps no panelisation) when the modules cannot be built.
    bool RecalcStructure(bool calcPanels, QString& error, Drawing drawing = Drawing::Records);
    // Gives the modules of a costing's panelisation their drawing records, everything else of
    // them (panels, weights, lists) left as it is; nothing to do for a unit that has them or
    // has no panelisation. False with `error` when the unit cannot be panelised again.
    bool CompleteDrawingRecords(QString& error);
    // The frame structure again (profiles, base frame and its reinforcements, the unit's
    // base-frame list), the walls and panels left as they are; nothing before a panelisation.
    void CalcModuleProfiles();
    // Rebuilds the panels of module `module` (0-based, -1 all) and wall `wall` (1..6, -1 all).
    void BuildWallPanels(int module, int wall);

    // Size of wall `wall` (1..6) of module `module`, mm: {along, across}.
    static std::pair<double, double> WallSize(const COffer& unit, const UnitProductionData& data, int module, int wall);

private:
    void SplitLargePanels();
    // The sections mark their doors and openings on the panels of their modules.
    void MarkSectionPanels();

    COffer& m_unit;
    UnitProductionData& m_data;
};
