#include "offer/AutomaticSections.h"

#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "platform/MessageSink.h"
#include "offer/OvuHints.h"
#include "sections/core/PartValueCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDutyPoint.h"
#include "sections/misc/CPlenum.h"

#include <algorithm>

namespace {

constexpr double kWideRecuperatorWidth = 2300.0;   // mm of inner width
constexpr double kWideFrameWidth = 2275.0;         // mm of frame width
constexpr double kShortestSplitSection = 20.0;     // mm
constexpr int kFanPlenumPasses = 2;
// A one-damper box's damper wall (accessory 26): with its damper on the top or a side wall the
// box gives a fan's outlet the room a plenum would.
constexpr int kDamperWallAccessory = 26;
constexpr int kTopWall = 61;
constexpr int kSideWall = 62;
constexpr int kSideWallAlt = 473;
constexpr int kTopWallAlt = 477;

bool IsKind(const CBaseSect* section, int kind) { return section && section->GetKind() == kind; }

// Filters and humidifiers whose door serves only themselves, never a neighbour.
bool ServesOnlyItself(const CBaseSect& section)
{
    switch (section.GetKind()) {
    case kCellFilter:
    case kBagFilter:
    case kCellBagFilter:
    case kSteamHumidifier:
    case kPackHumidifier:
    case kSprayHumidifier: return true;
    default: return false;
    }
}

} // namespace

AutomaticSections::AutomaticSections(COffer& unit, Notify notify) : m_unit(unit), m_notify(std::move(notify)) {}

int AutomaticSections::EndClearance(int serie) { return SeriesConstants::Clearance(serie); }

std::vector<cip> AutomaticSections::Placements(int kind) const
{
    std::vector<cip> list;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        if (m_unit.GetSectionAt(i)->GetKind() != kind)
            continue;
        cip entry;
        entry.SectionIndex = i;
        entry.Automatic = !m_unit.IsUserSection(i);
        list.push_back(entry);
    }
    return list;
}

const CBaseSect* AutomaticSections::ThroughJunction(int index, int step) const
{
    const UnitGeometry& geometry = m_unit.GetGeometry();
    const int position = index + 1;
    auto walk = [&](int k) {
        return step > 0 ? geometry.FindNextSectionOfGroup(position, k) : geometry.FindPrevSectionOfGroup(position, k);
    };
    const CBaseSect* neighbour = walk(1);
    return IsKind(neighbour, kJunction) ? walk(2) : neighbour;
}

bool AutomaticSections::IsInspectionJustified(int index) const
{
    using S = CBaseSect;
    const CBaseSect* after = ThroughJunction(index, 1);
    const CBaseSect* before = ThroughJunction(index, -1);
    auto need = [](const CBaseSect* s) { return s ? s->GetInspectionNeed() : S::kNoInspection; };
    auto open = [](const CBaseSect* s) { return s && !s->IsClosed(); };
    // A neighbour with its own door that needs the inspection on this side serves itself.
    const bool afterServesItself = open(after) && need(after) == S::kInspectionInFront &&
                                   (!before || open(before) || need(before) == S::kInspectionInFront);
    const bool beforeServesItself = open(before) && need(before) == S::kInspectionBehind &&
                                    (!after || open(after) || need(after) == S::kInspectionBehind);
    if (afterServesItself || beforeServesItself)
        return false;
    return need(before) == S::kInspectionBehind || need(after) == S::kInspectionInFront;
}

void AutomaticSections::RemoveUnneeded()
{
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        m_unit.GetSectionAt(i)->InitInspectionNeed();
    const std::vector<cip> inspections = Placements(kInspection);
    bool neighboursOnly = false;   // the entry behind was just removed: judge by neighbours only
    for (int k = static_cast<int>(inspections.size()) - 1; k >= 0; --k) {
        const cip& entry = inspections[static_cast<size_t>(k)];
        const int index = entry.SectionIndex;
        if (!neighboursOnly) {
            if (k == 0 && m_unit.GetSectionCount() == 1) {
                if (entry.Automatic)
                    Remove(index);
                break;
            }
            const size_t next = static_cast<size_t>(k) + 1;
            if (next < inspections.size() && !inspections[next].Automatic && entry.Automatic &&
                index == inspections[next].SectionIndex - 1) {
                Remove(index);
                neighboursOnly = true;
                continue;
            }
        }
        neighboursOnly = false;
        if (entry.Automatic && !IsInspectionJustified(index))
            Remove(index);
    }
    const std::vector<cip> junctions = Placements(kJunction);
    for (auto it = junctions.rbegin(); it != junctions.rend(); ++it) {
        if (it->Automatic)
            Remove(it->SectionIndex);
    }
}

