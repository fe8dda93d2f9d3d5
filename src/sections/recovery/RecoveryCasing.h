#pragma once
// What the panel rules of a heat-recovery section read of its casing: the series values
// (profile width, corner size, clearance, allowance, double panel thickness, profile offset),
// its neighbours on the deck and in the unit's deck indices, and the marking of the one wall panel that a damper opening takes.
// Works on a borrowed section and unit for one call; keeps nothing. UI thread only.
class CBaseSect;
class IPanelModule;
class IUnitGeometry;

class RecoveryCasing
{
public:
    RecoveryCasing(const CBaseSect& section, const IUnitGeometry& unit);

    double P() const { return m_profile; }      // frame-profile width, mm
    double K() const { return m_corner; }       // corner size, mm
    double C() const { return m_clearance; }    // series clearance, mm
    double E() const { return 2.0 * m_clearance; }   // series allowance of an opening, mm
    double T() const { return m_doublePanel; }  // double panel thickness, mm
    // The profile offset: the profile width for series 3 and 4, else half the double panel
    // thickness (whole mm) less the clearance.
    double F() const;

    // The section `n` places after (n > 0) or before (n < 0) on its deck; null when none.
    const CBaseSect* OnDeck(int n) const;
    // The section at 0-based index `index` of the unit (a deck index); null for -1.
    const CBaseSect* AtIndex(int index) const;
    // Beside the upper piece of a recovery that joins the unit's two parts in line, on the
    // upper line, which runs in the unit's order: the last upper-deck section before the
    // junction stands before the piece, the first one after the junction follows it; null
    // when there is none.
    const CBaseSect* UpperBeforePiece() const;
    const CBaseSect* UpperAfterPiece() const;
    static bool IsJunction(const CBaseSect* section);
    // `section` exists and is no junction.
    static bool IsPlain(const CBaseSect* section) { return section && !IsJunction(section); }

    // Marks the first panel of `wall` not marked yet whose sizes are (a, b) in either order;
    // false when none matches or the module has no such wall (logged).
    static bool MarkOpening(IPanelModule& module, int wall, double a, double b);

private:
    const CBaseSect& m_section;
    const IUnitGeometry& m_unit;
    double m_profile;
    double m_corner;
    double m_clearance;
    double m_doublePanel;
};
