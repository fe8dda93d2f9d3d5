#include "offer/ExtraSectionRow.h"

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
