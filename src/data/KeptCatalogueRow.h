#pragma once
// The first row of a catalogue or price-list query, read into a plain value and kept on this
// thread while that database and the catalogue stay as they were read (KeptSessionReads): the
// look-ups that every unit of a size repeats (a fan's pulleys, belt, motor, base frame) read
// the catalogue once per worker. A query that fails or selects nothing gives none and is read
// again at the next asking, so that its caller reports it each time.
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CPrezzi.h"
#include "platform/KeptSessionReads.h"

#include <optional>
#include <utility>

namespace KeptCatalogueRow {

// The value `read` makes of the first row of `sql` run with `values` on the read-only session
// of `database` (CPrezzi::Catalogue or CPrezzi::Prices) of `databases`.
template <typename T, typename Read>
std::optional<T> First(CDatabases& databases, int database, const QString& sql, const QVariantList& values, Read read)
{
    CDBCmdBase& session = database == CPrezzi::Prices ? databases.m_dbPrezziReadOnly : databases.m_dbMacchineReadOnly;
    return KeptSessionReads<T>::Get(session, CCatalogue::Instance().Revision(), KeptSessionReads<T>::Key(sql, values),
                                    [&]() -> std::optional<T> {
                                        CPrezzi q(databases);
                                        if (!q.Open(sql, database, values))
                                            return std::nullopt;
                                        return read(q.Query());
                                    });
}

// The same on this thread's databases.
template <typename T, typename Read>
std::optional<T> First(int database, const QString& sql, const QVariantList& values, Read read)
{
    return First<T>(CDatabases::App(), database, sql, values, std::move(read));
}

} // namespace KeptCatalogueRow
