#include "app/views/CPrintCommands.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/OfferPrintJob.h"
#include "app/OutputAvailability.h"
#include "app/PrintSettings.h"
#include "app/ReportOutputFolders.h"
#include "app/WorkingFolders.h"
#include "app/views/CMainFrame.h"
#include "app/views/CWorkspaceBar.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/OvuHints.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "offer/views/CDlgStampaTutti.h"
#include "offer/views/CInfoOfferSheet.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "platform/WorkFeedback.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/views/ReportPreview.h"
#include "pricing/PriceDetailReport.h"
#include "pricing/UnitCosting.h"
#include "sizing/UnitSizeReload.h"
#include "ui/OvuMessages.h"
#include "ui/UnitPictureWriter.h"
#include "ui/views/CInfoOfferPage3.h"
#include "ui/views/CWaitDialog.h"

#include <QDir>
#include <array>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>

namespace {
constexpr int kTextPriceInvalid = 168010;
constexpr int kTextCannotOpen = 169374;
constexpr int kTextPrinting = 169372;
constexpr int kTextFileExists = 169012;
constexpr int kTextFileWritten = 169013;
constexpr int kTextBadFileName = 169014;
constexpr int kFileMessageMs = 10000;
const QString kOptions = QStringLiteral("Options");

void SetDiscounts(COffer& unit, const std::array<double, 3>& discounts)
{
    unit.EditRow([&discounts](COfferteRigheRowAccessor& row) {
        row.sconto = discounts[0];
        row.sconto1 = discounts[1];
        row.sconto2 = discounts[2];
    });
}

// A Eurovent unit always prints with its coils' geometry shown; for others the option stays.
void ApplyGeometryOption(COffer& unit)
{
    if (unit.Row().EUROVENT.value_or(0) != 0)
        unit.SetGeometryShown(true);
}

QStringList PrintLanguages()
{
    QStringList names;
    CLanguage::Listed(CDatabases::App().m_dbLanguage, names);
    return names;
}

// The choices of the last print, offered again.
PrintChoices InitialChoices() { return PrintSettings::LastChoices(Profile::App()); }

// The default dialogs: the offer information sheet in its print modes for the unit (printing
// adds the drawing page, drawn with `writer`), the print-all dialog for the whole offer.
std::optional<PrintChoices> DefaultChoices(COffer& unit, bool wholeOffer, bool preview, QWidget* parent,
                                           const UnitPictureWriter& writer)
{
    if (wholeOffer) {
        CDlgStampaTutti dialog(InitialChoices(), PrintLanguages(), g_bPdfExportAvailable, g_bRtfExportAvailable,
                               g_Language, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Choices();
    }
    CInfoOfferSheet sheet(unit, preview ? CInfoOfferSheet::PreviewMode : CInfoOfferSheet::PrintMode, CDatabases::App(),
                          g_Language, g_strLanguage, parent);
    sheet.AddPrintPage(InitialChoices(), PrintLanguages(), g_bPdfExportAvailable, g_bRtfExportAvailable);
    if (!preview) {
        auto* drawing = new CInfoOfferPage3(unit, writer, g_Language, &sheet);
        sheet.AddPage(drawing, g_Language.GetText(CInfoOfferPage3::kTextTab),
                      [drawing](COffer& target) { drawing->Store(target); });
    }
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    return sheet.Choices();
}
} // namespace

CPrintCommands::CPrintCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases, QString pictureFolder,
                               int rowHeight)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_databases(databases),
      m_store(std::make_unique<COfferStore>(databases)), m_pictureFolder(std::move(pictureFolder)),
      m_rowHeight(rowHeight),
      m_choices([this](COffer& unit, bool wholeOffer, bool preview, QWidget* parent) {
          return DefaultChoices(unit, wholeOffer, preview, parent, UnitPictureWriter(m_pictureFolder, m_rowHeight));
      }),
      m_preview(ReportPreview::Exec),
      m_fileName([](const QString& proposed, QWidget* parent) {
          return QFileDialog::getSaveFileName(parent, QString(), proposed, QStringLiteral("*.") + QFileInfo(proposed).suffix());
      })
{
    Register();
}

CPrintCommands::~CPrintCommands() = default;

void CPrintCommands::Register()
{
    m_frame.Commands().SetHandler(ID_FILE_PRINT_PREVIEW, [this] { PrintUnit(true); });
    m_frame.Commands().SetHandler(ID_FILE_PRINT, [this] { PrintUnit(false); });
    m_frame.Commands().SetHandler(ID_PRINT_COMPLETE_OFFER, [this] { PrintAllOffer(false); });
    m_frame.Commands().SetHandler(ID_PRINT_COMPLETE_OFFER2, [this] { PrintAllOffer(true); });
    m_frame.Commands().SetHandler(ID_STD_FILE_PRINT, [this] { Reprint(); });
    m_frame.Commands().SetHandler(ID_RECALC_PRICE_DETAIL, [this] { ShowPriceDetail(true); });
}

