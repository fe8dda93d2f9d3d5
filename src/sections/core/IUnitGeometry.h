#pragma once
// What a section needs to know of its unit to answer its geometry, deck, module, pressure-drop
// and damper questions: the section order with the deck layout, the series, the dimensions of
// the part holding a position and the unit's damper fields. The unit (COffer) implements it and
// hands itself to each section it holds; tests implement it with small fakes.
// Borrowed by the sections; UI thread only.
#include "sections/core/DamperSettings.h"
#include "sections/core/DeckIndices.h"

#include <span>

class CBaseSect;

class IUnitGeometry
{
public:
    virtual ~IUnitGeometry() = default;

    virtual int GetSectionCount() const = 0;
    virtual const CBaseSect* GetSectionAt(int index) const = 0;   // 0-based; null outside
    // 0-based index of the first section of the return part; -1 for a single-level unit.
    virtual int GetLevelSplitIndex() const = 0;
    // 0-based index of the section where the drawing continues on a second row; -1 none.
    virtual int GetSplitSectionIndex() const = 0;
    virtual bool IsSplitAtFan() const = 0;
    virtual bool IsStacked() const = 0;                        // ISVERT
    virtual const DeckIndices& GetDeckIndices() const = 0;
    virtual int GetSerie() const = 0;                          // 1 to 4
    virtual int GetPanelThicknessCode() const = 0;             // SpessorePannelli, 1 to 4
    virtual int GetLastLowerDeckSectionNo() const = 0;
    virtual int GetLastUpperDeckSectionNo() const = 0;
    // The k-th section after / before 1-based `position` on the deck of the section there; null
    // when the walk leaves the unit or the unit part.
    virtual const CBaseSect* FindNextSectionOfGroup(int position, int k) const = 0;
    virtual const CBaseSect* FindPrevSectionOfGroup(int position, int k) const = 0;
    // 0-based indices of the junction sections (kind 25), in unit order.
    virtual std::span<const int> GetJunctionIndices() const = 0;

    // Value `kind` of the part holding `position`: 1 face velocity (m/s), 2 air flow (m³/h),
    // 3 Alt1, 4 Altezza, 5 Base, 6 Base1 (mm), 7 part number.
    virtual double GetPartValue(int kind, int position) const = 0;
    virtual double GetInnerWidth(int position) const = 0;      // mm
    virtual double GetFrameWidth(int position) const = 0;      // mm: inner width and the frame
    virtual double GetInnerHeight(int position) const = 0;     // mm
    virtual double GetOuterWidth(int position) const = 0;      // mm
    virtual double GetOuterHeight(int position) const = 0;     // mm
    // Size number of the unit part holding `position` (the machine size of that part).
    virtual int GetSizeIndex(int position) const = 0;
    // The unit's first (which = 1) or second (which = 2) level value, mm.
    virtual double GetLevelValue(int which) const = 0;

    virtual DamperSettings& GetDamperSettings() = 0;
    virtual const DamperSettings& GetDamperSettings() const = 0;
};
