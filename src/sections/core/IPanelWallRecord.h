#pragma once
// The wall record of a module as the sections that build more than one casing piece (the
// recuperators) read and set it, beside what every section reads of its module: their view
// kind is the module's variant code (0 the piece of the section's own deck, 1 the piece above
// it, 2 and 3 the pieces after a split of the section). The panelisation's module records
// implement it together with IPanelModule; a section asks its module for it with
// `IPanelWallRecord::Of`. Borrowed for one call; UI thread only.
class IPanelModule;

class IPanelWallRecord
{
public:
    static constexpr int kOpeningMark = 4;   // the panel place a damper opening takes
    static constexpr int kOutdoorDamper = 0;
    static constexpr int kExhaustDamper = 1;

    virtual ~IPanelWallRecord() = default;

    // The wall record of `module`; null for a module record without one.
    static IPanelWallRecord* Of(IPanelModule& module);

    // mm from the module start at which the section's divisions are measured.
    virtual void SetSectionStart(double start) = 0;
    // mm: the height of the wall's partition that the damper and filter drawings refer to;
    // 0 none. The module answers it as its height override (IPanelModule::GetHeightOverride).
    virtual void SetReferenceHeight(double height) = 0;
    // The first (1) and the second (2) opening flag of the wall.
    virtual bool IsOpeningFlag(int which) const = 0;
    virtual void SetOpeningFlag(int which, bool set) = 0;
    // mm along the wall where its opening starts.
    virtual void SetOpeningPosition(double position) = 0;
    // The division flag of the outdoor (kOutdoorDamper) or the exhaust (kExhaustDamper) damper.
    virtual void SetDamperDivisionFlag(int damper, bool set) = 0;
    virtual void SetJunctionFlag(bool set) = 0;
    // Adds to panel `index` of wall `wall` (0 to 5) the rectangular cut-out of a damper opening,
    // `width` x `height` mm with its corner at (x, y) on the panel, for section `sectionNo`.
    virtual void AddOpeningCutOut(int wall, int index, double x, double y, double width, double height,
                                  int sectionNo) = 0;
};
