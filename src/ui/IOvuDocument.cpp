#include "ui/IOvuDocument.h"

#include "sections/core/PartValueCodes.h"

void IOvuDocument::BroadcastVentHint(int position)
{
    const COffer* unit = GetOffer();
    CVentHint hint;
    hint.m_bReturnPart = unit && unit->GetGeometry().GetPartValue(PartValue::kPartNumber, position) != 0.0;
    UpdateAllViews(nullptr, HINT_FAN_CHANGED, &hint);
}
