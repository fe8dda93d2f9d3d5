#include "platform/SqliteHandle.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <array>

namespace {

// The database file's header: the read and write format versions (1 with a rollback journal,
// 2 in write-ahead-log mode) and, from kVersionAt, the fields a commit moves.
constexpr int kFormatVersionsAt = 18;
constexpr unsigned char kRollbackJournal = 1;
constexpr int kVersionAt = 24;
constexpr int kVersionBytes = 16;
constexpr int kHeaderBytes = kVersionAt + kVersionBytes;

} // namespace

sqlite3* SqliteHandle::Of(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

qint64 SqliteHandle::OwnChanges(const QSqlDatabase& db)
{
    sqlite3* handle = Of(db);
    return handle ? sqlite3_total_changes64(handle) : -1;
}

QByteArray SqliteHandle::FileVersion(const QSqlDatabase& db)
{
    sqlite3* handle = Of(db);
    if (!handle || sqlite3_txn_state(handle, "main") == SQLITE_TXN_WRITE)
        return {};
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return {};
    std::array<unsigned char, kHeaderBytes> header{};
    if (file->pMethods->xRead(file, header.data(), kHeaderBytes, 0) != SQLITE_OK)
        return {};
    if (header[kFormatVersionsAt] != kRollbackJournal || header[kFormatVersionsAt + 1] != kRollbackJournal)
        return {};
    return QByteArray(reinterpret_cast<const char*>(header.data()) + kVersionAt, kVersionBytes);
}
