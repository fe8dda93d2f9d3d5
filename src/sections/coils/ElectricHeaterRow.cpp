#include "sections/coils/ElectricHeaterRow.h"

QStringList ElectricHeaterRow::Columns()
{
    const ElectricHeaterRow blank;
    RowBinding::NameCollector names;
    Fields(blank, names);
    return names.names;
}

QVariantList ElectricHeaterRow::Values() const
{
    RowBinding::ValueCollector values;
    Fields(*this, values);
    return values.values;
}

void ElectricHeaterRow::Read(const DbQuery& query)
{
    static const QStringList names = Columns();
    Fields(*this, RowBinding::Reader(query, names));
}
