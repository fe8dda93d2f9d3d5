#pragma once
// The plate recuperator in one casing piece (view kind) of its module: where its three dampers
// sit, the wall's offsets, reference height and flags, the omega profiles of the section, and
// the wall panels that its damper openings replace. A short section (below 2300 mm, or in a
// part narrower than 2300 mm) keeps to pieces 0 and 1; the upright pack layout (231) marks its
// damper panels from the dampers' own records. Works on a borrowed section, unit and module
// for one call; keeps nothing. UI thread only.
#include "sections/recovery/RecoveryCasing.h"

class CRecupStaticoSect;
class CSerrandeSect;
class IPanelModule;
class IPanelWallRecord;
class IUnitGeometry;

class PlatePanelRules
{
public:
    // The heights and lengths of the section that the rules measure by, mm.
    struct Measures
    {
        double beforeSplit = 0.0;   // the section's length up to the module split inside it
        double partition = 0.0;     // the partition between the supply and the return part
        double reference = 0.0;     // the pack's reference height
        int machineId = -1;         // the machine of the section's last catalogue load
    };
    static constexpr double kShortSection = 2300.0;     // mm
    static constexpr double kLongSection = 2400.0;      // mm: a longer section is split
    static constexpr double kFilterPanelLength = 275.0; // mm: the panel beside a recovery filter

    PlatePanelRules(CRecupStaticoSect& plate, const IUnitGeometry& unit, IPanelModule& module, IPanelWallRecord& wall,
                    const Measures& measures);

    // The divisions of the piece; true when a recovery filter bank asks for the filter panel
    // length as the section's stored panel length.
    bool CalcDivisions();
    // Marks the wall panels that the openings of the dampers replace.
    void MarkOpenings();
    // Marks the one panel of a damper opening: face 1 the outdoor damper, 3 to 6 the exhaust
    // damper; face - 1 is the wall unless `byOrientation` places a top damper on the roof.
    void MarkDamperOpening(int face, bool byOrientation);
    // The upright layout's marking of the panels of one damper from its record.
    void MarkDamperPanel(const CSerrandeSect& damper);

private:
    bool IsShort() const;
    bool IsShortOr2300() const;
    bool IsFrontal(const CSerrandeSect& damper) const;
    bool IsTop(const CSerrandeSect& damper) const;
    bool HasOpening(const CSerrandeSect& damper) const;   // fitted, not only an opening
    bool HasFilter(const CSerrandeSect& damper) const;
    void PlaceDampers();
    void SideBySidePiece(int view);
    void StackedPiece(int view);
    void SideBySideUpperPiece();
    void UpperPieceDampers(bool noUpperDeck);
    // The upper piece's reference height, mm; lowers `offset` by 30 mm on a unit of level 0.
    double UpperPieceReference(bool noUpperDeck, double& offset) const;
    // mm the upper piece's offset grows by for the upper-deck neighbour it is joined with.
    double NeighbourShift() const;
    // The piece has a joint with the neighbour it is joined with at its offset less K, across
    // the floor (and the wall of the omega list).
    bool HasFloorJoint() const;
    bool AddProfiles(int view);
    bool AddUpperPieceProfiles();
    void AddFilterProfiles(bool hasN1);
    void AddOmega(int wall, double position, double offset, double length, bool horizontal);
    double SectionOffset() const;
    const CBaseSect* N1() const;
    const CBaseSect* N2() const;
    int OmegaWall() const;

    CRecupStaticoSect& m_plate;
    const IUnitGeometry& m_unit;
    IPanelModule& m_module;
    IPanelWallRecord& m_wall;
    Measures m_measures;
    RecoveryCasing m_casing;
    double m_dLength;
};
