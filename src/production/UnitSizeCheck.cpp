#include "production/UnitSizeCheck.h"

#include "offer/COffer.h"
#include "sections/core/PartValueCodes.h"

UnitSizeCheck::UnitSizeCheck(COffer& unit) : m_unit(unit)
{
    const double frameWidth = unit.GetGeometry().GetFrameWidth(PartValue::kSupplyPart);
    const double height = unit.Row().AltezzaMacchina;
    m_start = {frameWidth, height, frameWidth, height};
}

bool UnitSizeCheck::HasReturnPart() const { return m_unit.HasReturnPart(); }

bool UnitSizeCheck::IsReturnHeightEditable() const
{
    return HasReturnPart() && (m_unit.GetGeometry().IsStacked() || m_unit.GetGeometry().HasUpperDeck());
}

bool UnitSizeCheck::Fits(const UnitSizeEntry& entry)
{
    // The sections are measured in the trial sizes, which are then taken back: a trial is no
    // change of the unit.
    const COffer::PartSizes kept = m_unit.GetPartSizes();
    COffer::PartSizes trial = kept;
    trial.base = m_unit.InnerFromOuter(entry.supplyBase);
    trial.height = m_unit.InnerFromOuter(entry.supplyHeight);
    if (HasReturnPart()) {
        trial.returnBase = m_unit.InnerFromOuter(entry.supplyBase);
        trial.returnHeight = m_unit.InnerFromOuter(entry.returnHeight);
    }
    m_unit.SetMeasuringPartSizes(trial);
    const bool fits = SectionsFit();
    m_unit.SetMeasuringPartSizes(kept);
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