std::optional<PrintChoices> CPrintCommands::AskChoices(COffer& unit, bool wholeOffer, bool preview)
{
    std::optional<PrintChoices> choices = m_choices(unit, wholeOffer, preview, &m_frame);
    // A language that cannot be opened is reported by the session; the texts held stay.
    if (choices) {
        g_PrintLanguage.Open(choices->language, m_databases.m_dbLanguage);
        PrintSettings::KeepChoices(Profile::App(), *choices);
    }
    if (choices && preview) {
        choices->exportPdf = false;
        choices->exportRtf = false;
    }
    // A regression test's print saves each unit's production sheet into the test folder.
    if (choices && unit.m_bAutoTest)
        choices->saveCadSheet = true;
    return choices;
}

// The printed prices are those of the unit as it stands: the open view stores what it holds
// first (the hidden ones did when they were hidden), so that the print counts what the user
// typed there; the unit is recalculated and priced, and the view shows its section again (the
// recalculation may have changed it).
bool CPrintCommands::PriceCurrentUnit()
{
    m_frame.Workspace()->StoreCurrentView();
    if (m_frame.Dispatcher().HasHandler(WM_OVU_RECALC_ALL))
        m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    COffer& unit = *m_doc.GetOffer();
    const bool priced = UnitCosting::PriceUnit(unit);
    m_doc.UpdateAllViews(nullptr, HINT_PRICE_CALCULATED);
    m_frame.Workspace()->ReloadCurrentView();
    if (!priced)
        ShowError(g_Language.GetText(kTextPriceInvalid) + QLatin1Char('\n') + unit.GetUnitPrice().error);
    return priced;
}

bool CPrintCommands::PrintUnit(bool preview)
{
    COffer& unit = *m_doc.GetOffer();
    std::optional<PrintChoices> choices = AskChoices(unit, false, preview);
    if (!choices || !PriceCurrentUnit())
        return false;
    choices->summary = false;   // the price summary belongs to the whole offer
    choices->summaryOnly = false;
    choices->discounts.reset();
    unit.SetGeometryShown(choices->showGeometry);
    ApplyGeometryOption(unit);
    const bool printed = Output({&unit}, *choices, false);
    if (printed && preview)
        m_lastPreview = LastPreview::UnitSheet;
    return printed;
}

// Every unit of the offer but the one in memory, read into objects of their own, recalculated
// and priced there. False (reported) when one cannot be read or priced, or the user cancelled.
bool CPrintCommands::LoadOtherUnits(const PrintChoices& choices, std::vector<std::unique_ptr<COffer>>& units)
{
    const COffer& current = *m_doc.GetOffer();
    WorkFeedback feedback;
    CWaitDialog wait(feedback, g_Language.GetText(kTextPrinting), QString(), &m_frame);
    const int count = static_cast<int>(current.m_unitRows.size());
    for (int i = 0; i < count; ++i) {
        const RigheOffertaS& row = current.m_unitRows[static_cast<size_t>(i)];
        feedback.SetMessageText(g_Language.GetText(kTextCannotOpen).arg(i + 1).arg(count).arg(row.Riferimento));
        feedback.SetPercentComplete(100 * i / count, 0);
        CWaitDialog::Pump();
        if (!feedback.KeepGoing())
            return false;
        if (row.IDOFFERRIGHE == current.Row().IDOfferRighe) {
            units.push_back(nullptr);   // the unit in memory takes this place
            continue;
        }
        auto unit = std::make_unique<COffer>();
        QString error;
        if (!m_store->LoadUnit(*unit, current.Header().IDOffer, row.IDOFFERRIGHE, true) ||
            !UnitSizeReload::Read(m_databases.m_dbMacchine, *unit, error)) {
            ShowError(g_Language.GetText(kTextCannotOpen).arg(i + 1).arg(count).arg(row.Riferimento) +
                      QLatin1Char('\n') + error);
            return false;
        }
        unit->RemeasureUnit();
        unit->m_bAutoTest = current.m_bAutoTest;
        unit->m_strTestFolder = current.m_strTestFolder;
        ApplyGeometryOption(*unit);
        UnitRecalculation(*unit).RecalculateUnit();
        if (choices.discounts)
            SetDiscounts(*unit, *choices.discounts);
        if (!UnitCosting::PriceUnit(*unit)) {
            ShowError(g_Language.GetText(kTextPriceInvalid) + QLatin1Char('\n') + unit->GetUnitPrice().error);
            return false;
        }
        units.push_back(std::move(unit));
    }
    return true;
}

// The discounts of the print-all dialog go to the printed units only: the unit in memory is
// priced with them for the print and then comes back as it was (its discounts, its price and
// its revision, so a print is no change of the unit), priced.
bool CPrintCommands::PrintAllOffer(bool preview)
{
    COffer& current = *m_doc.GetOffer();
    const std::optional<PrintChoices> choices = AskChoices(current, true, preview);
    if (!choices)
        return false;
    std::optional<COffer::PreviewState> own;
    if (choices->discounts) {
        own = current.KeepForPreview();
        SetDiscounts(current, *choices->discounts);
    }
    const bool printed = PriceCurrentUnit() && PrintAllPriced(current, *choices);
    if (own) {
        current.RestoreAfterPreview(std::move(*own));
        PriceCurrentUnit();
    }
    if (printed && preview)
        m_lastPreview = LastPreview::WholeOffer;
    return printed;
}

