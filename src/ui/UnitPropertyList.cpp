#include "ui/UnitPropertyList.h"

#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "ui/CUnitPropertiesModel.h"

void UnitPropertyList::Fill(const COffer& unit, CUnitPropertiesModel& model)
{
    const UnitPrice& price = unit.GetUnitPrice();
    const bool priced = unit.HasPrice() && price.IsValid();
    model.SetUnitValues(unit.m_header.Cliente, priced ? FormatCurrency(price.total) + QStringLiteral(" €") : QString());
    model.SetGroups({});
}