bool AutomaticSections::IsInspectionNeededInFront(int index) const
{
    const UnitGeometry& geometry = m_unit.GetGeometry();
    const CBaseSect* before = geometry.FindPrevSectionOfGroup(index + 1, 1);
    // A junction is looked through, except the one opening the supply part's lower deck.
    if (IsKind(before, kJunction) && before->GetPosition() != geometry.GetDeckIndices().S.firstLower + 1)
        before = geometry.FindPrevSectionOfGroup(index, 1);
    return !(before && before->GivesAccess(1) && !ServesOnlyItself(*before));
}

bool AutomaticSections::IsInspectionNeededBehind(int index) const
{
    const UnitGeometry& geometry = m_unit.GetGeometry();
    const CBaseSect* after = geometry.FindNextSectionOfGroup(index + 1, 1);
    if (IsKind(after, kJunction) && after->GetPosition() != geometry.GetDeckIndices().S.lastLower + 1)
        after = geometry.FindNextSectionOfGroup(index + 1, 2);
    return !(after && after->GivesAccess(1) && !ServesOnlyItself(*after));
}

bool AutomaticSections::IsInspectionNeededOnOneSide(int index) const
{
    // Access on one side is missing when the section itself and the one before it are closed.
    const CBaseSect* self = m_unit.GetSectionAt(index);
    const CBaseSect* before = m_unit.GetSectionAt(index - 1);
    const bool selfClosed = self->IsClosed();
    return selfClosed && (index == 0 || (before && before->IsClosed()));
}

std::vector<std::pair<int, bool>> AutomaticSections::CollectInspections(int need) const
{
    std::vector<std::pair<int, bool>> places;   // insertion index, upper deck
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (section->GetInspectionNeed() != need)
            continue;
        if (need == CBaseSect::kInspectionInFront && IsInspectionNeededInFront(i))
            places.emplace_back(i, section->IsOnTop());
        else if (need == CBaseSect::kInspectionBehind && IsInspectionNeededBehind(i))
            places.emplace_back(i + 1, section->IsOnTop());
        else if (need == CBaseSect::kInspectionOneSide && IsInspectionNeededOnOneSide(i))
            places.emplace_back(i, section->IsOnTop());
    }
    return places;
}

void AutomaticSections::AddInspections()
{
    m_unit.m_dEndAllowance = 0.0;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i)
        m_unit.GetSectionAt(i)->UpdateInspectionNeed();
    for (int need : {CBaseSect::kInspectionInFront, CBaseSect::kInspectionBehind, CBaseSect::kInspectionOneSide}) {
        const std::vector<std::pair<int, bool>> places = CollectInspections(need);
        // From the last to the first, so that the earlier indices stay valid.
        for (auto it = places.rbegin(); it != places.rend(); ++it)
            Insert(kInspection, it->first, it->second);
    }
}

int AutomaticSections::ChooseTransportLimit()
{
    const double frameWidth = m_unit.GetGeometry().GetFrameWidth(PartValue::kSupplyPart);
    m_nMaxModuleLength = frameWidth > kWideFrameWidth ? kMaxModuleLengthWide : kMaxModuleLengthNarrow;
    return m_nMaxModuleLength;
}

void AutomaticSections::AddPartJunctions()
{
    const UnitGeometry& geometry = m_unit.GetGeometry();
    const CBaseSect* split = m_unit.GetSectionAt(m_unit.GetPosRipresa());
    if (!split)
        return;
    const int kind = split->GetKind();
    const bool recuperator = kind == kPlateRecovery || kind == kRotaryRecovery;
    const bool stackedBox = kind == kMixingBox3 && geometry.IsStacked();
    if (geometry.GetInnerWidth(PartValue::kSupplyPart) <= kWideRecuperatorWidth || !(recuperator || stackedBox))
        return;
    const int firstUpper = geometry.GetDeckIndices().S.firstUpper;
    const CBaseSect* upperStart = m_unit.GetSectionAt(firstUpper);
    if (upperStart && upperStart->IsOnTop() && !IsKind(upperStart, kJunction) &&
        upperStart->GetLength() > kShortestSplitSection)
        Insert(kJunction, firstUpper, true);
    const int behind = split->GetPosition();
    const CBaseSect* after = m_unit.GetSectionAt(behind);
    if (after && !IsKind(after, kJunction))
        Insert(kJunction, behind, false);
}

