#include "pricing/SheetMetalSizes.h"

#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"

SheetMetalSizes SheetMetalSizes::Of(COffer& unit)
{
    SheetMetalSizes sizes;
    sizes.m_sections.reserve(static_cast<size_t>(unit.GetSectionCount()));
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect& section = *unit.GetSectionAt(i);
        const SectionUnitValues& values = section.GetUnitValues();
        Section& s = sizes.m_sections.emplace_back();
        s.total = section.GetSheetMetalTotal();
        s.priced = values.sheetMetalCost && values.sheetPrice && values.sheetCode;
        for (const CQuotaLamiera& part : section.SheetMetalParts())
            s.parts.push_back({part.Valori4, part.Dim1, part.Dim2, part.Area});
    }
    return sizes;
}
