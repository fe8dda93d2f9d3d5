#include "offer/EcodesignCheck.h"

#include "offer/EcodesignSource.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"

namespace {

constexpr int kThreeDamperBox = 8;
constexpr int kFan = 21;
constexpr int kPlate = 22;
constexpr int kWheel = 23;
constexpr int kPlateAccessory = 89;
constexpr int kPlateAccessoryValue = 236;
constexpr double kNoSfpInt = -1.0;

bool IsPlateOrWheel(const CBaseSect& s) { return s.GetKind() == kPlate || s.GetKind() == kWheel; }

bool HasUpperDeck(const IUnitGeometry& unit)
{
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (unit.GetSectionAt(i)->IsOnTop())
            return true;
    return false;
}

// A separate return part on the upper deck, not joined by a mixing box or heat recovery.
bool HasDetachedReturnPart(const IUnitGeometry& unit)
{
    if (!HasUpperDeck(unit))
        return false;
    const CBaseSect* junction = unit.GetSectionAt(unit.GetLevelSplitIndex());
    return !junction || (junction->GetKind() != kThreeDamperBox && !IsPlateOrWheel(*junction));
}

bool JunctionIsThreeDamperBox(const IUnitGeometry& unit)
{
    const CBaseSect* junction = unit.GetSectionAt(unit.GetLevelSplitIndex());
    return junction && junction->GetKind() == kThreeDamperBox;
}

} // namespace

bool EcodesignCheck::IsBidirectional(const IUnitGeometry& unit)
{
    RunAroundCoilCount = 0;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        // A plate or wheel decides at once; the coils before it stay counted.
        if (IsPlateOrWheel(s))
            return true;
        if (s.IsRecoveryCoil())
            ++RunAroundCoilCount;
    }
    return RunAroundCoilCount == 2;
}

bool EcodesignCheck::CheckSfpIntLimit(const IUnitGeometry& unit, const EcodesignSource& source)
{
    m_bSfpIntChecked = true;
    RecoveryEfficiency = 0.0;
    const bool bidirectional = IsBidirectional(unit);
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        if (!IsPlateOrWheel(s) && !s.IsRecoveryCoil())
            continue;
        const double threshold = IsPlateOrWheel(s) ? 73.0 : 68.0;
        RecoveryEfficiency = s.GetRecoveryEfficiency(0);
        if (bidirectional && (RecoveryEfficiency <= 0.0 || RecoveryEfficiency < threshold)) {
            SfpIntLimit = 0.0;
            return false;
        }
        break;
    }
    SfpIntLimit = 0.0;
    const double qnom = (static_cast<int>(unit.GetPartValue(PartValue::kAirFlow, PartValue::kReturnPart)) / 3600.0 +
                         static_cast<int>(unit.GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart)) / 3600.0) * 0.5;
    const double fineDp = source.GetFineFilterDp();
    const double mediumDp = source.GetMediumFilterDp();
    double f = source.HasFineFilter() ? 0.0 : 190.0;
    if ((unit.GetLevelSplitIndex() != -1 || HasUpperDeck(unit)) && !source.HasMediumFilter())
        f += 150.0;
    if (!bidirectional) {
        SfpIntLimit = 230.0;
    } else if (RunAroundCoilCount != 2) {
        const double e = (RecoveryEfficiency / 100.0 - 0.73) * 3000.0;
        SfpIntLimit = qnom < 2.0 ? e + 1100.0 - 150.0 * qnom - f : e + 800.0 - f;
    } else {
        const double e = (RecoveryEfficiency / 100.0 - 0.68) * 3000.0;
        SfpIntLimit = qnom < 2.0 ? e + 1600.0 - 150.0 * qnom - f : e + 1300.0 - f;
    }
    SfpInt = source.CalcSfpInt(fineDp, mediumDp);
    // -1: a supply-only unit without filters, which has no SFPint to meet; any other value not
    // above 0 was not computed and does not comply.
    return (SfpInt > 0.0 || SfpInt == kNoSfpInt) && RoundTo(2, SfpInt) <= RoundTo(2, SfpIntLimit);
}

int EcodesignCheck::GetEcodesignLevel(const IUnitGeometry& unit, bool eco, const EcodesignSource& source)
{
    m_bSfpIntChecked = false;
    if (!eco)
        return 0;
    RunAroundCoilCount = 0;
    return IsBidirectional(unit) ? BidirectionalLevel(unit, source) : UnidirectionalLevel(unit, source);
}

int EcodesignCheck::UnidirectionalLevel(const IUnitGeometry& unit, const EcodesignSource& source)
{
    if (HasDetachedReturnPart(unit))
        return 0;
    if (JunctionIsThreeDamperBox(unit) && RunAroundCoilCount != 2)
        return 0;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        if (s.GetKind() != kFan)
            continue;
        const int test = source.CheckFanEfficiencyErP(s);
        if (source.GetFanErpYear(s) < 2015 || test == 0)
            return 0;
        if (test == 2 && CheckSfpIntLimit(unit, source))
            return 2;
        if (test > 0 && source.CalcSfpIntLimit())
            return 1;
    }
    return 0;
}

bool EcodesignCheck::IsBlockingSection(const CBaseSect& s, short coils, const EcodesignSource& source)
{
    if (s.GetKind() == kThreeDamperBox && coils != 2)
        return true;
    if (s.GetKind() == kPlate && s.GetAccessoryValue(kPlateAccessory) == kPlateAccessoryValue &&
        !source.IsPlateEcodesignOn(s))
        return true;
    if (s.GetKind() == kFan && source.GetFanErpYear(s) < 2015)
        return true;
    if (IsPlateOrWheel(s) && s.GetRecoveryEfficiency(0) < 67.0)
        return true;
    return s.IsRecoveryCoil() && s.GetRecoveryEfficiency(0) < 63.0;
}

int EcodesignCheck::BidirectionalLevel(const IUnitGeometry& unit, const EcodesignSource& source)
{
    bool below2018 = false;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        if (IsBlockingSection(s, RunAroundCoilCount, source))
            return 0;
        below2018 = below2018 || (IsPlateOrWheel(s) && s.GetRecoveryEfficiency(0) < 73.0) ||
                    (s.IsRecoveryCoil() && s.GetRecoveryEfficiency(0) < 68.0);
    }
    if (!source.CalcSfpIntLimit())
        return 0;
    if (below2018)
        return 1;
    return CheckSfpIntLimit(unit, source) ? 2 : 1;
}
