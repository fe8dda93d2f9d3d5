#pragma once
// Panel (cell) filter section. Its media (accessory 1) chooses the cells, their efficiency class
// and pressure-drop curve; its frame option prices the frames; UV lamps are offered up to size 12.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriACella : public CFiltri
{
public:
    explicit CFiltriACella(ISectionUnit* unit);
    // Serviced through the section in front where that one gives access; never asks for an
    // inspection of its own (FilterServiceSide).
    void InitInspectionNeed() override { UpdateInspectionNeed(); }
    void UpdateInspectionNeed() override;
    void OnAccessoryChanged(int accessory, int value) override;
    // The media's line ("an empty line" for a media the table does not list).
    void GetShortDescription(QStringList& lines) const override;
    // The media's title row, then the filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
};
