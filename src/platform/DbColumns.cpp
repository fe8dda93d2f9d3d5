#include "platform/DbColumns.h"

#include <QSet>

namespace {
constexpr size_t kMaxKeptLists = 16;   // far more than the readers of one statement
}

DbColumns::DbColumns(const QSqlRecord& record) : m_record(record), m_count(record.count())
{
    m_byName.reserve(m_count);
    // A name goes in only where the record's own (case-blind) look-up finds that very column:
    // the first column of its name, and no dotted name, which the record reads as table.column.
    QSet<QString> folded;
    for (int i = 0; i < m_count; ++i) {
        const QString name = m_record.fieldName(i);
        const QString fold = name.toCaseFolded();
        if (!folded.contains(fold) && !name.contains(QLatin1Char('.')))
            m_byName.insert(name, i + 1);
        folded.insert(fold);
    }
}

int DbColumns::IndexOf(const QString& name) const
{
    const auto it = m_byName.constFind(name);
    // Other spellings (another case, a table prefix) as the record matches them.
    return it != m_byName.cend() ? it.value() : m_record.indexOf(name) + 1;
}

const std::vector<int>& DbColumns::Positions(const QStringList& names) const
{
    for (const KeptPositions& kept : m_kept)
        if (kept.names.constData() == names.constData() && kept.names.size() == names.size())
            return kept.positions;
    // Lists are kept for the run by their readers; should one pass a new list each time, the
    // oldest are let go instead of growing without end.
    if (m_kept.size() >= kMaxKeptLists)
        m_kept.pop_front();
    KeptPositions& kept = m_kept.emplace_back();
    kept.names = names;
    kept.positions.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names)
        kept.positions.push_back(IndexOf(name));
    return kept.positions;
}
