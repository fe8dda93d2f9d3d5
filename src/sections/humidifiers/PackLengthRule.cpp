#include "sections/humidifiers/PackLengthRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SeriesConstants.h"

PackLengthRule::PackLengthRule(const CBaseSect& pack, const IUnitGeometry& unit)
    : m_pack(pack), m_unit(unit), m_dCorner(SeriesConstants::CornerSize(unit.GetSerie())),
      m_dClearance(SeriesConstants::Clearance(unit.GetSerie()))
{
}

double PackLengthRule::SplitAllowance(int serie)
{
    switch (serie) {
    case 1: return 60.0;
    case 3: return 40.0;
    case 2:
    case 4: return 70.0;
    default: return 3030.0;
    }
}

// The section before the pack on its deck, or the one before that when the first has no length.
const CBaseSect* PackLengthRule::PreviousOnDeck() const
{
    const CBaseSect* before = m_unit.FindPrevSectionOfGroup(m_pack.GetPosition(), 1);
    if (before && before->GetStoredLength() == 0.0)
        before = m_unit.FindPrevSectionOfGroup(m_pack.GetPosition(), 2);
    return before;
}

double PackLengthRule::Apply(double nominal) const
{
    double length = nominal;
    if (m_pack.IsAtModuleSplit())
        return length - SplitAllowance(m_unit.GetSerie());
    const bool start = m_pack.IsModuleStart();
    const bool end = m_pack.IsModuleEnd();
    const bool divider = m_pack.HasPanelDivision(kEndDivider) != 0;
    if (!start && !end && divider)
        length += m_dCorner;
    if (start)
        length -= m_dClearance;
    if (!end)
        return length;
    if (divider)
        length += m_dCorner;
    const CBaseSect* before = PreviousOnDeck();
    if (before && !before->HasInspectionAccess(kFrontSide))
        return length - m_dCorner - m_dClearance;
    return length + m_dClearance;
}
