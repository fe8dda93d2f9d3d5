#include "sections/misc/MixingBoxLength.h"

#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/CCamereMiscela.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTop = 61, kTop2 = 477, kSide = 62, kSide2 = 473;   // accessory 26
constexpr int kPartTop = 93, kPartTop2 = 482, kPartSide = 94, kPartSide2 = 474;   // accessory 41
constexpr int kFrontOnlyAccessory = 268;
constexpr int kNoFrontLength = 713;
constexpr int kInnerDamper = 475;                  // accessory 21
constexpr double kRunEndLength = 280.0;            // mm
constexpr double kSideDoorAllowance = 150.0;       // mm
constexpr double kSmallInnerDamper = 275.0, kLargeInnerDamper = 500.0, kLargeInnerHeight = 1110.0;
constexpr int kLastSmallMachine = 14;
constexpr double kTallFilterPart = 1500.0;         // mm the supply part may rise over a plate's lowering
constexpr double kReturnSideWall = 80.0;           // mm a return damper on its side wall adds
constexpr double kStackedAllowance = 80.0 + 30.0;  // mm
constexpr double kDamperFrame = 50.0;              // mm beside the damper depth
constexpr double kDefaultDamperPanel = 275.0;      // PANNELLO3SERR when the size gives none
constexpr double kSymmetricLength = 2400.0;
constexpr double kHalfAllowance = 20.0, kStep = 10.0;

double H(const CBaseSect* s) { return s ? s->GetPanelDivision().m_dFirstSize : 0.0; }
bool IsFilterKind(int kind)
{
    return (kind >= kCarbonFilter && kind <= kCellBagFilter) || kind == kRotaryFilter || kind == kElectrostaticFilter;
}
bool HasDoor(const CBaseSect* s) { return s && s->HasInspectionAccess(1); }

} // namespace

double MixingBoxLength::Compute() const
{
    switch (m_box.GetKind()) {
    case kMixingBox1: return OneDamper();
    case kMixingBox2: return TwoDampers();
    case kMixingBox3: return ThreeDampers();
    default: return -1.0;
    }
}

double MixingBoxLength::Corner() const { return SeriesConstants::CornerSize(m_unit.GetSerie()); }

double MixingBoxLength::OneDamper() const
{
    const int location = m_box.GetAccessoryValue(CCamereMiscela::kLocationAccessory);
    if (location == kTop || location == kTop2 || location == kSide2)
        return H(&m_box);
    if (location == kSide)
        return H(&m_box) + (HasDoor(m_unit.FindNextSectionOfGroup(m_box.GetPosition(), 1)) ? kSideDoorAllowance : 0.0);
    return FrontDamper();
}

double MixingBoxLength::FrontDamper() const
{
    if (m_box.GetAccessoryValue(kFrontOnlyAccessory) == kNoFrontLength)
        return 0.0;
    const int type = m_box.GetAccessoryValue(CCamereMiscela::kDamperTypeAccessory);
    if ((!m_box.IsLevelStart() && !m_box.IsLevelEnd()) || type == kInnerDamper)
        return InsideTheRun(type);
    return AtTheRunEnd();
}

double MixingBoxLength::InsideTheRun(int type) const
{
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(m_box.GetPosition(), 1);
    if (next && next->GetStoredLength() <= SeriesConstants::Clearance(m_unit.GetSerie()))
        next = m_unit.FindNextSectionOfGroup(m_box.GetPosition() + 1, 1);
    double length = next && HasDoor(next) ? 0.0 : kRunEndLength - Corner();
    if (type == kInnerDamper && !(next && next->GetKind() == kInspection))
        length = std::max(length, H(&m_box) < kLargeInnerHeight ? kSmallInnerDamper : kLargeInnerDamper);
    return length;
}

double MixingBoxLength::AtTheRunEnd() const
{
    const CBaseSect* beside = m_box.IsLevelEnd() ? m_unit.FindPrevSectionOfGroup(m_box.GetPosition(), 1)
                                                 : m_unit.FindNextSectionOfGroup(m_box.GetPosition(), 1);
    if (!beside)
        return 0.0;
    const bool filter = IsFilterKind(beside->GetKind());
    const double supplyHeight = m_unit.GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart);
    const double recoveryOffset = m_box.GetUnit() ? m_box.GetUnit()->GetRecoveryOffset() : 0.0;
    if (filter && supplyHeight - recoveryOffset > kTallFilterPart)
        return kRunEndLength;
    const bool small = m_box.GetUnit() && m_box.GetUnit()->GetMachineId() <= kLastSmallMachine;
    return (filter || beside->GetKind() == kSilencer) && small ? kRunEndLength : 0.0;
}

double MixingBoxLength::TwoDampers() const
{
    const CCamereMiscela* ret = m_box.GetReturnDamper();
    if (m_box.GetAccessoryValue(CCamereMiscela::kLocationAccessory) != CCamereMiscela::kFrontLocation)
        return std::max(H(&m_box), H(ret));
    switch (ret ? ret->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory) : -1) {
    case kPartTop: return H(ret);
    case kPartTop2: return H(ret) + kReturnSideWall;
    case kPartSide:
    case kPartSide2: return H(ret);
    default: return 0.0;
    }
}

double MixingBoxLength::ThreeDampers() const
{
    if (!m_unit.IsStacked())
        return ThreeDampersInARow();
    const auto onSide = [](const CBaseSect* s) {
        const int location = s ? s->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory) : -1;
        return location == kPartSide || location == kPartSide2;
    };
    double length = H(m_box.GetReturnDamper()) + kStackedAllowance;
    if (onSide(&m_box))
        length = std::max(length, H(&m_box));
    if (onSide(m_box.GetExhaustDamper()))
        length = std::max(length, H(m_box.GetExhaustDamper()));
    return length;
}

double MixingBoxLength::ThreeDampersInARow() const
{
    const int location = m_box.GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory);
    const bool onAWall = location == kPartSide || location == kPartSide2 || location == kPartTop || location == kPartTop2;
    const bool atAnEnd = m_box.GetPosition() == 1 || m_box.GetPosition() == m_unit.GetSectionCount();
    double sum = onAWall ? H(&m_box) : atAnEnd ? 0.0 : m_unit.GetDamperSettings().depth + kDamperFrame;
    const double exhaust = H(m_box.GetExhaustDamper());
    sum += exhaust + (exhaust - std::floor(exhaust) == 0.5 ? 1.0 : 0.0);
    const ISectionUnit* unit = m_box.GetUnit();
    const std::optional<double> stored =
        unit ? unit->GetUnitFormulaValue(QStringLiteral("PANNELLO3SERR"), m_box.GetPosition()) : std::nullopt;
    const double panel = stored && *stored > 0.0 ? *stored : kDefaultDamperPanel;
    if (sum + panel <= kSymmetricLength)
        return sum + panel;
    double half = sum * 0.5 - kHalfAllowance;
    while (half > H(&m_box))
        half -= kStep;
    return 2.0 * (SeriesConstants::PanelProfileWidth(m_unit.GetSerie()) + SeriesConstants::Clearance(m_unit.GetSerie())) +
           2.0 * half;
}
