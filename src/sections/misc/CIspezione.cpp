#include "sections/misc/CIspezione.h"

#include "sections/core/SectionKind.h"

CIspezione::CIspezione(ISectionUnit* unit) : CBaseSectGrid(unit, kInspection)
{
    ApplyKind(kInspection);
}

bool CIspezione::HasDoubleDoor(bool) const
{
    return GetAccessoryValue(kDoubleDoorAccessory) == kDoubleDoorValue;
}

void CIspezione::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid())
        return;
    if (module.GetVariantCode() > 0) {
        module.SetCompletionFlag(false);
        return;
    }
    if (m_bPanelFlag)
        m_dPanelLength = kDoorPanelLength;
    CBaseSect::CalcPanelDivisions(module);
    CalcStandardDivisions(module, kDoorPanelLength, false);
}
