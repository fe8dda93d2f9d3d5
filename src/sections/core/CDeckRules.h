#pragma once
// Where a section stands in the runs of sections on the decks of its unit: whether it starts or
// ends its run, or closes its deck of the supply part; and the two deck questions of the mixing
// box, the panel filter and the plate heat recovery. Works on a borrowed unit and section for
// one question; keeps nothing. UI thread only.
class CBaseSect;
class IUnitGeometry;

class CDeckRules
{
public:
    CDeckRules(const IUnitGeometry& unit, const CBaseSect& section) : m_unit(unit), m_section(section) {}

    bool IsLevelStart() const;
    bool IsLevelEnd() const;
    // In a two-level unit, the section is the last lower-deck or upper-deck section of the
    // supply part; false for a single-level unit.
    bool IsAtLevelSplit() const;
    // Type 1: -1 when the upper deck of a plate heat-recovery unit holds nothing but one-damper
    // mixing boxes, panel filters, plate recoveries and junctions, else 0 (0 as well for the
    // catalogue machine `loadedMachineId` 2). Type 2: 1 when the section's side of the unit
    // counts as the upper one, else 0. Any other type: 0.
    int GetLevelValue(int type, int loadedMachineId) const;

private:
    int LevelValueOne(int loadedMachineId) const;
    int LevelValueTwo() const;

    const IUnitGeometry& m_unit;
    const CBaseSect& m_section;
};
