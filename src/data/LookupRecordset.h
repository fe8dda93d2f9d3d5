#pragma once
// The rows of one catalogue or price table (or query), read once at start-up into a typed
// vector in source order, with an optional case-insensitive key index (the first row of a key
// wins, as a seek on the table's index found it) and one shared cursor for readers that move
// and filter. Owned by CCatalogue for the whole run; UI thread only.
#include "data/LookupCursor.h"
#include "platform/RevisionCounter.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

template <class Row>
class LookupRecordset
{
public:
    using KeyOf = std::function<QString(const Row&)>;

    LookupRecordset() : m_cursor(&m_rows) {}
    LookupRecordset(const LookupRecordset&) = delete;
    LookupRecordset& operator=(const LookupRecordset&) = delete;

    // Replaces the rows; the cursor is cleared and put on the first row.
    void Assign(std::vector<Row> rows)
    {
        m_rows = std::move(rows);
        ++m_generation;
        m_identity = RevisionCounter::Next();
        RebuildIndex();
        m_cursor.ClearFilter();
    }
    // The rows and the key of `other`, indexed anew; the cursor starts unfiltered. The rows' texts
    // are copies of their own (a row type with texts has OwnTexts), so that a copy made for a
    // worker thread shares no reference count with `other` or with another thread's copy.
    void CopyFrom(const LookupRecordset& other)
    {
        m_keyOf = other.m_keyOf;
        std::vector<Row> rows = other.m_rows;
        if constexpr (requires(Row& row) { row.OwnTexts(); }) {
            for (Row& row : rows)
                row.OwnTexts();
        }
        Assign(std::move(rows));
    }
    // Changes with every Assign: what was found among the rows stays true while it is the same.
    unsigned long long Generation() const { return m_generation; }
    // A number no other Assign of any recordset of the process had (0 before the first): unlike
    // the generation it also tells apart two recordsets, or one made again at the same address,
    // so what was derived from the rows and kept apart from them holds while it is the same.
    quint64 Identity() const { return m_identity; }
    // Indexes the rows on the text `keyOf` gives (compared without regard to case).
    void SetKey(KeyOf keyOf)
    {
        m_keyOf = std::move(keyOf);
        RebuildIndex();
    }

    const std::vector<Row>& Rows() const { return m_rows; }
    bool IsEmpty() const { return m_rows.empty(); }
    // The first row whose key equals `key`, or nullptr (also when the set has no key).
    const Row* Seek(const QString& key) const
    {
        // A key spelt as its first row spells it is found without case folding.
        auto it = m_exact.constFind(key);
        if (it == m_exact.constEnd()) {
            it = m_index.constFind(key.toCaseFolded());
            if (it == m_index.constEnd())
                return nullptr;
        }
        return &m_rows[static_cast<size_t>(it.value())];
    }
    LookupCursor<Row>& Cursor() { return m_cursor; }

private:
    void RebuildIndex()
    {
        m_index.clear();
        m_exact.clear();
        if (!m_keyOf)
            return;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const QString spelt = m_keyOf(m_rows[i]);
            const QString key = spelt.toCaseFolded();
            if (!m_index.contains(key)) {
                m_index.insert(key, static_cast<int>(i));
                m_exact.insert(spelt, static_cast<int>(i));
            }
        }
    }

    std::vector<Row> m_rows;
    KeyOf m_keyOf;
    QHash<QString, int> m_index;   // folded key -> first row of it
    QHash<QString, int> m_exact;   // that row's own spelling of it -> the row
    unsigned long long m_generation = 0;
    quint64 m_identity = 0;
    LookupCursor<Row> m_cursor;
};