bool CPrintCommands::PrintAllPriced(COffer& current, const PrintChoices& choices)
{
    ApplyGeometryOption(current);
    std::vector<std::unique_ptr<COffer>> others;
    if (!LoadOtherUnits(choices, others))
        return false;
    std::vector<COffer*> units;
    for (const auto& unit : others)
        units.push_back(unit ? unit.get() : &current);
    if (units.empty())
        units.push_back(&current);
    return Output(units, choices, true);
}

// The standard print command prints the document last previewed again, from its dialog on.
bool CPrintCommands::Reprint()
{
    switch (m_lastPreview) {
    case LastPreview::UnitSheet: return PrintUnit(false);
    case LastPreview::WholeOffer: return PrintAllOffer(false);
    case LastPreview::PriceDetail: return ShowPriceDetail(false);
    default: return false;
    }
}

// The report is built under the wait dialog, which closes before the preview or the file
// question shows; building has no step at which it could stop, so Cancel only closes it.
bool CPrintCommands::BuildReport(OfferPrintJob& job, const std::vector<COffer*>& units,
                                 const PrintChoices& choices, ReportDocument& doc, QString& error)
{
    WorkFeedback feedback;
    CWaitDialog wait(feedback, g_Language.GetText(kTextPrinting), QString(), &m_frame);
    CWaitDialog::Pump();
    return job.Build(units, choices, doc, error);
}

bool CPrintCommands::Output(const std::vector<COffer*>& units, const PrintChoices& choices, bool wholeOffer)
{
    m_lastFile.clear();
    OfferPrintJob job(ReportOutputFolders::Resolve(Profile::App(), WorkingFolders::ForApplication()), m_pictureFolder,
                      m_rowHeight);
    job.SetUser(g_strUserName);
    ReportDocument doc;
    QString error;
    if (!BuildReport(job, units, choices, doc, error)) {
        ShowError(error);
        return false;
    }
    doc.margins = PrintSettings::Margins(Profile::App());
    if (!job.Problems().isEmpty())
        ShowWarning(job.Problems().join(u'\n'));
    if (choices.GetOutput() == PrintChoices::Output::Preview) {
        m_preview(doc, &m_frame);
        return true;
    }
    const QString path = job.OutputPath(*units.front(), wholeOffer, choices, g_strUserName);
    return WriteFile(path, [&](const QString& target, QString& writeError) {
        return OfferPrintJob::Write(doc, choices, target, writeError);
    });
}

bool CPrintCommands::WriteFile(const QString& proposed, const std::function<bool(const QString& path, QString& error)>& write)
{
    m_lastFile.clear();
    if (proposed.isEmpty()) {
        ShowError(g_Language.GetText(kTextBadFileName));
        return false;
    }
    // With Options ASKNAME the user names the file, the proposed name offered.
    const QString path = PrintSettings::AskFileName(Profile::App()) ? m_fileName(proposed, &m_frame) : proposed;
    if (path.isEmpty())
        return false;
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path) && !MessageSink::Current().Ask(QString(), g_Language.GetText(kTextFileExists).arg(shown), false))
        return false;
    QString error;
    if (!write(path, error)) {
        ShowError(error);
        return false;
    }
    m_lastFile = path;
    m_frame.statusBar()->showMessage(g_Language.GetText(kTextFileWritten).arg(shown), kFileMessageMs);
    return true;
}

// The price detail shows the unit as it stands: the full recalculation and the price come first,
// and the information bar shows the new price.
bool CPrintCommands::ShowPriceDetail(bool preview)
{
    const bool priced = PriceCurrentUnit();
    m_frame.UpdateInfoTexts();
    if (!priced)
        return false;
    const COffer& unit = *m_doc.GetOffer();
    PriceDetailReport report(unit.GetUnitPrice(), PriceDetailReport::OfferOf(unit, g_strUserName),
                             ReportOutputFolders::Resolve(Profile::App(), WorkingFolders::ForApplication()));
    ReportDocument doc;
    QString error;
    if (!report.Build(doc, error)) {
        ShowError(error);
        return false;
    }
    doc.margins = PrintSettings::Margins(Profile::App());
    if (preview) {
        m_lastFile.clear();
        m_preview(doc, &m_frame);
        m_lastPreview = LastPreview::PriceDetail;
        return true;
    }
    const QString path = report.OutputPath(PriceDetailReport::Format::Pdf);
    return WriteFile(path, [&](const QString& target, QString& writeError) {
        return PriceDetailReport::Write(PriceDetailReport::Format::Pdf, doc, target, writeError);
    });
}
