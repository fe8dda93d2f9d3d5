#include "offer/OffertaSezioniRow.h"

#include "platform/DbRow.h"

void OffertaSezioniRow::Read(const DbQuery& query)
{
    static const QStringList key = {QString::fromLatin1(kKey)};
    static const QStringList names = Columns();
    RowBinding::Read(DbRow(query, key).Value(0), IDSezOfferta);
    Fields(*this, RowBinding::Reader(query, names));
}

QStringList OffertaSezioniRow::Columns()
{
    const OffertaSezioniRow blank;
    RowBinding::NameCollector names;
    Fields(blank, names);
    return names.names;
}

QVariantList OffertaSezioniRow::Values() const
{
    RowBinding::ValueCollector values;
    Fields(*this, values);
    return values.values;
}

QString OffertaSezioniRow::UnitQuery()
{
    return QStringLiteral("SELECT IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MTOP, DOUBLEUNIT, IDSEZOWNER, PARTE "
                          "FROM OFFERTA_SEZIONI WHERE IDOfferRighe = ? ORDER BY Posizione");
}
