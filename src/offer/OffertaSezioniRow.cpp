#include "offer/OffertaSezioniRow.h"

void OffertaSezioniRow::Read(const DbQuery& query)
{
    RowBinding::Read(query.Value(QString::fromLatin1(kKey)), IDSezOfferta);
    Fields(*this, RowBinding::Reader(query));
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
