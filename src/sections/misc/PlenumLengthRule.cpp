#include "sections/misc/PlenumLengthRule.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/UnitDeckWalk.h"

#include <array>

namespace {

constexpr int kFanTypeAccessory = 51;
constexpr int kPlugFan = 650;
constexpr int kOutletAccessory = 52;
constexpr int kFrontOutlet = 148;
constexpr int kRearOutlet = 176;
constexpr int kDamperAccessory = 26;
constexpr std::array<int, 3> kOpenDampers{61, 62, 473};
constexpr int kRotaryDamperAccessory = 121;
constexpr int kShortRotaryOutlet = 645;
constexpr double kHalfSizeFor305 = 300.0;   // mm: half the fan's nominal size at most this

bool IsKind(const CBaseSect* s, int kind) { return s && s->GetKind() == kind; }

bool HasOpenDamper(const CBaseSect* s)
{
    if (!IsKind(s, kMixingBox1))
        return false;
    const int value = s->GetAccessoryValue(kDamperAccessory);
    return value == kOpenDampers[0] || value == kOpenDampers[1] || value == kOpenDampers[2];
}

bool IsOneOf(const CBaseSect* s, std::initializer_list<int> kinds)
{
    if (!s)
        return false;
    for (int kind : kinds)
        if (s->GetKind() == kind)
            return true;
    return false;
}

} // namespace

PlenumLengthRule::PlenumLengthRule(const CBaseSect& plenum, const IUnitGeometry& unit, bool fanPlenum)
    : m_plenum(plenum), m_unit(unit), m_bFanPlenum(fanPlenum)
{
}

PlenumLengthRule::Result PlenumLengthRule::Evaluate() const
{
    Result result = m_bFanPlenum ? EvaluateFanPlenum() : EvaluateUserPlenum();
    result.tunnelTwoOn = result.open && !result.finalLength && HasTunnelTwoOn();
    return result;
}

int PlenumLengthRule::ValueForPartSize(double height, double width)
{
    int value = kLength610;
    if (height >= 1067.5 && width >= 1525.0 && height <= 1220.0 && width <= 1830.0)
        value = kLength915;
    if (height >= 1525.0 && width >= 1830.0 && height <= 1830.0 && width <= 3050.0)
        value = kLength1220;
    if (height >= 2135.0 && width >= 3355.0 && height <= 2135.0 && width <= 3965.0)
        value = kLength1525;
    if (height >= 2440.0 && width >= 3965.0)
        value = kLength1830;
    return value;
}

PlenumLengthRule::Result PlenumLengthRule::EvaluateFanPlenum() const
{
    const Result closed{false, std::nullopt, false};
    const int position = m_plenum.GetPosition();
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(position, 1);
    const CBaseSect* previous = PrevSkippingJunction();
    const CBaseSect* atSplit = SectionAtLevelSplit();
    const bool atLevelSplit = position - 1 == m_unit.GetLevelSplitIndex() || m_plenum.IsAtLevelSplit();
    if (!next || position == m_unit.GetSectionCount() || m_plenum.IsLevelEnd() ||
        (atLevelSplit && atSplit && !IsKind(atSplit, kRotaryRecovery)) ||
        (previous && previous->GetAccessoryValue(kFanTypeAccessory) == kPlugFan))
        return closed;
    const CBaseSect* fan = FindPreviousFan();
    if (!fan || IsReversed(*fan))
        return closed;
    const int split = m_unit.GetLevelSplitIndex();
    if (m_plenum.IsOnTop() && split >= 0 && split < position - 1)
        return closed;
    if (ClosesFanPlenum(next, false))
        return closed;
    if (IsKind(next, kJunction) && ClosesFanPlenum(m_unit.FindNextSectionOfGroup(position, 2), true))
        return closed;
    if (!IsKind(previous, kFan) || !BlowsIntoPlenum(*previous))
        return closed;
    const double height = m_unit.GetPartValue(PartValue::kAltezza, position);
    const double width = m_unit.GetPartValue(PartValue::kBase, position);
    return {true, ValueForPartSize(height, width), false};
}

PlenumLengthRule::Result PlenumLengthRule::EvaluateUserPlenum() const
{
    const CBaseSect* next = NextSkippingJunction();
    if (!IsKind(next, kFan))
        return {};
    const bool plug = next->GetAccessoryValue(kFanTypeAccessory) == kPlugFan;
    if (plug == IsReversed(*next))
        return {};
    if (plug)
        return {true, next->GetFanNominalSize() / 2.0 <= kHalfSizeFor305 ? kLength305 : kLength610, false};
    if (!BlowsIntoPlenum(*next))
        return {true, kLength610, false};
    const CBaseSect* previous = PrevSkippingJunction();
    const CBaseSect* rotary = previous ? previous : SectionAtLevelSplit();
    if (IsKind(rotary, kRotaryRecovery)) {
        const bool shortOutlet = rotary->GetAccessoryValue(kRotaryDamperAccessory) == kShortRotaryOutlet;
        return {true, shortOutlet ? kLength305 : kLength610, false, shortOutlet ? kShortLength : kStandardLength};
    }
    if (!previous)
        return {true, kLength610, false};
    const int position = m_plenum.GetPosition();
    return {true, ValueForPartSize(m_unit.GetPartValue(PartValue::kAltezza, position), m_unit.GetPartValue(PartValue::kBase, position)),
            false};
}

const CBaseSect* PlenumLengthRule::NextSkippingJunction() const
{
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(m_plenum.GetPosition(), 1);
    return IsKind(next, kJunction) ? m_unit.FindNextSectionOfGroup(m_plenum.GetPosition(), 2) : next;
}

const CBaseSect* PlenumLengthRule::PrevSkippingJunction() const
{
    const CBaseSect* previous = m_unit.FindPrevSectionOfGroup(m_plenum.GetPosition(), 1);
    return IsKind(previous, kJunction) ? m_unit.FindPrevSectionOfGroup(m_plenum.GetPosition(), 2) : previous;
}

const CBaseSect* PlenumLengthRule::FindPreviousFan() const { return ::FindPreviousFan(m_unit, m_plenum.GetPosition()); }

const CBaseSect* PlenumLengthRule::SectionAtLevelSplit() const
{
    const int split = m_unit.GetLevelSplitIndex();
    return split >= 0 ? m_unit.GetSectionAt(split) : nullptr;
}

bool PlenumLengthRule::IsReversed(const CBaseSect& fan) const
{
    const bool splitNotBefore = m_unit.GetLevelSplitIndex() >= fan.GetPosition() - 1;
    return fan.GetFanDirectionFlag() != (m_unit.IsStacked() && splitNotBefore);
}

bool PlenumLengthRule::ClosesFanPlenum(const CBaseSect* next, bool afterJunction)
{
    if (afterJunction && !next)
        return true;
    return HasOpenDamper(next) ||
           IsOneOf(next, {kMixingBox2, kMixingBox3, kMultizone, kPlenum, kPlateRecovery, kInspection, kUvTunnel});
}

bool PlenumLengthRule::BlowsIntoPlenum(const CBaseSect& fan)
{
    const int outlet = fan.GetAccessoryValue(kOutletAccessory);
    return outlet == kFrontOutlet || outlet == kRearOutlet;
}

bool PlenumLengthRule::HasTunnelTwoOn() const
{
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(m_plenum.GetPosition(), 1);
    return next && IsKind(m_unit.FindNextSectionOfGroup(next->GetPosition(), 1), kUvTunnel);
}
