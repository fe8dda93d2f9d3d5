#pragma once
// The one query of the open-offer list. Every list the page shows (at opening, after typing a
// number, a year or a customer) comes from here, so the operator, year and agency conditions
// and the EXPORT and LOCK columns that decide whether an offer may be opened are always part
// of it. The user's texts reach the database only as bound values, never inside the SQL text.
#include "offer/storage/OfferListFilter.h"

#include <QString>
#include <QVariantList>

class OfferListQuery
{
public:
    explicit OfferListQuery(const OfferListFilter& filter);

    const QString& Sql() const { return m_sql; }
    const QVariantList& Values() const { return m_values; }

private:
    // `text` followed by the "%" wildcard, its own "%", "_" and "!" escaped with '!' so that
    // what the user typed is matched letter for letter.
    static QString LikePrefix(const QString& text);
    void AddCondition(const QString& condition, const QVariant& value);

    QString m_sql;
    QString m_where;
    QVariantList m_values;
};
