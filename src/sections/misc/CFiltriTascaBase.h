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
    // The bag class's title row (the carbon cells' when chosen, "Solo predisposizione" when
    // prepared only), then the filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // The prefilter's class (G4 or M6; empty without one) or the bag class.
    QString GetClassText(bool prefilter) const override;
    // Codes 1 (prefilter stage), 2 (bag stage), 5004 to 5006 (bag class, cells), 6004 to 6006
    // (prefilter class, thickness, cells) and 10 (frames); the others as every filter.
    QString GetDescriptionValues(int marker, const QString& templ) const override;
    // The kind's attenuation; none for a section prepared only.
    void FindTableRow(int key, bool add) override;
    // The stored length in production; -1 while not valid; else BagKindLength to the next 10 mm.
    double GetLength() const override;

private:
    const FilterOptionTable::BagOptions& Options() const { return FilterOptionTable::BagOptionsOf(m_nKind); }
    void ApplyPrefilter(int value);
    bool HasChosenPrefilter() const;
    bool IsCarbon() const;
    QString PrefilterThickness() const;
    QString PrefilterStage() const;
    QString BagStage() const;
    QString FrameStage() const;
    // The type changed: the bag class, frame and prefilter follow again; the carbon cells then
    // take their own efficiency and curve.
    void ApplyType(int value);
};
