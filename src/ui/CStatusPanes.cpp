#include "ui/CStatusPanes.h"

#include "ui/OvuMessages.h"

void CStatusPanes::SetCustomer(const QString& customer)
{
    if (customer == m_strCustomer)
        return;
    m_strCustomer = customer;
    emit Changed();
}

void CStatusPanes::SetUserName(const QString& userName)
{
    if (userName == m_strUserName)
        return;
    m_strUserName = userName;
    emit Changed();
}

void CStatusPanes::SetOfferId(int offerId)
{
    if (offerId == m_nOfferId)
        return;
    m_nOfferId = offerId;
    emit Changed();
}

QString CStatusPanes::Text(int indicator) const
{
    switch (indicator) {
    case ID_INDICATOR_CUSTOMER:
        return m_strCustomer;
    case ID_INDICATOR_USER:
        return m_strUserName;
    case ID_INDICATOR_OFFER_ID:
        return m_nOfferId == -1 ? QString() : QString::number(m_nOfferId);
    default:
        return {};
    }
}
