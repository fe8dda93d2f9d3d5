#include "pricing/OfferReport.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"

#include <QDir>
#include <QFileInfo>
#include "platform/NumberUtil.h"
#include "pricing/ReportFooter.h"
#include "pricing/SectionSheetValues.h"
#include "sections/fans/CVentMandata.h"
#include "sections/core/CBaseSect.h"

namespace {
constexpr int kFanKind = 21;
constexpr int kTextTemplateMissing = 169010;
constexpr int kTextTitle = 169300;
// mm: the padding rows of the price summary, short enough that its 55 rows and the closing
// block below them share one page.
constexpr double kSummaryPaddingHeight = 4.5;

const QString kHead = QStringLiteral("OffertaHead.json");
const QString kUnitPage = QStringLiteral("FoglioStampaEuro.json");
const QString kSoundPage = QStringLiteral("FoglioStampa1Euro.json");
const QString kSectionHead = QStringLiteral("Sezione.json");
const QString kSectionLine = QStringLiteral("SezioneRiga.json");
const QString kDataSheet = QStringLiteral("SezioneDati%1.json");
const QString kFanCurves = QStringLiteral("SezioneVentilatore.json");
const QString kExtrasHead = QStringLiteral("repFoot.json");
const QString kExtrasLine = QStringLiteral("repFootRiga.json");
const QString kGlossaryLine = QStringLiteral("glossario.json");
const QString kEcodesign = QStringLiteral("Eco.json");
const QString kNoEcodesign = QStringLiteral("EcoNO.json");
const QString kDiagram = QStringLiteral("diagramma.json");
const QString kSummaryHead = QStringLiteral("RiepPrezziHead.json");
const QString kSummaryLine = QStringLiteral("riepprezzi.json");
const QString kSummaryFoot = QStringLiteral("RiepPrezziFoot.json");
const QString kSummaryClose = QStringLiteral("RiepPrezziFoot1.json");

// The value source of the report: the values of the unit being printed, none before the first.
class CurrentUnitValues : public ReportValueSource
{
public:
    explicit CurrentUnitValues(const std::unique_ptr<OfferReportValues>& current) : m_current(current) {}
    QString Text(int id) const override { return g_PrintLanguage.GetText(id); }
    QString Value(int code, const QString& cellText) const override
    {
        return m_current ? m_current->Value(code, cellText) : QString();
    }
    QString PictureFolder() const override { return m_current ? m_current->PictureFolder() : QString(); }
    QString UnitDrawingFile() const override { return m_current ? m_current->UnitDrawingFile() : QString(); }
    bool PrintMollier() const override { return m_current && m_current->PrintMollier(); }
    std::shared_ptr<const ReportChart> Chart(ChartKind kind) const override
    {
        return m_current ? m_current->Chart(kind) : nullptr;
    }

private:
    const std::unique_ptr<OfferReportValues>& m_current;
};
} // namespace

OfferReport::OfferReport(QString templateFolder, Options options)
    : m_folder(std::move(templateFolder)), m_options(std::move(options)),
      m_relay(std::make_unique<CurrentUnitValues>(m_values)), m_builder(std::make_unique<ReportBuilder>(m_folder, *m_relay))
{
}

OfferReport::~OfferReport() = default;

bool OfferReport::Append(const QString& name, QString& error)
{
    QString detail;
    if (m_builder->AppendTemplate(name, detail))
        return true;
    error = g_Language.GetText(kTextTemplateMissing).arg(detail);
    return false;
}

bool OfferReport::AddUnit(const COffer& unit, const QString& drawingFile, QString& error)
{
    OfferReportValues::Options values;
    values.printPrices = m_options.printPrices;
    values.printMollier = m_options.printMollier;
    values.pictureFolder = m_options.pictureFolder;
    values.drawingFile = drawingFile;
    const bool first = !m_values;
    m_values = std::make_unique<OfferReportValues>(unit, values);
    if (first) {
        m_offerNumber = unit.m_header.PROGRS;
        m_firstReference = unit.m_row.Riferimento;
        m_offerDate = unit.m_header.DataOfferta;
    }
    if (m_options.summaryOnly) {
        m_summaries.push_back(m_values->Summary());
        return true;
    }
    if (first && !Append(kHead, error))
        return false;
    if (!Append(kUnitPage, error) || !Append(kSoundPage, error))
        return false;
    m_builder->AddPageBreak(true);
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (!AddSection(*unit.GetSectionAt(i), *m_values, error))
            return false;
    m_values->SetSection(nullptr);
    if (!AddPricedLines(unit, error))
        return false;
    if (!Append(unit.GetUnitPrice().ecodesignLevel > 0 ? kEcodesign : kNoEcodesign, error))
        return false;
    if (m_options.printMollier) {
        ReportGrid page;
        QString detail;
        if (!m_builder->LoadExpanded(kDiagram, page, detail)) {
            error = g_Language.GetText(kTextTemplateMissing).arg(detail);
            return false;
        }
        m_builder->AddPageBreak(true);
        m_builder->AppendFullPage(page, true);
    }
    cip1 summary = m_values->Summary();
    summary.Num2 = m_builder->Document().grid.RowCount();
    m_summaries.push_back(std::move(summary));
    m_builder->AddPageBreak(true);
    return true;
}

