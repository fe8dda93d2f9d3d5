/*
 * Builds the folder and file name patterns of a test's documents and looks up stored PDFs by them;
 * the prefix functions supply what FindPdf searches for.
 */
#include "regression/TestDocuments.h"

#include <QDir>

namespace TestDocuments {

namespace {
constexpr int kNamedCustomer = 72;   // the customer whose documents carry the user and the air flow
} // namespace

QString TestFolder(const QString& base, double customer, int idOffer)
{
    return QDir(base).filePath(QString::asprintf("TEST/CL%.0f/OFFERID%d", customer, idOffer));
}

bool MakeTestFolders(const QString& testFolder)
{
    const QDir folder(testFolder);
    // mkpath makes the missing parents too and succeeds on a folder that is already there, so a
    // test can be repeated.
    return QDir().mkpath(folder.filePath(QStringLiteral("DWG"))) && QDir().mkpath(folder.filePath(QStringLiteral("PDF")));
}

QStringList OfferPdfPrefixes(int customer, const QString& user, int idOffer, int idRow, int airFlow)
{
    if (customer == kNamedCustomer)
        return {QStringLiteral("%1OFFER%2-%3-%4").arg(user).arg(idOffer).arg(idRow).arg(airFlow)};
    // The closing dash keeps row 3 from matching row 31, and keeps "OFFER12-3INT", a price detail,
    // from being taken for the offer.
    return {QStringLiteral("OFFER%1-%2-").arg(idOffer).arg(idRow)};
}

QStringList DetailPdfPrefixes(int customer, const QString& user, int idOffer, int idRow, int airFlow)
{
    if (customer == kNamedCustomer)
        return {QStringLiteral("%1OFFER%2-%3-%4-INT").arg(user).arg(idOffer).arg(idRow).arg(airFlow)};
    return {QStringLiteral("OFFER%1-%2INT").arg(idOffer).arg(idRow), QStringLiteral("DettaglioPrezzi%1-%2-").arg(idOffer).arg(idRow)};
}

QString FindPdf(const QString& resultFolder, int idTest, int idOffer, const QStringList& prefixes)
{
    const QDir run(QDir(resultFolder.trimmed()).filePath(QString::number(idTest)));
    const QDir pdfs(run.filePath(QStringLiteral("OFFERID%1/PDF").arg(idOffer)));
    if (!pdfs.exists())
        return {};
    for (const QString& name : pdfs.entryList(QDir::Files, QDir::Name)) {
        // The search starts at the second character and ignores case, so a file named just ".pdf"
        // is passed over.
        if (name.toLower().indexOf(QLatin1String(".pdf"), 1) <= 0)
            continue;
        for (const QString& prefix : prefixes)
            if (name.contains(prefix))
                return pdfs.filePath(name);
    }
    return {};
}

} // namespace TestDocuments
