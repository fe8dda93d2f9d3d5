#pragma once
// ZIP archives of exactly one file, deflated (minizip): the export packs an offer transfer
// file for its upload, the remote-project download unpacks one. The entry holds the source
// file's name without any folder. An archive is replaced only once the new one is complete; an
// unpacked file is written only when the whole entry was read and its checksum matched.
// Entries whose names could lead outside a folder, archives with more or fewer than one entry
// and entries larger than `kMaxEntryBytes` are refused. Stateless; safe on any thread.
#include <QString>

namespace SingleFileZip {

constexpr qint64 kMaxEntryBytes = 64LL * 1024 * 1024;

// Packs `sourcePath` into a new archive `archivePath`; false with `error` when nothing was made.
bool ZipSingleFile(const QString& archivePath, const QString& sourcePath, QString& error);
// Extracts the archive's one entry into `targetPath`; false with `error` when the archive
// cannot be read, holds another number of entries, names an unsafe entry, or the file cannot
// be written.
bool UnzipSingleFile(const QString& archivePath, const QString& targetPath, QString& error);
// Whether an entry name stays inside the folder it is unpacked into (no absolute path, drive,
// or ".." part).
bool IsSafeEntryName(const QString& name);

} // namespace SingleFileZip
