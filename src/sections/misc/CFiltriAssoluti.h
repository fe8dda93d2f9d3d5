#pragma once
// Absolute filter section. Its grade (accessory 13) chooses the cells' efficiency class and
// pressure-drop curve, its frame option (accessory 14) prices the frames.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriAssoluti : public CFiltri
{
public:
    static constexpr int kGradeAccessory = 13;
    static constexpr int kFrameAccessory = 14;
    static constexpr int kE10 = 602;
    static constexpr int kH13 = 33;

    explicit CFiltriAssoluti(ISectionUnit* unit);
    void OnAccessoryChanged(int accessory, int value) override;
    // The grade's line: E10 or H13 named, the further grades by the base text alone.
    void GetShortDescription(QStringList& lines) const override;
    // "Efficienza di filtrazione E10" or "... H13" (the further grades too), then the filter's rows.
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
};
