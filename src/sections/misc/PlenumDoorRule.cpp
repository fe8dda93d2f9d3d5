#include "sections/misc/PlenumDoorRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

namespace {

constexpr int kPlugAccessory = 51;
constexpr int kPlugFan = 650;
constexpr int kLastSizeWithoutDoor = 12;   // a panel filter of a larger machine needs a door beside it

const CBaseSect* SkipJunction(const CBaseSect* s, const IUnitGeometry& unit)
{
    return s && s->GetKind() == kJunction ? unit.FindNextSectionOfGroup(s->GetPosition(), 1) : s;
}

} // namespace

PlenumDoorRule::PlenumDoorRule(const CBaseSect& plenum, const IUnitGeometry& unit, double length, int machine)
    : m_plenum(plenum), m_unit(unit), m_dLength(length), m_nMachine(machine)
{
}

bool PlenumDoorRule::IsSplitPlenum() const
{
    return m_unit.IsSplitAtPlenum() && m_plenum.GetKind() == kPlenum &&
           m_plenum.GetAccessoryValue(kSplitAccessory) == kSplitHere;
}

// Just after the first upper-deck section of the return part, or the last lower-deck section of
// the supply part.
bool PlenumDoorRule::AtTheTurnOfTheDecks() const
{
    const DeckIndices& deck = m_unit.GetDeckIndices();
    const int position = m_plenum.GetPosition();
    return (deck.R.firstUpper >= 0 && position == deck.R.firstUpper + 2) ||
           (deck.S.lastLower >= 0 && position == deck.S.lastLower + 1);
}

const CBaseSect* PlenumDoorRule::ServedSection() const
{
    if (IsSplitPlenum()) {
        const CBaseSect* following = m_unit.GetSectionAt(m_plenum.GetPosition());   // next in unit order
        return following && following->GetKind() == kJunction ? m_unit.GetSectionAt(m_plenum.GetPosition() + 1)
                                                              : following;
    }
    return SkipJunction(m_unit.FindNextSectionOfGroup(m_plenum.GetPosition(), 1), m_unit);
}

bool PlenumDoorRule::Serves(const CBaseSect& s) const
{
    return s.GetInspectionNeed() == CBaseSect::kInspectionInFront ||
           (s.GetKind() == kCellFilter && m_nMachine > kLastSizeWithoutDoor) ||
           (s.AcceptsInspectionDoor() && s.GetKind() != kMixingBox1);
}

bool PlenumDoorRule::HasDoor() const
{
    if (m_plenum.IsLevelEnd() && !IsSplitPlenum())
        return false;
    if (AtTheTurnOfTheDecks())
        return false;
    const CBaseSect* previous = m_unit.FindPrevSectionOfGroup(m_plenum.GetPosition(), 1);
    if (previous && previous->GetAccessoryValue(kPlugAccessory) == kPlugFan)
        return false;
    const CBaseSect* served = ServedSection();
    if (served && m_dLength > 0.0 && Serves(*served))
        return true;
    const CBaseSect* behind = m_plenum.GetPosition() == 1 ? served : previous;
    return behind && behind->GetInspectionNeed() == CBaseSect::kInspectionBehind;
}
