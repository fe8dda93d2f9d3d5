#include "sections/humidifiers/views/HumidifierAccessoryMessages.h"

#include "sections/core/views/CBaseView.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "ui/IOvuDocument.h"

void HumidifierAccessoryMessages::Connect(CBaseView& grid, CUmidificatore& section, IOvuDocument* doc)
{
    QObject::connect(&grid, &CBaseView::AccessoryChoiceMade, &grid, [&section, doc](int accessory, int value) {
        section.AccessoryChangeMessage(accessory, value);
        if (doc && section.ChangesAirPath(accessory))
            doc->BroadcastVentHint(section.GetPosition());
    });
}
