#include "offer/COfferteRowAccessor.h"

#include "platform/DbQuery.h"
#include "platform/DbRow.h"

QString COfferteRowAccessor::Query()
{
    return QStringLiteral("SELECT * FROM OFFERTE WHERE IDOffer = ?");
}

void COfferteRowAccessor::Read(const DbQuery& query)
{
    static const QStringList key = {QString::fromLatin1(kKey)};
    static const QStringList names = Columns();
    RowBinding::Read(DbRow(query, key).Value(0), IDOffer);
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
