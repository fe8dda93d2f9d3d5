#include "pricing/SectionSheetPrices.h"

#include "data/SheetPrices.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CarpentrySheetBuilder.h"

namespace {
Currency SheetPrice(double thickness, int material)
{
    return SheetPrices::Price(thickness, material).value_or(Currency::Invalid());
}

// m² x mm is dm³; the density is kg/dm³.
Currency SheetCost(double area, int material, double thickness)
{
    const Currency perKg = SheetPrice(thickness, material);
    if (perKg.IsInvalidPrice())
        return perKg;
    return MultiplyCurrency(perKg, area * thickness * CarpentrySheetBuilder::Density(material));
}
} // namespace

void SectionSheetPrices::Give(CBaseSect& section)
{
    SectionUnitValues values = section.GetUnitValues();
    values.sheetPrice = &SheetPrice;
    values.sheetCode = &SheetPrices::ArticleCode;
    values.sheetMetalCost = &SheetCost;
    section.SetUnitValues(values);
}
