// The printed offer of two demo units, as the print commands build it: the PDF holds every
// unit's reference, every section's name and each unit's net price, the price summary and the
// page footers; the RTF holds the same texts; building the report leaves each unit as it was,
// field by field; a missing template is reported by its file name and nothing is written.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/EzdxfAudit.h"
#include "support/ExternalReader.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/RecordingSink.h"

#include "app/OfferPrintJob.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportTextWriter.h"
#include "pricing/SalePrices.h"
#include "pricing/UnitCosting.h"
#include "app/PrintedModules.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SheetGrid.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "support/SelectedRecoveries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>

namespace {

// Cooling coil, cell filter and fan section of the demo line; a heating coil and a filter.
const std::vector<int> kFirstKinds{10, 3, 21};
const std::vector<int> kSecondKinds{10, 1, 21};
constexpr int kTextCasingAndAssembly = 175500;

// Every stored field of a unit row as text, by column name, so two rows compare field by field.
template <class T>
std::string Describe(const T& value)
{
    std::ostringstream out;
    if constexpr (std::is_same_v<T, QString>)
        out << value.toStdString();
    else if constexpr (requires { value.has_value(); }) {
        if (value)
            out << Describe(*value);
        else
            out << "<null>";
    } else
        out << value;
    return out.str();
}

std::vector<std::pair<std::string, std::string>> RowFields(const COfferteRigheRowAccessor& row)
{
    std::vector<std::pair<std::string, std::string>> fields;
    COfferteRigheRowAccessor::RowFields(row, [&](const char* name, const auto& value, auto...) {
        fields.emplace_back(name, Describe(value));
    });
    return fields;
}

class OfferPrintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        AddUnit(QStringLiteral("AHU roof north"), 5, 3000, kFirstKinds);
        AddUnit(QStringLiteral("AHU basement"), 6, 4500, kSecondKinds);
        m_folders = {QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), m_out.filePath(QStringLiteral("PDF/")),
                     m_out.filePath(QStringLiteral("RTF/")), m_out.filePath(QStringLiteral("EXPORT/"))};
    }

    void AddUnit(const QString& reference, int size, int flow, const std::vector<int>& kinds)
    {
        auto unit = std::make_unique<COffer>();
        ASSERT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, size, flow));
        ASSERT_TRUE(unit->LoadStructurePrices()) << m_sink.shown.join("; ").toStdString();
        for (int kind : kinds)
            ASSERT_NE(unit->AddSection(kind, -1), nullptr) << kind;
        RatedCoils::Adopt(*unit);
        ASSERT_TRUE(ChosenFans::Adopt(*unit));
        unit->RemeasureUnit();
        unit->EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = QStringLiteral("2026/31"); });
        unit->EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo Hospital"); });
        unit->EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = reference; });
        unit->EditRow([&](COfferteRigheRowAccessor& row) { row.NMACCHINE = 1; });
        unit->EditRow([&](COfferteRigheRowAccessor& row) { row.POSMACCHINA = static_cast<int>(m_units.size()) + 1; });
        ASSERT_TRUE(UnitCosting::PriceUnit(*unit)) << unit->GetUnitPrice().error.toStdString();
        m_units.push_back(std::move(unit));
    }

    std::vector<COffer*> Units() const
    {
        std::vector<COffer*> out;
        for (const auto& unit : m_units)
            out.push_back(unit.get());
        return out;
    }

    // The whole offer written as `choices` say; the file, or empty (with a test failure).
    QString PrintAll(const PrintChoices& choices, const QString& templates)
    {
        PriceDetailReport::Folders folders = m_folders;
        folders.templates = templates;
        OfferPrintJob job(folders, QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"), 60);
        ReportDocument doc;
        QString error;
        m_error.clear();
        if (!job.Build(Units(), choices, doc, m_error))
            return QString();
        const QString path = job.OutputPath(*m_units.front(), true, choices, QStringLiteral("rossi"));
        EXPECT_FALSE(path.isEmpty());
        EXPECT_TRUE(OfferPrintJob::Write(doc, choices, path, error)) << error.toStdString();
        return path;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_out;
    PriceDetailReport::Folders m_folders;
    std::vector<std::unique_ptr<COffer>> m_units;
    QString m_error;
};

PrintChoices ToPdf()
{
    PrintChoices choices;
    choices.language = QStringLiteral("English");
    choices.exportPdf = true;
    return choices;
}

TEST_F(OfferPrintTest, PdfHoldsEveryUnitSectionAndNetPrice)
{
    m_units.front()->m_aExtraPrices = {{QStringLiteral("Commissioning on site"), Currency(250, 0)}};
    const QString path = PrintAll(ToPdf(), m_folders.templates);
    ASSERT_FALSE(path.isEmpty()) << m_error.toStdString();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("rossi-2026-31.PDF"));
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    for (const auto& unit : m_units) {
        EXPECT_TRUE(text.contains(unit->Row().Riferimento)) << unit->Row().Riferimento.toStdString();
        EXPECT_TRUE(text.contains(FormatCurrency(unit->GetUnitPrice().total))) << unit->Row().Riferimento.toStdString();
        for (int i = 0; i < unit->GetSectionCount(); ++i) {
            const QString name = unit->GetSectionAt(i)->GetStoredText();
            EXPECT_TRUE(text.contains(name)) << name.toStdString();
        }
    }
    for (const QString& part : {QStringLiteral("Technical offer"), QStringLiteral("Demo Hospital"),
                                QStringLiteral("Extra prices"), QStringLiteral("Commissioning on site"),
                                FormatCurrency(Currency(250, 0)),
                                QStringLiteral("Price summary"), QStringLiteral("Psychrometric chart"),
                                QStringLiteral("Sound power per octave band"), QStringLiteral("Off. N° 2026/31"),
                                QStringLiteral("Casing construction"), QStringLiteral("Eurovent energy class"),
                                QStringLiteral("Page 1/")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    const QString pages = ReaderOutput(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(pages.contains(QStringLiteral("Pages:"))) << pages.toStdString();
    // The pages as pictures for the documentation (printed-offer-01.png, ...), when asked for.
    if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty())
        ReaderOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), path,
                                                  QDir(folder).filePath(QStringLiteral("printed-offer"))});
}

