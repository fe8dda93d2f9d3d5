#pragma once
// What a plenum's length gives up or takes on where its panels meet the module's frame. At a
// module split, a plenum right after the supply part's last upper-deck section, or one whose
// next section (past a section no longer than the clearance) brings a start divider, loses a
// corner; the one right after the upper deck also loses a clearance, and a second one when the
// return part starts at a plate or rotary recovery. Elsewhere the dividers of the plenum and its
// next section, the doors beside it, what stands before it (CheckNeighbourAccessory) and whether
// it starts or ends its module add or take corners and clearances; the plenum where the unit
// splits (accessory 232 at 616) keeps its own dividers out of it.
// A value object computed on demand from the plenum and its unit's geometry; UI thread only.
class CBaseSect;
class IUnitGeometry;

class PlenumModuleAllowance
{
public:
    PlenumModuleAllowance(const CBaseSect& plenum, const IUnitGeometry& unit);
    // The working length `length` (mm) with the module's corners and clearances applied.
    double Apply(double length) const;

private:
    double AtModuleSplit(double length) const;
    double WithinModule(double length) const;
    double WithDoor() const;
    double WithoutDoor() const;
    double AtModuleEnd(bool door) const;
    bool IsRightAfterSupplyUpperDeck() const;
    bool ReturnStartsAtRecovery() const;
    static bool HasStartDivider(const CBaseSect* section);
    static bool HasFrontDoor(const CBaseSect* section);
    const CBaseSect* Next(int k) const;

    static constexpr int kSplitAccessory = 232;
    static constexpr int kSplitHere = 616;
    static constexpr int kStartDivider = 1;        // HasPanelDivision type: at the section start
    static constexpr int kFrontSide = 0;           // HasInspectionAccess side
    static constexpr int kAfterDeckStart = 10;     // CheckNeighbourAccessory answers
    static constexpr int kAfterDoor = 1;
    static constexpr int kAfterSpaceTaker = 0;

    const CBaseSect& m_plenum;
    const IUnitGeometry& m_unit;
    double m_dCorner;      // mm
    double m_dClearance;   // mm
};
