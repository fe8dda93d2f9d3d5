#include "exchange/COfferExport.h"

#include "exchange/SingleFileZip.h"
#include "offer/COffer.h"

#include <QDir>
#include <QFile>

namespace {
const QLatin1String kTransferSuffix(".txp");
const QLatin1String kZipSuffix(".zip");
} // namespace

QString COfferExport::FileName(const QString& user, const QString& numberText)
{
    QString name = user + numberText + kTransferSuffix;
    COffer::MakeFileNameSafe(name, false);
    return name;
}

QString COfferExport::ZipPath(const QString& transferPath)
{
    QString path = transferPath;
    if (path.endsWith(kTransferSuffix, Qt::CaseInsensitive))
        path.chop(kTransferSuffix.size());
    return path + kZipSuffix;
}

COfferExport::Result COfferExport::Run(const OfferExportRequest& request, WorkFeedback* feedback, QString& error)
{
    m_written.clear();
    if (!QDir().mkpath(request.exportFolder)) {
        error = QStringLiteral("The folder %1 cannot be created").arg(request.exportFolder);
        return Result::Failed;
    }
    const QString path = QDir(request.exportFolder).filePath(FileName(request.userName, request.numberText));
    COfferTransferWriter writer(m_session);
    const Result result = writer.Write(request.idOffer, path, request.release, request.userName,
                                       request.interactive ? feedback : nullptr, error);
    if (result != Result::Written) {
        m_written = path;
        return result;
    }
    if (request.interactive) {
        m_written = path;
        return result;
    }
    const QString zipPath = ZipPath(path);
    if (!SingleFileZip::ZipSingleFile(zipPath, path, error)) {
        error = QStringLiteral("The offer file %1 cannot be packed: %2").arg(path, error);
        m_written = path;
        return Result::Failed;
    }
    if (!QFile::remove(path)) {
        error = QStringLiteral("%1 was packed but cannot be deleted").arg(path);
        m_written = zipPath;
        return Result::Failed;
    }
    m_written = zipPath;
    return Result::Written;
}
