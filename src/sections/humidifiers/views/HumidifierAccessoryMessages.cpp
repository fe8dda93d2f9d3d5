#include "sections/humidifiers/views/HumidifierAccessoryMessages.h"

#include "sections/core/views/CBaseView.h"
#include "sections/humidifiers/CUmidificatore.h"

void HumidifierAccessoryMessages::Connect(CBaseView& grid, CUmidificatore& section)
{
    QObject::connect(&grid, &CBaseView::AccessoryChoiceMade, &grid,
                     [&section](int accessory, int value) { section.AccessoryChangeMessage(accessory, value); });
}
