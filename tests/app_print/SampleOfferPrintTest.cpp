// The sample offer of a new user's archive printed whole, as a customer receives it: its units
// read back from the offers database, recalculated and priced, then printed to PDF in Italian
// and in English. The text read back from the file holds no internal figure (list prices,
// discounts, article codes), no sentinel or placeholder value, one decimal separator per
// language, and every cell lies on its page.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/ExternalReader.h"
#include "support/RatedCoils.h"
#include "support/RecirculationDamper.h"
#include "support/RecordingSink.h"
#include "support/RecoveryModulePages.h"

#include "BuildInfo.h"

#include "app/OfferPrintJob.h"
#include "app/PrintedModules.h"
#include "makers/CMakerEngines.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "platform/DbQuery.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "platform/ScopedDefaultLocale.h"
#include "pricing/CostDetailReport.h"
#include "pricing/PriceDetailReport.h"
#include "platform/report/ReportDocument.h"
#include "pricing/PrintedText.h"
#include "sections/core/SheetGrid.h"
#include "pricing/UnitCosting.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDescriptionTextIds.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sizing/UnitSizeReload.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kSampleOffer = 1;
constexpr int kTextReturnFanInlet = 169320;   // "Return fan, inlet side": a table row and a chart title
constexpr int kTextNetPrice = 169315;
constexpr int kTextCasingAndAssembly = 175500;
constexpr int kTextDemoDocument = 169351;   // the demo templates' note: catalogue and prices are demo data

class SampleOfferPrintTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());   // the sample's coils keep ratings made with the coil data
        ASSERT_TRUE(LoadFanDataAsStartUpDoes());
        const QString language = QString::fromLatin1(GetParam());
        ASSERT_TRUE(g_Language.Open(language, m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(g_PrintLanguage.Open(language, m_archive.Databases().m_dbLanguage));
        ASSERT_NO_FATAL_FAILURE(StoreSampleOffer());
        ASSERT_NO_FATAL_FAILURE(LoadUnits());
    }

    // Start-up reads the plug-fan data beside the other makers' (share/fans/), so that every
    // chosen fan, the EC plug fan included, prints its curves.
    static bool LoadFanDataAsStartUpDoes()
    {
        static const bool loaded = [] {
            const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
            const QStringList problems = CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), QDir::tempPath());
            return std::none_of(problems.begin(), problems.end(), [](const QString& p) { return p.contains("fan", Qt::CaseInsensitive); });
        }();
        return loaded;
    }

    void StoreSampleOffer()
    {
        ASSERT_EQ(m_archive.StoreSampleOffer(), QString());
    }

    // Each unit as the print-all command reads it; coils without a stored rating take the demo one.
    void LoadUnits()
    {
        COfferStore store(m_archive.Databases());
        COffer first;
        ASSERT_TRUE(store.LoadUnit(first, kSampleOffer, -1, true));
        for (const RigheOffertaS& row : first.m_unitRows) {
            auto unit = std::make_unique<COffer>();
            QString error;
            ASSERT_TRUE(store.LoadUnit(*unit, kSampleOffer, row.IDOFFERRIGHE, true)) << row.Riferimento.toStdString();
            ASSERT_TRUE(UnitSizeReload::Read(m_archive.Databases().m_dbMacchine, *unit, error)) << error.toStdString();
            unit->RemeasureUnit();
            UnitRecalculation(*unit).RecalculateUnit();
            if (!UnitCosting::PriceUnit(*unit))
                RatedCoils::Adopt(*unit);
            // A unit whose coils the demo rating cannot stand in for is left out of this print.
            if (UnitCosting::PriceUnit(*unit))
                m_units.push_back(std::move(unit));
        }
        ASSERT_FALSE(m_units.empty());
    }

    // The whole offer with its price summary, written as PDF from the templates in `templates`;
    // the file.
    QString PrintPdf(const QString& templates = QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"))
    {
        PrintChoices choices;
        choices.language = QString::fromLatin1(GetParam());
        choices.exportPdf = true;
        PriceDetailReport::Folders folders{templates, m_out.filePath(QStringLiteral("PDF/")),
                                           m_out.filePath(QStringLiteral("RTF/")), m_out.filePath(QStringLiteral("EXPORT/"))};
        QDir().mkpath(folders.pdf);
        OfferPrintJob job(folders, QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"), 60);
        std::vector<COffer*> units;
        for (const auto& unit : m_units)
            units.push_back(unit.get());
        ReportDocument doc;
        QString error;
        if (!job.Build(units, choices, doc, error)) {
            ADD_FAILURE() << error.toStdString();
            return QString();
        }
        const QString path = m_out.filePath(QStringLiteral("PDF/sample-offer-%1.pdf").arg(choices.language));
        EXPECT_TRUE(OfferPrintJob::Write(doc, choices, path, error)) << error.toStdString();
        return path;
    }

    // The chosen fans of the sample's units; `beltOnly`: only those driven by a belt.
    int ChosenFans(bool beltOnly = false) const
    {
        int count = 0;
        for (const auto& unit : m_units)
            for (int i = 0; i < unit->GetSectionCount(); ++i)
                if (const auto* fan = dynamic_cast<const CVentMandata*>(unit->GetSectionAt(i));
                    fan && fan->GetChosenFan() && (!beltOnly || fan->GetChosenFan()->beltDriven))
                    ++count;
        return count;
    }

    // Units whose return fan (or, `returnSide` false, supply fan) has sound figures at its inlet.
    int UnitsWithSound(bool returnSide) const
    {
        const size_t group = returnSide ? 2 : 0;
        return static_cast<int>(std::count_if(m_units.begin(), m_units.end(), [group](const auto& unit) {
            const auto& bands = unit->GetUnitPrice().soundLevels[group];
            return std::any_of(bands.begin(), bands.begin() + 8, [](double b) { return b > 0.0; });
        }));
    }

    bool HasUnchosenFan() const
    {
        for (const auto& unit : m_units)
            for (int i = 0; i < unit->GetSectionCount(); ++i)
                if (const auto* fan = dynamic_cast<const CVentMandata*>(unit->GetSectionAt(i)); fan && !fan->GetChosenFan())
                    return true;
        return false;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_out;
    std::vector<std::unique_ptr<COffer>> m_units;
};

TEST_P(SampleOfferPrintTest, ThePrintedOfferHoldsNoInternalFigureSentinelOrPlaceholder)
{
    const QString path = PrintPdf();
    ASSERT_FALSE(path.isEmpty());
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(g_PrintLanguage.GetText(kTextDemoDocument))) << "the demo offer says it is demo data";
    // Every fan and exchanger the sample offers is a demo model and its designation says so.
    for (const char* designation : {"RDH E2-0500 DEMO", "RDH E2-0400 DEMO", "DEMO PX-P20 900x1200", "DSG32X-DEMO"})
        EXPECT_TRUE(text.contains(QLatin1String(designation))) << designation;
    // A housed fan's type line names its drive: the sample's housed fans are belt-driven.
    using namespace FanDescriptionTextIds;
    const QString backward = g_PrintLanguage.GetText(kTextBackwardCurved) + QStringLiteral("-");
    EXPECT_GT(ChosenFans(true), 0);
    EXPECT_EQ(text.count(backward + g_PrintLanguage.GetText(kTextBeltDrive)), ChosenFans(true));
    EXPECT_FALSE(text.contains(backward + g_PrintLanguage.GetText(kTextDirectDrive)));
    // What a customer must not read, on the page or copied out of the file: internal figures
    // (list prices, discounts, the door fittings' costs), placeholders and sentinels, a word left
    // before a colon by an empty filler ("Frames of : ..."), an option offered at nothing.
    QStringList forbidden{"List price", "Prezzo di listino", "Listino", "Sconto", "Discount", "Cerniere n\\.",
                          "Maniglie n\\.", "Microinterruttore", "Hinges,", "Handles,", "Microswitch",
                          "(^|\\s)//(\\s|$)", "(^|\\s)[-\u2212]1(\\.0+)?(\\s|$)", "Categoria 6", "Category 6",
                          "\\bnan\\b", "\\binf\\b", "\\(V\\d\\)", "\\w :\\s",
                          "~ \u20AC 0[.,]00"};
    // One decimal separator: an Italian offer writes no decimal point (the fan curves' flow axis
    // included), nor an amount grouped the English way; its pages are numbered in Italian.
    if (QString::fromLatin1(GetParam()) == QLatin1String("Italiano"))
        forbidden << "(?<![\\w.,])\\d+\\.\\d+(?![\\w.,])" << "\\d,\\d{3}\\.\\d\\d" << "\\bPage \\d";
    for (const QString& pattern : forbidden) {
        const QRegularExpression re(pattern, QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = re.match(text);
        EXPECT_FALSE(match.hasMatch()) << pattern.toStdString() << " in: "
                                       << text.mid(std::max<qsizetype>(0, match.capturedStart() - 200), 400).toStdString();
    }
    // One version string: the footer names the release the profile keeps (the one the About box
    // shows), never the internal build number.
    const QString release = Profile::App().GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"),
                                                            QStringLiteral(OVU_RELEASE_TEXT));
    EXPECT_TRUE(text.contains(QStringLiteral("OVU ") + release)) << release.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(OVU_VERSION_TEXT)));
    // Every chosen fan prints its curves: the chart's pressure axis title, once per fan.
    EXPECT_EQ(text.count(QStringLiteral("P Stat. [Pa]")), ChosenFans());
    // A side without a fan prints no sound spectrum: no title of an empty chart is left.
    const QString returnInlet = g_PrintLanguage.GetText(kTextReturnFanInlet);
    EXPECT_EQ(text.count(returnInlet), 2 * UnitsWithSound(true)) << returnInlet.toStdString();
    // A unit whose fan is not chosen yet has no energy class to claim.
    if (HasUnchosenFan()) {
        EXPECT_TRUE(text.contains(QStringLiteral("N.A."))) << text.toStdString();
    }
    if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        ReaderOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), path,
                                                  QDir(folder).filePath(QStringLiteral("sample-offer-%1").arg(GetParam()))});
        QFile copy(QDir(folder).filePath(QStringLiteral("sample-offer-%1.txt").arg(GetParam())));
        if (copy.open(QIODevice::WriteOnly | QIODevice::Text))
            copy.write(text.toUtf8());
    }
}

