#pragma once
// What one thread has read from a read-only database session, kept while that database stays as
// it was read: every unit a worker loads and prices reads the same few catalogue and price rows,
// which are then read once. A kept value holds while the session (its connection), SQLite's
// data_version of it (which moves once any other connection has committed to the file) and the
// caller's stamp (the catalogue's revision) are those it was read under; a change of any drops
// every value kept for that session. Inside a read snapshot the version is read once
// (ReadSnapshot::DataVersion). Each thread keeps its own (thread_local): the worker
// threads share nothing. A session that cannot tell its state (not SQLite) reads every time,
// and a read that finds nothing is not kept, so that its caller reports it each time.
#include "platform/CDBCmdBase.h"
#include "platform/ReadSnapshot.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

template <typename T>
class KeptSessionReads
{
public:
    // The value kept under `key` for the state of `session` and `stamp`, else what `read()`
    // gives (a std::optional<T>), kept when it gives one.
    template <typename Read>
    static std::optional<T> Get(CDBCmdBase& session, quint64 stamp, const QString& key, Read&& read)
    {
        const qint64 version = ReadSnapshot::DataVersion(session);
        if (version < 0)
            return std::forward<Read>(read)();
        if (!t_sessions.contains(session.ConnectionName()) && t_sessions.size() >= kMaxSessions)
            t_sessions.clear();
        Kept& kept = t_sessions[session.ConnectionName()];
        if (kept.version != version || kept.stamp != stamp || kept.values.size() >= kMaxKept)
            kept = Kept{version, stamp, {}};
        if (const auto found = kept.values.constFind(key); found != kept.values.cend())
            return *found;
        std::optional<T> value = std::forward<Read>(read)();
        if (value)
            kept.values.insert(key, *value);
        return value;
    }

    // The key of `sql` run with `values`.
    static QString Key(QString sql, const QVariantList& values)
    {
        for (const QVariant& value : values)
            sql += QChar(0x1f) + value.toString();
        return sql;
    }

private:
    struct Kept
    {
        qint64 version = -1;
        quint64 stamp = 0;
        QHash<QString, T> values;
    };
    static constexpr qsizetype kMaxKept = 256;     // far more than the look-ups of a catalogue's units
    static constexpr qsizetype kMaxSessions = 8;   // sessions of archives opened one after another
    static inline thread_local QHash<QString, Kept> t_sessions;   // by connection name
};
