#include "offer/UnitGeometry.h"

#include "offer/COffer.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/PartValueCodes.h"

namespace {

constexpr int kPlateRecovery = 22;
constexpr int kRotaryRecovery = 23;
constexpr int kFan = 21;
constexpr int kUserPlenum = 16;
constexpr int kFanPlenum = 24;
constexpr int kJunction = 25;
constexpr int kPlenumSplitAccessory = 232;
constexpr int kSplitHereValue = 616;
constexpr int kSplitAfterFanValue = 617;

bool IsPartJunction(int kind)
{
    return kind == CBaseSect::kThreeDamperBox || kind == kPlateRecovery || kind == kRotaryRecovery;
}

// Casing constants by series, mm; a series outside 1 to 4 takes the last entry.
int BySerie(int serie, const int (&values)[5])
{
    return serie >= 1 && serie <= 4 ? values[serie - 1] : values[4];
}

} // namespace

int UnitGeometry::WidthAllowance(int serie) { return BySerie(serie, {30, 40, 10, 40, 3000}); }
int UnitGeometry::HeightAllowance(int serie) { return BySerie(serie, {30, 40, 34, 40, 3000}); }
int UnitGeometry::FrameAddition(int serie) { return BySerie(serie, {80, 100, 80, 120, 0}); }
int UnitGeometry::OuterHeightAddition(int serie) { return BySerie(serie, {0, 0, 80, 120, 0}); }

double UnitGeometry::GetFrameWidth(int position) const { return GetInnerWidth(position) + FrameAddition(GetSerie()); }

void UnitGeometry::Scan()
{
    ForgetDeckOrder();
    m_nLevelSplit = -1;
    std::vector<const CBaseSect*> list;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        CBaseSect* section = m_unit.GetSectionAt(i);
        section->SetPosition(i + 1);
        section->SetUnitGeometry(this);
        if (IsPartJunction(section->GetKind()))
            m_nLevelSplit = i;
        list.push_back(section);
    }
    m_unit.SetLevelSplit(m_nLevelSplit);
    m_deck = ScanDeckIndices(list, m_nLevelSplit);
    m_damper.machineId = m_unit.Row().IDMacchina;
    // The first side option follows the unit's inspection side: the doors and the side dampers
    // of the panel-division rows stand on wall 1 (the right-hand side) when it is 1.
    m_damper.firstSideOption = m_unit.GetSides().inspection == 1 ? 1 : 0;
    LocateSplitSection();
}

bool UnitGeometry::HasUpperDeck() const { return m_deck.S.firstUpper >= 0 || m_deck.R.firstUpper >= 0; }

void UnitGeometry::LocateSplitSection()
{
    m_bSplitAtFan = false;
    m_bSplitAtPlenum = false;
    m_nSplitIndex = -1;
    m_nMarkedSplitFan = -1;
    if (FindSplitCandidate())
        return;
    if (m_bSplitAtFan)
        CancelFanSplit();
    DetectPlenumAfterSplit();
}

// Steps to the first split candidate; true when the search is over (a plenum split, or a fan
// in the return part that is only marked).
bool UnitGeometry::FindSplitCandidate()
{
    const int count = GetSectionCount();
    for (int i = 0; i < count; ++i) {
        const CBaseSect* s = GetSectionAt(i);
        if (s->GetKind() == kUserPlenum && s->GetAccessoryValue(kPlenumSplitAccessory) == kSplitHereValue) {
            m_bSplitAtPlenum = true;
            m_nSplitIndex = i;
            return true;
        }
        if (s->GetKind() != kFan || i == count - 1 || s->GetFanSplitOption() != 1)
            continue;
        if (s->GetPosition() <= m_nLevelSplit) {
            m_nMarkedSplitFan = i;
            return true;
        }
        if (i < GetLastLowerDeckSectionNo() - 2) {
            m_bSplitAtFan = true;
            m_nSplitIndex = i;
        }
        return false;
    }
    return false;
}

// A fan split gives way to the fan's own plenum closing its deck, and to an upper deck. A
// cancelled split leaves no fan-split flag behind: the deck rules would otherwise read the
// first section as the end of a deck.
void UnitGeometry::CancelFanSplit()
{
    const CBaseSect* next = FindNextSectionOfGroup(m_nSplitIndex + 2, 1);
    if (next && next->GetKind() == kJunction)
        next = FindNextSectionOfGroup(m_nSplitIndex + 3, 1);
    const bool ownPlenum = next && next->IsLevelEnd() && next->GetKind() == kFanPlenum;
    if (ownPlenum || HasUpperDeck()) {
        m_nSplitIndex = -1;
        m_bSplitAtFan = false;
    }
}

// A user plenum with accessory 232 at 617 just after the split makes it a split at a plenum.
void UnitGeometry::DetectPlenumAfterSplit()
{
    const int count = GetSectionCount();
    if (m_nSplitIndex == -1 || m_nSplitIndex >= count - 2)
        return;
    const CBaseSect* s = GetSectionAt(m_nSplitIndex + 2);
    if (s->GetKind() == kFanPlenum && s->GetPlenumFlag() != 1 && m_nSplitIndex < count - 3)
        s = GetSectionAt(m_nSplitIndex + 3);
    if (s->GetKind() == kUserPlenum && s->GetAccessoryValue(kPlenumSplitAccessory) == kSplitAfterFanValue &&
        !IsStacked())
        m_bSplitAtPlenum = true;
}