bool OfferReport::AddSection(const CBaseSect& section, OfferReportValues& values, QString& error)
{
    values.SetSection(&section);
    if (!Append(kSectionHead, error))
        return false;
    QStringList lines;
    section.GetShortDescription(lines);
    if (const auto* fan = dynamic_cast<const CVentMandata*>(&section))
        lines << fan->GetFanDescription();
    for (const QString& line : lines) {
        values.SetLine(line);
        if (!Append(kSectionLine, error))
            return false;
    }
    values.SetLine(QString());
    if (!AppendDataSheet(section, error))
        return false;
    if (section.GetKind() == kFanKind && values.Chart(ReportValueSource::ChartKind::FanCurves))
        return Append(kFanCurves, error);
    return true;
}

// The unit's extra price lines under their heading, then its glossary items (text, price of the
// quantity).
bool OfferReport::AddPricedLines(const COffer& unit, QString& error)
{
    if (!unit.m_aExtraPrices.empty() && !Append(kExtrasHead, error))
        return false;
    for (const przextra& extra : unit.m_aExtraPrices) {
        m_values->SetLine(extra.Descr, extra.Prezzo);
        if (!Append(kExtrasLine, error))
            return false;
    }
    for (const przgloss& item : unit.m_aGlossaryRows) {
        m_values->SetLine(item.Descr, item.Amount());
        if (!Append(kGlossaryLine, error))
            return false;
    }
    m_values->SetLine(QString());
    return true;
}

// The data sheet of the section's kind, when the report folder has one: its "/v" codes are the
// section's own description values.
bool OfferReport::AppendDataSheet(const CBaseSect& section, QString& error)
{
    const QString name = kDataSheet.arg(section.GetKind());
    if (!QFileInfo::exists(QDir(m_folder).filePath(name)))
        return true;
    const SectionSheetValues values(section);
    ReportBuilder sheet(m_folder, values);
    ReportGrid grid;
    QString detail;
    if (!sheet.LoadExpanded(name, grid, detail)) {
        error = g_Language.GetText(kTextTemplateMissing).arg(detail);
        return false;
    }
    m_builder->AppendBlock(grid, true);
    return true;
}

bool OfferReport::AddPriceSummary(QString& error)
{
    m_values->SetSummaries(&m_summaries, -1);
    if (!Append(kSummaryHead, error))
        return false;
    for (size_t i = 0; i < m_summaries.size(); ++i) {
        m_values->SetSummaries(&m_summaries, static_cast<int>(i));
        if (!Append(kSummaryLine, error))
            return false;
    }
    m_values->SetSummaries(&m_summaries, -1);
    if (!Append(kSummaryFoot, error))
        return false;
    m_builder->PadPage(kSummaryFootRows, kSummaryPaddingHeight);
    return Append(kSummaryClose, error);
}

bool OfferReport::Finish(ReportDocument& doc, QString& error)
{
    if (m_values && m_options.priceSummary && !AddPriceSummary(error))
        return false;
    doc = m_builder->Document();
    doc.title = g_PrintLanguage.GetText(kTextTitle) + QLatin1Char(' ') + m_offerNumber;
    ReportFooter::Fill(doc, m_offerNumber, m_firstReference, m_offerDate);
    if (!m_options.summaryOnly)
        for (const cip1& unit : m_summaries)
            doc.unitFooters.emplace_back(unit.Num2 - 1, ReportFooter::UnitLines(m_offerNumber, unit.Descrizione, m_offerDate));
    return true;
}