TEST_F(OfferPrintTest, EachPageFooterNamesTheUnitOfThatPage)
{
    const QString path = PrintAll(ToPdf(), m_folders.templates);
    ASSERT_FALSE(path.isEmpty()) << m_error.toStdString();
    const auto page = [&](int n) {
        return ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                                          QString::number(n), path, QStringLiteral("-")});
    };
    EXPECT_TRUE(page(1).contains(QStringLiteral("AHU roof north")));
    EXPECT_FALSE(page(1).contains(QStringLiteral("AHU basement")));
    // The second unit's pages begin after the first unit's: its unit page names it in the footer.
    int second = 0;
    for (int n = 2; n < 20 && second == 0; ++n)
        if (page(n).contains(QStringLiteral("Unit data")))
            second = n;
    ASSERT_GT(second, 0);
    const QString text = page(second);
    EXPECT_EQ(text.count(QStringLiteral("AHU basement")), 2) << text.toStdString();   // the page and its footer
}

TEST_F(OfferPrintTest, RtfHoldsTheSameTexts)
{
    PrintChoices choices = ToPdf();
    choices.exportPdf = false;
    choices.exportRtf = true;
    const QString path = PrintAll(choices, m_folders.templates);
    ASSERT_FALSE(path.isEmpty()) << m_error.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral(".RTF")));
    const QString text = ReaderOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    for (const auto& unit : m_units)
        EXPECT_TRUE(text.contains(unit->Row().Riferimento)) << unit->Row().Riferimento.toStdString();
}

TEST_F(OfferPrintTest, PrintingLeavesEveryUnitAsItWas)
{
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    std::vector<QStringList> sections;
    std::vector<std::string> prices;
    for (const auto& unit : m_units) {
        rows.push_back(RowFields(unit->Row()));
        QStringList names;
        for (int i = 0; i < unit->GetSectionCount(); ++i)
            names << unit->GetSectionAt(i)->GetStoredText() + QLatin1Char('@') + QString::number(unit->GetSectionAt(i)->GetPosition());
        sections.push_back(names);
        prices.push_back(FormatCurrency(unit->GetUnitPrice().total).toStdString());
    }
    ASSERT_FALSE(PrintAll(ToPdf(), m_folders.templates).isEmpty()) << m_error.toStdString();
    for (size_t u = 0; u < m_units.size(); ++u) {
        const auto after = RowFields(m_units[u]->Row());
        ASSERT_EQ(after.size(), rows[u].size());
        for (size_t f = 0; f < after.size(); ++f)
            EXPECT_EQ(after[f], rows[u][f]) << "unit " << u << " field " << after[f].first;
        QStringList names;
        for (int i = 0; i < m_units[u]->GetSectionCount(); ++i)
            names << m_units[u]->GetSectionAt(i)->GetStoredText() + QLatin1Char('@') +
                         QString::number(m_units[u]->GetSectionAt(i)->GetPosition());
        EXPECT_EQ(names, sections[u]);
        EXPECT_EQ(FormatCurrency(m_units[u]->GetUnitPrice().total).toStdString(), prices[u]);
        EXPECT_TRUE(m_units[u]->HasPrice());
    }
}

