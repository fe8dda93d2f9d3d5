#pragma once
// The length of an evaporative-pack section where its panels meet the module's frame: from the
// pack's nominal length (the kind's, or the longer one with germicidal lamps), a module split at
// the section takes off the series' split allowance; elsewhere an end divider adds a corner in
// the middle of a module, a module start gives up a clearance, and a module end adds a corner
// with the divider, then gives up a corner and a clearance behind a section that is not an
// inspection-like one (no access through it) and takes a clearance otherwise. Whole millimetres,
// not rounded to 10 mm. A value object computed on demand; UI thread only.
class CBaseSect;
class IUnitGeometry;

class PackLengthRule
{
public:
    PackLengthRule(const CBaseSect& pack, const IUnitGeometry& unit);
    // mm, from the nominal length `nominal`.
    double Apply(double nominal) const;
    // mm the series takes off at a module split: 60 (Serie 1), 40 (3), 70 (2 and 4), else 3030.
    static double SplitAllowance(int serie);

private:
    const CBaseSect* PreviousOnDeck() const;

    static constexpr int kEndDivider = 1;   // HasPanelDivision type the pack's rule asks
    static constexpr int kFrontSide = 0;    // HasInspectionAccess side

    const CBaseSect& m_pack;
    const IUnitGeometry& m_unit;
    double m_dCorner;      // mm
    double m_dClearance;   // mm
};
