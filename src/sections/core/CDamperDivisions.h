#pragma once
// The division lines around a damper opening in a casing wall, so that no panel crosses it:
// omega profiles that only divide, or real profiles, along the opening's edges. One routine per
// kind of opening: a damper in a side wall (which also keeps the height where the opening
// starts and asks the production drawing for its dimension), a damper in an end wall or several
// side by side on the top wall, and a damper spanning nearly the whole top or bottom wall.
// Records go to the module's walls as the panel divisions' do; a wall the module lacks, or a
// damper record without the opening sizes a rule needs, is logged and that rule left out.
// Works on a borrowed section (the caller, which may frame another section's damper) and unit;
// keeps nothing. UI thread only.
class CBaseSect;
class IPanelModule;
class IUnitGeometry;
struct OmegaProfileRecord;
struct PanelDivisionInfo;

class CDamperDivisions
{
public:
    CDamperDivisions(CBaseSect& section, const IUnitGeometry& unit);

    // A damper of `damperSect` in a side wall (the door side, or the other with `otherSide`),
    // starting `e` mm after the section start. False for a damper without both sizes.
    bool BuildOmegaProfile(IPanelModule& module, CBaseSect& damperSect, bool otherSide, const PanelDivisionInfo& info,
                           double e) const;
    // A damper in an end wall, or (mode 4) several side by side on the top wall. The height of
    // the first opening is corrected at a two-level split.
    bool CalcDamperDivisions(IPanelModule& module, PanelDivisionInfo& info, int mode) const;
    // A damper of `damperSect` in the top (or, with `bottom`, the bottom) wall, `e` mm after
    // the section start. False for a damper without both sizes.
    bool CalcOmegaProfiles(IPanelModule& module, const CBaseSect& damperSect, bool bottom, const PanelDivisionInfo& info,
                           double e) const;

private:
    struct Opening;

    static OmegaProfileRecord Record(double x, double y, double length, bool horizontal, bool divisionOnly);
    void Add(IPanelModule& module, int wall, const OmegaProfileRecord& omega) const;
    static bool IsJunction(const CBaseSect* s);
    double EndWallReference(PanelDivisionInfo& info) const;
    int EndWallOf() const;
    bool SeveralDampers(IPanelModule& module, const PanelDivisionInfo& info, double heightRef, int mode) const;
    void WideEndDamper(IPanelModule& module, const PanelDivisionInfo& info, int wall, double y0, double heightRef,
                       bool divisionOnly) const;
    bool OpeningStart(IPanelModule& module, const Opening& o, OmegaProfileRecord& r) const;
    void OpeningEnd(IPanelModule& module, const Opening& o, OmegaProfileRecord r) const;
    double OpeningAtSectionStart(IPanelModule& module, const Opening& o, OmegaProfileRecord r) const;
    void OpeningEdges(IPanelModule& module, const Opening& o, double length) const;
    double DeckRunLength(double start) const;

    CBaseSect& m_section;
    const IUnitGeometry& m_unit;
    int m_nPosition;
    int m_nKind;
    double m_dW;      // inner width at the section, mm
    double m_dIW99;   // inner width of the supply part, mm
    double m_dH;      // inner height at the section, mm
    double m_dIH99;   // inner height of the supply part, mm
    double m_dK;      // series clearance, mm
    double m_dC;      // corner size, mm
    double m_dF;      // frame offset, mm
};
