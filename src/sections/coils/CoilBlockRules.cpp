#include "sections/coils/CoilBlockRules.h"

#include "sections/coils/CBatteriaSect.h"
#include "sections/core/HumidifierType.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

namespace {
constexpr double kPartitionSeparatorGap = 40.0;   // mm between the eliminator and the partition
constexpr double kOpenSeparatorGap = 30.0;
} // namespace

const CBaseSect* CoilBlockRules::NextInModule() const
{
    if (m_coil.IsModuleEnd())
        return nullptr;
    return m_unit.FindNextSectionOfGroup(m_coil.GetPosition(), 1);
}

bool CoilBlockRules::JoinsSpray(const CBaseSect* next) const { return next && next->GetKind() == kSprayHumidifier; }

bool CoilBlockRules::JoinsSteam(const CBaseSect* next) const
{
    return next && next->GetKind() == kSteamHumidifier &&
           next->GetAccessoryValue(HumidifierType::kAccessory) != HumidifierType::kHighPressure && m_coil.Row().Separatore == 0;
}

double CoilBlockRules::ProfileWidth() const { return SeriesConstants::PanelProfileWidth(m_unit.GetSerie()); }

double CoilBlockRules::BlockLength() const
{
    const CBaseSect* next = NextInModule();
    if (JoinsSpray(next) || JoinsSteam(next))
        return next->GetLength() + m_coil.GetLength();
    return m_coil.GetLength();
}

double CoilBlockRules::ComponentOffset() const
{
    const CBaseSect* next = NextInModule();
    if (JoinsSpray(next) && m_coil.Row().Spessore <= kThinCoil)
        return ProfileWidth() + m_coil.GetPanelClearance();
    const double block = BlockLength();
    if (JoinsSteam(next))
        return (next->GetLength() + m_coil.GetLength() - block) * 0.5 + ProfileWidth();
    return (m_coil.GetLength() - block) * 0.5 + ProfileWidth();
}

bool CoilBlockRules::HasPartition() const
{
    if (m_coil.GetMode() == CBatteriaSect::kHeatingMode)
        return true;
    if (m_coil.GetMode() != CBatteriaSect::kCoolingMode)
        return false;
    const CBaseSect* next = NextInModule();
    return !(JoinsSpray(next) && m_coil.Row().Spessore <= kThinCoil);
}

double CoilBlockRules::SeparatorX() const
{
    const double gap = HasPartition() ? kPartitionSeparatorGap : kOpenSeparatorGap;
    return BlockLength() + ComponentOffset() - gap - m_coil.GetComponentDepth();
}
