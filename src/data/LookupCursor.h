#pragma once
// A position and an optional filter over the rows of a look-up table, in source order: the
// stand-in for a shared read-only recordset that readers move, filter and search. The rows
// are borrowed from the table that owns them and are never changed.
// Not thread-safe: one cursor per table, used on the UI thread.
#include <functional>
#include <vector>

template <class Row>
class LookupCursor
{
public:
    using Predicate = std::function<bool(const Row&)>;

    // Where the cursor stands and what it filters, to put back after a nested use.
    struct State
    {
        Predicate filter;
        int position = 0;
    };

    explicit LookupCursor(const std::vector<Row>* rows) : m_rows(rows) {}

    // Keeps only the rows matching `filter` and moves to the first of them.
    void SetFilter(Predicate filter)
    {
        m_filter = std::move(filter);
        MoveFirst();
    }
    void ClearFilter() { SetFilter(nullptr); }
    bool IsFiltered() const { return static_cast<bool>(m_filter); }

    // Each move returns false when it reaches the end.
    bool MoveFirst()
    {
        m_position = -1;
        return MoveNext();
    }
    bool MoveNext()
    {
        const int count = static_cast<int>(m_rows->size());
        do {
            ++m_position;
        } while (m_position < count && !Accepts(m_position));
        if (m_position > count)
            m_position = count;
        return !IsEOF();
    }
    // From the current row forward, the first (filtered) row matching `criterion`.
    bool Find(const Predicate& criterion)
    {
        for (; !IsEOF(); MoveNext()) {
            if (criterion(*Current()))
                return true;
        }
        return false;
    }

    bool IsEOF() const { return m_position < 0 || m_position >= static_cast<int>(m_rows->size()); }
    // The current row, nullptr at the end.
    const Row* Current() const { return IsEOF() ? nullptr : &(*m_rows)[static_cast<size_t>(m_position)]; }

    State Save() const { return State{m_filter, m_position}; }
    void Restore(const State& state)
    {
        m_filter = state.filter;
        m_position = state.position;
    }

private:
    bool Accepts(int index) const { return !m_filter || m_filter((*m_rows)[static_cast<size_t>(index)]); }

    const std::vector<Row>* m_rows;
    Predicate m_filter;
    int m_position = -1;
};
