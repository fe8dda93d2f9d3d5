#pragma once
// The columns of a query result resolved to their positions once: a look-up by name is a hash
// look-up that finds the very column QSqlRecord::indexOf finds (the first of its name, any
// case, a dotted name read as table.column). One is kept with each prepared statement of a
// session and shared by every run of it (the session drops both when the schema changes), on
// the session's thread.
// A reader that reads the same list of columns from every row asks for the list's positions
// (Positions): they are looked up by name the first time and kept here with the list, so that
// each later row of that statement, in any later run, reads by position without a look-up.
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class DbColumns
{
public:
    explicit DbColumns(const QSqlRecord& record);

    int Count() const { return m_count; }
    // 1-based; 0 when absent.
    int IndexOf(const QString& name) const;
    // The 1-based positions of `names`, in their order (0 for a name the result lacks). `names`
    // is a list its reader keeps for the run (a static); it is known again by its data (a copy
    // of it is kept, so the data cannot be freed and reused meanwhile). The positions stay
    // where they are until far more lists than a statement's readers have been asked for.
    const std::vector<int>& Positions(const QStringList& names) const;

private:
    struct KeptPositions
    {
        QStringList names;
        std::vector<int> positions;
    };

    QSqlRecord m_record;
    QHash<QString, int> m_byName;   // name as the result spells it -> 1-based position
    int m_count = 0;
    mutable std::deque<KeptPositions> m_kept;   // a deque: adding one leaves the others in place
};
