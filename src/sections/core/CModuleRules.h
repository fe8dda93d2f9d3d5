#pragma once
// Module boundaries of a section: a module is a run of sections between junction sections
// (kind 25) on one deck. Whether the section opens or closes its module, or is a module on its
// own (at a module split). Sections at most as long as the series clearance are "short": the
// rules look past them. The junctions are the unit's kind-25 sections in unit order, so every
// junction named exists. Works on a borrowed unit and section, which must not change while the
// rules object lives: it remembers the nearest neighbours it has looked up. UI thread only.
#include <QVarLengthArray>

#include <optional>

class CBaseSect;
class IUnitGeometry;

class CModuleRules
{
public:
    CModuleRules(const IUnitGeometry& unit, const CBaseSect& section);

    bool IsModuleStart() const;
    bool IsModuleEnd() const;
    bool IsAtModuleSplit() const;

private:
    bool IsShort(const CBaseSect* s) const;
    const CBaseSect* Next(int k) const;
    const CBaseSect* Prev(int k) const;
    bool SplitAloneOrLevelEnd() const;
    bool SplitBetweenJunctions() const;
    bool SplitByJunctionDistance() const;
    bool SplitClosingRun() const;
    bool SplitOpeningRun() const;
    bool SplitSingleJunction() const;

    const IUnitGeometry& m_unit;
    const CBaseSect& m_section;
    int m_p;
    int m_n;
    double m_dClearance;            // the series clearance, mm
    QVarLengthArray<int, 8> m_junctions;               // 0-based indices of the junction sections
    mutable std::optional<const CBaseSect*> m_next1;   // Next(1) once looked up
    mutable std::optional<const CBaseSect*> m_prev1;   // Prev(1) once looked up
};
