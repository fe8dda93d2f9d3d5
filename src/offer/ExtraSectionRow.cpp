#include "offer/ExtraSectionRow.h"

QString ExtraSectionRow::Query(const char* table)
{
    return QStringLiteral("SELECT IDOFFERRIGHE, IDFGIUNZIONI, POSIZIONE FROM %1 WHERE IDOFFERRIGHE = ? ORDER BY IDFGIUNZIONI")
        .arg(QLatin1String(table));
}

void ExtraSectionRow::Read(const DbQuery& query)
{
    RowBinding::Read(query.Value(QString::fromLatin1(kKey)), IDFGIUNZIONI);
    Fields(*this, RowBinding::Reader(query));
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