TEST_F(OfferPrintTest, AMissingTemplateIsNamedAndNothingIsWritten)
{
    QTemporaryDir templates;
    for (const QString& name : QDir(m_folders.templates).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        if (name != QStringLiteral("Sezione.json")) {
            ASSERT_TRUE(QFile::copy(QDir(m_folders.templates).filePath(name), templates.filePath(name)));
        }
    }
    EXPECT_TRUE(PrintAll(ToPdf(), templates.path()).isEmpty());
    EXPECT_TRUE(m_error.contains(QStringLiteral("Sezione.json"))) << m_error.toStdString();
    EXPECT_FALSE(QDir(m_folders.pdf).exists() && !QDir(m_folders.pdf).isEmpty());
}

TEST_F(OfferPrintTest, UnitFileNamesAreCleanedAndStayInTheFolder)
{
    m_units.front()->EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("../roof:north"); });
    OfferPrintJob job(m_folders, QString(), 60);
    const QString path = job.OutputPath(*m_units.front(), false, ToPdf(), QStringLiteral("a/b"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("a-b-2026-31-..-roofnorth.PDF"));
    EXPECT_TRUE(path.startsWith(QDir::cleanPath(QDir(m_folders.pdf).absolutePath()) + QLatin1Char('/')));
}

// A unit of the kinds whose data sheets are their own (electric coil, mixing box, silencer,
// inspection) printed alone: each sheet's label is in the report, with the design location;
// each section shows its sale price, the casing and assembly the rest of the net price, and
// none of the costs of the section's quotation rows (its bought-in parts, for the cost detail
// only); without prices no amount of the unit shows.
TEST_F(OfferPrintTest, EachKindPrintsItsDataSheetAtItsSalePriceAndNoneOfItsCosts)
{
    AddUnit(QStringLiteral("AHU kinds"), 5, 3000, {6, 10, 5, 20, 26, 21});
    COffer& unit = *m_units.back();
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.TEMPDRYSUM = 33.0; });   // the design climate of entry 880 of the demo climate table
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.COUNTRY = 880; });
    OfferPrintJob job(m_folders, QString(), 60);
    ReportDocument doc;
    ASSERT_TRUE(job.Build({&unit}, ToPdf(), doc, m_error)) << m_error.toStdString();
    const QString text = ReportTextWriter::Render(doc);
    for (const QString& label : {QStringLiteral("Power (kW), stages"), QStringLiteral("Baffles: count"),
                                 QStringLiteral("Attenuation 63-500 Hz"), QStringLiteral("MILANO/LINATE"),
                                 QStringLiteral("Summer dry bulb (°C)\t33.0")})
        EXPECT_TRUE(text.contains(label)) << label.toStdString() << "\n" << text.toStdString();
    const auto money = [](const Currency& amount) { return QStringLiteral("\u20AC ") + FormatCurrency(amount); };
    QStringList costs;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        SheetGrid rows;
        unit.GetSectionAt(i)->GetQuotationRows(rows, unit.Row().IDValuta);
        for (int row = 0; row < rows.RowCount(); ++row)
            for (int column = 0; column < rows.ColumnCount(); ++column)
                if (rows.Text(row, column).contains(QStringLiteral("\u20AC ")))
                    costs << rows.Text(row, column).trimmed();
        costs << money(unit.GetUnitPrice().sections[static_cast<size_t>(i)].price);
    }
    ASSERT_FALSE(costs.isEmpty());
    for (const QString& cost : costs)
        EXPECT_FALSE(text.contains(cost)) << cost.toStdString();
    const SalePrices sale = SalePrices::Of(unit.GetUnitPrice(), unit.m_aExtraPrices);
    ASSERT_TRUE(sale.IsValid());
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        EXPECT_TRUE(text.contains(money(sale.Section(static_cast<size_t>(i))))) << i;
    EXPECT_TRUE(text.contains(g_PrintLanguage.GetText(kTextCasingAndAssembly) + QStringLiteral("\t") + money(sale.Casing())))
        << text.toStdString();

    PrintChoices noPrices = ToPdf();
    noPrices.prices = false;
    ASSERT_TRUE(job.Build({&unit}, noPrices, doc, m_error)) << m_error.toStdString();
    const QString plain = ReportTextWriter::Render(doc);
    EXPECT_TRUE(plain.contains(QStringLiteral("Baffles: count")));
    EXPECT_FALSE(plain.contains(QStringLiteral("\u20AC"))) << plain.toStdString();
}

