#include "app/OfferPrintJob.h"

#include "offer/COffer.h"
#include "platform/report/ReportDocument.h"
#include "pricing/OfferReport.h"
#include "pricing/ReportFileName.h"
#include "app/PrintedModules.h"
#include "ui/UnitPictureWriter.h"

OfferPrintJob::OfferPrintJob(PriceDetailReport::Folders folders, QString pictureFolder, int rowHeight)
    : m_folders(std::move(folders)), m_pictureFolder(std::move(pictureFolder)), m_rowHeight(rowHeight)
{
}

QString OfferPrintJob::WriteDrawing(const COffer& unit, QString& error) const
{
    QString path;
    if (!m_drawings.isValid()) {
        error = m_drawings.errorString();
        return QString();
    }
    UnitPictureWriter writer(m_pictureFolder, m_rowHeight);
    return writer.WriteDrawingBitmap(unit, m_drawings.path(), path, error) ? path : QString();
}

bool OfferPrintJob::Build(const std::vector<const COffer*>& units, const PrintChoices& choices, ReportDocument& doc,
                          QString& error)
{
    OfferReport::Options options;
    options.printPrices = choices.prices;
    options.printMollier = choices.diagram;
    options.priceSummary = choices.summary || choices.summaryOnly;
    options.summaryOnly = options.priceSummary && choices.summaryOnly;
    options.pictureFolder = m_pictureFolder;
    OfferReport report(m_folders.templates, options);
    for (const COffer* unit : units) {
        QString drawingError;
        const QString drawing = choices.drawing ? WriteDrawing(*unit, drawingError) : QString();
        if (choices.drawing && drawing.isEmpty())
            qWarning("printed offer: no drawing of unit %s: %s", qUtf8Printable(unit->m_row.Riferimento),
                     qUtf8Printable(drawingError));
        if (!report.AddUnit(*unit, drawing, PrintedModules::Of(*unit), error))
            return false;
    }
    return report.Finish(doc, error);
}

QString OfferPrintJob::OutputPath(const COffer& first, bool wholeOffer, const PrintChoices& choices,
                                  const QString& user) const
{
    const PrintChoices::Output output = choices.GetOutput();
    if (output == PrintChoices::Output::Preview)
        return QString();
    const bool rtf = output == PrintChoices::Output::Rtf;
    const QString& folder = rtf ? m_folders.rtf : m_folders.pdf;
    const QString extension = rtf ? QStringLiteral("RTF") : QStringLiteral("PDF");
    if (wholeOffer)
        return ReportFileName::WholeOffer(folder, user, first.m_header.PROGRS, choices.summaryOnly, extension);
    return ReportFileName::UnitSheet(folder, user, first.m_header.PROGRS, first.m_row.Riferimento, false, extension);
}

bool OfferPrintJob::Write(const ReportDocument& doc, const PrintChoices& choices, const QString& path, QString& error)
{
    const auto format = choices.GetOutput() == PrintChoices::Output::Rtf ? PriceDetailReport::Format::Rtf
                                                                         : PriceDetailReport::Format::Pdf;
    return PriceDetailReport::Write(format, doc, path, error);
}
