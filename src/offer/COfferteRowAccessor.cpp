#include "offer/COfferteRowAccessor.h"

#include "platform/DbQuery.h"

QString COfferteRowAccessor::Query()
{
    return QStringLiteral("SELECT * FROM OFFERTE WHERE IDOffer = ?");
}

void COfferteRowAccessor::Read(const DbQuery& query)
{
    RowBinding::Read(query.Value(QString::fromLatin1(kKey)), IDOffer);
    Fields(*this, RowBinding::Reader(query));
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
