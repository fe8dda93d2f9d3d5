#include "sections/core/CPressureSide.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"

namespace {

constexpr int kFan = 21;
constexpr int kPlateRecovery = 22;
constexpr int kRotaryRecovery = 23;

int KindAt(const IUnitGeometry& unit, int index)
{
    const CBaseSect* s = unit.GetSectionAt(index);
    return s ? s->GetKind() : 0;
}

bool SplitsDecks(int kind) { return kind == CBaseSect::kThreeDamperBox || kind == kPlateRecovery; }

} // namespace

bool CPressureSide::Downstream(const CBaseSect& fan) const
{
    const int p = m_section.GetPosition();
    const bool reversed = fan.GetFanDirectionFlag();
    return (p > fan.GetPosition() && !reversed) || (p < fan.GetPosition() && reversed);
}

bool CPressureSide::Upstream(const CBaseSect& fan) const
{
    const int p = m_section.GetPosition();
    const bool reversed = fan.GetFanDirectionFlag();
    return (p > fan.GetPosition() && reversed) || (p < fan.GetPosition() && !reversed);
}

bool CPressureSide::ReturnFanBesidePlate(const CBaseSect& fan, bool current) const
{
    const int p = m_section.GetPosition();
    const bool top = m_section.IsOnTop();
    const int split = m_unit.GetLevelSplitIndex();
    const bool reversed = fan.GetFanDirectionFlag();
    const int fp = fan.GetPosition();
    bool r = current;
    if (!r)
        r = top ? Upstream(fan) : (p > split ? false : !reversed);
    if (p < split && fp <= split) {
        if (p < fp)
            r = reversed;
        else if (p > fp)
            r = !reversed;
    }
    if (top && p > split && fp <= split && !fan.IsOnTop())
        r = !reversed;
    return r;
}

bool CPressureSide::SupplyFanBesideSplit(const CBaseSect& fan, bool current) const
{
    if (current)
        return true;
    const int p = m_section.GetPosition();
    if (!m_section.IsOnTop())
        return Downstream(fan);
    return p > m_unit.GetLevelSplitIndex() ? false : fan.GetFanDirectionFlag();
}

bool CPressureSide::IsUnderPressure() const
{
    if (!m_section.HasInspectionAccess(1))
        return false;
    const int p = m_section.GetPosition();
    const bool top = m_section.IsOnTop();
    const int split = m_unit.GetLevelSplitIndex();
    const int splitKind = split >= 0 ? KindAt(m_unit, split) : 0;
    const bool deck = SplitsDecks(splitKind) ? (p > split ? top : !top) : top;
    bool r = false;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* fan = m_unit.GetSectionAt(i);
        if (!fan || fan->GetKind() != kFan)
            continue;
        const bool returnFan = fan->GetReturnPartFlag();
        if (returnFan != deck)
            continue;
        if (returnFan && splitKind == kPlateRecovery)
            r = ReturnFanBesidePlate(*fan, r);
        else if (returnFan && splitKind == kRotaryRecovery)
            r = fan->GetPosition() <= split && fan->IsOnTop() ? Downstream(*fan) : Upstream(*fan);
        else if (!returnFan && SplitsDecks(splitKind))
            r = SupplyFanBesideSplit(*fan, r);
        else
            r = Downstream(*fan);
    }
    return r;
}
