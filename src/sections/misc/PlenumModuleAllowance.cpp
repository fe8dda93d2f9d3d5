#include "sections/misc/PlenumModuleAllowance.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

PlenumModuleAllowance::PlenumModuleAllowance(const CBaseSect& plenum, const IUnitGeometry& unit)
    : m_plenum(plenum), m_unit(unit), m_dCorner(SeriesConstants::CornerSize(unit.GetSerie())),
      m_dClearance(SeriesConstants::Clearance(unit.GetSerie()))
{
}

double PlenumModuleAllowance::Apply(double length) const
{
    return m_plenum.IsAtModuleSplit() ? AtModuleSplit(length) : WithinModule(length);
}

const CBaseSect* PlenumModuleAllowance::Next(int k) const
{
    return m_unit.FindNextSectionOfGroup(m_plenum.GetPosition(), k);
}

bool PlenumModuleAllowance::HasStartDivider(const CBaseSect* section)
{
    return section && section->HasPanelDivision(kStartDivider) != 0;
}

bool PlenumModuleAllowance::HasFrontDoor(const CBaseSect* section)
{
    return section && section->HasInspectionAccess(kFrontSide);
}

bool PlenumModuleAllowance::IsRightAfterSupplyUpperDeck() const
{
    const int lastUpper = m_unit.GetDeckIndices().S.lastUpper;
    return lastUpper >= 0 && m_plenum.GetPosition() == lastUpper + 2;
}

bool PlenumModuleAllowance::ReturnStartsAtRecovery() const
{
    const int split = m_unit.GetLevelSplitIndex();
    const CBaseSect* atSplit = split >= 0 ? m_unit.GetSectionAt(split) : nullptr;
    return atSplit && (atSplit->GetKind() == kPlateRecovery || atSplit->GetKind() == kRotaryRecovery);
}

double PlenumModuleAllowance::AtModuleSplit(double length) const
{
    const bool afterUpperDeck = IsRightAfterSupplyUpperDeck();
    const CBaseSect* next = Next(1);
    if (next && next->GetLength() <= m_dClearance)
        next = Next(2);
    if (length > 0.0 && (afterUpperDeck || HasStartDivider(next)))
        length -= m_dCorner;
    if (length > 0.0 && afterUpperDeck)
        length -= ReturnStartsAtRecovery() ? 2.0 * m_dClearance : m_dClearance;
    return length;
}

double PlenumModuleAllowance::WithinModule(double length) const
{
    const bool splitPoint = m_plenum.GetAccessoryValue(kSplitAccessory) == kSplitHere;
    if (!splitPoint) {
        const CBaseSect* next = Next(1);
        if (next && next->GetLength() <= 0.0)
            next = Next(2);
        if (HasStartDivider(next))
            length -= m_dCorner;
    }
    const bool door = m_plenum.HasInspectionAccess(1);
    if (door && !splitPoint)
        length += WithDoor();
    else if (!door)
        length += WithoutDoor();
    if (m_plenum.IsModuleEnd() && !splitPoint)
        length += AtModuleEnd(door);
    return length;
}

double PlenumModuleAllowance::WithDoor() const
{
    const bool start = m_plenum.IsModuleStart();
    if (start)
        return -m_dClearance;
    return !m_plenum.IsModuleEnd() && HasStartDivider(&m_plenum) ? m_dCorner : 0.0;
}

double PlenumModuleAllowance::WithoutDoor() const
{
    const CBaseSect* next = Next(1);
    const bool start = m_plenum.IsModuleStart();
    double change = 0.0;
    if (!start && !m_plenum.IsModuleEnd()) {
        const int neighbour = m_plenum.CheckNeighbourAccessory();
        // The plenum has no door on any side here: its door rule does not look at the side.
        if (HasFrontDoor(next))
            change += neighbour == kAfterDeckStart ? m_dCorner : m_dClearance + m_dCorner;
        if (neighbour == kAfterDoor)
            change += m_dClearance;
    }
    if (start && m_plenum.HasPanelDivisionAtEnd())
        change += !next || HasFrontDoor(next) ? m_dClearance + m_dCorner : -m_dClearance;
    return change;
}

double PlenumModuleAllowance::AtModuleEnd(bool door) const
{
    double change = door && HasStartDivider(&m_plenum) ? m_dCorner : 0.0;
    const int neighbour = m_plenum.CheckNeighbourAccessory();
    if (neighbour == kAfterSpaceTaker)
        change -= m_dClearance + m_dCorner;
    else if (neighbour == kAfterDoor)
        change += m_dClearance;
    return change;
}
