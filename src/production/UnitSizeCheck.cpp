#include "production/UnitSizeCheck.h"

#include "offer/COffer.h"
#include "sections/core/PartValueCodes.h"

namespace {

// The four stored sizes that the setters write.
struct StoredSizes
{
    double base = 0.0;
    double height = 0.0;
    double returnBase = 0.0;
    double returnHeight = 0.0;
};

StoredSizes Keep(const COffer& unit)
{
    return {unit.m_row.BASE, unit.m_row.ALTEZZA, unit.m_row.BASERIP, unit.m_row.ALTEZZARIP};
}

void Restore(COffer& unit, const StoredSizes& sizes)
{
    unit.m_row.BASE = sizes.base;
    unit.m_row.ALTEZZA = sizes.height;
    unit.m_row.BASERIP = sizes.returnBase;
    unit.m_row.ALTEZZARIP = sizes.returnHeight;
}

} // namespace

UnitSizeCheck::UnitSizeCheck(COffer& unit) : m_unit(unit)
{
    const double frameWidth = unit.GetGeometry().GetFrameWidth(PartValue::kSupplyPart);
    const double height = unit.m_row.AltezzaMacchina;
    m_start = {frameWidth, height, frameWidth, height};
}

bool UnitSizeCheck::HasReturnPart() const { return m_unit.HasReturnPart(); }

bool UnitSizeCheck::IsReturnHeightEditable() const
{
    return HasReturnPart() && (m_unit.GetGeometry().IsStacked() || m_unit.GetGeometry().HasUpperDeck());
}

bool UnitSizeCheck::Fits(const UnitSizeEntry& entry)
{
    const StoredSizes kept = Keep(m_unit);
    m_unit.SetInnerBase(entry.supplyBase);
    m_unit.SetInnerHeight(entry.supplyHeight);
    if (HasReturnPart()) {
        m_unit.SetInnerBase2(entry.supplyBase);
        m_unit.SetInnerHeight2(entry.returnHeight);
    }
    const bool fits = SectionsFit();
    Restore(m_unit, kept);
    return fits;
}

bool UnitSizeCheck::SectionsFit() const
{
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (section->GetWidthExcess() > 0.0 || section->GetHeightExcess() > 0.0)
            return false;
    }
    return true;
}

void UnitSizeCheck::Apply(const UnitSizeEntry& entry)
{
    if (entry.supplyBase != m_start.supplyBase)
        m_unit.SetInnerBase(entry.supplyBase);
    if (entry.supplyHeight != m_start.supplyHeight)
        m_unit.SetInnerHeight(entry.supplyHeight);
    if (!HasReturnPart())
        return;
    if (entry.supplyBase != m_start.returnBase)
        m_unit.SetInnerBase2(entry.supplyBase);
    if (entry.returnHeight != m_start.returnHeight)
        m_unit.SetInnerHeight2(entry.returnHeight);
}
