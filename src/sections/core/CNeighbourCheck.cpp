/*
 * Walks back from a section with a DeckCursor and turns the first decisive neighbour into a
 * number. Each step holds a pair, the section already passed and the one before it, so the
 * boundary between them can be tested for a panel division before the farther section is judged.
 */
#include "sections/core/CNeighbourCheck.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/DeckCursor.h"
#include "sections/core/IUnitGeometry.h"

namespace {

constexpr int kOpen = 10;
constexpr int kSteamHumidifier = 17;
constexpr int kSprayHumidifier = 19;
constexpr int kFan = 21;
constexpr int kJunction = 25;
constexpr int kLanceAccessory = 78;
constexpr int kFanDoorAccessory = 51;
constexpr int kFanDoorOpposite = 650;

bool IsLance(int value) { return value == 606 || value == 558; }

} // namespace

bool CNeighbourCheck::DividedFromPrevious(const CBaseSect& current) const
{
    // Either side may hold the divider: this section at its start (1) or the previous one at its
    // end (2), looking past one section of zero length.
    if (current.HasPanelDivision(1) != 0)
        return true;
    const int position = current.GetPosition();
    if (position <= 1)
        return false;
    const CBaseSect* previous = m_unit.FindPrevSectionOfGroup(position, 1);
    if (previous && previous->GetStoredLength() == 0.0)
        previous = m_unit.FindPrevSectionOfGroup(position, 2);
    return previous && previous->HasPanelDivision(2) != 0;
}

// For a fan on top the door flag comes first, and accessory value 650 reverses its sense: flag 0
// gives 1 without it, but falls back to HasInspectionAccess(0) with it.
int CNeighbourCheck::DoorResult(const CBaseSect& before)
{
    if (!before.IsOnTop() || before.GetKind() != kFan)
        return before.HasInspectionAccess(1) ? 1 : 0;
    const int flag = before.GetFanDoorFlag();
    if (before.GetAccessoryValue(kFanDoorAccessory) == kFanDoorOpposite)
        return flag != 0 ? 1 : (before.HasInspectionAccess(0) ? 1 : 0);
    return flag == 0 ? 1 : (before.HasInspectionAccess(1) ? 1 : 0);
}

int CNeighbourCheck::Check() const
{
    const int p = m_section.GetPosition();
    DeckCursor cursor(m_unit, p, -1);
    const CBaseSect* before = cursor.Next();
    if (before && before->GetStoredLength() == 0.0)
        before = cursor.Next();
    const CBaseSect* current = &m_section;
    for (; before; before = cursor.Next()) {
        if (before->GetKind() == kJunction)
            return kOpen;
        if (DividedFromPrevious(*current))
            return DoorResult(*before);
        // When the examined section ends its level, a door does not stop the walk, and the
        // humidifier tests below still apply.
        if ((before->HasInspectionAccess(1) || before->HasInspectionAccess(0)) && !m_section.IsLevelEnd())
            return before->GetKind() == kFan ? 2 : 1;
        if (before->GetKind() == kSteamHumidifier && IsLance(before->GetAccessoryValue(kLanceAccessory)))
            return 0;
        if (before->GetKind() == kSprayHumidifier)
            return 0;
        current = before;
    }
    return kOpen;
}
