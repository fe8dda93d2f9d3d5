#pragma once
// Sums over the sections of a unit: its weight, the section length of its supply part (from
// the level split on) or return part (before it) with the running run lengths that show where
// the transport limit is reached and the run length each junction closes, and the height of its
// base frame. Holds the values of the last computation; the unit keeps one. UI thread only.
#include <functional>
#include <map>

class COffer;
class UnitGeometry;

class UnitMeasures
{
public:
    // The run of sections that a junction closes: its length (mm) and whether the transport
    // limit was reached at the level split just before it.
    struct JunctionRun
    {
        short length = 0;
        unsigned char splitFlag = 0;
    };

    // The unit's weight, kg: 0 without a size (IDMacchina negative), while it is loaded, or while
    // a section weight cannot be computed yet; -99 when `calcPanels` (the panelisation, not run
    // in production panel mode) fails.
    double CalcWeight(COffer& unit, const std::function<bool()>& calcPanels);
    // Section length of part 0 (supply) or 1 (return), mm, without the upper deck; -1 while a
    // section length is not available. Resets and fills the part's run length and break index.
    double CalcPartLength(const UnitGeometry& unit, int part);
    // Base-frame height, mm, by `basamento` (3: 100 in aluminium, else 120; 2: 80; 4: 200; other
    // 0); a spray humidifier needs at least 120 (100 in aluminium).
    static int GetBaseFrameHeight(const UnitGeometry& unit, int basamento, int matBasamento);

    // The junction runs of the last part-length computations, by section index.
    const std::map<int, JunctionRun>& JunctionRuns() const { return m_junctionRuns; }

    double Weight = 0.0;
    double SectionsWeight = 0.0;
    bool ProductionPanelMode = false;
    int MaxModuleLength = -1;     // mm; set by the full recalculation
    int SupplyRunLength = 0;
    int ReturnRunLength = 0;
    int SupplyBreakIndex = -1;
    int ReturnBreakIndex = -1;

private:
    struct Range
    {
        int first = 0;
        int last = -1;
    };
    // The section indexes of `part`; false when the unit has no such part.
    static bool PartRange(const UnitGeometry& unit, int part, Range& range);
    void CheckReturnBreak(const UnitGeometry& unit, int i);

    std::map<int, JunctionRun> m_junctionRuns;
};
