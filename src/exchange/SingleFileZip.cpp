#include "exchange/SingleFileZip.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace {

constexpr int kChunk = 64 * 1024;
const QLatin1String kPartSuffix(".part");

zip_fileinfo EntryInfo(const QFileInfo& source)
{
    zip_fileinfo info{};
    const QDateTime stamp = source.lastModified();
    info.tmz_date.tm_sec = static_cast<uInt>(stamp.time().second());
    info.tmz_date.tm_min = static_cast<uInt>(stamp.time().minute());
    info.tmz_date.tm_hour = static_cast<uInt>(stamp.time().hour());
    info.tmz_date.tm_mday = static_cast<uInt>(stamp.date().day());
    info.tmz_date.tm_mon = static_cast<uInt>(stamp.date().month() - 1);
    info.tmz_date.tm_year = static_cast<uInt>(stamp.date().year());
    return info;
}

bool CopyIntoEntry(zipFile zip, QFile& source, QString& error)
{
    std::array<char, kChunk> buffer{};
    while (!source.atEnd()) {
        const qint64 read = source.read(buffer.data(), buffer.size());
        if (read < 0) {
            error = source.errorString();
            return false;
        }
        if (zipWriteInFileInZip(zip, buffer.data(), static_cast<unsigned>(read)) != ZIP_OK) {
            error = QStringLiteral("the archive cannot be written");
            return false;
        }
    }
    return true;
}

bool WriteArchive(const QString& partPath, QFile& source, const QFileInfo& info, QString& error)
{
    zipFile zip = zipOpen64(QFile::encodeName(partPath).constData(), APPEND_STATUS_CREATE);
    if (!zip) {
        error = QStringLiteral("%1 cannot be created").arg(partPath);
        return false;
    }
    const zip_fileinfo entry = EntryInfo(info);
    const QByteArray name = info.fileName().toUtf8();
    bool ok = zipOpenNewFileInZip64(zip, name.constData(), &entry, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, info.size() >= 0xffffffffLL) == ZIP_OK;
    if (!ok)
        error = QStringLiteral("the entry cannot be added");
    ok = ok && CopyIntoEntry(zip, source, error);
    if (zipCloseFileInZip(zip) != ZIP_OK && ok) {
        error = QStringLiteral("the entry cannot be closed");
        ok = false;
    }
    if (zipClose(zip, nullptr) != ZIP_OK && ok) {
        error = QStringLiteral("the archive cannot be closed");
        ok = false;
    }
    return ok;
}

bool ReadEntry(unzFile unz, qint64 declaredSize, QSaveFile& target, QString& error)
{
    if (unzOpenCurrentFile(unz) != UNZ_OK) {
        error = QStringLiteral("the entry cannot be opened");
        return false;
    }
    std::array<char, kChunk> buffer{};
    qint64 total = 0;
    int read = 0;
    bool ok = true;
    while (ok && (read = unzReadCurrentFile(unz, buffer.data(), buffer.size())) > 0) {
        total += read;
        if (total > SingleFileZip::kMaxEntryBytes || total > declaredSize) {
            error = QStringLiteral("the entry is larger than it says or than an offer file can be");
            ok = false;
        } else if (target.write(buffer.data(), read) != read) {
            error = target.errorString();
            ok = false;
        }
    }
    if (ok && read < 0) {
        error = QStringLiteral("the entry is damaged");
        ok = false;
    }
    if (unzCloseCurrentFile(unz) != UNZ_OK && ok) {
        error = QStringLiteral("the entry's checksum does not match");
        ok = false;
    }
    return ok;
}

} // namespace

namespace SingleFileZip {

bool IsSafeEntryName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u':'))
        return false;
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    return !parts.contains(QStringLiteral(".."));
}

bool ZipSingleFile(const QString& archivePath, const QString& sourcePath, QString& error)
{
    if (archivePath.isEmpty() || sourcePath.isEmpty()) {
        error = QStringLiteral("no archive or no file to pack");
        return false;
    }
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be read: %2").arg(sourcePath, source.errorString());
        return false;
    }
    const QString partPath = archivePath + kPartSuffix;
    QFile::remove(partPath);
    if (!WriteArchive(partPath, source, QFileInfo(sourcePath), error)) {
        QFile::remove(partPath);
        return false;
    }
    QFile::remove(archivePath);
    if (!QFile::rename(partPath, archivePath)) {
        QFile::remove(partPath);
        error = QStringLiteral("%1 cannot be replaced").arg(archivePath);
        return false;
    }
    return true;
}

bool UnzipSingleFile(const QString& archivePath, const QString& targetPath, QString& error)
{
    unzFile unz = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!unz) {
        error = QStringLiteral("%1 is no ZIP archive that can be read").arg(archivePath);
        return false;
    }
    unz_global_info64 global{};
    unz_file_info64 info{};
    std::array<char, 1024> name{};
    bool ok = unzGetGlobalInfo64(unz, &global) == UNZ_OK;
    if (!ok || global.number_entry != 1) {
        error = QStringLiteral("%1 holds %2 entries, not one").arg(archivePath).arg(ok ? global.number_entry : 0);
        ok = false;
    } else if (unzGoToFirstFile(unz) != UNZ_OK ||
               unzGetCurrentFileInfo64(unz, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
        error = QStringLiteral("the entry of %1 cannot be read").arg(archivePath);
        ok = false;
    } else if (!IsSafeEntryName(QString::fromUtf8(name.data()))) {
        error = QStringLiteral("the entry \"%1\" would land outside its folder").arg(QString::fromUtf8(name.data()));
        ok = false;
    } else if (info.uncompressed_size > static_cast<ZPOS64_T>(kMaxEntryBytes)) {
        error = QStringLiteral("the entry is larger than an offer file can be");
        ok = false;
    }
    if (ok) {
        QSaveFile target(targetPath);
        ok = target.open(QIODevice::WriteOnly);
        if (!ok)
            error = QStringLiteral("%1 cannot be written: %2").arg(targetPath, target.errorString());
        ok = ok && ReadEntry(unz, static_cast<qint64>(info.uncompressed_size), target, error);
        if (ok && !target.commit()) {
            error = QStringLiteral("%1 cannot be written: %2").arg(targetPath, target.errorString());
            ok = false;
        }
    }
    unzClose(unz);
    return ok;
}

} // namespace SingleFileZip
