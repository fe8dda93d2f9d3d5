#include "app/OfferPrintJob.h"

#include "app/ProductionSheetSetup.h"
#include "app/WorkingFolders.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/DiagLog.h"
#include "platform/ScopedDefaultLocale.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadRenderer.h"
#include "platform/cad/DxfWriter.h"
#include "production/ProductionSheet.h"
#include "production/UnitPanelisation.h"
#include "platform/report/ReportDocument.h"
#include "pricing/OfferReport.h"
#include "pricing/PrintedText.h"
#include "pricing/ReportFileName.h"
#include "app/PrintedModules.h"
#include "ui/UnitPictureWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QImage>
#include <QPainter>

namespace {

// The production sheet page's picture: landscape, about 200 dpi over the page.
constexpr int kSheetPictureWidth = 2200;
constexpr int kSheetPictureHeight = 1550;
constexpr double kSheetPictureMargin = 10.0;
// what the user is told of a unit's production sheet that the printed offer goes without
constexpr int kTextSheetNotMade = 216000;     // unit, reason
constexpr int kTextSheetNotSaved = 216001;    // unit, file, reason
constexpr int kTextFolderNotMade = 216002;
constexpr int kTextFileNotWritten = 216003;

bool WritePicture(const CadDrawing& drawing, const QString& path)
{
    QImage image(kSheetPictureWidth, kSheetPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    CadRenderer::Paint(painter, drawing, CadRenderer::FitTransform(drawing.Extents(), image.rect(), kSheetPictureMargin));
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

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

QString OfferPrintJob::SavedCadSheetPath(const COffer& unit, const QString& folder, const QString& user)
{
    if (unit.m_bAutoTest)
        return ReportFileName::TestCadSheet(unit.m_strTestFolder, user, unit.Row().POSMACCHINA, unit.Header().IDOffer,
                                            unit.Row().IDOfferRighe, static_cast<int>(unit.Row().Portata));
    const QString offer = QStringLiteral("%1-Off%2%3")
                              .arg(unit.Header().Cliente)
                              .arg(unit.Header().ANNO)
                              .arg(unit.Header().PROGR, 4, 10, QLatin1Char('0'));
    QString subfolder = offer;
    QString name = QStringLiteral("%1-%2-%3").arg(offer, unit.Row().Riferimento).arg(unit.Row().IDOfferRighe);
    COffer::MakeFileNameSafe(subfolder, false);
    COffer::MakeFileNameSafe(name, false);
    return folder + subfolder + QLatin1Char('/') + name + QStringLiteral(".dxf");
}

QString OfferPrintJob::WriteCadSheet(COffer& unit, bool picture, bool save)
{
    if (!picture && !save)
        return QString();
    ProductionSheet sheet(unit, ProductionSheetSetup::Sources(unit, true));
    QString error;
    const std::unique_ptr<CadDrawing> drawing =
        UnitPanelisation(unit).CompleteDrawingRecords(error) ? sheet.Build(error) : nullptr;
    if (!drawing) {
        // the offer prints without it; the user is told which unit's sheet is missing and why
        m_problems << g_Language.GetText(kTextSheetNotMade).arg(unit.Row().Riferimento, error);
        return QString();
    }
    for (const QString& problem : sheet.Problems()) {
        qWarning("printed offer: production sheet of unit %s: %s", qUtf8Printable(unit.Row().Riferimento),
                 qUtf8Printable(problem));
        if (unit.m_bAutoTest)
            WriteDiagLog(problem);   // a regression test's drawing problems go to the diagnostic log
    }
    if (save) {
        const QString path = SavedCadSheetPath(
            unit, m_cadSheetFolder.isEmpty() ? ProductionSheetSetup::DxfFolder() : m_cadSheetFolder, m_user);
        QString saveError;
        if (!WorkingFolders::EnsureFolder(QFileInfo(path).path()))
            saveError = g_Language.GetText(kTextFolderNotMade);
        else if (!DxfWriter::Write(*drawing, path, saveError) && saveError.isEmpty())
            saveError = g_Language.GetText(kTextFileNotWritten);
        if (!saveError.isEmpty())
            m_problems << g_Language.GetText(kTextSheetNotSaved)
                              .arg(unit.Row().Riferimento, QDir::toNativeSeparators(path), saveError);
    }
    if (!picture || !m_drawings.isValid())
        return QString();
    const QString path = m_drawings.filePath(QStringLiteral("dwg%1.png").arg(unit.Row().IDOfferRighe));
    if (WritePicture(*drawing, path))
        return path;
    qWarning("printed offer: the production sheet picture %s cannot be written", qUtf8Printable(path));
    return QString();
}

bool OfferPrintJob::Build(const std::vector<COffer*>& units, const PrintChoices& choices, ReportDocument& doc,
                          QString& error)
{
    m_problems.clear();
    OfferReport::Options options;
    options.printPrices = choices.prices;
    options.printMollier = choices.diagram;
    options.priceSummary = choices.summary || choices.summaryOnly;
    options.summaryOnly = options.priceSummary && choices.summaryOnly;
    options.pictureFolder = m_pictureFolder;
    OfferReport report(m_folders.templates, options);
    // Amounts are written in the print language's own way for the whole report.
    const ScopedDefaultLocale language(PrintedText::LocaleOf(choices.language));
    return BuildUnits(report, units, choices, error) && report.Finish(doc, error);
}

bool OfferPrintJob::BuildUnits(OfferReport& report, const std::vector<COffer*>& units,
                               const PrintChoices& choices, QString& error)
{
    for (COffer* unit : units) {
        QString drawingError;
        const QString drawing = choices.drawing ? WriteDrawing(*unit, drawingError) : QString();
        if (choices.drawing && drawing.isEmpty())
            qWarning("printed offer: no drawing of unit %s: %s", qUtf8Printable(unit->Row().Riferimento),
                     qUtf8Printable(drawingError));
        const OfferReport::UnitPictures pictures{drawing, WriteCadSheet(*unit, choices.cadSheet, choices.saveCadSheet)};
        if (!report.AddUnit(*unit, pictures, PrintedModules::Of(*unit), error))
            return false;
    }
    return true;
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
    // A regression test prints into the unit's test folder under the test's names; the price
    // summary alone keeps its own name.
    if (first.m_bAutoTest && !choices.summaryOnly)
        return wholeOffer ? ReportFileName::TestWholeOffer(first.m_strTestFolder, user, first.Header().IDOffer, extension)
                          : ReportFileName::TestUnitSheet(first.m_strTestFolder, user, first.Header().IDOffer,
                                                          first.Row().IDOfferRighe, static_cast<int>(first.Row().Portata),
                                                          extension);
    if (wholeOffer)
        return ReportFileName::WholeOffer(folder, user, first.Header().PROGRS, choices.summaryOnly, extension);
    return ReportFileName::UnitSheet(folder, user, first.Header().PROGRS, first.Row().Riferimento, false, extension);
}

bool OfferPrintJob::Write(const ReportDocument& doc, const PrintChoices& choices, const QString& path, QString& error)
{
    const auto format = choices.GetOutput() == PrintChoices::Output::Rtf ? PriceDetailReport::Format::Rtf
                                                                         : PriceDetailReport::Format::Pdf;
    return PriceDetailReport::Write(format, doc, path, error);
}
