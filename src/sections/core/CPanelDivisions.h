#pragma once
// The panel divisions a section brings to its module: the omega profiles of the kind's rows of
// [INFO DIVISIONI PANNELLI] (face code, position, condition, orientation, length, height), the
// ring at the boundary with a neighbour, the profile at the section end before a section with a
// door and the horizontal reinforcements beside the door of a section under pressure; and the
// questions by which neighbours learn whether a divider already stands at their boundary.
// Positions are mm along the unit from the module start; a mirrored section (its fan-end flag
// set, the unit's no-mirror option clear) measures them from its end. A row that cannot be
// read (a formula without a usable value, a wall the module does not have) is logged and
// skipped; the other rows still apply. Works on a borrowed section and unit; keeps only the
// sizes it read. The answers to the neighbours' questions note what they read (PanelDivisionMemo).
// UI thread only.
#include <QString>

#include <optional>

class CBaseSect;
class IPanelModule;
class IUnitGeometry;
struct OmegaProfileRecord;
struct PanelDivisionRow;

class CPanelDivisions
{
public:
    // Face codes of the side walls: the door side and the other side.
    static constexpr int kDoorSideFace = -1;
    static constexpr int kOtherSideFace = -3;

    CPanelDivisions(const CBaseSect& section, const IUnitGeometry& unit);

    // The kind's table rows as omega profiles on the module's walls.
    void AddTableDivisions(IPanelModule& module) const;
    // 0 no divider at the section start (type 1) or end (type 2), 1 one from the kind's rows,
    // 2 a ring; any other type 0.
    int HasPanelDivision(int type) const;
    // The section or the one after it brings the divider at their boundary.
    bool HasPanelDivisionAtEnd() const;
    // The ring at the section start (-1), its end (-2) or at `value` mm from its start:
    // vertical profiles on the side walls and, where the module has them, the top and bottom.
    void AddNeighbourOmega(IPanelModule& module, double value) const;
    // The end profile before a section that takes a door (when `addEndProfile`), and the door
    // reinforcements of length `profileLength` (mm) of a section under pressure.
    void AddStandardDivisions(IPanelModule& module, double profileLength, bool addEndProfile) const;
    // A vertical profile on the door-side wall (and the other side wall with `otherSide`) at `x`
    // mm from the module start, the part's inner height long: a divider that closes a section's
    // own door.
    void AddDoorProfile(IPanelModule& module, double x, bool otherSide) const;

    // A value text: "=..." a formula of the section, anything else an integer read as far as
    // its leading digits go ("12.5" reads 12, "abc" 0). Empty when the formula has no value.
    std::optional<double> ReadValue(const QString& text) const;
    static int ReadInteger(const QString& text);
    // The wall (0 to 5) of a face code with the unit's side options; -1 for a code with none.
    int WallOfFace(int faceCode) const;
    // Position of the end profile along the section, mm, by series: the section must be
    // longer for the profile to be placed.
    static double EndProfileThreshold(int serie);
    // Adds `omega` to wall `wall` of the module; a wall the module does not have is logged for
    // section `sectionNo` and the profile left out.
    static void AddToWall(IPanelModule& module, int wall, const OmegaProfileRecord& omega, int sectionNo);

private:
    struct RowValues;

    bool IsMirrored() const;
    // The inner sizes of the section's part (mm), read when first asked.
    double InnerHeight() const;
    double InnerWidth() const;
    // What the division answers read of a neighbour and of the unit, noted for their records.
    static bool IsValid(const CBaseSect& s);
    int SectionCount() const;
    const CBaseSect* Next(int k) const;
    const CBaseSect* Prev(int k) const;
    static bool IsJunction(const CBaseSect* s);
    static double StoredLength(const CBaseSect& s);
    // P exists, brings no divider at its end and is no junction; when P is a short section
    // the same holds for the section before it.
    bool PreviousLeavesStartOpen() const;
    bool IsFreeOfEndDivider(const CBaseSect* s) const;
    // N (or the one after a short N, `shortLimit` mm) is valid, no junction and brings no ring.
    bool NextTakesEndDivider(double shortLimit) const;

    std::optional<RowValues> Evaluate(const PanelDivisionRow& row) const;
    bool HasRowDivision(int type, const PanelDivisionRow& row, int& answer) const;
    void AddHorizontalRow(IPanelModule& module, const RowValues& row) const;
    void AddVerticalRow(IPanelModule& module, const RowValues& row) const;
    bool PassesNeighbourTest(const RowValues& row) const;
    void AddRingRow(IPanelModule& module, double p) const;
    bool RingIsPlaced(double p) const;
    void AddDoorSideRow(IPanelModule& module, const RowValues& row) const;
    void AddSideRow(IPanelModule& module, const RowValues& row) const;
    void AddWallRow(IPanelModule& module, const RowValues& row) const;
    // Position of a vertical row with p > 0 on the walls other than the door side.
    double InnerPosition(double p) const;
    // Position of a divider at the section start (p = -1) or end (p = -2).
    double EndPosition(double p) const;
    std::optional<double> EndProfilePosition(const IPanelModule& module, double profileLength) const;
    void AddDoorReinforcements(IPanelModule& module, double profileLength) const;
    void AddToFaces(IPanelModule& module, const OmegaProfileRecord& omega, bool otherSide) const;
    void Add(IPanelModule& module, int wall, const OmegaProfileRecord& omega) const;

    const CBaseSect& m_section;
    const IUnitGeometry& m_unit;
    int m_nPosition;
    // L, mm: the computed length, read first (a section's computed length may round its stored
    // length, which the rows' formulas read).
    double m_dLength;
    double m_dClearance;     // k, the series clearance, mm
    double m_dCorner;        // c, the corner size, mm
    mutable std::optional<double> m_innerHeight;   // InnerHeight() once asked
    mutable std::optional<double> m_innerWidth;
};
