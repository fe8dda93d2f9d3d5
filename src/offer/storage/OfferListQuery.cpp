#include "offer/storage/OfferListQuery.h"

OfferListQuery::OfferListQuery(const OfferListFilter& filter)
{
    if (filter.m_bTemplateMode) {
        m_sql = QStringLiteral("SELECT IDOffer, ANNO, Cliente FROM OFFERTE ORDER BY Cliente DESC");
        return;
    }
    // An empty user name is still a text: bound as a null it would match no offer at all.
    AddCondition(QStringLiteral("Oper = ?"), filter.m_strUser.isNull() ? QStringLiteral("") : filter.m_strUser);
    if (filter.m_nYear > 0)
        AddCondition(QStringLiteral("ANNO = ?"), filter.m_nYear);
    AddCondition(QStringLiteral("IDAGENZIA = ?"), filter.m_nIdAgency);
    if (!filter.m_strNumber.isEmpty())
        AddCondition(QStringLiteral("PROGRS = ?"), filter.m_strNumber);
    if (!filter.m_strCustomer.isEmpty())
        AddCondition(QStringLiteral("UPPER(Cliente) LIKE UPPER(?) ESCAPE '!'"), LikePrefix(filter.m_strCustomer));
    m_sql = QStringLiteral("SELECT IDOffer, ANNO, PROGRS, Cliente, Riferimento, DataOfferta, export, "
                           "CASE WHEN locked > 0 THEN 1 ELSE 0 END AS LOCK FROM OFFERTE WHERE ") +
            m_where + QStringLiteral(" ORDER BY PROGRS DESC");
}

void OfferListQuery::AddCondition(const QString& condition, const QVariant& value)
{
    if (!m_where.isEmpty())
        m_where += QStringLiteral(" AND ");
    m_where += condition;
    m_values << value;
}

QString OfferListQuery::LikePrefix(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'!' || c == u'%' || c == u'_')
            escaped += u'!';
        escaped += c;
    }
    return escaped + u'%';
}