// Every amount of a unit's cost tree as the print would write it: the sections' and structure
// lines' costs, the labour, the cost, the cost totals, and the bought-in parts of the sections'
// quotation rows.
QStringList CostsOf(const COffer& unit, const QLocale& locale)
{
    const auto money = [&locale](const Currency& amount) {
        return QStringLiteral("\u20AC ") + FormatCurrency(amount, locale);
    };
    const UnitPrice& price = unit.GetUnitPrice();
    QStringList costs;
    for (const auto* lines : {&price.sections, &price.structure})
        for (const UnitPrice::Line& line : *lines)
            costs << money(line.price);
    for (const Currency& amount : price.categoryCosts)
        costs << money(amount);
    costs << money(price.labour) << money(price.cost);
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        SheetGrid rows;
        unit.GetSectionAt(i)->GetQuotationRows(rows, unit.Row().IDValuta);
        for (int row = 0; row < rows.RowCount(); ++row)
            for (int column = 0; column < rows.ColumnCount(); ++column)
                if (const QString cell = rows.Text(row, column); cell.contains(QStringLiteral("\u20AC ")))
                    costs << money(Currency::FromTenThousandths(qRound64(
                        locale.toDouble(cell.mid(cell.indexOf(QStringLiteral("\u20AC ")) + 2).trimmed()) * Currency::kScale)));
    }
    costs.removeAll(money(Currency()));
    costs.removeDuplicates();
    return costs;
}

