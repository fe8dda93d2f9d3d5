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
    // A door of its own unless it is serviced from the section in front and that section (longer
    // than 20 mm) has a door.
    bool HasInspectionAccess(int side) const override;
    // The base divisions; a filter longer than the series clearance on the upper deck of a
    // plate-recovery unit (GetLevelValue(1) -1) makes its ordinary module as long as the
    // supply part is high. In the special module of a
    // split at the filter only the completion flag is cleared.
    void CalcPanelDivisions(IPanelModule& module) override;
    void OnAccessoryChanged(int accessory, int value) override;
    // The media's line ("an empty line" for a media the table does not list).
    void GetShortDescription(QStringList& lines) const override;
    // The media's title row, then the filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // With a door of its own, the corner plus 280 mm at the start or end of its deck run or
    // behind a one-damper mixing box, else the corner plus the kind's catalogue length; without
    // one 0 (it is mounted in the section in front). UV lamps add two corners and 250 mm.
    // -1 while not valid; raised to a multiple of 10.
    double GetLength() const override;
    // The media's class text (the filter has no prefilter stage).
    QString GetClassText(bool prefilter) const override;
    // Codes 1 (media with cells and thickness), 3 (media family), 5004 (class), 5005
    // (thickness) and 5006 (cells); the others as every filter.
    QString GetDescriptionValues(int marker, const QString& templ) const override;

    static constexpr double kShortRunLength = 280.0;   // mm beside the corner at a run's end
    static constexpr int kLampAccessory = 248;
    static constexpr int kLampsFitted = 670;

private:
    double ComputedLength() const;   // mm, before rounding
};
