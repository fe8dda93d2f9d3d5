#include "offer/COfferteRowAccessor.h"

#include "platform/DbQuery.h"

QString COfferteRowAccessor::Query()
{
    return QStringLiteral("SELECT * FROM OFFERTE WHERE IDOffer = ?");
}

void COfferteRowAccessor::Read(const DbQuery& query)
{
    static const QString key = QString::fromLatin1(kKey);
    static const QStringList names = Columns();
    RowBinding::Read(query.Value(key), IDOffer);
    Fields(*this, RowBinding::Reader(query, names));
}

QStringList COfferteRowAccessor::Columns()
{
    RowBinding::NameCollector names;
    const COfferteRowAccessor blank;
    Fields(blank, names);
    return names.names;
}

QVariantList COfferteRowAccessor::Values() const
{
    RowBinding::ValueCollector values;
    Fields(*this, values);
    return values.values;
}