// The sale figures of the printed offer: the amount that ends a line of a unit's section titles
// (position, " - ", name) and of its casing line, summed for each unit in print order.
std::vector<Currency> PrintedSaleSums(const QString& text, const QString& netPriceLabel, const QString& casingLabel,
                                      const QLocale& locale)
{
    const QRegularExpression amount(QStringLiteral("\u20AC ([\\d.,]+)\\s*$"));
    const QRegularExpression section(QStringLiteral("^\\s*\\d+ - "));
    std::vector<Currency> sums;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(netPriceLabel + QLatin1Char(' '))) {
            sums.emplace_back();
            continue;
        }
        const QRegularExpressionMatch match = amount.match(line);
        if (sums.empty() || !match.hasMatch() || !(section.match(line).hasMatch() || line.trimmed().startsWith(casingLabel)))
            continue;
        sums.back() += Currency::FromTenThousandths(qRound64(locale.toDouble(match.captured(1)) * Currency::kScale));
    }
    return sums;
}

// Printed with prices, each unit's section prices and its casing line add up to its net price,
// and the text holds no amount of the cost tree (a section's cost, a bought-in part, the labour)
// and no internal id of a quotation row.
TEST_P(SampleOfferPrintTest, TheSalePricesAddUpToTheNetPriceAndNoCostIsPrinted)
{
    const QString path = PrintPdf();
    ASSERT_FALSE(path.isEmpty());
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty());
    const QLocale locale = PrintedText::LocaleOf(QString::fromLatin1(GetParam()));
    const std::vector<Currency> sums = PrintedSaleSums(text, g_PrintLanguage.GetText(kTextNetPrice),
                                                       g_PrintLanguage.GetText(kTextCasingAndAssembly), locale);
    ASSERT_EQ(sums.size(), m_units.size());
    for (size_t u = 0; u < m_units.size(); ++u) {
        SCOPED_TRACE(m_units[u]->Row().Riferimento.toStdString());
        EXPECT_EQ(sums[u], m_units[u]->GetUnitPrice().total);
        for (const QString& cost : CostsOf(*m_units[u], locale))
            EXPECT_FALSE(text.contains(cost)) << cost.toStdString();
    }
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("\\bID\\d+\\b")).match(text);
    EXPECT_FALSE(id.hasMatch()) << text.mid(std::max<qsizetype>(0, id.capturedStart() - 100), 200).toStdString();
}

