#include "sections/misc/CIspezione.h"

CIspezione::CIspezione(COffer* offer) : CBaseSectGrid(offer, 26)
{
    ApplyKind(26);
}

bool CIspezione::HasDoubleDoor(bool) const
{
    return GetAccessoryValue(kDoubleDoorAccessory) == kDoubleDoorValue;
}
