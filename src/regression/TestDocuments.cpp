#include "regression/TestDocuments.h"

#include <QDir>

namespace TestDocuments {

QString OfferPdfPrefix(int idOffer, int idRow) { return QStringLiteral("OFFER%1-%2-").arg(idOffer).arg(idRow); }

QString DetailPdfPrefix(int idOffer, int idRow)
{
    return QStringLiteral("DettaglioPrezzi%1-%2-").arg(idOffer).arg(idRow);
}

QString FindPdf(const QString& resultFolder, int idTest, int idOffer, const QString& prefix)
{
    const QDir run(QDir(resultFolder.trimmed()).filePath(QString::number(idTest)));
    const QDir pdfs(run.filePath(QStringLiteral("OFFERID%1/PDF").arg(idOffer)));
    if (!pdfs.exists())
        return {};
    for (const QString& name : pdfs.entryList(QDir::Files, QDir::Name)) {
        if (name.contains(prefix) && name.toLower().indexOf(QLatin1String(".pdf"), 1) > 0)
            return pdfs.filePath(name);
    }
    return {};
}

} // namespace TestDocuments