void AutomaticSections::AddTunnelJunctions()
{
    std::vector<const CBaseSect*> tunnels;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        if (IsKind(m_unit.GetSectionAt(i), kUvTunnel))
            tunnels.push_back(m_unit.GetSectionAt(i));
    }
    const UnitGeometry& geometry = m_unit.GetGeometry();
    for (const CBaseSect* tunnel : tunnels) {
        const int position = tunnel->GetPosition();
        const CBaseSect* before = geometry.FindPrevSectionOfGroup(position, 1);
        const CBaseSect* next = geometry.FindNextSectionOfGroup(position, 1);
        const CBaseSect* afterNext = geometry.FindNextSectionOfGroup(position + 1, 1);
        if (before && position > 1 && !IsKind(before, kJunction))
            Insert(kJunction, position - 1, false);
        // Positions are read again: a junction in front moved the tunnel and what follows it.
        if (IsKind(next, kCellBagFilter) || IsKind(next, kAbsoluteFilter)) {
            if (afterNext && !IsKind(afterNext, kJunction))
                Insert(kJunction, next->GetPosition(), false);
        } else if (next && !IsKind(next, kJunction)) {
            Insert(kJunction, tunnel->GetPosition(), false);
        }
    }
}

void AutomaticSections::SetEndAllowances()
{
    m_unit.m_dEndAllowance = m_unit.GetSectionCount() > 0 ? 2.0 * EndClearance(m_unit.Row().Serie) : 0.0;
}

void AutomaticSections::AddSprayJunctions()
{
    if (m_unit.GetSectionCount() < 2)
        return;
    const CBaseSect* spray = nullptr;
    for (int i = 0; i < m_unit.GetSectionCount() && !spray; ++i) {
        if (IsKind(m_unit.GetSectionAt(i), kSprayHumidifier))
            spray = m_unit.GetSectionAt(i);
    }
    if (!spray)
        return;
    if (spray->GetPosition() < m_unit.GetSectionCount() && !IsJunctionAt(spray->GetPosition()))
        Insert(kJunction, spray->GetPosition(), false);
    if (spray->GetPosition() > 1 && !IsJunctionAt(spray->GetPosition() - 2))
        Insert(kJunction, spray->GetPosition() - 1, false);
}

void AutomaticSections::AddFanPlenums()
{
    if (m_unit.GetGeometry().IsStacked())
        return;
    for (int pass = 0; pass < kFanPlenumPasses; ++pass)
        if (!FanPlenumPass())
            return;
}

bool AutomaticSections::GivesTheAirRoom(const CBaseSect& section)
{
    switch (section.GetKind()) {
    case kMultizone:
    case kMixingBox2:
    case kMixingBox3:
    case kPlenum:
    case kInspection:
    case kPlateRecovery: return true;
    case kMixingBox1: {
        const int wall = section.GetAccessoryValue(kDamperWallAccessory);
        return wall == kTopWall || wall == kSideWall || wall == kTopWallAlt || wall == kSideWallAlt;
    }
    default: return false;
    }
}

const CBaseSect* AutomaticSections::BeforeFan(int index) const
{
    if (const CBaseSect* before = ThroughJunction(index, -1))
        return before;
    // The first fan of its deck, with at most a junction in front: the air comes from the
    // section where the unit turns (the return part's last section).
    const DeckIndices& deck = m_unit.GetGeometry().GetDeckIndices();
    const int turn = m_unit.GetPosRipresa() < 0 ? -1 : deck.S.firstUpper + 1;
    const int position = index + 1;
    const bool junctionOnly = index > 0 && IsJunctionAt(index - 1);
    if (position == turn || (junctionOnly && position - 1 == turn))
        return m_unit.GetSectionAt(m_unit.GetPosRipresa());
    return nullptr;
}

