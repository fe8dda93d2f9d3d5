#pragma once
// Sizes the damper, or the two dampers side by side, of one face of a section from the unit's
// dimensions and the air flow, and places each damper in its opening. The sizing fills the
// damper record of the damper section (its sizes, count, text, openings, modes); the recompute
// mode only rebuilds the offsets of a record already sized. Writes the unit's damper depth.
// Works on borrowed objects for one call; UI thread only.
#include <QString>
#include <functional>
#include <utility>

class IUnitGeometry;
struct PanelDivisionInfo;

class CDamperSizing
{
public:
    // What the sizing reads of the section it runs on (the one whose face holds the damper).
    struct Section
    {
        int kind = 0;
        int position = 1;                 // 1-based
        double length = 0.0;              // mm
        int damperType = 1;               // of the section's own damper record; 6: heavy damper
        bool ownInnerDamper = false;      // the inner-damper flag of its own damper record
        QString presetText;               // preset size text for a low air flow (end and top faces)
        QString sidePresetText;           // preset size text of a side-face damper
        bool caseK = false;               // the damper section is a one-damper box with a fixed damper
        // The panel division's position of a division of size `size` (mm); identity by default.
        std::function<double(double)> adjustDivision;
    };

    struct CornerLengths
    {
        int first = 0;                    // mm
        int second = 0;                   // mm
    };

    // Face classes from a damper-position accessory value.
    enum Face { kNoFace = 0, kEndFace = 2, kSideFace = 3, kTopFace = 4 };
    static Face FaceOf(int faceValue);
    static bool IsInnerKindValue(int kindValue);

    CDamperSizing(IUnitGeometry& unit, const Section& section) : m_unit(unit), m_section(section) {}

    // Sizes (`recompute` false) or re-places (`recompute` true) the damper of face `faceValue`
    // into `record`, for the kind value `kindValue`, mode `mode` (3 inner damper of an embedded
    // mixing part, 5 damper of a heat recovery, else ordinary) and air flow `airFlow` (m³/h).
    // Returns the corner lengths of the damper frame the sizing chose (unset when recomputing).
    CornerLengths Run(PanelDivisionInfo& record, int faceValue, int kindValue, int mode, bool recompute, double airFlow);

    // The face and whether the damper is an inner one, as Run reads them from its arguments.
    static std::pair<Face, bool> FaceAndInner(int faceValue, int kindValue, int mode);
    // Places the `record`'s dampers in their openings by its position modes as they stand: the
    // offsets are built again, one per damper (SplitPanelWidth at each damper's place).
    void Place(PanelDivisionInfo& record, Face face, bool inner) const;

    // Appends the horizontal and vertical offsets of damper `index` placed at `position` (mm)
    // in its opening; `mode` 3 is a side face, whose lists change roles. Nothing is appended
    // (and the reason is logged) when the record has no opening for the index.
    void SplitPanelWidth(PanelDivisionInfo& record, int mode, int index, int position, bool innerDamper) const;

    // Per-series constants of the sizing: reference-width addend and opening gap, mm.
    static int ReferenceAddend(int serie);
    static int OpeningGap(int serie);

private:
    struct DamperSize
    {
        double width = 0.0;
        double height = 0.0;
        int count = 1;
    };

    void Recompute(PanelDivisionInfo& record, Face face, bool inner) const;
    CornerLengths SizeDamper(PanelDivisionInfo& record, Face face, bool inner, int mode, double airFlow);
    void SetOpenings(PanelDivisionInfo& record, Face face) const;
    DamperSize SizeFixedDamper(bool inner) const;
    DamperSize SizeByAirFlow(PanelDivisionInfo& record, Face face, bool inner, int mode, double airFlow) const;
    DamperSize SearchDamper(double reference, double capacity, double velocity, int count) const;
    static double MapNominalWidth(double width);
    static double ReduceInnerWidth(double width);
    int Serie() const;

    IUnitGeometry& m_unit;
    const Section& m_section;
};
