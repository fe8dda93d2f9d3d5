#include "sections/recovery/views/RecoveryFanHints.h"

#include "ui/IOvuDocument.h"
#include "offer/OvuHints.h"

namespace RecoveryFanHints {

void Send(IOvuDocument* doc)
{
    if (!doc)
        return;
    CVentHint returnPart;
    returnPart.m_bReturnPart = true;
    doc->UpdateAllViews(nullptr, HINT_FAN_CHANGED, &returnPart);
    SendSupply(doc);
}

void SendSupply(IOvuDocument* doc)
{
    if (!doc)
        return;
    CVentHint supplyPart;
    doc->UpdateAllViews(nullptr, HINT_FAN_CHANGED, &supplyPart);
}

} // namespace RecoveryFanHints
