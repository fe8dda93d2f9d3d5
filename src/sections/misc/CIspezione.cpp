#include "sections/misc/CIspezione.h"

#include "sections/core/SectionKind.h"

CIspezione::CIspezione(COffer* offer) : CBaseSectGrid(offer, kInspection)
{
    ApplyKind(kInspection);
}

bool CIspezione::HasDoubleDoor(bool) const
{
    return GetAccessoryValue(kDoubleDoorAccessory) == kDoubleDoorValue;
}
