#include "exchange/TransferSchema.h"

#include "data/TransferTables.h"
#include "platform/CDBCmdBase.h"

const QString TransferSchema::kOfferTable = QStringLiteral("OFFERTE");

namespace {

constexpr int kOfferKeyPosition = 1;

TransferTableSchema Entry(const QString& table, const QString& unitRowColumn)
{
    TransferTableSchema entry;
    entry.table = table;
    entry.unitRowColumn = unitRowColumn;
    return entry;
}

} // namespace

bool TransferSchema::Load(CDBCmdBase& session, QString& error)
{
    m_tables.clear();
    std::vector<int> keyPositions;
    m_tables.push_back(Entry(kOfferTable, QString()));
    keyPositions.push_back(kOfferKeyPosition);
    for (const TransferTable& t : g_aTransferTables) {
        m_tables.push_back(Entry(QString::fromLatin1(t.table), QString::fromLatin1(t.unitRowColumn)));
        keyPositions.push_back(t.keyPosition);
    }
    for (size_t i = 0; i < m_tables.size(); ++i) {
        TransferTableSchema& table = m_tables[i];
        if (!ReadColumns(session, table, error))
            return false;
        const int keyPosition = keyPositions[i];
        if (keyPosition > static_cast<int>(table.columns.size())) {
            error = QStringLiteral("Table %1 of the offers archive has no key column %2").arg(table.table).arg(keyPosition);
            return false;
        }
        table.keyColumn = keyPosition - 1;
        for (size_t c = 0; c < table.columns.size(); ++c)
            if (table.columns[c].kind == TransferKind::LongText)
                table.longTextColumn = static_cast<int>(c);
        // A table without a key cannot find its rows' long texts again: none is carried.
        if (table.keyColumn < 0)
            table.longTextColumn = -1;
    }
    return true;
}

bool TransferSchema::ReadColumns(CDBCmdBase& session, TransferTableSchema& table, QString& error)
{
    DbQuery q;
    const bool sqlite = session.Dialect() == SqlDialect::SQLite;
    const bool opened = sqlite
        ? session.OpenQuery(q, QStringLiteral("PRAGMA table_info([%1])").arg(table.table))
        : session.OpenQuery(q,
                            QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                           "WHERE table_schema = current_schema() AND lower(table_name) = lower(?) "
                                           "ORDER BY ordinal_position"),
                            {table.table});
    if (!opened) {
        error = session.LastError();
        return false;
    }
    for (; !q.IsEOF(); q.MoveNext()) {
        TransferColumn column;
        column.name = sqlite ? q.GetString(QStringLiteral("name")) : q.GetString(1);
        column.kind = TransferColumn::KindOfType(sqlite ? q.GetString(QStringLiteral("type")) : q.GetString(2));
        table.columns.push_back(column);
    }
    if (table.columns.empty()) {
        error = QStringLiteral("The offers archive has no table %1").arg(table.table);
        return false;
    }
    return true;
}

const TransferTableSchema* TransferSchema::Find(const QString& name) const
{
    for (const TransferTableSchema& table : m_tables)
        if (table.table.compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

int TransferSchema::ListPosition(const TransferTableSchema& table) const
{
    return static_cast<int>(&table - m_tables.data());
}
