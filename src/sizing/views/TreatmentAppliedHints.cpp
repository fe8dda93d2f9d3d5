#include "sizing/views/TreatmentAppliedHints.h"

#include "offer/OvuHints.h"
#include "ui/IOvuDocument.h"

namespace TreatmentAppliedHints {

void Send(IOvuDocument& doc, CDocView* sender, bool returnPart)
{
    doc.UpdateAllViews(sender, HINT_TREATMENT_RESET);
    doc.UpdateAllViews(sender, HINT_TREATMENT_WINTER);
    doc.UpdateAllViews(sender, HINT_TREATMENT_SUMMER);
    CVentHint supply;
    doc.UpdateAllViews(sender, HINT_FAN_CHANGED, &supply);
    if (returnPart) {
        CVentHint returnFan;
        returnFan.m_bReturnPart = true;
        doc.UpdateAllViews(sender, HINT_FAN_CHANGED, &returnFan);
    }
}

} // namespace TreatmentAppliedHints