// The price detail of each unit can be reconciled on the sheet alone: its cost lines (sections,
// structure, labour) add up to its cost; the cost times the printed multiplier, rounded up to the
// next ten, is the printed list price; the list price, the extra lines and the discounts give the
// net price, which is the unit price of an offer in the price list's currency.
TEST_P(SampleOfferPrintTest, EachPriceDetailAddsUpToItsTotal)
{
    const QLocale locale = PrintedText::LocaleOf(QString::fromLatin1(GetParam()));
    const ScopedDefaultLocale language(locale);
    const auto amountOf = [&locale](const QString& text, bool& ok) {
        return Currency::FromTenThousandths(qRound64(locale.toDouble(text, &ok) * Currency::kScale));
    };
    for (const auto& unit : m_units) {
        SCOPED_TRACE(unit->Row().Riferimento.toStdString());
        PriceDetailReport report(unit->GetUnitPrice(), PriceDetailReport::OfferOf(*unit, QStringLiteral("demo")),
                                 {QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), QString(), QString(), QString()});
        ReportDocument doc;
        QString error;
        ASSERT_TRUE(report.Build(doc, error)) << error.toStdString();
        // Each row of the sheet as its label (first text) and value (last text).
        std::vector<std::pair<QString, QString>> rows;
        QStringList notes;
        for (int r = 0; r < doc.grid.RowCount(); ++r) {
            QStringList texts;
            for (int c = 0; c < doc.grid.ColumnCount(); ++c)
                if (const QString t = doc.grid.CellAt(r, c)->text.trimmed(); !t.isEmpty())
                    texts << t;
            if (texts.size() >= 2)
                rows.emplace_back(texts.front(), texts.back());
            else
                notes << texts;
        }
        EXPECT_TRUE(notes.contains(g_PrintLanguage.GetText(kTextDemoDocument))) << "its demo prices say they are demo data";
        const auto find = [&rows](const QString& label) {
            return std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.first == label; });
        };
        const auto costRow = find(g_PrintLanguage.GetText(175502));
        const auto sectionsRow = find(g_PrintLanguage.GetText(168002));
        ASSERT_NE(costRow, rows.end());
        ASSERT_NE(sectionsRow, rows.end());
        Currency lines;
        for (auto row = sectionsRow; row != costRow; ++row) {
            bool ok = false;
            const Currency amount = amountOf(row->second, ok);
            if (ok)
                lines += amount;
        }
        bool ok = false;
        const Currency cost = amountOf(costRow->second, ok);
        ASSERT_TRUE(ok) << costRow->second.toStdString();
        EXPECT_EQ(lines, cost);
        const QString factor = (costRow + 1)->second;
        ASSERT_TRUE(factor.startsWith(QStringLiteral("\u00D7 "))) << factor.toStdString();
        const double multiplier = locale.toDouble(factor.mid(2), &ok);
        ASSERT_TRUE(ok);
        const Currency list = amountOf((costRow + 2)->second, ok);
        ASSERT_TRUE(ok);
        // hand rule: the cost times the multiplier, cut to cents, goes up to the next multiple of ten
        const qint64 cents = static_cast<qint64>(CurrencyToDouble(cost) * multiplier * 100.0 + 1e-6);
        EXPECT_EQ(list, Currency::FromTenThousandths((cents / 1000 + 1) * 1000 * 100));
        Currency net = list;
        const auto netRow = find(g_PrintLanguage.GetText(175506));
        ASSERT_NE(netRow, rows.end());
        for (auto row = costRow + 3; row != netRow; ++row)
            net += amountOf(row->second, ok);
        EXPECT_EQ(net, amountOf(netRow->second, ok));
        const auto totalRow = find(g_PrintLanguage.GetText(168005));
        ASSERT_NE(totalRow, rows.end());
        EXPECT_EQ(amountOf(totalRow->second, ok), net);
        EXPECT_EQ(amountOf(totalRow->second, ok), unit->GetUnitPrice().total);
    }
}

// The internal cost detail of each sample unit, as the price dialog shows it: no placeholder, no
// sentinel, no cell with an unclosed bracket.
TEST_P(SampleOfferPrintTest, EachCostDetailHoldsNoPlaceholderOrUnclosedBracket)
{
    QStringList all;
    for (const auto& unit : m_units) {
        SCOPED_TRACE(unit->Row().Riferimento.toStdString());
        const SheetGrid grid = CostDetailReport::Grid(*unit, unit->GetUnitPrice());
        for (int r = 0; r < grid.RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.ColumnCount(); ++c)
                if (const QString text = grid.Text(r, c).trimmed(); !text.isEmpty())
                    cells << text;
            for (const QString& cell : cells) {
                EXPECT_EQ(cell.count(QLatin1Char('(')), cell.count(QLatin1Char(')'))) << cell.toStdString();
                static const QRegularExpression placeholder(QStringLiteral("\\([VvDd]\\d+\\)|/[vdn]\\d|\\bnan\\b|\\w :\\s"));
                EXPECT_FALSE(placeholder.match(cell).hasMatch()) << cell.toStdString();
            }
            all << cells.join(QStringLiteral(" | "));
        }
    }
    if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QFile copy(QDir(folder).filePath(QStringLiteral("sample-cost-detail-%1.txt").arg(GetParam())));
        if (copy.open(QIODevice::WriteOnly | QIODevice::Text))
            copy.write(all.join(QLatin1Char('\n')).toUtf8());
    }
}

