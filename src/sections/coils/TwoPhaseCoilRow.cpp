#include "sections/coils/TwoPhaseCoilRow.h"

namespace {

template <class Self, class V>
void Visit(Self& row, TwoPhaseCoilRow::Table table, V&& v)
{
    if (table == TwoPhaseCoilRow::Table::Condensing)
        TwoPhaseCoilRow::CondensingFields(row, v);
    else
        TwoPhaseCoilRow::EvaporatingFields(row, v);
}

} // namespace

const char* TwoPhaseCoilRow::TableName(Table table)
{
    return table == Table::Condensing ? "SEZIONE_BATTERIECOND" : "SEZIONE_BATTERIEEVAP";
}

QStringList TwoPhaseCoilRow::Columns(Table table)
{
    const TwoPhaseCoilRow blank;
    RowBinding::NameCollector names;
    Visit(blank, table, names);
    return names.names;
}

QVariantList TwoPhaseCoilRow::Values(Table table) const
{
    TwoPhaseCoilRow written = *this;
    written.TEMPEVAP = coil.Tlin;
    RowBinding::ValueCollector values;
    Visit(written, table, values);
    return values.values;
}

void TwoPhaseCoilRow::Read(const DbQuery& query, Table table)
{
    static const QStringList condensing = Columns(Table::Condensing);
    static const QStringList evaporating = Columns(Table::Evaporating);
    Visit(*this, table, RowBinding::Reader(query, table == Table::Condensing ? condensing : evaporating));
}
