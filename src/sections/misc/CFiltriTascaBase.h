#pragma once
// What the bag and the panel-and-bag filters share: a bag stage whose class (VAL1 efficiency,
// VAL2 pressure-drop curve) an accessory chooses, a prefilter stage that may be left out, a frame
// option and UV lamps up to size 12; the option ids are the kind's (FilterOptionTable).
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"
#include "sections/misc/FilterOptionTable.h"

class CFiltriTascaBase : public CFiltri
{
public:
    CFiltriTascaBase(ISectionUnit* unit, int kind, int inspectionNeed);
    void OnAccessoryChanged(int accessory, int value) override;
    // The bag stage's line, then the prefilter's class when there is one.
    void GetShortDescription(QStringList& lines) const override;
    // The bag class's title row (the carbon cells' when chosen), then the filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;

private:
    const FilterOptionTable::BagOptions& Options() const { return FilterOptionTable::BagOptionsOf(m_nKind); }
    void ApplyPrefilter(int value);
    // The type changed: the bag class, frame and prefilter follow again; the carbon cells then
    // take their own efficiency and curve.
    void ApplyType(int value);
};