// The sample's heat recoveries print, after their own sheet, a page for each fitted damper, every
// code of it filled with the damper's own value.
TEST_P(SampleOfferPrintTest, TheRecoveriesPrintTheirDamperAndBankPages)
{
    // The sample's recovery fits no recirculation damper: it takes the by-pass one here.
    for (const auto& unit : m_units) {
        if (RecirculationDamper::FitTheBypassDamper(*unit).isEmpty()) {
            ASSERT_TRUE(UnitCosting::PriceUnit(*unit)) << unit->Row().Riferimento.toStdString();
        }
    }
    const QString path = PrintPdf();
    ASSERT_FALSE(path.isEmpty());
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    int damperPages = 0;
    for (const auto& unit : m_units) {
        for (int i = 0; i < unit->GetSectionCount(); ++i) {
            const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(unit->GetSectionAt(i));
            if (!recovery)
                continue;
            for (const CBaseSect* damper : recovery->FittedDampers()) {
                ++damperPages;
                for (int code : {5017, 5018, 5019, 5020, 5021}) {
                    const QString value = damper->GetDescriptionValues(0, QStringLiteral("/v%1").arg(code)).simplified();
                    EXPECT_FALSE(value.isEmpty()) << code;
                    EXPECT_TRUE(text.contains(value)) << code << " " << value.toStdString();
                }
            }
        }
    }
    ASSERT_GT(damperPages, 0) << "the sample's recoveries fit a damper";
    EXPECT_EQ(text.count(g_PrintLanguage.GetText(14722)), damperPages);
}

// UTA 1 joins its parts in line at its plate: the plate stands in the return part's module and
// in its own upper piece above it. It prints in both: in the return part's module its whole
// sheet with its description and price, in the upper piece its reduced sheet with a note naming
// that module, and no second price (the offer's totals are those of the sale prices test).
TEST_P(SampleOfferPrintTest, TheJoiningPlatePrintsInBothOfItsModules)
{
    const auto unit = std::find_if(m_units.begin(), m_units.end(), [](const auto& u) {
        return u->Row().Riferimento.startsWith(QLatin1String("UTA 1"));
    });
    ASSERT_NE(unit, m_units.end());
    const CRecuperatoreSect* plate = nullptr;
    for (int i = 0; i < (*unit)->GetSectionCount() && !plate; ++i)
        plate = dynamic_cast<const CRecuperatoreSect*>((*unit)->GetSectionAt(i));
    ASSERT_NE(plate, nullptr);
    std::vector<PrintedModule> holding;
    for (const PrintedModule& module : PrintedModules::Of(**unit))
        if (std::count(module.sections.begin(), module.sections.end(), plate->GetPosition()) > 0)
            holding.push_back(module);
    ASSERT_EQ(holding.size(), 2u);
    EXPECT_FALSE(holding[0].upperLine);
    EXPECT_TRUE(holding[1].upperLine);
    EXPECT_EQ(holding[1].piece, 1);

    const QString path = PrintPdf();
    ASSERT_FALSE(path.isEmpty());
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    const RecoveryModulePages pages = RecoveryModulePages::In(text, *plate, holding[0].number);
    EXPECT_EQ(pages.titles, 2);
    EXPECT_EQ(pages.pricedTitles, 1);
    EXPECT_EQ(pages.wholeSheets, 1);
    EXPECT_EQ(pages.reducedSheets, 1);
    EXPECT_EQ(pages.notes, 1);
}