int UnitGeometry::GetSectionCount() const { return m_unit.GetSectionCount(); }

const CBaseSect* UnitGeometry::GetSectionAt(int index) const { return m_unit.GetSectionAt(index); }

bool UnitGeometry::IsStacked() const { return m_unit.Row().verticale != 0; }

int UnitGeometry::GetSerie() const { return m_unit.Row().Serie; }

int UnitGeometry::GetPanelThicknessCode() const { return m_unit.Row().SpessorePannelli; }

int UnitGeometry::GetLastLowerDeckSectionNo() const
{
    return (m_nLevelSplit < 0 ? m_deck.S.lastLower : m_deck.R.lastLower) + 1;
}

int UnitGeometry::GetLastUpperDeckSectionNo() const
{
    if (m_nLevelSplit < 0)
        return -1;
    return IsStacked() ? 1 : m_deck.R.lastUpper + 1;
}

const DeckOrder& UnitGeometry::KeptDeckOrder() const
{
    if (m_deckOrderRevision != m_unit.GetRevision()) {
        m_deckOrder.Build(*this);
        m_deckOrderRevision = m_unit.GetRevision();
    }
    return m_deckOrder;
}

const CBaseSect* UnitGeometry::FindNextSectionOfGroup(int position, int k) const
{
    return KeptDeckOrder().Walk(position, k, 1);
}

const CBaseSect* UnitGeometry::FindPrevSectionOfGroup(int position, int k) const
{
    return KeptDeckOrder().Walk(position, k, -1);
}

std::span<const int> UnitGeometry::GetJunctionIndices() const { return KeptDeckOrder().Junctions(); }

bool UnitGeometry::IsReturnByDeck(int position) const
{
    if (position == PartValue::kSupplyPart)
        return false;
    if (position == PartValue::kReturnPart || position == PartValue::kReturnPartEnd)
        return true;
    const CBaseSect* junction = m_unit.GetSectionAt(m_nLevelSplit);
    const bool hasUpperDeck = m_deck.S.firstUpper >= 0 || m_deck.R.firstUpper >= 0;
    if (!junction && !hasUpperDeck)
        return false;
    const int at = position < 1 ? 1 : position;
    const CBaseSect* section = m_unit.GetSectionAt(at - 1);
    const bool upper = section && section->IsOnTop();
    const bool wheel = junction && junction->GetKind() == kRotaryRecovery;
    if (at > m_nLevelSplit)
        return upper;
    if (upper)
        return wheel;
    return !(wheel && !IsStacked());
}

bool UnitGeometry::IsReturnByIndex(int position) const
{
    if (position == PartValue::kReturnPart || position == PartValue::kReturnPartEnd)
        return true;
    return position >= 1 && position - 1 < m_nLevelSplit;
}

double UnitGeometry::GetPartValue(int kind, int position) const
{
    const bool ret = IsReturnByDeck(position);
    const COfferteRigheRowAccessor& row = m_unit.Row();
    switch (kind) {
    case PartValue::kFaceVelocity: return ret ? m_unit.GetVelgasRip() : m_unit.GetVelgas();
    case PartValue::kAirFlow: return ret ? row.portatarip : row.Portata;
    case PartValue::kAlt1: return ret ? row.alt1RIP : row.alt1;
    case PartValue::kAltezza: return ret ? row.ALTEZZARIP : row.ALTEZZA;
    case PartValue::kBase: return ret ? row.BASERIP : row.BASE;
    case PartValue::kBase1: return ret ? row.base1RIP : row.base1;
    case PartValue::kPartNumber: return ret ? 1.0 : 0.0;
    default: return 0.0;
    }
}

double UnitGeometry::PartBase(bool returnPart) const
{
    return returnPart ? m_unit.Row().BASERIP : m_unit.Row().BASE;
}

double UnitGeometry::GetInnerWidth(int position) const
{
    return PartBase(IsReturnByIndex(position)) + WidthAllowance(GetSerie());
}

double UnitGeometry::GetInnerHeight(int position) const
{
    return GetPartValue(PartValue::kAltezza, position) + HeightAllowance(GetSerie());
}

double UnitGeometry::GetOuterWidth(int position) const
{
    const int serie = GetSerie();
    if (serie == 3)
        return GetFrameWidth(position) -
               SeriesConstants::DoublePanelThickness(GetPanelThicknessCode());
    return PartBase(IsReturnByIndex(position)) + 2 * SeriesConstants::Clearance(serie);
}

double UnitGeometry::GetOuterHeight(int position) const
{
    const int serie = GetSerie();
    if (serie == 3 || serie == 4)
        return GetInnerHeight(position) + OuterHeightAddition(serie) -
               SeriesConstants::DoublePanelThickness(GetPanelThicknessCode());
    return GetPartValue(PartValue::kAltezza, position);
}

int UnitGeometry::GetSizeIndex(int position) const
{
    return IsReturnByDeck(position) ? m_unit.Row().NumeroMacchinaRip : m_unit.Row().NumeroMacchina;
}

double UnitGeometry::GetLevelValue(int which) const
{
    return which == 1 ? m_nLevel1 : m_nLevel2;
}