bool AutomaticSections::FanPlenumPass()
{
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* fan = m_unit.GetSectionAt(i);
        if (!IsKind(fan, kFan) || fan->GetAccessoryValue(CVentMandata::kFanTypeAccessory) == FanDutyPoint::kPlugFan)
            continue;
        const CBaseSect* before = BeforeFan(i);
        if (fan->IsFanEnd()) {
            if (!before || GivesTheAirRoom(*before))
                continue;
            auto* plenum = dynamic_cast<CPlenum*>(Insert(kPlenum, before->GetPosition(), fan->IsOnTop()));
            if (plenum)
                plenum->SetAutoAdded(true);
            return plenum != nullptr;
        }
        const auto* plenum = dynamic_cast<const CPlenum*>(before);
        if (plenum && plenum->GetKind() == kPlenum && plenum->IsAutoAdded()) {
            Remove(plenum->GetPosition() - 1);
            return true;
        }
    }
    return false;
}

bool AutomaticSections::IsPlaceable(const CBaseSect& section)
{
    const auto* fan = dynamic_cast<const CVentMandata*>(&section);
    return fan ? fan->IsValidApartFromDuty() : section.IsValid();
}

bool AutomaticSections::BuildModules(bool upper, std::vector<Module>& modules) const
{
    Module module;
    module.upper = upper;
    module.start = -1;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (section->IsOnTop() != upper)
            continue;
        if (!IsPlaceable(*section))
            return false;
        if (module.start < 0)
            module.start = i;
        const double length = std::max(0.0, section->GetLength());
        module.length += length;
        module.end = i;
        if (IsKind(section, kJunction)) {
            modules.push_back(module);
            module = Module{0.0, 0, upper, -1, 0};
        } else if (length > 0.0) {
            ++module.count;
        }
    }
    if (module.start >= 0)
        modules.push_back(module);
    return true;
}

int AutomaticSections::SplitIndex(const Module& module) const
{
    // Behind the last section that, with the one after it, still fits on one transport.
    double running = 0.0;
    int last = module.start;
    for (int i = module.start; i <= module.end; ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (section->IsOnTop() != module.upper)
            continue;
        running += std::max(0.0, section->GetLength());
        if (running > m_nMaxModuleLength)
            return std::max(last, module.start);
        last = i;
    }
    return last;
}

int AutomaticSections::FirstAskingForJunction(const Module& module, int pass) const
{
    for (int i = module.start; i < module.end; ++i) {
        const CBaseSect* section = m_unit.GetSectionAt(i);
        if (section->IsOnTop() == module.upper && section->CheckNextSectionLimit(module.length, pass, m_nMaxModuleLength))
            return i;
    }
    return -1;
}

bool AutomaticSections::SplitModules()
{
    for (int pass = 1; pass <= kMaxModulePasses; ++pass) {
        std::vector<Module> modules;
        if (!BuildModules(false, modules) || !BuildModules(true, modules))
            return false;
        const auto tooLong = std::find_if(modules.begin(), modules.end(), [this](const Module& m) {
            return m.length > m_nMaxModuleLength && m.count > 1;
        });
        if (tooLong == modules.end())
            return true;
        const int asked = FirstAskingForJunction(*tooLong, pass);
        Insert(kJunction, (asked >= 0 ? asked : SplitIndex(*tooLong)) + 1, tooLong->upper);
    }
    return true;
}

bool AutomaticSections::IsJunctionAt(int index) const { return IsKind(m_unit.GetSectionAt(index), kJunction); }

CBaseSect* AutomaticSections::Insert(int kind, int index, bool upper)
{
    Tell(HINT_BEFORE_ADD_SECTION);
    CBaseSect* added = m_unit.InsertAutomaticSection(kind, index);
    if (!added) {
        ShowError(QStringLiteral("Impossibile aggiungere nuova sezione"));
        return nullptr;
    }
    added->SetOnTop(upper);
    m_unit.ScanSections();
    Tell(HINT_SECTION_ADDED);
    if (kind == kInspection)
        Tell(HINT_INSPECTION_ADDED);
    return added;
}

void AutomaticSections::Remove(int index)
{
    if (m_unit.RemoveSection(index))
        Tell(HINT_SECTION_REMOVED);
}

void AutomaticSections::Tell(int hint) const
{
    if (m_notify)
        m_notify(hint);
}
