/*
 * Writes the documents asked for one unit into its test folder: the data sheet and the production
 * sheet through a print job, the cost detail through its own report. Write makes the folders first
 * and gives up if that fails; after that, one document's failure does not stop the other. Messages
 * gather in m_problems, which starts empty on every call, and the result is true only if every
 * requested document succeeded.
 */
#include "app/TestDocumentWriter.h"

#include "app/OfferPrintJob.h"
#include "app/PrintSettings.h"
#include "platform/Profile.h"
#include "offer/COffer.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPdfWriter.h"
#include "pricing/CostDetailReport.h"
#include "pricing/ReportFileName.h"
#include "regression/TestDocuments.h"

#include <QDir>
#include <QFileInfo>

TestDocumentWriter::TestDocumentWriter(PriceDetailReport::Folders folders, QString pictureFolder, int rowHeight,
                                       QString user, QString language, QString dumpFolder)
    : m_folders(std::move(folders)), m_pictureFolder(std::move(pictureFolder)), m_rowHeight(rowHeight),
      m_user(std::move(user)), m_language(std::move(language)), m_dumpFolder(std::move(dumpFolder))
{
}

bool TestDocumentWriter::Write(COffer& unit, const Which& which)
{
    m_problems.clear();
    if (!TestDocuments::MakeTestFolders(unit.m_strTestFolder)) {
        m_problems << QStringLiteral("The test folder %1 cannot be made").arg(QDir::toNativeSeparators(unit.m_strTestFolder));
        return false;
    }
    bool written = true;
    // One call serves both sheets, since a single print job produces them; asking for both does
    // not build the document twice.
    if (which.unitSheet || which.cadSheet)
        written = WriteUnitSheet(unit, which.unitSheet, which.cadSheet) && written;
    // The call stands left of &&, so the cost detail is still written after the unit sheet failed,
    // and the earlier failure still counts.
    if (which.costDetail)
        written = WriteCostDetail(unit) && written;
    return written;
}

// The data sheet as the print command writes it, with prices; the production sheet is saved
// by the same print (its DXF into the test folder), also when only it is asked for.
bool TestDocumentWriter::WriteUnitSheet(COffer& unit, bool unitSheet, bool cadSheet)
{
    OfferPrintJob job(m_folders, m_pictureFolder, m_rowHeight);
    job.SetUser(m_user);
    PrintChoices choices;
    choices.language = m_language;
    choices.exportPdf = true;
    choices.summary = false;
    choices.saveCadSheet = cadSheet;
    ReportDocument doc;
    QString error;
    if (!job.Build({&unit}, choices, doc, error)) {
        m_problems << error;
        return false;
    }
    // Build can succeed and still leave problems; they are passed on here and turn the result
    // false below, even when the PDF is written.
    m_problems << job.Problems();
    doc.margins = PrintSettings::Margins(Profile::App());
    // With only the production sheet asked for, the built document is dropped without a PDF, and
    // the job's problems alone decide the result.
    if (!unitSheet)
        return job.Problems().isEmpty();
    const QString path = job.OutputPath(unit, false, choices, m_user);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !OfferPrintJob::Write(doc, choices, path, error)) {
        m_problems << error;
        return false;
    }
    return job.Problems().isEmpty();
}

bool TestDocumentWriter::WriteCostDetail(const COffer& unit)
{
    ReportDocument doc;
    QString error;
    const QString path = ReportFileName::TestPriceDetail(unit.m_strTestFolder, unit.Header().IDOffer,
                                                         unit.Row().IDOfferRighe, QStringLiteral("PDF"));
    // Prints the price the unit already holds; nothing here recalculates it, so the unit must be
    // priced beforehand.
    const bool built = CostDetailReport::Build(unit, unit.GetUnitPrice(), m_folders.templates, m_dumpFolder, doc, error);
    doc.margins = PrintSettings::Margins(Profile::App());
    // A report that was not built is not written, so the message kept is the one from the build.
    if (!built || !ReportPdfWriter::Write(doc, path, error)) {
        m_problems << error;
        return false;
    }
    return true;
}
