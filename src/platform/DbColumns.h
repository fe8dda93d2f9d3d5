#pragma once
// The columns of a query result resolved to their positions once: a look-up by name is a hash
// look-up that finds the very column QSqlRecord::indexOf finds (the first of its name, any
// case, a dotted name read as table.column). One is kept with each prepared statement of a
// session and shared by every run of it (the session drops both when the schema changes).
#include <QHash>
#include <QSqlRecord>
#include <QString>

class DbColumns
{
public:
    explicit DbColumns(const QSqlRecord& record);

    int Count() const { return m_count; }
    // 1-based; 0 when absent.
    int IndexOf(const QString& name) const;

private:
    QSqlRecord m_record;
    QHash<QString, int> m_byName;   // name as the result spells it -> 1-based position
    int m_count = 0;
};
