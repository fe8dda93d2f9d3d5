#include "pricing/OfferReport.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "pricing/PrintedText.h"
#include "pricing/FanSheetValues.h"
#include "pricing/ReportFooter.h"
#include "pricing/SectionSheetValues.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/core/CBaseSect.h"

namespace {
constexpr int kFanKind = 21;
constexpr int kTextTemplateMissing = 169010;
constexpr int kTextFooterMissing = 207090;    // "Unable to open report footer"
constexpr int kTextTitle = 169300;
constexpr int kTextPricedInModule = 213000;     // "Description and price: see module %1"
constexpr int kTextDescribedInModule = 213001;  // "Description: see module %1"
constexpr int kNoModule = 0;                    // a section no module holds: printed after the modules
// mm: the padding rows of the price summary, short enough that its 55 rows and the closing
// block below them share one page.
constexpr double kSummaryPaddingHeight = 4.5;

const QString kHead = QStringLiteral("OffertaHead.json");
const QString kUnitPage = QStringLiteral("FoglioStampaEuro.json");
const QString kConstruction = QStringLiteral("FoglioStampa2Euro.json");
const QString kSoundPage = QStringLiteral("FoglioStampa1Euro.json");
const QString kModuleBlock = QStringLiteral("Modulo.json");
const QString kSectionHead = QStringLiteral("Sezione.json");
const QString kSectionLine = QStringLiteral("SezioneRiga.json");
const QString kDataSheet = QStringLiteral("SezioneDati%1.json");
const QString kDamperSheet = QStringLiteral("serranda.json");
// The extra data sheets a section names keep the names of their layouts, in our own format.
const QString kLayoutSuffix = QStringLiteral(".ogl");
const QString kTemplateSuffix = QStringLiteral(".json");
const QString kFanCurves = QStringLiteral("SezioneVentilatore.json");
const QString kCasingLine = QStringLiteral("SezioneCassa.json");
const QString kExtrasHead = QStringLiteral("repFoot.json");
const QString kExtrasLine = QStringLiteral("repFootRiga.json");
const QString kGlossaryLine = QStringLiteral("glossario.json");
const QString kEuroventLogo = QStringLiteral("LogoEurovent.json");
const QString kEcodesign = QStringLiteral("Eco.json");
const QString kNoEcodesign = QStringLiteral("EcoNO.json");
const QString kDiagram = QStringLiteral("diagramma.json");
const QString kCadSheetPage = QStringLiteral("DWG.json");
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
    QString PictureFile(const QString& cellText, const QString& name) const override
    {
        return m_current ? m_current->PictureFile(cellText, name) : QString();
    }
    QString UnitDrawingFile() const override { return m_current ? m_current->UnitDrawingFile() : QString(); }
    QString CadDrawingFile() const override { return m_current ? m_current->CadDrawingFile() : QString(); }
    bool PrintMollier() const override { return m_current && m_current->PrintMollier(); }
    ChartCell Chart(ChartKind kind, int number) const override
    {
        return m_current ? m_current->Chart(kind, number) : ChartCell{};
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

// A block of the unit's footer, appended with the break check.
void OfferReport::AppendFooterBlock(const QString& name)
{
    ReportGrid block;
    QString detail;
    if (!m_builder->LoadExpanded(name, block, detail)) {
        ShowWarning(g_Language.GetText(kTextFooterMissing) + QLatin1Char('\n') + detail);
        return;
    }
    m_builder->AppendBlock(block, true);
}

bool OfferReport::ShowsEcodesignBlock(const COffer& unit)
{
    const bool certified = unit.Row().EUROVENT.value_or(0) != 0;
    return unit.GetUnitPrice().ecodesignLevel > 0 || (certified && unit.Row().TIPOUTA.value_or(0) == 0);
}

bool OfferReport::AddUnit(const COffer& unit, const UnitPictures& pictures, std::vector<PrintedModule> modules,
                          QString& error)
{
    OfferReportValues::Options values;
    values.printPrices = m_options.printPrices;
    values.printMollier = m_options.printMollier;
    values.pictureFolder = m_options.pictureFolder;
    values.drawingFile = pictures.drawing;
    values.cadDrawingFile = pictures.cadSheet;
    const bool first = !m_values;
    m_values = std::make_unique<OfferReportValues>(unit, values);
    m_values->SetModules(std::move(modules));
    unit.RestartFilterNumbers();   // the unit's filters are numbered from 1 in its pages
    if (first) {
        m_offerNumber = unit.Header().PROGRS;
        m_firstReference = unit.Row().Riferimento;
        m_offerDate = unit.Header().DataOfferta;
    }
    if (m_options.summaryOnly) {
        m_summaries.push_back(m_values->Summary());
        return true;
    }
    if (first && !Append(kHead, error))
        return false;
    if (!Append(kUnitPage, error) || !Append(kConstruction, error) || !Append(kSoundPage, error))
        return false;
    m_builder->AddPageBreak(true);
    if (!AddSections(unit, error))
        return false;
    if (!AddPricedLines(unit, error))
        return false;
    // A certified unit with sections shows its certification block before the Ecodesign block.
    if (unit.Row().EUROVENT.value_or(0) != 0 && unit.GetSectionCount() > 0)
        AppendFooterBlock(kEuroventLogo);
    AppendFooterBlock(ShowsEcodesignBlock(unit) ? kEcodesign : kNoEcodesign);
    if (m_options.printMollier && !AppendLandscapePage(kDiagram, error))
        return false;
    if (!pictures.cadSheet.isEmpty() && !AppendLandscapePage(kCadSheetPage, error))
        return false;
    cip1 summary = m_values->Summary();
    summary.Num2 = m_builder->Document().grid.RowCount();
    m_summaries.push_back(std::move(summary));
    m_builder->AddPageBreak(true);
    return true;
}

// A page of its own, landscape, after a page break.
bool OfferReport::AppendLandscapePage(const QString& name, QString& error)
{
    ReportGrid page;
    QString detail;
    if (!m_builder->LoadExpanded(name, page, detail)) {
        error = g_Language.GetText(kTextTemplateMissing).arg(detail);
        return false;
    }
    m_builder->AddPageBreak(true);
    m_builder->AppendFullPage(page, true);
    return true;
}

// The sections in unit order; a panelised unit prints each module's block before its sections,
// and a section no module holds after the modules, so that none is left out. A section prints
// once, in its home module; a heat recovery, which stands on both lines, prints in every module
// that holds it, elsewhere with that module's sheet alone.
bool OfferReport::AddSections(const COffer& unit, QString& error)
{
    const std::vector<PrintedModule>& modules = m_values->Modules();
    for (size_t m = 0; m < modules.size(); ++m) {
        m_values->SetSection(nullptr);
        m_values->SetCurrentModule(static_cast<int>(m));
        if (!Append(kModuleBlock, error))
            return false;
        for (int position : modules[m].sections) {
            if (position < 1 || position > unit.GetSectionCount())
                continue;
            const CBaseSect& section = *unit.GetSectionAt(position - 1);
            const int home = HomeModule(section, modules);
            const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(&section);
            if (home == modules[m].number) {
                if (!AddSection(section, &modules[m], *m_values, error))
                    return false;
            } else if (recovery && !AddRecoveryPiece(*recovery, modules[m], home, error)) {
                return false;
            }
        }
    }
    m_values->SetCurrentModule(-1);
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& section = *unit.GetSectionAt(i);
        if (HomeModule(section, modules) == kNoModule && !AddSection(section, nullptr, *m_values, error))
            return false;
    }
    m_values->SetSection(nullptr);
    return true;
}

// The number of the module that prints the section's description, price and further pages: the
// first that holds it, for a heat recovery the first that prints its whole sheet (else the
// first that holds it); kNoModule when no module holds it.
int OfferReport::HomeModule(const CBaseSect& section, const std::vector<PrintedModule>& modules)
{
    const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(&section);
    int first = kNoModule;
    for (const PrintedModule& module : modules) {
        if (std::find(module.sections.begin(), module.sections.end(), section.GetPosition()) == module.sections.end())
            continue;
        if (!recovery || recovery->PrintLayout(module.upperLine, module.piece) == recovery->PrintLayout(false, 0))
            return module.number;
        if (first == kNoModule)
            first = module.number;
    }
    return first;
}

// A heat recovery in a module other than its home: its head without its price (the unit prices
// it once), a line naming the home module, and the sheet of this module.
bool OfferReport::AddRecoveryPiece(const CRecuperatoreSect& recovery, const PrintedModule& module, int homeModule,
                                   QString& error)
{
    m_values->SetSection(&recovery, false);
    if (!Append(kSectionHead, error))
        return false;
    const int note = m_options.printPrices ? kTextPricedInModule : kTextDescribedInModule;
    m_values->SetLine(g_PrintLanguage.GetText(note).arg(homeModule));
    if (!Append(kSectionLine, error))
        return false;
    m_values->SetLine(QString());
    return AppendSectionSheet(recovery, TemplateName(recovery.PrintLayout(module.upperLine, module.piece)), error);
}

bool OfferReport::AddSection(const CBaseSect& section, const PrintedModule* module, OfferReportValues& values,
                             QString& error)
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
    if (const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(&section)) {
        const QString layout = module ? recovery->PrintLayout(module->upperLine, module->piece) : recovery->PrintLayout(false, 0);
        if (!AppendSectionSheet(section, TemplateName(layout), error))
            return false;
    } else if (!AppendDataSheet(section, error)) {
        return false;
    }
    if (!AppendExtraDataSheets(section, error) || !AppendPartSheets(section, error))
        return false;
    if (section.GetKind() == kFanKind && values.Chart(ReportValueSource::ChartKind::FanCurves, 0).control)
        return Append(kFanCurves, error);
    return true;
}