// A panelised unit prints a block per module (its number, length and weight) before the
// module's sections, lists its modules on the construction page, and still prints every
// section once.
TEST_F(OfferPrintTest, APanelisedUnitPrintsItsModuleBlocks)
{
    COffer& unit = *m_units.front();
    QString error;
    ASSERT_TRUE(UnitPanelisation(unit).RecalcStructure(true, error)) << error.toStdString();
    const std::vector<PrintedModule> modules = PrintedModules::Of(unit);
    ASSERT_FALSE(modules.empty());
    OfferPrintJob job(m_folders, QString(), 60);
    ReportDocument doc;
    ASSERT_TRUE(job.Build({&unit}, ToPdf(), doc, m_error)) << m_error.toStdString();
    const QString text = ReportTextWriter::Render(doc);
    EXPECT_EQ(text.count(QStringLiteral("Module\t")), static_cast<int>(modules.size())) << text.toStdString();
    for (const PrintedModule& module : modules)
        EXPECT_TRUE(text.contains(QString::number(module.length, 'f', 1))) << module.length;
    EXPECT_TRUE(text.contains(QStringLiteral("1 = Supply"))) << text.toStdString();
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const QString title = QStringLiteral("%1 - %2").arg(i + 1).arg(unit.GetSectionAt(i)->GetStoredText());
        EXPECT_EQ(text.count(title), 1) << title.toStdString();
    }
}

// With the CAD sheet options each panelised unit gets its production sheet on a landscape page
// of its own after its chart page, and the sheet is saved as DXF in the offer's folder; a unit
// that is not panelised prints without that page, and the print goes on.
TEST_F(OfferPrintTest, TheCadSheetOptionsPrintAndSaveEachPanelisedUnitsProductionSheet)
{
    COffer& panelised = *m_units.front();
    panelised.EditHeader([&](COfferteRowAccessor& header) { header.ANNO = 2026; });
    panelised.EditHeader([&](COfferteRowAccessor& header) { header.PROGR = 31; });
    panelised.SetRowKey(7);
    QString error;
    ASSERT_TRUE(UnitPanelisation(panelised).RecalcStructure(true, error)) << error.toStdString();
    UnitProductionData::Of(*m_units.back()).Clear();   // as a unit that could not be panelised
    PrintChoices choices = ToPdf();
    choices.cadSheet = true;
    choices.saveCadSheet = true;
    OfferPrintJob job(m_folders, QString(), 60);
    const QString folder = m_out.filePath(QStringLiteral("DWG/"));
    job.SetCadSheetFolder(folder);
    ReportDocument doc;
    ASSERT_TRUE(job.Build(Units(), choices, doc, m_error)) << m_error.toStdString();
    const QString text = ReportTextWriter::Render(doc);
    EXPECT_EQ(text.count(QStringLiteral("Production drawing")), 1) << text.toStdString();
    EXPECT_EQ(doc.landscapeRows.size(), 3u);   // two chart pages and one production sheet page

    const QString saved = OfferPrintJob::SavedCadSheetPath(panelised, folder, QString());
    EXPECT_EQ(saved, folder + QStringLiteral("Demo Hospital-Off20260031/Demo Hospital-Off20260031-AHU roof north-7.dxf"));
    ASSERT_TRUE(QFileInfo::exists(saved)) << saved.toStdString();
    const EzdxfReport audit = RunEzdxfAudit(saved);
    ASSERT_TRUE(audit.ran) << audit.problem.toStdString();
    EXPECT_TRUE(audit.errors.isEmpty()) << audit.errors.join("; ").toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);   // the other unit saved none
}

