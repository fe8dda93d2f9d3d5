#include "ui/CUnitPropertiesModel.h"

void CUnitPropertiesModel::SetUnitValues(const QString& customer, const QString& price)
{
    m_strCustomer = customer;
    m_strPrice = price;
    emit Changed();
}

void CUnitPropertiesModel::SetGroups(std::vector<Group> groups)
{
    m_groups = std::move(groups);
    emit Changed();
}