// A report folder without the Ecodesign blocks: the user is told that the block cannot be read
// once per unit, and the offer prints whole without it.
TEST_P(SampleOfferPrintTest, AMissingClosingBlockIsToldAndTheOfferPrintsWithoutIt)
{
    QTemporaryDir templates;
    const QDir shipped(QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"));
    for (const QString& file : shipped.entryList(QDir::Files))
        if (file != QLatin1String("Eco.json") && file != QLatin1String("EcoNO.json")) {
            ASSERT_TRUE(QFile::copy(shipped.filePath(file), QDir(templates.path()).filePath(file))) << file.toStdString();
        }
    RecordingSink sink;
    const QString path = PrintPdf(templates.path() + QLatin1Char('/'));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).size() > 0);
    const QString footer = g_Language.GetText(207090);
    EXPECT_EQ(static_cast<size_t>(sink.shown.filter(footer).size()), m_units.size()) << sink.shown.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleOfferPrintTest, ::testing::Values("Italiano", "English"));

// Words of three letters or more, lower-cased, as a reader sees them (letters only).
QSet<QString> WordsOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{3,}"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.insert(it.next().captured().toLower());
    return words;
}

QSet<QString> WordsOfTable(CDBCmdBase& language, const QString& table)
{
    QSet<QString> words;
    DbQuery q;
    EXPECT_TRUE(language.OpenQuery(q, QStringLiteral("SELECT DESCR, DESCR1 FROM %1").arg(table)));
    for (; !q.IsEOF(); q.MoveNext())
        words.unite(WordsOf(q.GetString(1) + QLatin1Char(' ') + q.GetString(2)));
    return words;
}

// What the user typed into the sample offer (its header's and its units' texts: customer,
// references, terms): printed as typed, in whatever language it was typed in.
QStringList TypedTexts()
{
    QFile sample(QStringLiteral(OVU_SOURCE_DIR "/db/sample/offerte/10_sample_offer.sql"));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly | QIODevice::Text));
    static const QRegularExpression quoted(QStringLiteral("'((?:[^']|'')*)'"));
    QStringList typed;
    for (const QString& line : QString::fromUtf8(sample.readAll()).split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("INSERT INTO [OFFERTE]")) && !line.startsWith(QLatin1String("INSERT INTO [OFFERTE_RIGHE]")))
            continue;
        for (auto it = quoted.globalMatch(line); it.hasNext();)
            if (const QString text = it.next().captured(1).replace(QStringLiteral("''"), QStringLiteral("'")); text.size() > 3)
                typed << text;
    }
    std::sort(typed.begin(), typed.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return typed;
}

using SampleOfferEnglishPrintTest = SampleOfferPrintTest;

// The sample offer printed in English holds no word that the language database has in Italian
// texts only: every catalogue description, material, role and caption the print shows came
// through the print language. The texts the user typed into the offer print as typed.
TEST_P(SampleOfferEnglishPrintTest, HoldsNoItalianOnlyWordOfTheLanguageDatabase)
{
    CDBCmdBase& language = m_archive.Databases().m_dbLanguage;
    const QSet<QString> english = WordsOfTable(language, QStringLiteral("English"));
    QSet<QString> italianOnly = WordsOfTable(language, QStringLiteral("Italiano"));
    italianOnly.subtract(english);
    ASSERT_GT(italianOnly.size(), 100);
    const QString path = PrintPdf();
    ASSERT_FALSE(path.isEmpty());
    // In reading order, a cell's wrapped lines joined again.
    QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}).simplified();
    ASSERT_FALSE(text.isEmpty());
    // A typed text is printed whole, or cut short with an ellipsis where its cell is narrow
    // (the page footer's reference).
    for (const QString& typed : TypedTexts()) {
        text.remove(typed);
        for (qsizetype cut = typed.size() - 1; cut > 3; --cut)
            text.remove(typed.left(cut).trimmed() + QChar(0x2026));
    }
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]{3,}"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (italianOnly.contains(match.captured().toLower()))
            found << text.mid(std::max<qsizetype>(0, match.capturedStart() - 40), 80);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(English, SampleOfferEnglishPrintTest, ::testing::Values("English"));

} // namespace