// With prices, the casing and its assembly at its sale price; the unit's extra price lines under
// their heading (at sale prices); then its glossary items (text, price of the quantity).
bool OfferReport::AddPricedLines(const COffer& unit, QString& error)
{
    if (m_options.printPrices && m_values->Sale().IsValid() && !Append(kCasingLine, error))
        return false;
    if (!unit.m_aExtraPrices.empty() && !Append(kExtrasHead, error))
        return false;
    for (size_t i = 0; i < unit.m_aExtraPrices.size(); ++i) {
        m_values->SetLine(unit.m_aExtraPrices[i].Descr, m_values->Sale().Extra(i));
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
    // A fan section without a chosen fan has nothing to show (its lines say so).
    if (const auto* fan = dynamic_cast<const CVentMandata*>(&section); fan && !fan->GetChosenFan())
        return true;
    return AppendSectionSheet(section, name, error);
}

// The further data sheets the section asks for (a coil's check point, ...); the section names
// them, so a missing one stops the report like any other template.
bool OfferReport::AppendExtraDataSheets(const CBaseSect& section, QString& error)
{
    for (const QString& name : section.GetExtraDataSheetLayouts())
        if (!AppendSectionSheet(section, TemplateName(name), error))
            return false;
    return true;
}

// A layout the section names, as our template of that name.
QString OfferReport::TemplateName(QString layout)
{
    if (layout.endsWith(kLayoutSuffix, Qt::CaseInsensitive))
        layout = layout.chopped(kLayoutSuffix.size()) + kTemplateSuffix;
    return layout;
}

// A heat recovery's fitted dampers print the damper sheet and its fitted filter banks their own
// kind's sheet, each with its own codes, after the recovery's sheets.
bool OfferReport::AppendPartSheets(const CBaseSect& section, QString& error)
{
    const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(&section);
    if (!recovery)
        return true;
    for (const CBaseSect* damper : recovery->FittedDampers())
        if (!AppendSectionSheet(*damper, kDamperSheet, error))
            return false;
    for (const CBaseSect* bank : recovery->FittedFilterBanks())
        if (!AppendDataSheet(*bank, error))
            return false;
    return true;
}

// A fan's data sheet reads its chosen fan and duty point; the other kinds answer their own codes.
bool OfferReport::AppendSectionSheet(const CBaseSect& section, const QString& name, QString& error)
{
    std::unique_ptr<ReportValueSource> values;
    if (const auto* fan = dynamic_cast<const CVentMandata*>(&section))
        values = std::make_unique<FanSheetValues>(*fan);
    else
        values = std::make_unique<SectionSheetValues>(section);
    ReportBuilder sheet(m_folder, *values);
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
    doc.locale = PrintedText::LocaleOf(g_PrintLanguage.LanguageName());
    PrintedText::Localise(doc.grid, doc.locale);
    doc.title = g_PrintLanguage.GetText(kTextTitle) + QLatin1Char(' ') + m_offerNumber;
    ReportFooter::Fill(doc, m_offerNumber, m_firstReference, m_offerDate);
    if (!m_options.summaryOnly)
        for (const cip1& unit : m_summaries)
            doc.unitFooters.emplace_back(unit.Num2 - 1, ReportFooter::UnitLines(m_offerNumber, unit.Descrizione, m_offerDate));
    return true;
}
