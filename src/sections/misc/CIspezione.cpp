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
