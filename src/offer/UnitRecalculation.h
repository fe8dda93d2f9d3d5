#pragma once
// Brings the derived state of a unit up to date after a change. The light recalculation
// (Recalculate) has the views store what they hold, renumbers the sections, applies the unit's
// size to every section again, has the views reload and recomputes the unit's length and height;
// it runs after every edit while automatic
// recalculation is on. The full recalculation (RecalculateUnit) in addition rebuilds the
// automatic inspections and junctions and splits the unit into transport modules
// (AutomaticSections); it runs before sizing, pricing and printing, after loading and moving
// sections. Views hear of everything through the document's update hints, handed in as Notify.
// Works on a borrowed unit; UI thread only.
#include <functional>
#include <vector>

class CMakerEngines;
class COffer;

class UnitRecalculation
{
public:
    using Notify = std::function<void(int hint)>;

    enum class Outcome {
        NotRun,           // no sections, or a section that is not valid: nothing was touched
        Stopped,          // a section became invalid while the modules were built
        Done,
    };

    explicit UnitRecalculation(COffer& unit, Notify notify = {});

    bool IsAutoRecalc() const { return m_bAutoRecalc; }
    void SetAutoRecalc(bool on) { m_bAutoRecalc = on; }
    // Switches automatic recalculation; switching it on recalculates at once. Returns the new state.
    bool ToggleAutoRecalc();
    // A view changed the unit: the light recalculation when automatic recalculation is on,
    // else nothing. The unit's price no longer matches it either way.
    void OnChangeRequest();

    void Recalculate();
    // The full recalculation; when it put sections in or took them out, the fans whose duty
    // point moved are checked as after the light recalculation (FansReselected, FansToRecheck).
    Outcome RecalculateUnit();
    // True while the light recalculation runs (sections reloading their catalogue data read it).
    bool IsRecalculating() const { return m_bRecalculating; }
    // Whether the last full recalculation left another section list than it found (automatic
    // sections removed and put back in their places are no change).
    bool ChangedSections() const { return m_bChangedSections; }
    // How many inspections and junctions the last full recalculation added (> 0) or removed
    // (< 0) on balance, so that the user can be told what the rules did.
    int InspectionChange() const { return m_nInspectionChange; }
    int JunctionChange() const { return m_nJunctionChange; }
    // With the makers' engines, the light recalculation chooses again the fans whose duty point
    // moved (FanReselection); without, it only names them.
    void SetFanEngines(CMakerEngines* engines) { m_pFanEngines = engines; }
    // The positions of the fan sections whose duty point the last recalculation found
    // changed since their fan was chosen and which are to be chosen again by the user (only
    // while g_bFanRecheck is set).
    const std::vector<int>& FansToRecheck() const { return m_fansToRecheck; }
    // The positions of the fan sections the last recalculation chose again.
    const std::vector<int>& FansReselected() const { return m_fansReselected; }

private:
    void Tell(int hint) const;
    void UpdateLength();
    void RecheckFans();
    Outcome RebuildAutomaticSections();

    COffer& m_unit;
    Notify m_notify;
    bool m_bAutoRecalc = true;
    bool m_bRecalculating = false;
    bool m_bChangedSections = false;
    int m_nInspectionChange = 0;
    int m_nJunctionChange = 0;
    std::vector<int> m_fansToRecheck;
    std::vector<int> m_fansReselected;
    CMakerEngines* m_pFanEngines = nullptr;
};
