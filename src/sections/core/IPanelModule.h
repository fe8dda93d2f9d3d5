#pragma once
// The module record that the panelisation hands a section while it walks the unit module by
// module: where the section starts in the module, the module's variant, its marks, and the six
// walls (0 and 2 the end walls, 1 and 3 the side walls, 4 the top, 5 the bottom) that the
// section's omega profiles go on and whose panels it marks. The production side implements it
// over its own module record; the section only adds profiles, never removes them. Borrowed
// for one call; UI thread only.
#include "sections/core/CadDimensionRecord.h"
#include "sections/core/OmegaProfileRecord.h"
#include "sections/core/SectionBlockRecord.h"
#include "sections/core/infoOggettiCad.h"

class IPanelModule
{
public:
    static constexpr int kWallCount = 6;

    virtual ~IPanelModule() = default;

    // mm from the module start at which the current section begins.
    virtual double GetSectionStart() const = 0;
    // The split type: 0 an ordinary module, negative before a split, 1 and above the special
    // modules of a split.
    virtual int GetVariantCode() const = 0;
    virtual int GetWallCount() const = 0;
    // The completion (split) mark: cleared by a section that leaves the module's profiles to
    // the split, set by one that completes them.
    virtual void SetCompletionFlag(bool set) = 0;
    // The first (1) or second (2) end mark of the module, and its level-end mark.
    virtual void SetEndMark(int which, bool set) = 0;
    virtual void SetLevelEndMark(bool set) = 0;
    // The split flag: the module is the special module of a split.
    virtual bool IsSplitFlag() const = 0;
    // mm: the module length between its end profiles, and half the module's cross dimension.
    virtual double GetModuleLength() const = 0;
    virtual void SetModuleLength(double length) = 0;
    virtual void SetHalfDimension(double half) = 0;
    // Adds `omega` to wall `wall` (0 to 5) unless the wall holds the same profile already.
    virtual void AddOmegaProfile(int wall, const OmegaProfileRecord& omega) = 0;

    // Adds a dimension entity to the module's entity list.
    virtual void AddDimension(const CadDimensionRecord& dimension) = 0;

    // The panels of a wall once it is split into panels: count and the mark of panel `index`
    // (1 a door panel, 2 a door panel of its own length, other values as the panel list reads
    // them); their sizes are read as clear openings (GetPanelOpening).
    virtual int GetPanelCount(int wall) const = 0;
    virtual int GetPanelMark(int wall, int index) const = 0;   // 0: not marked
    virtual void SetPanelMark(int wall, int index, int mark) = 0;
    // The production drawing's entities of the module: appends `entity` to its entity list.
    virtual void AddCadEntity(const infoOggettiCad& entity) = 0;
    // Appends a fin block ("Aletta") on module wall `wall` (0 to 5) at (x, y) mm, turned by
    // `rotation` radians, for section `sectionNo` and drawing object `objectNo`.
    virtual void AddFinBlock(int wall, double x, double y, double rotation, int sectionNo, int objectNo) = 0;
    // Appends a library block the section places in the view of its wall.
    virtual void AddSectionBlock(const SectionBlockRecord& block) = 0;
    // Notes a price code that the price list lacks (the filter block test lists them).
    virtual void AddMissingPriceCode(const QString& code) = 0;
    // The next number of the unit's drawing-object counter (one per drawn object).
    virtual int NextObjectNumber() = 0;
    // mm: the height reference of the module's damper drawings; 0 when none is set.
    virtual double GetHeightOverride() const = 0;
    // mm: where panel `index` of wall `wall` starts along the wall, and its clear opening (the
    // panel with its edge gaps) along the wall or across it.
    virtual double GetPanelStart(int wall, int index) const = 0;
    virtual double GetPanelOpening(int wall, int index, bool along) const = 0;
};