// A production sheet that cannot be saved, or not be made, does not stop the print, and the job
// says so for the user instead of only logging it.
TEST_F(OfferPrintTest, AProductionSheetThatCannotBeSavedIsToldToTheUser)
{
    COffer& panelised = *m_units.front();
    QString error;
    ASSERT_TRUE(UnitPanelisation(panelised).RecalcStructure(true, error)) << error.toStdString();
    PrintChoices choices = ToPdf();
    choices.saveCadSheet = true;
    OfferPrintJob job(m_folders, QString(), 60);
    QFile blocker(m_out.filePath(QStringLiteral("DWG")));   // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    job.SetCadSheetFolder(m_out.filePath(QStringLiteral("DWG/")));
    ReportDocument doc;
    ASSERT_TRUE(job.Build(Units(), choices, doc, m_error)) << m_error.toStdString();
    UnitProductionData::Of(*m_units.back()).Clear();   // as a unit that could not be panelised: no sheet to save
    ReportDocument second;
    ASSERT_TRUE(job.Build(Units(), choices, second, m_error)) << m_error.toStdString();
    // the saved sheet's folder, and the unit whose sheet could not be made at all, each named
    ASSERT_EQ(job.Problems().size(), 2) << job.Problems().join("; ").toStdString();
    EXPECT_TRUE(job.Problems()[0].contains(panelised.Row().Riferimento)) << job.Problems()[0].toStdString();
    EXPECT_TRUE(job.Problems()[0].contains(QStringLiteral("cannot be made"))) << job.Problems()[0].toStdString();
    EXPECT_TRUE(job.Problems()[1].contains(m_units.back()->Row().Riferimento)) << job.Problems()[1].toStdString();
    EXPECT_TRUE(job.Problems()[1].contains(QStringLiteral("could not be made"))) << job.Problems()[1].toStdString();
}

} // namespace

// A heat recovery prints, after its own sheet, a page for each fitted damper (its role, count
// and size, opening, control and material) and its fitted filter bank's panel-filter sheet; a
// damper that is only an opening prints none.
TEST_F(OfferPrintTest, ARecoveryPrintsThePagesOfItsFittedDampersAndFilterBank)
{
    constexpr int kFittedDamper = 584;   // accessory 221: a damper, not only its opening
    auto unit = std::make_unique<COffer>();
    unit->EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
    ASSERT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    ASSERT_TRUE(unit->LoadStructurePrices());
    auto* plate = dynamic_cast<CRecuperatoreSect*>(unit->AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(unit->AddSection(21, -1), nullptr);   // a fan
    unit->ValidateSections(true);
    ASSERT_EQ(plate->GetDamper(CRecuperatoreSect::kOutdoorDamper).SetAccessoryValue(RecoveryDamperCodes::kFittedAccessory, kFittedDamper), 0);
    ASSERT_EQ(plate->GetDamper(CRecuperatoreSect::kOutdoorDamper)
                  .SetAccessoryValue(RecoveryDamperCodes::kFilterAccessory, RecoveryDamperCodes::kFilterFitted), 0);
    ASSERT_TRUE(SelectedRecoveries::Adopt(*unit));
    ASSERT_TRUE(ChosenFans::Adopt(*unit));
    unit->RemeasureUnit();
    ASSERT_TRUE(UnitCosting::PriceUnit(*unit)) << unit->GetUnitPrice().error.toStdString();
    const std::vector<const CBaseSect*> dampers = plate->FittedDampers();
    ASSERT_FALSE(dampers.empty());
    ASSERT_LT(dampers.size(), 3U) << "the exhaust damper is only its opening";
    EXPECT_EQ(dampers.front(), &plate->GetDamper(CRecuperatoreSect::kOutdoorDamper));

    OfferPrintJob job(m_folders, QString(), 60);
    ReportDocument doc;
    ASSERT_TRUE(job.Build({unit.get()}, ToPdf(), doc, m_error)) << m_error.toStdString();
    const QString text = ReportTextWriter::Render(doc);
    EXPECT_EQ(text.count(g_PrintLanguage.GetText(14722)), static_cast<int>(dampers.size())) << text.toStdString();
    // The outdoor filter bank prints the panel-filter sheet; the unit holds no other panel filter.
    ASSERT_EQ(plate->FittedFilterBanks().size(), 1U);
    EXPECT_EQ(text.count(g_PrintLanguage.GetText(169387)), 1) << text.toStdString();
    for (const CBaseSect* damper : dampers) {
        const QString size = damper->GetDescriptionValues(0, QStringLiteral("/v5017"));
        EXPECT_TRUE(size.startsWith(QStringLiteral("N°"))) << size.toStdString();
        for (int code : {5017, 5018, 5019, 5020, 5021}) {
            const QString value = damper->GetDescriptionValues(0, QStringLiteral("/v%1").arg(code));
            EXPECT_FALSE(value.trimmed().isEmpty()) << code;
            EXPECT_TRUE(text.contains(value)) << code << " " << value.toStdString();
        }
    }
}
