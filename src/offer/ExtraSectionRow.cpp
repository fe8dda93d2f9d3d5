#include "offer/ExtraSectionRow.h"

QString ExtraSectionRow::Query(const char* table)
{
    return QStringLiteral("SELECT IDOFFERRIGHE, IDFGIUNZIONI, POSIZIONE FROM %1 WHERE IDOFFERRIGHE = ? ORDER BY IDFGIUNZIONI")
        .arg(QLatin1String(table));
}

void ExtraSectionRow::Read(const DbQuery& query)
{
    static const QString key = QString::fromLatin1(kKey);
    static const QStringList names = Columns();
    RowBinding::Read(query.Value(key), IDFGIUNZIONI);
    Fields(*this, RowBinding::Reader(query, names));
}

QStringList ExtraSectionRow::Columns()
{
    const ExtraSectionRow blank;
    RowBinding::NameCollector names;
    Fields(blank, names);
    return names.names;
}

QVariantList ExtraSectionRow::Values() const
{
    RowBinding::ValueCollector values;
    Fields(*this, values);
    return values.values;
}
